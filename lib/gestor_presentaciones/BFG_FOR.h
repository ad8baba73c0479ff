#pragma once

#include "plataforma/Moneda.h"

#include <QString>

// The amount conversions of the selection list: a stored amount becomes the text the list shows, with
// "," before the decimals and "." between thousands whatever the process settings. The currency code
// "E" (euro) keeps two decimals, "P" (peseta) none. A failure shows its text in a box titled after the
// module and the routine, and the routine goes on with what it has.
namespace gestor_presentaciones::BFG_FOR {

// The screen text of a stored amount: grouped in threes, exactly the currency's decimals, empty for 0.
QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strMoneda);
// The amount of a stored text, rounded to the currency's decimals.
plataforma::Moneda curBAS_VAL(const QString& p_strValor, const QString& p_strMoneda);
QString strCurrencyVAL_PAN(plataforma::Moneda p_curValor, const QString& p_strMoneda);
// The value rounded to the currency's decimals, as the normalised database text.
QString strCurrencyVAL_BAS(plataforma::Moneda p_curValor, const QString& p_strMoneda);
// Any stored text as "-1234.5": an optional leading sign; the last character that is not a digit
// separates the decimals; other non-digits are ignored; "0" for zero, which never carries a sign.
QString strFormalizarValorBaseDatos(const QString& p_strValor);
// Sign ("+" or "-"), integer and decimal digits of a number split at the last p_strSeparador; "+", "0"
// and "0" for an empty text. Unlike the entry windows' splitter, the separator is the caller's.
void voidTrocearNumero(const QString& p_strNumero, const QString& p_strSeparador, QString& p_strSigno,
                       QString& p_strEntero, QString& p_strDecimal);
// The amount of its parts, the decimals rounded half up to the currency's count; 0 when the integer
// digits do not fit the currency's range.
plataforma::Moneda curCrearCurrency(const QString& p_strSigno, const QString& p_strEntero,
                                    const QString& p_strDecimal, const QString& p_strMoneda);
// The decimal digits kept to p_intDecimales, a dropped remainder of one half or more rounding up, as a
// number text ("0,57", "1" for "999" to two decimals).
QString strRedondearDecimales(const QString& p_strDecimales, qint16 p_intDecimales);
// p_lngBase to the power p_intExponente; 0 for a negative exponent.
double lngPotencia(qint32 p_lngBase, qint16 p_intExponente);
// "-1.234,50" from its parts; empty text for zero.
QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                         qint16 p_intDecimales, bool p_booSeparadorMiles);
QString strIncorporarSeparadoresDeMiles(const QString& p_strNumero, const QString& p_strSeparador);
// The digits of a text in order, "0" when it has none.
QString strEliminarCaracteresNoNumericos(const QString& p_strTexto);
// Leading (or trailing) zeros removed while more than one character remains: "000" gives "0".
QString strEliminarCerosIzquierda(const QString& p_strNumero);
QString strEliminarCerosDerecha(const QString& p_strNumero);
// The trimmed text, "0" when empty.
QString strCeroSiVacio(const QString& p_strTexto);

}  // namespace gestor_presentaciones::BFG_FOR
