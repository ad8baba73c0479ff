/*
 * Turns numbers, currency, dates and Booleans into regional text and reads such text back, with a
 * decimal comma, thousands points and the day before the month. Numbers and currency are both
 * split by booPartir, after which currency without an exponent is built digit by digit and the
 * rest goes through a double. The readers return false for text they cannot take, and a Boolean
 * that is not a known word is read as a number.
 */
#include "ConversionRegional.h"

#include "Textos.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plataforma::regional {

namespace {

// %G counts significant digits, drops trailing zeros and turns to an exponent for very large or
// small values: with 7 digits, 123456789 gives 1.234568E+08 before the separator is replaced.
QString strFormatoG(double p_dbl, int p_intDigitos) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*G", p_intDigitos, p_dbl);
    QString str = QString::fromLatin1(buffer);
    if (str == QLatin1String("-0")) str = QStringLiteral("0");
    return str.replace(QLatin1Char('.'), kSeparadorDecimal);
}

// A number as the regional reading accepts it, split into its parts.
struct PartesNumero {
    bool booNegativo = false;
    QString strEntera;   // digits only, thousands points removed
    QString strDecimal;  // digits only
    int intExponente = 0;
    bool booExponente = false;
};

bool booPartir(const QString& p_str, PartesNumero* p_partes) {
    // Points are dropped wherever they stand in the integer part, so "1.234,5" splits into 1234
    // and 5, and "1.5" reads as 15.
    static const QRegularExpression re(QStringLiteral(
        "^\\s*([+-]?)\\s*([0-9.]*)(?:,([0-9]*))?(?:[eE]([+-]?[0-9]+))?\\s*$"));
    const QRegularExpressionMatch m = re.match(p_str);
    if (!m.hasMatch()) return false;
    PartesNumero partes;
    partes.booNegativo = m.captured(1) == QLatin1String("-");
    partes.strEntera = m.captured(2).remove(QLatin1Char('.'));
    partes.strDecimal = m.captured(3);
    // The pattern also matches blank text, a lone sign or a lone comma; one digit on either side
    // is required, so ",5" and "5," pass.
    if (partes.strEntera.isEmpty() && partes.strDecimal.isEmpty()) return false;
    if (m.capturedLength(4) > 0) {
        bool booOk = false;
        partes.intExponente = m.captured(4).toInt(&booOk);
        if (!booOk) return false;
        partes.booExponente = true;
    }
    *p_partes = partes;
    return true;
}

}  // namespace

QString strDoble(double p_dbl) { return strFormatoG(p_dbl, 15); }

// Seven digits hide the noise of widening to double: 0.1f comes out as 0.1 and not
// 0.100000001490116, before the separator is replaced.
QString strSimple(float p_sng) { return strFormatoG(static_cast<double>(p_sng), 7); }

QString strMoneda(Moneda p_cur) { return p_cur.strTexto(kSeparadorDecimal); }

QString strFecha(const FechaHora& p_fec) {
    // 30/12/1899 is day zero and stands for "no date": with 8:05 it gives "8:05:00", while a real
    // date at midnight gives the date alone.
    const bool booSinFecha = !p_fec.datFecha.isValid() || p_fec.datFecha == QDate(1899, 12, 30);
    const bool booSinHora = !p_fec.timHora.isValid() || p_fec.timHora == QTime(0, 0);
    const QString strHora = p_fec.timHora.isValid() ? p_fec.timHora.toString(QStringLiteral("H:mm:ss")) : QString();
    if (booSinFecha) return booSinHora ? QStringLiteral("0:00:00") : strHora;
    const QString strDia = p_fec.datFecha.toString(QStringLiteral("dd/MM/yyyy"));
    return booSinHora ? strDia : strDia + QLatin1Char(' ') + strHora;
}

QString strBooleano(bool p_boo) { return p_boo ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); }

bool booLeerNumero(const QString& p_str, double* p_dbl) {
    PartesNumero partes;
    if (!booPartir(p_str, &partes)) return false;
    QString strC = (partes.booNegativo ? QStringLiteral("-") : QString()) +
                   (partes.strEntera.isEmpty() ? QStringLiteral("0") : partes.strEntera);
    if (!partes.strDecimal.isEmpty()) strC += QLatin1Char('.') + partes.strDecimal;
    if (partes.booExponente) strC += QLatin1Char('e') + QString::number(partes.intExponente);
    bool booOk = false;
    const double dbl = strC.toDouble(&booOk);
    if (!booOk || !std::isfinite(dbl)) return false;
    *p_dbl = dbl;
    return true;
}

