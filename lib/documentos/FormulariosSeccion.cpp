/*
 * Gives the section forms their common ground: one controller interface over three document
 * classes, lookup of a screen's definition and interface, and small window helpers. A form wraps
 * its document with Controlador and from then on calls it without knowing its class. Enter
 * handling and focus-loss callbacks are event filters owned by the dialog or by the control, so
 * they end with their owner.
 */
#include "documentos/FormulariosSeccion.h"

#include "documentos/clsRectificacion.h"
#include "documentos/clsRecurso.h"
#include "documentos/clsRequerimiento.h"

#include "gestor_pantallas/PropiedadesControl.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/clsInterfazPantalla.h"
#include "utilidades_comun/B_Utilidades_Comun_Ventanas.h"

#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScreen>

namespace documentos::formularios {

namespace {

class FiltroIntro : public QObject {
public:
    explicit FiltroIntro(QObject* p_padre) : QObject(p_padre) {}

protected:
    // Handles both the main and the keypad Enter key. Returning true consumes the key press, so
    // neither the control nor the dialog's default button sees it; 13 is the carriage return
    // character.
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override {
        if (p_evento->type() == QEvent::KeyPress) {
            const int intTecla = static_cast<QKeyEvent*>(p_evento)->key();
            if (intTecla == Qt::Key_Return || intTecla == Qt::Key_Enter) {
                PasoSilencioso([] {
                    qint16 intKeyAscii = 13;
                    utilidades_comun::B_Utilidades_Comun::EnviarTecla_Tab(intKeyAscii);
                });
                return true;
            }
        }
        return QObject::eventFilter(p_objeto, p_evento);
    }
};

class FiltroFoco : public QObject {
public:
    FiltroFoco(QObject* p_padre, std::function<void()> p_fn) : QObject(p_padre), m_fn(std::move(p_fn)) {}

protected:
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override {
        if (p_evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(p_evento)->reason();
            // Switching to another window or opening a popup such as a context menu also takes the
            // focus away, but the user has not left the field, so the callback does not run.
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
                // The control handles its own focus loss first, so the callback sees its final
                // state. Returning true afterwards keeps Qt from delivering the same event a
                // second time.
                p_objeto->event(p_evento);
                m_fn();
                return true;
            }
        }
        return QObject::eventFilter(p_objeto, p_evento);
    }

private:
    std::function<void()> m_fn;
};

// Forwards each call to a concrete document class. It keeps only a reference, so the document must
// outlive the adapter and the form that owns it.
template <typename C>
class ControladorDe : public IControladorSeccion {
public:
    explicit ControladorDe(C& p_obj) : m_obj(p_obj) {}
    VarGlobal& Var() override { return m_obj.Var(); }
    QString strOrgano() const override { return m_obj.strOrgano(); }
    const plataforma::Coleccion<QString>& colConceptos() override { return m_obj.colConceptos(); }
    bool booVariosModelos() const override { return m_obj.booVariosModelos(); }
    bool booPrimeraVez() const override { return m_obj.booPrimeraVez(); }
    void booPrimeraVez(bool p_boo) override { m_obj.booPrimeraVez(p_boo); }
    qint32 lngSecuencia() const override { return m_obj.lngSecuencia(); }
    void lngSecuencia(qint32 p_lng) override { m_obj.lngSecuencia(p_lng); }
    // Not defined in the template because each document class names this operation differently;
    // the specialisations below supply it.
    bool booNuevo(ObjetoMemoria& p_colObjeto) override;
    bool booBAS_MEM(ConjuntoValores& p_Datos) override { return m_obj.booBAS_MEM(p_Datos); }
    bool booValidar(ObjetoMemoria& p_colDatos, const QString& p_strIdioma, QWidget* p_Form,
                    const QString& p_strPantalla) override {
        return m_obj.booValidar(p_colDatos, p_strIdioma, p_Form, p_strPantalla);
    }
    bool booMEM_BAS(ConjuntoValores& p_Datos, const QString& p_strIdioma, const QString& p_strConexion, bool p_booAlta,
                    bool p_booPersona) override {
        return m_obj.booMEM_BAS(p_Datos, p_strIdioma, p_strConexion, p_booAlta, p_booPersona);
    }

private:
    C& m_obj;
};

// The specialisations must stand before the Controlador functions, whose make_unique would
// otherwise instantiate the general member first.
template <>
bool ControladorDe<clsRequerimiento>::booNuevo(ObjetoMemoria& p_colObjeto) {
    return m_obj.booNuevoRequerimiento(p_colObjeto);
}
template <>
bool ControladorDe<clsRectificacion>::booNuevo(ObjetoMemoria& p_colObjeto) {
    return m_obj.booNuevaRectificacion(p_colObjeto);
}
template <>
bool ControladorDe<clsRecurso>::booNuevo(ObjetoMemoria& p_colObjeto) {
    return m_obj.booNuevoRecurso(p_colObjeto);
}

QString strSinPantalla(const QString& p_strPantalla) {
    return QStringLiteral("No se encuentra la pantalla '") + p_strPantalla + QStringLiteral("'.");
}

}  // namespace

