/*
 * Converts amounts between stored text, Moneda and screen text. strCurrencyBAS_PAN runs the whole
 * path: the text is normalised to a form with "." before the decimals, split into sign, integer
 * and decimals, rounded into a Moneda, then normalised and split once more to be grouped and given
 * its comma. The normalised text is the common form between the steps, so its writer and the
 * splitter must agree on kPunto. Overflow and bad arguments are told in a box and yield zero.
 */
#include "BFG_FOR.h"

#include "plataforma/ConversionRegional.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

#include <cmath>

using plataforma::Moneda;
using plataforma::strRecortar;

namespace gestor_presentaciones::BFG_FOR {

namespace {

const QString kPunto = QStringLiteral(".");

void Avisar(qint16 p_intFallo, const char16_t* p_strRutina) {
    plataforma::Avisar(plataforma::strFallo(p_intFallo),
                       QStringLiteral("Funciones generales de conversión de formatos:") + QString::fromUtf16(p_strRutina));
}

// Accepts ASCII digits alone; QChar::isDigit would also let through the digits of other scripts.
bool booDigito(QChar p_chr) { return p_chr >= QLatin1Char('0') && p_chr <= QLatin1Char('9'); }

bool booSoloDigitos(const QString& p_str) {
    for (const QChar chr : p_str) {
        if (!booDigito(chr)) return false;
    }
    return true;
}

// A code other than "E" rounds to whole units, unknown codes included.
qint16 intDecimalesRedondeo(const QString& p_strMoneda) { return p_strMoneda == QLatin1String("E") ? 2 : 0; }

// The plain text of an amount as the regional conversion writes it ("1234,5"); the last-non-digit rule
// of the normalisation reads it back.
QString strTextoMoneda(Moneda p_cur) { return plataforma::regional::strMoneda(p_cur); }

}  // namespace

QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strMoneda) {
    return strCurrencyVAL_PAN(curBAS_VAL(p_strValor, p_strMoneda), p_strMoneda);
}

// For "1234,567" in "E" the normalised text is "1234.567", the parts are "+", "1234" and "567",
// and the decimals round to 0,57, giving 1234.57.
Moneda curBAS_VAL(const QString& p_strValor, const QString& p_strMoneda) {
    QString strSigno, strEntero, strDecimal;
    voidTrocearNumero(strFormalizarValorBaseDatos(p_strValor), kPunto, strSigno, strEntero, strDecimal);
    return curCrearCurrency(strSigno, strEntero, strDecimal, p_strMoneda);
}

QString strCurrencyVAL_PAN(Moneda p_curValor, const QString& p_strMoneda) {
    QString strSigno, strEntero, strDecimal;
    // The value is rounded here before it is split, because StrValorPantalla cuts surplus decimals
    // without rounding. In "E", 1234.5 passes as "1234.5" and comes out as "1.234,50".
    voidTrocearNumero(strCurrencyVAL_BAS(p_curValor, p_strMoneda), kPunto, strSigno, strEntero, strDecimal);
    const qint16 intDecimales = p_strMoneda == QLatin1String("P") ? 0 : 2;
    return StrValorPantalla(strSigno, strEntero, strDecimal, intDecimales, true);
}

QString strCurrencyVAL_BAS(Moneda p_curValor, const QString& p_strMoneda) {
    const Moneda curRedondeado = curBAS_VAL(strTextoMoneda(p_curValor), p_strMoneda);
    return strFormalizarValorBaseDatos(strTextoMoneda(curRedondeado));
}

QString strFormalizarValorBaseDatos(const QString& p_strValor) {
    QString str = strRecortar(p_strValor);
    if (str.isEmpty()) return QStringLiteral("0");
    QString strSigno;
    if (str.front() == QLatin1Char('-') || str.front() == QLatin1Char('+')) {
        if (str.front() == QLatin1Char('-')) strSigno = QStringLiteral("-");
        // Blanking the sign and trimming again also drops blanks between sign and digits, so "-
        // 12" reads as -12. A sign with nothing after it is zero.
        str[0] = QLatin1Char(' ');
        str = strRecortar(str);
        if (str.isEmpty()) return QStringLiteral("0");
    }
    // The scan from the right stops at the last non-digit, whatever it is. "1.234,5" splits at the
    // comma, but "1.234" splits at its dot and means 1.234, not 1234. With a non-digit at the very
    // end, as in "12-", the decimals are empty and become "0".
    qsizetype lngSeparador = str.size() - 1;
    while (lngSeparador >= 0 && booDigito(str[lngSeparador])) --lngSeparador;
    QString strEntero = str;
    QString strDecimal = QStringLiteral("0");
    if (lngSeparador >= 0) {
        strEntero = str.left(lngSeparador);
        strDecimal = str.mid(lngSeparador + 1);
    }
    strEntero = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(strEntero));
    strDecimal = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(strDecimal));
    // The sign is added only where some digit is not zero, so "-0,00" gives "0".
    if (strDecimal != QLatin1String("0")) return strSigno + strEntero + kPunto + strDecimal;
    if (strEntero != QLatin1String("0")) return strSigno + strEntero;
    return QStringLiteral("0");
}

