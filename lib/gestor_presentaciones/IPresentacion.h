#pragma once

#include "gestor_datos/UsoAlmacen.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace gestor_presentaciones {

class clsGesPresentacion;

// The returns chosen in the selection window, in list order: rows of the manager's colDeclaraciones,
// lent to the callback for one call and never owned by it.
using SeleccionFilas = QList<const gestor_datos::FilaDatos*>;

// What the selection window asks of the main program's filing callback. The manager holds the callback
// in objPresentacion; the selection window calls it before and for each print or Internet run and for
// a change of payment method.
class IPresentacion {
public:
    virtual ~IPresentacion() = default;

    // "C" Castilian or "E" Basque.
    virtual QString strIdioma() const = 0;
    virtual void strIdioma(const QString& p_str) = 0;
    // Set when the online-filing prompt was offered after an Internet run of a single return.
    virtual bool booZarviNetMostrado() const = 0;
    virtual void booZarviNetMostrado(bool p_boo) = 0;

    // The main program's rules for a selection before a run; p_strTipo "P" print or "I" Internet. A refused
    // selection has at least one text in p_colErrores, and the window shows the first.
    virtual bool booValidarSeleccion(const SeleccionFilas& p_Datos, const QString& p_strTipo, QStringList& p_colErrores) = 0;
    // The run itself; p_booRefresh comes back True when the returns changed and the list is to be reloaded.
    virtual bool booRealizarPresentacion(const SeleccionFilas& p_Datos, const QString& p_strTipo, bool& p_booRefresh,
                                         clsGesPresentacion* p_Presentacion) = 0;
    // The change of payment method of one selected return; True when it was changed and the list is to be
    // reloaded.
    virtual bool booModificarFormaPago(clsGesPresentacion* p_Presentacion, const gestor_datos::FilaDatos& p_Datos) = 0;
};

}  // namespace gestor_presentaciones
