/*
 * Runs the rectification by handing clsNucleoDocumento the rectification's description and two
 * callbacks, one that creates and prepares the hub window and one that passes it the filer's
 * record.
 */
#include "documentos/clsRectificacion.h"

#include "documentos/FabricaVentanas.h"

namespace documentos {

clsRectificacion::clsRectificacion() : m_nucleo(DescripcionDocumento::Rectificacion()) {}

void clsRectificacion::MostrarRectificacion(QString& p_strIdioma, QString& p_strModelo, bool& p_booPruebas) {
    m_nucleo.Mostrar(
        p_strIdioma, p_strModelo, p_booPruebas,
        [this](const QString& p_strLetra, const QString& p_strModeloHub) -> std::unique_ptr<IVentanaDocumento> {
            std::unique_ptr<IVentanaRectificacion> frm = FabricaVentanas().F_RECTIF();
            if (frm) {
                frm->strIdioma(p_strLetra);
                frm->strModelo(p_strModeloHub);
                frm->PasarClase(*this);
            }
            // Returning converts to the base pointer and gives Mostrar ownership; a null window
            // travels the same way.
            return frm;
        },
        [](IVentanaDocumento& p_frm, RegistroPersona& p_col) { static_cast<IVentanaRectificacion&>(p_frm).PasarContribuyente(p_col); });
}

}  // namespace documentos
