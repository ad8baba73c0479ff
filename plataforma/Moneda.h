#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <limits>

namespace plataforma {

// Currency: a 64-bit fixed point with four decimals, from -922,337,203,685,477.5808 to
// 922,337,203,685,477.5807. Every operation that can leave the range reports it through its result.
class Moneda {
public:
    static constexpr qint64 kEscala = 10000;

    constexpr Moneda() = default;
    static constexpr Moneda desdeEscalado(qint64 p_lngDiezmilesimas) { Moneda m; m.m_lngValor = p_lngDiezmilesimas; return m; }
    static constexpr Moneda desdeEntero(qint32 p_lngEntero) { return desdeEscalado(qint64(p_lngEntero) * kEscala); }

    // From a double, rounding to four decimals with halves to the even neighbour. False on overflow
    // (and on NaN or infinity); the target is then left unchanged.
    static bool booDesdeDoble(double p_dblValor, Moneda* p_curDestino);

    // The smallest and largest currency values.
    static constexpr Moneda minimo() { return desdeEscalado(std::numeric_limits<qint64>::min()); }
    static constexpr Moneda maximo() { return desdeEscalado(std::numeric_limits<qint64>::max()); }

    constexpr qint64 lngEscalado() const { return m_lngValor; }
    double dblValor() const { return double(m_lngValor) / double(kEscala); }
    constexpr bool booCero() const { return m_lngValor == 0; }

    // Arithmetic with overflow reported; the result is left unchanged on overflow.
    bool booSumar(Moneda p_cur, Moneda* p_curResultado) const;
    bool booRestar(Moneda p_cur, Moneda* p_curResultado) const;
    // Product and quotient rounded to four decimals, halves to even. Division by zero fails.
    bool booMultiplicar(Moneda p_cur, Moneda* p_curResultado) const;
    bool booDividir(Moneda p_cur, Moneda* p_curResultado) const;

    // Plain text with "." as the point and no trailing zeros ("12.5", "-0.0001", "0").
    QString strTextoPunto() const;
    // Plain text with the given decimal separator and no trailing zeros.
    QString strTexto(QChar p_chrSeparador) const;

    friend constexpr bool operator==(Moneda a, Moneda b) { return a.m_lngValor == b.m_lngValor; }
    friend constexpr auto operator<=>(Moneda a, Moneda b) { return a.m_lngValor <=> b.m_lngValor; }

private:
    qint64 m_lngValor = 0;
};

}  // namespace plataforma
