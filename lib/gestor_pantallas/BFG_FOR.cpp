/*
 * Splits a typed number into sign, integer digits and decimal digits in one pass, once it has
 * chosen the character that opens the decimals.
 */
#include "BFG_FOR.h"

#include "plataforma/Textos.h"

namespace gestor_pantallas::BFG_FOR {

void voidTrocearNumero(const QString& p_strNumero, QString& p_strSigno, QString& p_strEntero, QString& p_strDecimal) {
    // The trimmed copy is taken before the outputs are cleared, so p_strNumero may be the same
    // string as one of them.
    const QString str = plataforma::strRecortar(p_strNumero);
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimal.clear();
    if (str.isEmpty()) return;

    // "1.234,5" gives "1234" and "5", "12.5" gives "12" and "5", and "1.234.567" keeps the comma
    // as separator, so all its digits are integer ones.
    QChar chrSeparador = QLatin1Char(',');
    if (!str.contains(QLatin1Char(',')) && str.count(QLatin1Char('.')) == 1) chrSeparador = QLatin1Char('.');

    if (str.front() == QLatin1Char('+') || str.front() == QLatin1Char('-')) p_strSigno = str.front();

    bool booDecimales = false;
    for (const QChar chr : str) {
        if (chr == chrSeparador) booDecimales = true;
        else if (chr >= QLatin1Char('0') && chr <= QLatin1Char('9')) (booDecimales ? p_strDecimal : p_strEntero) += chr;
    }
}

}  // namespace gestor_pantallas::BFG_FOR
