#pragma once

#include "documentos/TiposDocumentos.h"
#include "documentos/VarGlobal.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QDialog;
class QObject;
class QWidget;

namespace gestor_pantallas {
class clsDefinicionPantalla;
class clsInterfazPantalla;
}  // namespace gestor_pantallas

namespace documentos {

class clsRecurso;
class clsRectificacion;
class clsRequerimiento;

// What the section forms share: their traps, the run's managers, the three controllers behind one face,
// Enter as Tab and the centring of the windows.
namespace formularios {

// Runs one step of a procedure: a failure shows its text in an information box titled p_strTitulo and the
// caller goes on with its next step. False when the step failed or gave false.
template <typename F>
bool booPaso(const QString& p_strTitulo, F&& p_fn) {
    try {
        if constexpr (std::is_void_v<decltype(p_fn())>) {
            p_fn();
            return true;
        } else {
            return static_cast<bool>(p_fn());
        }
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion, p_strTitulo);
        return false;
    }
}

// A step whose failure nobody is told of.
template <typename F>
void PasoSilencioso(F&& p_fn) {
    try {
        p_fn();
    } catch (const std::exception&) {
    }
}

template <typename T>
T& Gestor(const std::unique_ptr<T>& p_obj) {
    if (!p_obj) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *p_obj;
}

// The screen's captions and its bindings, as the run's screen manager loaded them.
gestor_pantallas::clsDefinicionPantalla& Definicion(VarGlobal& p_Var, const QString& p_strPantalla);
gestor_pantallas::clsInterfazPantalla& Interfaz(VarGlobal& p_Var, const QString& p_strPantalla);

// The members the section forms call on a document controller, the same for the three documents.
class IControladorSeccion {
public:
    virtual ~IControladorSeccion() = default;
    virtual VarGlobal& Var() = 0;
    virtual QString strOrgano() const = 0;
    virtual const plataforma::Coleccion<QString>& colConceptos() = 0;
    virtual bool booVariosModelos() const = 0;
    virtual bool booPrimeraVez() const = 0;
    virtual void booPrimeraVez(bool p_boo) = 0;
    virtual qint32 lngSecuencia() const = 0;
    virtual void lngSecuencia(qint32 p_lng) = 0;
    // booNuevoRequerimiento, booNuevaRectificacion or booNuevoRecurso.
    virtual bool booNuevo(ObjetoMemoria& p_colObjeto) = 0;
    virtual bool booBAS_MEM(ConjuntoValores& p_Datos) = 0;
    virtual bool booValidar(ObjetoMemoria& p_colDatos, const QString& p_strIdioma, QWidget* p_Form,
                            const QString& p_strPantalla) = 0;
    virtual bool booMEM_BAS(ConjuntoValores& p_Datos, const QString& p_strIdioma, const QString& p_strConexion,
                            bool p_booAlta, bool p_booPersona) = 0;
};

// The face of one controller that the form does not own.
std::unique_ptr<IControladorSeccion> Controlador(clsRequerimiento& p_obj);
std::unique_ptr<IControladorSeccion> Controlador(clsRectificacion& p_obj);
std::unique_ptr<IControladorSeccion> Controlador(clsRecurso& p_obj);

// The window sees every key before its controls: Enter (Return or the keypad's) moves the focus to the
// next control instead of pressing a button. Installed on every control the window holds now.
void InstalarIntroComoTab(QDialog& p_Form);

// p_fn runs each time the control loses the focus to another control of its window (not to another
// window or a context menu), after the control has handled the loss itself.
// Gives the filter, which the form deletes before it goes, so that no loss of focus while the window is
// destroyed reaches a half-destroyed form.
QObject* AlPerderFoco(QWidget& p_Control, std::function<void()> p_fn);

// The small dialog font the layouts' twips are drawn for.
void FuenteFormulario(QWidget& p_Form);

void CentrarEnPantalla(QWidget& p_Form);
// Over the middle of the window that owns it, or of the screen when it has none on screen.
void CentrarEnDueno(QWidget& p_Form);

// Twips of the forms' layouts, at 15 to a pixel as their .ui files are drawn.
constexpr int intPx(int p_intTwips) { return p_intTwips / 15; }

}  // namespace formularios
}  // namespace documentos
