#pragma once

#include <QString>

// Format procedures of the main program's entry windows.
namespace gestor_pantallas::BFG_FOR {

// Splits a number typed on screen into its sign ("+", "-" or empty), integer digits and decimal digits.
// The decimal separator is "," when the text has a comma, else a single "." (several points are
// thousands separators); every character other than digits and the separator is skipped.
void voidTrocearNumero(const QString& p_strNumero, QString& p_strSigno, QString& p_strEntero, QString& p_strDecimal);

}  // namespace gestor_pantallas::BFG_FOR