// A missing key and an empty entry both raise kSubindice with a message naming the screen, so
// callers need no null check. The object remains the property of the screen manager.
gestor_pantallas::clsDefinicionPantalla& Definicion(VarGlobal& p_Var, const QString& p_strPantalla) {
    const auto* p = Gestor(p_Var.objGestorPantallas).Definiciones().Item(p_strPantalla);
    if (!p || !*p) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice, strSinPantalla(p_strPantalla));
    return **p;
}

gestor_pantallas::clsInterfazPantalla& Interfaz(VarGlobal& p_Var, const QString& p_strPantalla) {
    const auto* p = Gestor(p_Var.objGestorPantallas).Interfaces().Item(p_strPantalla);
    if (!p || !*p) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice, strSinPantalla(p_strPantalla));
    return **p;
}

std::unique_ptr<IControladorSeccion> Controlador(clsRequerimiento& p_obj) {
    return std::make_unique<ControladorDe<clsRequerimiento>>(p_obj);
}
std::unique_ptr<IControladorSeccion> Controlador(clsRectificacion& p_obj) {
    return std::make_unique<ControladorDe<clsRectificacion>>(p_obj);
}
std::unique_ptr<IControladorSeccion> Controlador(clsRecurso& p_obj) {
    return std::make_unique<ControladorDe<clsRecurso>>(p_obj);
}

// One filter serves the dialog and all its present descendants. Widgets created later are not
// covered.
void InstalarIntroComoTab(QDialog& p_Form) {
    auto* pFiltro = new FiltroIntro(&p_Form);
    for (QWidget* w : p_Form.findChildren<QWidget*>()) w->installEventFilter(pFiltro);
    p_Form.installEventFilter(pFiltro);
}

// The control owns the filter. The caller may delete it earlier, but should hold it in a QPointer,
// since it disappears with the control.
QObject* AlPerderFoco(QWidget& p_Control, std::function<void()> p_fn) {
    auto* pFiltro = new FiltroFoco(&p_Control, std::move(p_fn));
    p_Control.installEventFilter(pFiltro);
    return pFiltro;
}

void FuenteFormulario(QWidget& p_Form) {
    QFont fnt = p_Form.font();
    // Qt tries the families in this order and uses the next when one is not installed.
    fnt.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica")});
    fnt.setPointSizeF(8);
    p_Form.setFont(fnt);
}

void CentrarEnPantalla(QWidget& p_Form) { gestor_pantallas::propiedades::CentrarVentana(&p_Form); }

void CentrarEnDueno(QWidget& p_Form) {
    const QWidget* pDueno = p_Form.parentWidget();
    // The form's top-left corner is the owner's centre less half the form's size: a centre at
    // (500, 400) and a form of 300 by 200 give (350, 300). With no visible owner the screen is
    // used instead.
    if (pDueno && pDueno->isVisible())
        p_Form.move(pDueno->mapToGlobal(pDueno->rect().center()) - QPoint(p_Form.width() / 2, p_Form.height() / 2));
    else
        CentrarEnPantalla(p_Form);
}

}  // namespace documentos::formularios
