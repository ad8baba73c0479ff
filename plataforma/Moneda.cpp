/*
 * Arithmetic and text for a signed 64-bit count of ten-thousandths. Sums, differences, products
 * and quotients are worked out in 128 bits, dividirPar does the rounding of the last two, and
 * booEnRango decides whether the result still fits. Each operation writes its target only after
 * that check, so the target may also be one of the operands.
 */
#include "Moneda.h"

#include <cmath>

namespace plataforma {

namespace {

// Divides a 128-bit value by a positive divisor, rounding halves to the even neighbour.
__int128 dividirPar(__int128 p_numerador, __int128 p_divisor) {
    // Division truncates toward zero, so once the divisor is positive the remainder and the
    // rounding direction follow the numerator's sign. booDividir does pass negative divisors.
    if (p_divisor < 0) { p_numerador = -p_numerador; p_divisor = -p_divisor; }
    __int128 q = p_numerador / p_divisor;
    __int128 r = p_numerador % p_divisor;
    if (r < 0) { r = -r; }
    const __int128 dosR = r * 2;
    // The sign comes from the numerator because q may be 0: -3 / 4 gives q = 0 and r = 3, and 6 >
    // 4 makes it -1. On a tie only an odd q moves: 5 / 2 stays 2, 7 / 2 goes from 3 to 4.
    if (dosR > p_divisor || (dosR == p_divisor && (q % 2 != 0))) q += (p_numerador < 0) ? -1 : 1;
    return q;
}

bool booEnRango(__int128 p_valor) {
    return p_valor >= std::numeric_limits<qint64>::min() && p_valor <= std::numeric_limits<qint64>::max();
}

}  // namespace

bool Moneda::booDesdeDoble(double p_dblValor, Moneda* p_curDestino) {
    if (!std::isfinite(p_dblValor)) return false;
    // As the original engine did: scale in double precision, then round halves to even.
    const double dblEscalado = std::nearbyint(p_dblValor * double(kEscala));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (dblEscalado >= 9223372036854775808.0 || dblEscalado < -9223372036854775808.0) return false;
    const qint64 lngResultado = static_cast<qint64>(dblEscalado);
    *p_curDestino = desdeEscalado(lngResultado);
    return true;
}

bool Moneda::booSumar(Moneda p_cur, Moneda* p_curResultado) const {
    // Widened before adding, since a signed 64-bit overflow would be undefined and could not be
    // tested afterwards.
    const __int128 r = __int128(m_lngValor) + p_cur.m_lngValor;
    if (!booEnRango(r)) return false;
    *p_curResultado = desdeEscalado(static_cast<qint64>(r));
    return true;
}

bool Moneda::booRestar(Moneda p_cur, Moneda* p_curResultado) const {
    const __int128 r = __int128(m_lngValor) - p_cur.m_lngValor;
    if (!booEnRango(r)) return false;
    *p_curResultado = desdeEscalado(static_cast<qint64>(r));
    return true;
}

bool Moneda::booMultiplicar(Moneda p_cur, Moneda* p_curResultado) const {
    // The raw product carries the scale twice, so one is divided out: 1.5 * 2.5 is 15000 * 25000 =
    // 375000000, which gives 37500, or 3.75.
    const __int128 r = dividirPar(__int128(m_lngValor) * p_cur.m_lngValor, kEscala);
    if (!booEnRango(r)) return false;
    *p_curResultado = desdeEscalado(static_cast<qint64>(r));
    return true;
}

bool Moneda::booDividir(Moneda p_cur, Moneda* p_curResultado) const {
    if (p_cur.m_lngValor == 0) return false;
    // Scaling the numerator first keeps the four decimals: 1 / 3 is 10000 * 10000 / 30000 = 3333,
    // or 0.3333.
    const __int128 r = dividirPar(__int128(m_lngValor) * kEscala, p_cur.m_lngValor);
    if (!booEnRango(r)) return false;
    *p_curResultado = desdeEscalado(static_cast<qint64>(r));
    return true;
}

QString Moneda::strTexto(QChar p_chrSeparador) const {
    const bool booNegativo = m_lngValor < 0;
    // Work on the unsigned magnitude so that the minimum value has a magnitude too.
    const quint64 ulngMagnitud = booNegativo ? quint64(0) - quint64(m_lngValor) : quint64(m_lngValor);
    const quint64 ulngEntera = ulngMagnitud / kEscala;
    quint64 ulngFraccion = ulngMagnitud % kEscala;
    QString str = QString::number(ulngEntera);
    if (ulngFraccion != 0) {
        // Padding restores the zeros the remainder lost: 12.05 leaves 500, which becomes "0500"
        // and is then trimmed to "05".
        QString strFraccion = QString::number(ulngFraccion).rightJustified(4, QLatin1Char('0'));
        while (strFraccion.endsWith(QLatin1Char('0'))) strFraccion.chop(1);
        str += p_chrSeparador + strFraccion;
    }
    return booNegativo ? QLatin1Char('-') + str : str;
}

QString Moneda::strTextoPunto() const { return strTexto(QLatin1Char('.')); }

}  // namespace plataforma
