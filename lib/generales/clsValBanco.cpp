/*
 * Validates an account code by computing its two control digits and comparing them with the stored
 * ones. The setters pass each part through strNormalizar, which gives it a fixed width; booValidar
 * relies on that, since intDigitoControl pairs digits and weights by their place from the left.
 */
#include "clsValBanco.h"

#include "plataforma/ConversionRegional.h"
#include "plataforma/Textos.h"

#include <QRegularExpression>

#include <cmath>

namespace generales {

// The weights are the powers of 2 modulo 11: 16 gives 5, 32 gives 10, 64 gives 9.
clsValBanco::clsValBanco() : m_intPesos{1, 2, 4, 8, 5, 10, 9, 7, 3, 6} {
    strEntidad(QStringLiteral("0"));
    strSucursal(QStringLiteral("0"));
    strDC(QStringLiteral("0"));
    strCuenta(QStringLiteral("0"));
}

void clsValBanco::strEntidad(const QString& p_strEntidad) { m_strEntidad = strNormalizar(p_strEntidad, 4); }
void clsValBanco::strSucursal(const QString& p_strSucursal) {
    m_strSucursal = strNormalizar(p_strSucursal, 4);
}
void clsValBanco::strDC(const QString& p_strDC) { m_strDC = strNormalizar(p_strDC, 2); }
void clsValBanco::strCuenta(const QString& p_strCuenta) { m_strCuenta = strNormalizar(p_strCuenta, 10); }

QString clsValBanco::strNormalizar(const QString& p_strParte, int p_intDigitos) {
    // Plain digits are handled as text, so that no digit of a long number is lost to a double.
    static const QRegularExpression rexDigitos(QStringLiteral("^[0-9]+$"));
    const QString strParte = plataforma::strRecortar(p_strParte);
    if (rexDigitos.match(strParte).hasMatch()) {
        // Stops before the last digit, so "000" keeps one zero. With width 4, "00123" becomes
        // "0123", while "12345" stays whole because filling never cuts.
        qsizetype i = 0;
        while (i < strParte.size() - 1 && strParte[i] == u'0') ++i;
        return strParte.mid(i).rightJustified(p_intDigitos, u'0');
    }

    // Any other number under the regional settings (sign, decimal comma, thousands points).
    double dblNumero = 0;
    if (!plataforma::regional::booLeerNumero(p_strParte, &dblNumero)) return p_strParte;
    const double dblEntero = std::nearbyint(dblNumero);
    // Below this limit a double holds whole numbers exactly and the cast to 64 bits cannot
    // overflow.
    if (!std::isfinite(dblEntero) || std::fabs(dblEntero) >= 1e15) return p_strParte;
    const QString strDigitos = QString::number(static_cast<qint64>(std::fabs(dblEntero)));
    // The sign stays outside the width: -12 in four digits is "-0012".
    return (dblEntero < 0 ? QStringLiteral("-") : QString()) + strDigitos.rightJustified(p_intDigitos, u'0');
}

// The first weight plus the number of positions must not pass 10, the size of the table. A
// character that is not a digit adds nothing but still uses up its weight.
int clsValBanco::intDigitoControl(const QString& p_strTexto, int p_intPrimerPeso, int p_intPosiciones) const {
    int intSuma = 0;
    for (int p = 0; p < p_intPosiciones; ++p) {
        if (p >= p_strTexto.size()) break;
        const QChar chr = p_strTexto[p];
        if (chr >= u'0' && chr <= u'9') intSuma += chr.digitValue() * m_intPesos[p + p_intPrimerPeso];
    }
    // The remainder 0 to 10 gives 11 down to 1, and the two results with two digits are folded
    // into 1 and 0.
    const int intDigito = 11 - intSuma % 11;
    if (intDigito == 10) return 1;
    if (intDigito == 11) return 0;
    return intDigito;
}

bool clsValBanco::booValidar() const {
    // A new object holds just zeros, whose computed digits 0 and 0 would match its stored "00";
    // this test turns it down.
    if (plataforma::dblVal(m_strEntidad) == 0 || plataforma::dblVal(m_strCuenta) == 0) return false;
    // The entity and branch take the weights from the third on, the account all ten.
    const int intPrimero = intDigitoControl(m_strEntidad + m_strSucursal, 2, 8);
    // Entity 0001 and branch 0001 add 10 + 6 = 16, remainder 5, digit 6; account 0000000001 adds
    // 6, digit 5, so the stored digits must be "65".
    const int intSegundo = intDigitoControl(m_strCuenta, 0, 10);
    return m_strDC == QString::number(intPrimero) + QString::number(intSegundo);
}

}  // namespace generales
