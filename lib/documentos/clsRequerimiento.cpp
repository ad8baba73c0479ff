/*
 * Runs the answer to a request by giving clsNucleoDocumento its description and two callbacks, one
 * creating the hub window, the other passing it the filer's record.
 */
#include "documentos/clsRequerimiento.h"

#include "documentos/FabricaVentanas.h"

namespace documentos {

clsRequerimiento::clsRequerimiento() : m_nucleo(DescripcionDocumento::Requerimiento()) {}

void clsRequerimiento::MostrarRequerimiento(QString& p_strIdioma, QString& p_strModelo, bool& p_booPruebas) {
    m_nucleo.Mostrar(
        p_strIdioma, p_strModelo, p_booPruebas,
        [this](const QString& p_strLetra, const QString& p_strModeloHub) -> std::unique_ptr<IVentanaDocumento> {
            std::unique_ptr<IVentanaRequerimiento> frm = FabricaVentanas().F_REQUER();
            // Language, model and controller are set before Mostrar sees the window; a null window
            // skips this and is returned as null.
            if (frm) {
                frm->strIdioma(p_strLetra);
                frm->strModelo(p_strModeloHub);
                frm->PasarClase(*this);
            }
            return frm;
        },
        [](IVentanaDocumento& p_frm, RegistroPersona& p_col) { static_cast<IVentanaRequerimiento&>(p_frm).PasarContribuyente(p_col); });
}

}  // namespace documentos