bool booLeerMoneda(const QString& p_str, Moneda* p_cur) {
    PartesNumero partes;
    if (!booPartir(p_str, &partes)) return false;
    if (partes.booExponente) {
        double dbl = 0;
        return booLeerNumero(p_str, &dbl) && Moneda::booDesdeDoble(dbl, p_cur);
    }
    // Exact decimal reading: integer part and four decimals, the rest rounded half to even.
    const QString strDecimal = partes.strDecimal;
    // Padding to four decimals makes the joined digits the amount times 10000: "12,5" gives "12"
    // and "5000", so 125000.
    const QString strCuatro = strDecimal.left(4).leftJustified(4, QLatin1Char('0'));
    const QString strResto = strDecimal.mid(4);
    __int128 valor = 0;
    const QString strDigitos = partes.strEntera + strCuatro;
    for (QChar c : strDigitos) {
        valor = valor * 10 + (c.unicode() - '0');
        // Stops long digit strings before the 128-bit value can overflow; the exact 64-bit range
        // is checked once the sign is known.
        if (valor > (__int128(1) << 64)) return false;
    }
    if (!strResto.isEmpty()) {
        const int intPrimero = strResto[0].unicode() - '0';
        const QStringView svTras = QStringView(strResto).mid(1);
        const bool booMasAllaMitad =
            std::any_of(svTras.begin(), svTras.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
        // An exact half goes to the even neighbour: "1,00005" stays at 10000 and "1,00015" goes
        // from 10001 to 10002, but "1,000051" is past the half and gives 10001.
        if (intPrimero > 5 || (intPrimero == 5 && (booMasAllaMitad || valor % 2 != 0))) valor += 1;
    }
    if (partes.booNegativo) valor = -valor;
    if (valor < std::numeric_limits<qint64>::min() || valor > std::numeric_limits<qint64>::max()) return false;
    *p_cur = Moneda::desdeEscalado(static_cast<qint64>(valor));
    return true;
}

bool booLeerFecha(const QString& p_str, FechaHora* p_fec) {
    static const QRegularExpression reFecha(QStringLiteral(
        "^\\s*(?:(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{1,4}))?\\s*(?:(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"));
    const QRegularExpressionMatch m = reFecha.match(p_str);
    // Date and time are each optional in the pattern, so blank text matches and has to be refused
    // here.
    if (!m.hasMatch() || (m.capturedLength(1) == 0 && m.capturedLength(4) == 0)) return false;
    // A time alone keeps day zero, which strFecha leaves out when writing; a date alone keeps
    // midnight.
    FechaHora fec{QDate(1899, 12, 30), QTime(0, 0)};
    if (m.capturedLength(1) > 0) {
        // The number of digits decides, not the value: "5" becomes 2005 and "85" 1985, but "005"
        // stays the year 5.
        int intAnio = m.captured(3).toInt();
        // Two-digit years follow the original's regional rule: 00-29 are 20xx, 30-99 are 19xx.
        if (m.capturedLength(3) <= 2) intAnio += intAnio < 30 ? 2000 : 1900;
        fec.datFecha = QDate(intAnio, m.captured(2).toInt(), m.captured(1).toInt());
        if (!fec.datFecha.isValid()) return false;
    }
    if (m.capturedLength(4) > 0) {
        // Missing seconds are captured as empty text, which toInt turns into 0.
        fec.timHora = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!fec.timHora.isValid()) return false;
    }
    *p_fec = fec;
    return true;
}

bool booLeerBooleano(const QString& p_str, bool* p_boo) {
    const QString str = strRecortar(p_str);
    if (str.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0 ||
        str.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        *p_boo = true;
        return true;
    }
    if (str.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0 ||
        str.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        *p_boo = false;
        return true;
    }
    double dbl = 0;
    // Any number but zero counts as true, so "-1" is true and "0,0" false.
    if (!booLeerNumero(str, &dbl)) return false;
    *p_boo = dbl != 0;
    return true;
}

}  // namespace plataforma::regional