void voidTrocearNumero(const QString& p_strNumero, const QString& p_strSeparador, QString& p_strSigno,
                       QString& p_strEntero, QString& p_strDecimal) {
    // The outputs are set before the input is read, so none of them may be the same string object
    // as p_strNumero.
    p_strSigno = QStringLiteral("+");
    p_strEntero = QStringLiteral("0");
    p_strDecimal = QStringLiteral("0");
    QString str = strRecortar(p_strNumero);
    if (str.isEmpty()) return;
    if (str.front() == QLatin1Char('+') || str.front() == QLatin1Char('-')) {
        p_strSigno = str.front();
        str.remove(0, 1);
    }
    // An empty separator means no split at all; searching for it would match at the end of the
    // text.
    const qsizetype lngSeparador = p_strSeparador.isEmpty() ? -1 : str.lastIndexOf(p_strSeparador);
    QString strEntero = str;
    QString strDecimal;
    if (lngSeparador >= 0) {
        strEntero = str.left(lngSeparador);
        strDecimal = str.mid(lngSeparador + p_strSeparador.size());
    }
    // An empty side reads as "0", which is also what the digit filter gives for it.
    p_strEntero = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(strEntero));
    p_strDecimal = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(strDecimal));
}

// Integer and decimals are read and added without sign, and the sign comes last. Halves therefore
// round away from zero on both sides: "-", "0" and "125" in "E" give 0,13 and then -0.13.
Moneda curCrearCurrency(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                        const QString& p_strMoneda) {
    const QString strEntero = strRecortar(p_strEntero);
    Moneda curEntero;
    if (!strEntero.isEmpty() && !plataforma::regional::booLeerMoneda(strEntero, &curEntero)) {
        // A text of digits alone can fail to read only because it is too large, hence overflow;
        // anything else is a type failure. An empty integer part skips the reading and counts as
        // zero.
        Avisar(booSoloDigitos(strEntero) ? plataforma::fallo::kDesbordamiento : plataforma::fallo::kTipos,
               u"curCrearCurrency");
        return Moneda();
    }
    Moneda curDecimal;
    plataforma::regional::booLeerMoneda(strRedondearDecimales(p_strDecimal, intDecimalesRedondeo(p_strMoneda)),
                                        &curDecimal);
    Moneda curValor;
    // The integer part may fit on its own and still overflow once the rounded decimals, which can
    // be a whole unit, are added.
    if (!curEntero.booSumar(curDecimal, &curValor)) {
        Avisar(plataforma::fallo::kDesbordamiento, u"curCrearCurrency");
        return Moneda();
    }
    if (p_strSigno == QLatin1String("-")) curValor = Moneda::desdeEscalado(-curValor.lngEscalado());
    return curValor;
}

QString strRedondearDecimales(const QString& p_strDecimales, qint16 p_intDecimales) {
    if (p_intDecimales < 0) {
        Avisar(plataforma::fallo::kArgumento, u"strRedondearDecimales");
        return QStringLiteral("0");
    }
    const qsizetype n = p_intDecimales;
    // The kept digits k, worked on as text so that no count of decimals overflows.
    QString strK;
    // Short decimals are filled with zeros to n digits, so the later steps can take the last n
    // characters as the fraction: "5" to two decimals becomes "50" and ends as "0,5".
    if (p_strDecimales.size() <= n) {
        strK = p_strDecimales + QString(n - p_strDecimales.size(), QLatin1Char('0'));
    } else {
        strK = p_strDecimales.left(n);
        // The remainder r of L - n digits reaches 5 x 10^(L - n - 1) exactly when its first digit is 5 or more.
        if (p_strDecimales[n] >= QLatin1Char('5') && p_strDecimales[n] <= QLatin1Char('9')) {
            // Adds one to the kept digits, turning trailing nines into zeros. "567" to two
            // decimals goes from "56" to "57"; "999" goes from "99" to "00" and gains a "1" in
            // front. With n = 0 nothing is kept, and a first digit of 5 or more gives just "1".
            qsizetype i = strK.size() - 1;
            while (i >= 0 && strK[i] == QLatin1Char('9')) strK[i--] = QLatin1Char('0');
            if (i >= 0)
                strK[i] = QChar(strK[i].unicode() + 1);
            else
                strK.prepend(QLatin1Char('1'));
        }
    }
    // k / 10^n: a carry out of the n digits is the whole unit.
    const QString strUnidad = strK.size() > n ? strK.left(strK.size() - n) : QStringLiteral("0");
    QString strFraccion = strK.right(n);
    while (!strFraccion.isEmpty() && strFraccion.back() == QLatin1Char('0')) strFraccion.chop(1);
    // No fraction left means no separator either. Otherwise the regional separator is used, since
    // curCrearCurrency hands this text to the regional reader.
    if (strFraccion.isEmpty()) return strUnidad;
    return strUnidad + plataforma::regional::kSeparadorDecimal + strFraccion;
}

