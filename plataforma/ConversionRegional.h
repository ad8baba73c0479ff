#pragma once

#include "Moneda.h"
#include "Variante.h"

#include <QString>

namespace plataforma {

// The conversions between stored values and text that the original engine made under the user's
// regional settings, here always the Spanish ones: decimal comma, no thousands grouping in plain
// conversions, dates DD/MM/YYYY, times H:mm:ss, Booleans "Verdadero" and "Falso".
namespace regional {

inline constexpr QChar kSeparadorDecimal = QLatin1Char(',');
inline constexpr QChar kSeparadorMiles = QLatin1Char('.');

QString strDoble(double p_dbl);   // up to 15 significant digits, "1E+20" beyond
QString strSimple(float p_sng);   // up to 7 significant digits
QString strMoneda(Moneda p_cur);  // up to 4 decimals, no trailing zeros
QString strFecha(const FechaHora& p_fec);
QString strBooleano(bool p_boo);

// Reads a number as the original's text-to-number conversion did: blanks around it, an optional sign,
// thousands points anywhere in the integer part (ignored), one decimal comma, an optional exponent.
// False for anything else (the empty text included).
bool booLeerNumero(const QString& p_str, double* p_dbl);
// Reads a currency the same way, exactly (no detour through double), rounding halves to even.
bool booLeerMoneda(const QString& p_str, Moneda* p_cur);
// Reads a date "D/M/YYYY" (separators "/", "-" or "."), optionally followed by a time "H:mm[:ss]", or
// a time alone.
bool booLeerFecha(const QString& p_str, FechaHora* p_fec);
// Reads "Verdadero"/"Falso" (also "True"/"False"), without regard to case, or a number (non-zero = true).
bool booLeerBooleano(const QString& p_str, bool* p_boo);

}  // namespace regional
}  // namespace plataforma
