/*
 * Runs the appeal by giving clsNucleoDocumento its description and two callbacks, one building the
 * hub window, the other passing it the appellant's record.
 */
#include "documentos/clsRecurso.h"

#include "documentos/FabricaVentanas.h"

namespace documentos {

clsRecurso::clsRecurso() : m_nucleo(DescripcionDocumento::Recurso()) {}

void clsRecurso::MostrarRecurso(QString& p_strIdioma, QString& p_strModelo, bool& p_booPruebas) {
    // The second callback casts without a runtime check, which holds because the first one creates
    // an IVentanaRecurso.
    m_nucleo.Mostrar(
        p_strIdioma, p_strModelo, p_booPruebas,
        [this](const QString& p_strLetra, const QString& p_strModeloHub) -> std::unique_ptr<IVentanaDocumento> {
            std::unique_ptr<IVentanaRecurso> frm = FabricaVentanas().F_RECURSO();
            if (frm) {
                frm->strIdioma(p_strLetra);
                frm->strModelo(p_strModeloHub);
                frm->PasarClase(*this);
            }
            return frm;
        },
        [](IVentanaDocumento& p_frm, RegistroPersona& p_col) { static_cast<IVentanaRecurso&>(p_frm).PasarRecurrente(p_col); });
}

}  // namespace documentos
