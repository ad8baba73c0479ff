/*
 * Raises the overflow error as an exception and shows a given failure in a warning box.
 */
#include "Fallos.h"

namespace generales {

void Desbordamiento() { throw ErrorEjecucion(plataforma::fallo::kDesbordamiento); }

void MostrarFallo(const FalloEjecucion& p_fallo, const QString& p_strTitulo) {
    try {
        plataforma::Avisar(strTextoFallo(p_fallo), p_strTitulo);
    } catch (...) {
    }
}

}  // namespace generales
