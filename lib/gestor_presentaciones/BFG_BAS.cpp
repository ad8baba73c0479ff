/*
 * Records the Enabled state of a window's controls in a list and later applies one mode to the
 * recorded entries. Saving with disabling and restoring both end in CambiarEstadoControles, which
 * looks the controls up again from their entries instead of keeping pointers, so a control may
 * vanish in between.
 */
#include "BFG_BAS.h"

#include "gestor_pantallas/ControlesVentana.h"
#include "gestor_pantallas/PropiedadesControl.h"

using gestor_pantallas::clsManejadorControles;

namespace gestor_presentaciones::BFG_BAS {

void GuardarEstadoControles(QWidget* p_frmForm, ListaEstadosControles& p_colEstados, bool p_booDeshabilitar) {
    p_colEstados.Clear();
    for (const QObject* pControl : gestor_pantallas::ControlesVentana::lstControles(p_frmForm)) {
        gestor_pantallas::EstadoControl objEstado;
        if (clsManejadorControles::booLeerEstadoControl(pControl, objEstado)) p_colEstados.Add(std::move(objEstado));
    }
    // Disabling waits until the recording loop has ended: a disabled Qt parent makes its children
    // report disabled too, which could spoil states still to be read.
    if (p_booDeshabilitar) CambiarEstadoControles(p_frmForm, p_colEstados, kModoDeshabilitar);
}

void RestaurarEstadoControles(QWidget* p_frmForm, const ListaEstadosControles& p_colEstados) {
    CambiarEstadoControles(p_frmForm, p_colEstados, kModoRestaurar);
}

void CambiarEstadoControles(QWidget* p_frmForm, const ListaEstadosControles& p_colEstados, qint32 p_lngModo) {
    // Without this test an unknown mode would reach the else branch below and disable the
    // controls.
    if (p_lngModo != kModoHabilitar && p_lngModo != kModoDeshabilitar && p_lngModo != kModoRestaurar) return;
    for (const gestor_pantallas::EstadoControl& objEstado : p_colEstados) {
        QObject* pControl = clsManejadorControles::pControlDelEstado(p_frmForm, objEstado);
        if (!pControl) continue;
        if (p_lngModo == kModoRestaurar)
            clsManejadorControles::booRestaurarEstadoControl(pControl, objEstado);
        else
            gestor_pantallas::propiedades::booEscribirEnabled(pControl, p_lngModo == kModoHabilitar);
    }
}

}  // namespace gestor_presentaciones::BFG_BAS
