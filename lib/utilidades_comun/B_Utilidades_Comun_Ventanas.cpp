/*
 * Moves the keyboard focus as a Tab stroke would and puts the version into a window's caption. The
 * focus move follows Qt's focus chain from the focused widget and lets booTomaFocoConTab judge
 * each widget it meets; the caption is built by the text overload of AgregarVersionTitulo.
 */
#include "B_Utilidades_Comun_Ventanas.h"

#include <QApplication>
#include <QWidget>

namespace utilidades_comun::B_Utilidades_Comun {

namespace {

// The controls a Tab stroke stops at, as Qt's own focus chain walk chooses them.
bool booTomaFocoConTab(const QWidget* p_control, const QWidget* p_ventana) {
    return p_control->window() == p_ventana && p_control->isEnabled() && p_control->isVisibleTo(p_ventana) &&
           (p_control->focusPolicy() & Qt::TabFocus) && !p_control->focusProxy();
}

}  // namespace

void EnviarTecla_Tab(qint16& p_intKeyCode) {
    // Set before the focus is looked up, so the key is swallowed even when no widget has the
    // focus.
    p_intKeyCode = 0;
    QWidget* pFoco = QApplication::focusWidget();
    if (!pFoco) return;
    const QWidget* pVentana = pFoco->window();
    // The chain is a ring: coming back to the start means that no other control accepts, and the
    // focus stays where it is.
    for (QWidget* pSiguiente = pFoco->nextInFocusChain(); pSiguiente && pSiguiente != pFoco;
         pSiguiente = pSiguiente->nextInFocusChain()) {
        if (booTomaFocoConTab(pSiguiente, pVentana)) {
            pSiguiente->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void AgregarVersionTitulo(QWidget& p_ventana) {
    QString strTitulo = p_ventana.windowTitle();
    AgregarVersionTitulo(strTitulo);
    p_ventana.setWindowTitle(strTitulo);
}

}  // namespace utilidades_comun::B_Utilidades_Comun
