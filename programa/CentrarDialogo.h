#pragma once

#include "gestor_pantallas/PropiedadesControl.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace programa {

// Puts a dialog over the middle of the window that opened it (its parent), or of its screen when it
// has no owner on screen; before it is shown, so that the windowing system keeps that place.
inline void CentrarEnPropietario(QWidget* p_dlg) {
    const QWidget* pDueno = p_dlg->parentWidget();
    if (!pDueno || !pDueno->isVisible()) {
        gestor_pantallas::propiedades::CentrarVentana(p_dlg);
        return;
    }
    const QRect rctDueno(pDueno->mapToGlobal(QPoint(0, 0)), pDueno->size());
    p_dlg->move(rctDueno.center() - QPoint(p_dlg->width() / 2, p_dlg->height() / 2));
}

}  // namespace programa