double lngPotencia(qint32 p_lngBase, qint16 p_intExponente) {
    if (p_intExponente < 0) return 0;
    double dbl = 1;
    for (qint16 i = 0; i < p_intExponente; ++i) dbl *= p_lngBase;
    // One test after the loop is enough: a product that has become infinite stays so under further
    // factors. An exponent of 0 skips the loop and gives 1.
    if (!std::isfinite(dbl)) {
        Avisar(plataforma::fallo::kDesbordamiento, u"lngPotencia");
        return 0;
    }
    return dbl;
}

QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                         qint16 p_intDecimales, bool p_booSeparadorMiles) {
    const QString strSigno = p_strSigno == QLatin1String("-") ? p_strSigno : QString();
    QString strEntero = strEliminarCerosIzquierda(strCeroSiVacio(p_strEntero));
    // Tested while the text is still plain digits, before the thousands separators go in.
    const bool booEnteroCero = plataforma::dblVal(strEntero) == 0;
    if (p_booSeparadorMiles) strEntero = strIncorporarSeparadoresDeMiles(strEntero, kPunto);
    // Without decimals the integer part alone decides, so "0" with decimals "75" gives an empty
    // text.
    if (p_intDecimales <= 0) return booEnteroCero ? QString() : strSigno + strEntero;
    QString strDecimal = strEliminarCerosDerecha(strCeroSiVacio(p_strDecimal));
    if (booEnteroCero && plataforma::dblVal(strDecimal) == 0) return QString();
    // Surplus decimals are cut, not rounded, and the zero test above sees them before the cut: "0"
    // and "004" to two decimals give "0,00", not an empty text.
    strDecimal = strDecimal.size() >= p_intDecimales
                     ? strDecimal.left(p_intDecimales)
                     : strDecimal + QString(p_intDecimales - strDecimal.size(), QLatin1Char('0'));
    return strSigno + strEntero + QLatin1Char(',') + strDecimal;
}

QString strIncorporarSeparadoresDeMiles(const QString& p_strNumero, const QString& p_strSeparador) {
    const QString str = strRecortar(p_strNumero);
    QString strResultado;
    strResultado.reserve(str.size() + str.size() / 3 * p_strSeparador.size());
    for (qsizetype i = 0; i < str.size(); ++i) {
        const qsizetype lngDesdeDerecha = str.size() - i;
        // A separator goes in where the characters left are a multiple of three: "1234567" gets
        // one before "2" and one before "5". The test on i keeps "123" from starting with one. A
        // sign would count as a character and turn "-123" into "-.123", so callers add it
        // afterwards.
        if (i > 0 && lngDesdeDerecha % 3 == 0) strResultado += p_strSeparador;
        strResultado += str[i];
    }
    return strResultado;
}

QString strEliminarCaracteresNoNumericos(const QString& p_strTexto) {
    QString str;
    for (const QChar chr : p_strTexto) {
        if (booDigito(chr)) str += chr;
    }
    return str.isEmpty() ? QStringLiteral("0") : str;
}

QString strEliminarCerosIzquierda(const QString& p_strNumero) {
    // Stops with one character left, so a zero survives, while an empty text stays empty;
    // StrValorPantalla therefore applies strCeroSiVacio first.
    qsizetype i = 0;
    while (p_strNumero.size() - i > 1 && p_strNumero[i] == QLatin1Char('0')) ++i;
    return p_strNumero.mid(i);
}

QString strEliminarCerosDerecha(const QString& p_strNumero) {
    qsizetype n = p_strNumero.size();
    while (n > 1 && p_strNumero[n - 1] == QLatin1Char('0')) --n;
    return p_strNumero.left(n);
}

QString strCeroSiVacio(const QString& p_strTexto) {
    const QString str = strRecortar(p_strTexto);
    return str.isEmpty() ? QStringLiteral("0") : str;
}

}  // namespace gestor_presentaciones::BFG_FOR
