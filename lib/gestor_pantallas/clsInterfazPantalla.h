#pragma once

#include "conversiones/FuncConversionYColecciones.h"
#include "gestor_objetos/TiposObjetos.h"
#include "TiposPantallas.h"
#include "clsFormato.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include <QObject>
#include <QString>
#include <QWidget>

namespace gestor_pantallas {

class clsGestorPantallas;

// The bindings of one screen to object properties, and the moving of values, binding by binding,
// between the controls of a window and the memory objects of a value set.
class clsInterfazPantalla {
public:
    clsGestorPantallas* GestorPantallas() const { return m_GestorPantallas; }
    void GestorPantallas(clsGestorPantallas* p_Gestor) { m_GestorPantallas = p_Gestor; }
    plataforma::Coleccion<EnlaceControl>& Controles() { return m_colControles; }
    const plataforma::Coleccion<EnlaceControl>& Controles() const { return m_colControles; }
    void Controles(plataforma::Coleccion<EnlaceControl> p_colControles) { m_colControles = std::move(p_colControles); }
    const QString& strPantalla() const { return m_strPantalla; }
    void strPantalla(const QString& p_str) { m_strPantalla = p_str; }

    QString strKey() const { return m_strPantalla; }

    // One grid line: the screen texts of the bindings, separated by tabs. p_GestorPantallas is not
    // needed: the screen's own manager serves.
    QString strMEM_GRID(const gestor_objetos::ConjuntoValores& p_Valores,
                        const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                        const clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma);
    // Appends the screen text of every binding to p_colValoresListado, when there is one.
    void MEM_LIST(const gestor_objetos::ConjuntoValores& p_Valores,
                  const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                  const clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma,
                  ListaValoresListado* p_colValoresListado);
    // Sets up every bound control from its input format.
    bool booPAN_INI(QWidget* p_Form, const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                    const QString& p_strIdioma);
    // Shows the bound properties of the value set in their controls.
    bool booMEM_PAN(QWidget* p_Form, const gestor_objetos::ConjuntoValores& p_Valores,
                    const gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    // Takes the texts of the bound controls into the properties of the value set.
    bool booPAN_MEM(QWidget* p_Form, gestor_objetos::ConjuntoValores& p_Valores,
                    const gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    // The control bound to a property.
    bool booObtenerControl(QWidget* p_Form, const QString& p_strObjeto, const QString& p_strPropiedad,
                           QObject*& p_Control);

private:
    bool Transferencia(QWidget* p_Form, const gestor_objetos::ConjuntoValores& p_Valores,
                       const gestor_objetos::clsgestorObjetos& p_GestorObjetos, TipoTransferencia p_tipo,
                       QString& p_strLinea, const QString& p_strIdioma, ListaValoresListado* p_colValoresListado);
    // The format a binding is shown and read with: its named format completed from the object model.
    clsFormato objFormatoEfectivo(const QString& p_strObjeto, const QString& p_strPropiedad,
                                  const QString& p_strFormato,
                                  const gestor_objetos::clsgestorObjetos& p_GestorObjetos) const;
    const conversiones::FuncConversionYColecciones& Conversion() const;

    clsGestorPantallas* m_GestorPantallas = nullptr;
    plataforma::Coleccion<EnlaceControl> m_colControles;
    QString m_strPantalla;
    conversiones::FuncConversionYColecciones m_objConversionPropia;  // only for a screen made without a manager
};

}  // namespace gestor_pantallas
