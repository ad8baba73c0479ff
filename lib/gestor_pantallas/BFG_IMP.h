#pragma once

#include "plataforma/Impresora.h"

#include <QString>

// Printing procedures of the screen manager's listings.
namespace gestor_pantallas::BFG_IMP {

// Prints the text as one line in "Courier new" (or "Courier" where the printer cannot have it) at the
// given size and boldness, with a transparent background; a line that no longer fits on the page starts
// a new one. Nothing is reported: a line that cannot be printed is skipped.
void ImprimirCadena(plataforma::IImpresora& p_Impresora, bool p_booNegrita, const QString& p_strTexto,
                    qint32 p_lngTama);

}  // namespace gestor_pantallas::BFG_IMP
