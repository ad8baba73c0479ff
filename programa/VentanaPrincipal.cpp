/*
 * Makes FabricaMdi the default maker of the main window, which gets its language before it is
 * shown maximised.
 */
#include "VentanaPrincipal.h"

#include "Mdi.h"

namespace programa {

QWidget* FabricaMdi::Crear(const QString& p_strIdioma) {
    auto* frm = new Mdi();
    frm->strIdioma(p_strIdioma);
    frm->showMaximized();
    return frm;
}

}  // namespace programa

template <>
std::unique_ptr<programa::IFabricaVentanaPrincipal>
plataforma::Servicio<programa::IFabricaVentanaPrincipal>::Defecto() {
    return std::make_unique<programa::FabricaMdi>();
}
