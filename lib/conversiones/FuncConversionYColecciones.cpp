/*
 * Converts values between database texts (BAS), file texts (FIC), screen texts (PAN) and typed
 * memory values (MEM). strMEM_PAN and varPAN_MEM choose a conversion by type and hand over to the
 * specific methods. Amount texts are split by SepararNumeroEnPartes, built by curFormar and
 * rounded by curRedondear, on a scaled integer with four decimals. The methods share the decimal
 * separator, from which the thousands separator follows, and a flag that selects how amounts are
 * built. Input that cannot be converted mostly yields zero or an empty text, and overflow also
 * raises a notice.
 */
#include "FuncConversionYColecciones.h"

#include "plataforma/ConversionRegional.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

using plataforma::Moneda;
using plataforma::Variante;
using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace conversiones {

namespace {

// The conversions' own notice of an amount out of range.
const QString kImporteDemasiadoGrande = QStringLiteral("Importe demasiado grande");

using plataforma::Avisar;

// Accepts only the ASCII digits. QChar::isDigit would let digits of other scripts through, and the
// subtraction of '0' used to read them would then give wrong values.
bool booDigito(QChar p_chr) { return p_chr >= QLatin1Char('0') && p_chr <= QLatin1Char('9'); }

// Moneda keeps four decimals, so requests are held to 0-4: -1 becomes 0 and 7 becomes 4. Callers
// use the result as a position within a text of four digits.
qint16 intDecimalesValidos(qint32 p_lngDecimales) { return static_cast<qint16>(std::clamp(p_lngDecimales, 0, 4)); }

// A part of a date or a time: digits only; empty or beyond 32 bits reads 0.
qint32 lngParte(const QString& p_strDigitos) {
    // Accumulated in 64 bits and checked after each digit, so the sum leaves the loop long before
    // it could overflow itself, however long the text is.
    qint64 lng = 0;
    for (QChar c : p_strDigitos) {
        lng = lng * 10 + (c.unicode() - '0');
        if (lng > std::numeric_limits<qint32>::max()) return 0;
    }
    return static_cast<qint32>(lng);
}

// Keeps overflow apart from text that is no number, because the callers word the two notices
// differently.
enum class Lectura { Correcta, Desbordamiento, NoNumero };

// A text read as a currency amount, as the original's currency conversion read it.
Lectura LeerMoneda(const QString& p_strTexto, Moneda* p_cur) {
    // Plain digits are read here so that an overflow can be recognised. Everything else, the empty
    // text included, goes to the regional reader, whose refusal is reported as NoNumero whatever
    // its cause.
    if (!p_strTexto.isEmpty() && std::all_of(p_strTexto.begin(), p_strTexto.end(), booDigito)) {
        const qint64 lngMaximo = std::numeric_limits<qint64>::max() / Moneda::kEscala;
        qint64 lng = 0;
        for (QChar c : p_strTexto) {
            const int d = c.unicode() - '0';
            // Tested before multiplying, so lng never overflows. With a limit of 922337203685477
            // and 92233720368547 read so far, a 7 still fits, while an 8 gives (limit - 8) / 10 =
            // 92233720368546 and is refused.
            if (lng > (lngMaximo - d) / 10) return Lectura::Desbordamiento;
            lng = lng * 10 + d;
        }
        *p_cur = Moneda::desdeEscalado(lng * Moneda::kEscala);
        return Lectura::Correcta;
    }
    return plataforma::regional::booLeerMoneda(p_strTexto, p_cur) ? Lectura::Correcta : Lectura::NoNumero;
}

// The lowest 64-bit value has no positive counterpart, so it is returned unchanged instead of
// overflowing on negation.
Moneda curNegar(Moneda p_cur) {
    return p_cur.lngEscalado() == std::numeric_limits<qint64>::min() ? p_cur : Moneda::desdeEscalado(-p_cur.lngEscalado());
}

// Pads but never cuts: 7 gives "07" and 123 stays "123". Callers check the range first.
QString strDosDigitos(qint32 p_lng) { return QString::number(p_lng).rightJustified(2, QLatin1Char('0')); }

}  // namespace

// ---- Database text, memory values and screen text ----

QString FuncConversionYColecciones::strBAS_MEM_String(const QString& p_strValor, qint32 p_lngLongitud,
                                                      const QString& p_strTipoBas) const {
    // Dates are handled before the length is looked at, so p_lngLongitud has no effect on them.
    // Other texts are trimmed again after the cut, because it can expose a blank: "AB CD" cut to 3
    // is "AB ", then "AB".
    QString str = strRecortar(p_strValor);
    if (strMayusculas(strRecortar(p_strTipoBas)) == QLatin1String("FEC")) return strFechaBAS_MEM(str);
    if (p_lngLongitud > 0 && str.size() > p_lngLongitud) str = strRecortar(str.left(p_lngLongitud));
    return str;
}

// The text is cut to the length before it is read as a number, so "12345" with length 3 gives 123.
// A length of 0 or less leaves it whole.
qint32 FuncConversionYColecciones::lngBAS_MEM_Long(const QString& p_strValor, qint32 p_lngLongitud) const {
    const QString str = strBAS_MEM_String(p_strValor, p_lngLongitud, QStringLiteral("TXT"));
    if (str.isEmpty()) return 0;
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double dbl = std::nearbyint(plataforma::dblVal(str));
    // The range is checked while the value is still a double, since casting one that does not fit
    // in 32 bits is undefined behaviour.
    if (dbl < std::numeric_limits<qint32>::min() || dbl > std::numeric_limits<qint32>::max()) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("(long) BAS -> MEM"));
        return 0;
    }
    return static_cast<qint32>(dbl);
}

QString FuncConversionYColecciones::strMEM_PAN(const Variante& p_varValor, qint32 p_lngLongitud,
                                               qint32 p_lngDecimales, bool p_booMostrarCero, bool p_booCodigo,
                                               bool p_booSeparadorMiles, const QString& p_strFormatoGenerico,
                                               bool p_booCerosIzquierda, bool p_booCerosDerecha) const {
    // The type held by the value decides, and parameters that do not concern it are ignored. Mind
    // the order of the last two flags: this method takes left zeros before right zeros, while
    // strLNG_PAN and strMEM_PAN_String take right before left. All are bool, so the compiler would
    // not notice a swap.
    switch (p_varValor.tipo()) {
        case plataforma::TipoVariante::Entero32:
            return strLNG_PAN(p_varValor.lngValor(), p_lngLongitud, p_booMostrarCero, p_booSeparadorMiles,
                              p_booCodigo, p_booCerosDerecha, p_booCerosIzquierda);
        case plataforma::TipoVariante::Moneda:
            return strMEM_PAN_Currency(p_varValor.curValor(), p_booSeparadorMiles, intDecimalesValidos(p_lngDecimales),
                                       p_booMostrarCero);
        case plataforma::TipoVariante::Texto:
            return strMEM_PAN_String(p_varValor.strValor(), p_lngLongitud, p_strFormatoGenerico, p_booCodigo,
                                     p_booCerosDerecha, p_booCerosIzquierda);
        case plataforma::TipoVariante::Booleano: return strMEM_PAN_Boolean(p_varValor.booValor());
        default:
            Avisar(QStringLiteral("Variable de tipo no tratable '") + QString::number(p_varValor.intTipo()) +
                       QLatin1Char('\''),
                   QString());
            return QString();
    }
}

// As a code, the number loses its sign and is fitted to the length: -45 with length 4 and left
// zeros gives "0045", and 12345 with length 3 gives "123". Otherwise the length plays no part.
QString FuncConversionYColecciones::strLNG_PAN(qint32 p_lngValor, qint32 p_lngLongitud, bool p_booMostrarCero,
                                               bool p_booSeparadorMiles, bool p_booCodigo, bool p_booCerosDerecha,
                                               bool p_booCerosIzquierda) const {
    const qint32 lngLongitud = std::max(p_lngLongitud, 0);
    if (p_lngValor == 0 && !p_booMostrarCero) return QString();
    QString str = QString::number(p_lngValor);
    if (p_booCodigo && lngLongitud > 0) {
        // Widened to 64 bits first, because the lowest 32-bit value has no 32-bit absolute value.
        str = QString::number(qAbs(qint64(p_lngValor)));
        if (str.size() > lngLongitud) str = str.left(lngLongitud);
        // When both flags are set the left zeros fill the whole length and nothing remains for the
        // right ones.
        if (p_booCerosIzquierda) str = str.rightJustified(lngLongitud, QLatin1Char('0'));
        if (p_booCerosDerecha) str = str.leftJustified(lngLongitud, QLatin1Char('0'));
    }
    // Comes after the padding, so filled zeros are grouped too. A negative number that is not a
    // code gets its sign behind: -1234 gives "1.234-" with the default separators.
    if (p_booSeparadorMiles) str = strPonerSeparadoresMiles(str);
    return str;
}

// Rounds first, then writes the whole part and the decimals from the scaled integer, with no
// floating point in between: -1234.5 with two decimals and separators gives "-1.234,50".
QString FuncConversionYColecciones::strMEM_PAN_Currency(Moneda p_curValor, bool p_booSeparadorMiles,
                                                        qint16 p_intDecimales, bool p_booMostrarCero) const {
    const qint16 intDecimales = intDecimalesValidos(p_intDecimales);
    // Asks about the amount before rounding, so 0.004 with two decimals is not zero here and shows
    // as "0,00".
    if (p_curValor.booCero() && !p_booMostrarCero) return QString();
    const qint64 lngEscalado = curRedondear(p_curValor, intDecimales).lngEscalado();
    const bool booNegativo = lngEscalado < 0;
    // Negated as unsigned, which is defined for every value, the lowest one included.
    const quint64 ulngMagnitud = booNegativo ? quint64(0) - quint64(lngEscalado) : quint64(lngEscalado);
    QString strEntera = QString::number(ulngMagnitud / Moneda::kEscala);
    const QString strDecimal = QString::number(ulngMagnitud % Moneda::kEscala).rightJustified(4, QLatin1Char('0'));
    // Only the digits of the whole part are passed on. The sign is added afterwards and so stays
    // in front, unlike in strLNG_PAN.
    if (p_booSeparadorMiles) strEntera = strPonerSeparadoresMiles(strEntera);
    QString str = (booNegativo ? QStringLiteral("-") : QString()) + strEntera;
    // Taking the first digits loses nothing, because the amount has already been rounded to that
    // many decimals.
    if (intDecimales > 0) str += strSeparadorDecimal() + strDecimal.left(intDecimales);
    return str;
}

// A length of 0 or less returns the trimmed text before the format is considered, so FECHA and
// HORA take effect only with a positive length, whose size they then ignore.
QString FuncConversionYColecciones::strMEM_PAN_String(const QString& p_strValor, qint32 p_lngLongitud,
                                                      const QString& p_strFormatoGenerico, bool p_booCodigo,
                                                      bool p_booCerosDerecha, bool p_booCerosIzquierda) const {
    QString str = strRecortar(p_strValor);
    if (p_lngLongitud <= 0) return str;
    const QString strFormato = strMayusculas(strRecortar(p_strFormatoGenerico));
    if (strFormato == QLatin1String("FECHA")) return strNormalizarFecha(str);
    if (strFormato == QLatin1String("HORA")) return strNormalizarHora(str);
    if (str.size() > p_lngLongitud) return strRecortar(str.left(p_lngLongitud));
    // The test for empty text is needed: booSoloDigitos accepts an empty text, which would
    // otherwise be filled up to a row of zeros.
    if (p_booCodigo && !str.isEmpty() && booSoloDigitos(str)) {
        if (p_booCerosIzquierda) str = str.rightJustified(p_lngLongitud, QLatin1Char('0'));
        else if (p_booCerosDerecha) str = str.leftJustified(p_lngLongitud, QLatin1Char('0'));
    }
    return str;
}

QString FuncConversionYColecciones::strMEM_PAN_Boolean(bool p_booValor) const {
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}

// True for an empty text, as no character fails the test. Callers that need at least one digit
// must check for that themselves, as strFormatearFecha does.
bool FuncConversionYColecciones::booSoloDigitos(const QString& p_strTexto) {
    return std::all_of(p_strTexto.begin(), p_strTexto.end(), booDigito);
}

// The counterpart of strMEM_PAN, except that the type comes as a text (CUR, LNG, STR or BOO, in
// any case). An unknown type raises a notice and returns the trimmed text.
Variante FuncConversionYColecciones::varPAN_MEM(const QString& p_strValor, const QString& p_strTipoMemoria,
                                                qint32 p_lngLongitud, qint32 p_lngDecimales,
                                                const QString& p_strFormatoGenerico, bool p_booPuntoComoComa,
                                                bool p_booAdmiteSigno) const {
    QString str = strRecortar(p_strValor);
    const QString strTipo = strMayusculas(strRecortar(p_strTipoMemoria));
    if (strTipo == QLatin1String("CUR")) {
        // A grouped amount shown without decimals (1.234) is the amount shown, not 1,234.
        if (p_booPuntoComoComa) {
            // With the default separators "1.234" is grouped and becomes "1234", whereas "12.5" is
            // not grouped, so strQuitarSeparadoresMiles returns empty and the point is turned into
            // a comma: "12,5".
            const QString strSinMiles = strQuitarSeparadoresMiles(str);
            str = strSinMiles.isEmpty() ? strPuntoAComa(str) : strSinMiles;
        }
        Moneda cur = curPAN_MEM_Currency(str, intDecimalesValidos(p_lngDecimales));
        // Where no sign is admitted a negative amount becomes zero, without a notice; the sign is
        // not merely dropped. Whole numbers below follow the same rule.
        if (!p_booAdmiteSigno && cur < Moneda()) cur = Moneda();
        return Variante(cur);
    }
    if (strTipo == QLatin1String("LNG")) {
        qint32 lng = lngPAN_MEM_Long(str);
        if (!p_booAdmiteSigno && lng < 0) lng = 0;
        return Variante(lng);
    }
    if (strTipo == QLatin1String("STR")) return Variante(strPAN_MEM_String(str, p_lngLongitud, p_strFormatoGenerico));
    if (strTipo == QLatin1String("BOO")) {
        bool boo = false;
        // strPAN_MEM_Boolean writes the boolean in its regional wording, so it has to be read back
        // with the regional reader. boo starts as false in case that fails.
        plataforma::regional::booLeerBooleano(strPAN_MEM_Boolean(str), &boo);
        return Variante(boo);
    }
    Avisar(QStringLiteral("Variable de tipo no tratable '") + p_strTipoMemoria + QLatin1Char('\''), QString());
    return Variante(str);
}

// Characters that are neither digits nor the decimal separator are skipped, so "1.234,56" is split
// into 1234 and 56. An empty text is zero and raises no notice.
Moneda FuncConversionYColecciones::curPAN_MEM_Currency(const QString& p_strValor, qint16 p_intDecimales) const {
    const QString str = strRecortar(p_strValor);
    if (str.isEmpty()) return Moneda();
    QString strSigno, strEntera, strDecimal;
    // Decimals past the fourth are cut off here, before the rounding, as Moneda has no room for
    // them.
    SepararNumeroEnPartes(str, strSeparadorDecimal(), strSigno, strEntera, strDecimal, 4);
    return curRedondear(curFormar(strSigno, strEntera, strDecimal), p_intDecimales);
}

qint32 FuncConversionYColecciones::lngPAN_MEM_Long(const QString& p_strValor) const {
    // A number shown with thousands separators reads back as the number shown.
    const QString strSinMiles = strQuitarSeparadoresMiles(strRecortar(p_strValor));
    // A text that is not grouped goes to dblVal as it came. A grouped one goes without its
    // separators, and "1.234-" arrives as "-1234".
    const double dbl = std::nearbyint(plataforma::dblVal(strSinMiles.isEmpty() ? p_strValor : strSinMiles));
    if (dbl < std::numeric_limits<qint32>::min() || dbl > std::numeric_limits<qint32>::max()) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("PAN->MEM (long)"));
        return 0;
    }
    return static_cast<qint32>(dbl);
}

// Follows strMEM_PAN_String, dates and times included, but without filling codes with zeros.
QString FuncConversionYColecciones::strPAN_MEM_String(const QString& p_strValor, qint32 p_lngLongitud,
                                                      const QString& p_strFormatoGenerico) const {
    const QString str = strRecortar(p_strValor);
    if (p_lngLongitud <= 0) return str;
    const QString strFormato = strMayusculas(strRecortar(p_strFormatoGenerico));
    if (strFormato == QLatin1String("FECHA")) return strNormalizarFecha(str);
    if (strFormato == QLatin1String("HORA")) return strNormalizarHora(str);
    return str.size() > p_lngLongitud ? strRecortar(str.left(p_lngLongitud)) : str;
}

// Only S, in either case, is true; an empty text and anything else are false.
QString FuncConversionYColecciones::strPAN_MEM_Boolean(const QString& p_strValor) const {
    return plataforma::regional::strBooleano(strMayusculas(strRecortar(p_strValor)) == QLatin1String("S"));
}

// ---- Number, date and time texts ----

QString FuncConversionYColecciones::strSeparadorDecimal() const {
    // A blank separator is replaced by a comma and stored, even though the method is const. Read
    // the separator through this method and not from the field, which may still be blank.
    if (strRecortar(m_strSeparadorDecimal).isEmpty()) m_strSeparadorDecimal = QStringLiteral(",");
    return m_strSeparadorDecimal;
}

// Derived from the decimal separator so that the two always differ: a comma when that is a point,
// and a point in any other case.
QString FuncConversionYColecciones::strSeparadorMiles() const {
    return strSeparadorDecimal() == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
}

// Expects whole digits, with at most a sign in front. A plus is dropped; a minus is set aside so
// that it is not counted as a digit when grouping.
QString FuncConversionYColecciones::strPonerSeparadoresMiles(const QString& p_strEntero) const {
    QString str = strRecortar(p_strEntero);
    QString strSigno;
    if (str.startsWith(QLatin1Char('+'))) {
        str.remove(0, 1);
    } else if (str.startsWith(QLatin1Char('-'))) {
        str.remove(0, 1);
        strSigno = QStringLiteral("-");
    }
    str = strRecortar(str);
    const QString strMiles = strSeparadorMiles();
    QString strResultado;
    int intTomados = 0;
    // Walks from the last digit and puts a separator before each further group of three: "1234567"
    // gives "1.234.567". The condition above zero keeps one from landing at the end.
    for (qsizetype i = str.size() - 1; i >= 0; --i, ++intTomados) {
        if (intTomados > 0 && intTomados % 3 == 0) strResultado.prepend(strMiles);
        strResultado.prepend(str[i]);
    }
    // The sign goes behind the digits, as the screens of the system have always shown it.
    if (!strResultado.isEmpty()) strResultado += strSigno;
    return strResultado;
}

// Splits without judging: what is not a digit or the separator is passed over. The separator must
// be a single character, since the text is compared with it one character at a time.
void FuncConversionYColecciones::SepararNumeroEnPartes(const QString& p_strNumero, const QString& p_strSeparador,
                                                       QString& p_strSigno, QString& p_strEntera,
                                                       QString& p_strDecimal, qint16 p_intMaxDecimales) const {
    p_strSigno.clear();
    p_strEntera.clear();
    p_strDecimal.clear();
    QString str = strRecortar(p_strNumero);
    // Only a leading sign counts. It is overwritten with a blank, which the loop skips; a sign
    // further on is skipped as well.
    if (str.startsWith(QLatin1Char('-')) || str.startsWith(QLatin1Char('+'))) {
        p_strSigno = str.left(1);
        str[0] = QLatin1Char(' ');
    }
    bool booDecimales = false;
    for (QChar c : str) {
        // The first separator switches to the decimals for good, so "1,2,3" gives 1 and 23.
        if (booDigito(c)) (booDecimales ? p_strDecimal : p_strEntera).append(c);
        else if (QString(c) == p_strSeparador) booDecimales = true;
    }
    if (p_strSigno == QLatin1String("+")) p_strSigno.clear();
    // Both parts always leave with at least one digit, so ",5" gives 0 and 5.
    if (p_strEntera.isEmpty()) p_strEntera = QStringLiteral("0");
    if (p_strDecimal.isEmpty()) p_strDecimal = QStringLiteral("0");
    // Cuts without rounding; a maximum of 0 or less keeps all decimals.
    if (p_intMaxDecimales > 0 && p_strDecimal.size() > p_intMaxDecimales) p_strDecimal.truncate(p_intMaxDecimales);
}

// Builds the amount from its parts as magnitudes and applies the sign at the end. A part that
// cannot be read raises a notice and counts as zero, while the other part is still used.
Moneda FuncConversionYColecciones::curFormarCurrency(const QString& p_strSigno, const QString& p_strEntera,
                                                     const QString& p_strDecimal) const {
    const QString strEntera = strRecortar(p_strEntera);
    const QString strDecimal = strRecortar(p_strDecimal);
    const QString strTitulo = QStringLiteral("Formar Currency");
    auto leer = [&](const QString& p_str, Moneda* p_cur) {
        switch (LeerMoneda(p_str, p_cur)) {
            case Lectura::Correcta: return true;
            case Lectura::Desbordamiento: Avisar(kImporteDemasiadoGrande, QString()); return false;
            case Lectura::NoNumero: Avisar(plataforma::strFallo(plataforma::fallo::kTipos), strTitulo); return false;
        }
        return false;
    };
    Moneda curEntera;
    if (!strEntera.isEmpty() && !leer(strEntera, &curEntera)) curEntera = Moneda();
    Moneda curFraccion;
    if (!strDecimal.isEmpty()) {
        if (leer(strDecimal, &curFraccion)) {
            // One division by ten for each digit of the text, leading zeros included: "25" goes
            // 25, 2.5, 0.25, and "05" goes 5, 0.5, 0.05. Dropping those zeros earlier would change
            // the amount.
            for (qsizetype i = 0; i < strDecimal.size(); ++i) curFraccion.booDividir(Moneda::desdeEntero(10), &curFraccion);
        } else {
            curFraccion = Moneda();
        }
    }
    Moneda curResultado;
    // Both parts can fit while their sum does not; the whole amount is then zero, not a partial
    // one.
    if (!curEntera.booSumar(curFraccion, &curResultado)) {
        Avisar(kImporteDemasiadoGrande, QString());
        return Moneda();
    }
    return strRecortar(p_strSigno) == QLatin1String("-") ? curNegar(curResultado) : curResultado;
}

Moneda FuncConversionYColecciones::curRedondear(Moneda p_curValor, qint16 p_intDecimales) const {
    if (p_curValor.booCero()) return Moneda();
    const qint64 lngEscalado = p_curValor.lngEscalado();
    // The lowest value cannot be negated to obtain its magnitude, so it is refused with a notice.
    if (lngEscalado == std::numeric_limits<qint64>::min()) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("Redondear"));
        return Moneda();
    }
    const bool booNegativo = lngEscalado < 0;
    const qint64 lngMagnitud = booNegativo ? -lngEscalado : lngEscalado;
    const qint16 intDecimales = intDecimalesValidos(p_intDecimales);
    // Has to come before the digit is looked up: with four decimals nothing is dropped, and
    // position 4 lies past the end of strCuatro.
    if (intDecimales == 4) return p_curValor;
    // For 1234.5678 with two decimals this is "5678"; position 2 holds a 7, so 1234.56 is built
    // and then raised by 0.01 to 1234.57.
    const QString strCuatro = QString::number(lngMagnitud % Moneda::kEscala).rightJustified(4, QLatin1Char('0'));
    // Only the first dropped digit decides.
    const bool booSubir = strCuatro[intDecimales] >= QLatin1Char('5');
    // Goes through curFormar, so the chosen way of building amounts applies to rounding as well.
    // With no decimals the fraction is an empty text, which counts as zero.
    Moneda curResultado = curFormar(QString(), QString::number(lngMagnitud / Moneda::kEscala), strCuatro.left(intDecimales));
    if (booSubir) {
        // One unit of the last kept decimal, in scaled form: 100 for two decimals, 10000 for none.
        qint64 lngUnidad = 1;
        for (int i = intDecimales; i < 4; ++i) lngUnidad *= 10;
        if (!curResultado.booSumar(Moneda::desdeEscalado(lngUnidad), &curResultado)) {
            Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("Redondear"));
            return Moneda();
        }
    }
    return booNegativo ? curNegar(curResultado) : curResultado;
}

// Changes a point only when it is the single one and there is no comma: "12.5" gives "12,5", while
// "1.234,5" and "1.234.567" come back as they were.
QString FuncConversionYColecciones::strPuntoAComa(const QString& p_strNumero) {
    if (p_strNumero.contains(QLatin1Char(','))) return p_strNumero;
    if (p_strNumero.count(QLatin1Char('.')) != 1) return p_strNumero;
    QString str = p_strNumero;
    return str.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Splits without checking the date: day and month come out as written, 0 or 45 included, and
// strNormalizarFecha does the checking.
void FuncConversionYColecciones::DescomponerFecha(const QString& p_strFecha, qint32& p_lngDia, qint32& p_lngMes,
                                                  qint32& p_lngAnio) {
    QString str = p_strFecha;
    // Six or eight bare digits are given separators first, so "310124" is read as "31-01-24".
    if ((str.size() == 6 || str.size() == 8) && booSoloDigitos(str))
        str = str.left(2) + QLatin1Char('-') + str.mid(2, 2) + QLatin1Char('-') + str.mid(4);
    QString strPartes[3];
    int intParte = 0;
    for (QChar c : str) {
        // The limit of 2 keeps the index inside the array; after the second separator further ones
        // are ignored and their digits join the year.
        if (booDigito(c)) strPartes[intParte].append(c);
        else if ((c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('.')) && intParte < 2) ++intParte;
    }
    // A part without digits reads 0. A missing day or month stays 0 and is refused later, but a
    // missing year becomes 2000 through the rule below.
    p_lngDia = lngParte(strPartes[0]);
    p_lngMes = lngParte(strPartes[1]);
    p_lngAnio = lngParte(strPartes[2]);
    // Two-digit years: 00-50 are this century, 51-99 the last one.
    if (p_lngAnio >= 0 && p_lngAnio <= 50) p_lngAnio += 2000;
    else if (p_lngAnio >= 51 && p_lngAnio <= 99) p_lngAnio += 1900;
}

// Takes day/month/year with slashes only and returns the day-month-year form with hyphens, or an
// empty text if it is not a date.
QString FuncConversionYColecciones::strFormatearFecha(const QString& p_strFecha) {
    const QStringList lstPartes = strRecortar(p_strFecha).split(QLatin1Char('/'));
    if (lstPartes.size() != 3) return QString();
    for (const QString& strParte : lstPartes) {
        if (strParte.isEmpty() || !booSoloDigitos(strParte)) return QString();
    }
    // QDate takes year, month and day, the reverse of the text, and its validity check knows month
    // lengths and leap years: 31/02/2024 ends here.
    const QDate datFecha(lngParte(lstPartes[2]), lngParte(lstPartes[1]), lngParte(lstPartes[0]));
    if (!datFecha.isValid() || datFecha.year() < 1 || datFecha.year() > 9999) return QString();
    return strDosDigitos(datFecha.day()) + QLatin1Char('-') + strDosDigitos(datFecha.month()) + QLatin1Char('-') +
           QString::number(datFecha.year()).rightJustified(4, QLatin1Char('0'));
}

// Brings the accepted spellings to one: "1/2/24" gives "01-02-2024". An empty result stands for
// both an empty text and an impossible date, with no notice.
QString FuncConversionYColecciones::strNormalizarFecha(const QString& p_strFecha) {
    const QString str = strRecortar(p_strFecha);
    if (str.isEmpty()) return QString();
    qint32 lngDia = 0, lngMes = 0, lngAnio = 0;
    DescomponerFecha(str, lngDia, lngMes, lngAnio);
    if (lngDia < 1 || lngDia > 31 || lngMes < 1 || lngMes > 12 || lngAnio < 1 || lngAnio > 9999) return QString();
    const QString strFormateada =
        strFormatearFecha(strDosDigitos(lngDia) + QLatin1Char('/') + strDosDigitos(lngMes) + QLatin1Char('/') +
                          QString::number(lngAnio).rightJustified(4, QLatin1Char('0')));
    // The result is taken apart again and compared with what was read, so a date is returned only
    // if it still says the same day, month and year.
    qint32 lngDia2 = 0, lngMes2 = 0, lngAnio2 = 0;
    DescomponerFecha(strFormateada, lngDia2, lngMes2, lngAnio2);
    if (strFormateada.isEmpty() || lngDia2 != lngDia || lngMes2 != lngMes || lngAnio2 != lngAnio) return QString();
    return strFormateada;
}

// Expects the year first in exactly ten characters: "2024-02-01" gives "01-02-2024". The
// separators themselves are not looked at, and a longer text, such as one with a time, gives
// empty.
QString FuncConversionYColecciones::strFechaBAS_MEM(const QString& p_strFecha) {
    const QString str = strRecortar(p_strFecha);
    if (str.size() != 10) return QString();
    return strNormalizarFecha(str.mid(8, 2) + QLatin1Char('-') + str.mid(5, 2) + QLatin1Char('-') + str.left(4));
}

// Only colons separate, so "1230" is read as 1230 hours, which strNormalizarHora then refuses.
void FuncConversionYColecciones::DescomponerHora(const QString& p_strHora, qint32& p_lngHoras, qint32& p_lngMinutos,
                                                 qint32& p_lngSegundos) {
    QString strPartes[3];
    int intParte = 0;
    for (QChar c : p_strHora) {
        if (booDigito(c)) strPartes[intParte].append(c);
        else if (c == QLatin1Char(':') && intParte < 2) ++intParte;
    }
    p_lngHoras = lngParte(strPartes[0]);
    p_lngMinutos = lngParte(strPartes[1]);
    p_lngSegundos = lngParte(strPartes[2]);
}

QString FuncConversionYColecciones::strNormalizarHora(const QString& p_strHora) {
    const QString str = strRecortar(p_strHora);
    if (str.isEmpty()) return QString();
    qint32 lngHoras = 0, lngMinutos = 0, lngSegundos = 0;
    DescomponerHora(str, lngHoras, lngMinutos, lngSegundos);
    // Upper limits are enough, because lngParte never returns a negative number. Missing parts
    // read 0, so "9:5" gives "09:05:00".
    if (lngHoras > 23 || lngMinutos > 59 || lngSegundos > 59) return QString();
    return strDosDigitos(lngHoras) + QLatin1Char(':') + strDosDigitos(lngMinutos) + QLatin1Char(':') +
           strDosDigitos(lngSegundos);
}

// ---- Currency texts with "." as the point, box-table texts ----

Moneda FuncConversionYColecciones::curBAS_MEM_Currency(const QString& p_strValor, qint16 p_intDecimales) const {
    QString str = strMayusculas(strRecortar(p_strValor));
    if (str.isEmpty()) return Moneda();
    const QString strSeparador = strSeparadorDecimal();
    if (strSeparador != QLatin1String(".")) {
        // Only the last point is taken as the decimal one: "1234.56" becomes "1234,56" with the
        // default separator. Points before it are skipped when the number is split.
        const qsizetype lngPunto = str.lastIndexOf(QLatin1Char('.'));
        if (lngPunto >= 0) str.replace(lngPunto, 1, strSeparador);
    }
    return curPAN_MEM_Currency(str, p_intDecimales);
}

// A zero amount comes out as an empty text, not as "0"; the file conversion below behaves the
// same.
QString FuncConversionYColecciones::strMEM_BAS_Currency(Moneda p_curValor, qint32 p_lngDecimales) const {
    return strMEM_Punto(p_curValor, p_lngDecimales);
}

QString FuncConversionYColecciones::strMEM_FIC_Currency(Moneda p_curValor, qint32 p_lngDecimales) const {
    return strMEM_Punto(p_curValor, p_lngDecimales);
}

// Removes the first point: "1234.56" gives "123456". Without a point the result is empty and not
// the text itself, so callers can tell the two cases apart.
QString FuncConversionYColecciones::strQuitarPuntoDecimal(const QString& p_strTexto) {
    const qsizetype lngPunto = p_strTexto.indexOf(QLatin1Char('.'));
    if (lngPunto < 0) return QString();
    return p_strTexto.left(lngPunto) + p_strTexto.mid(lngPunto + 1);
}

// Turns day-month-year digits into year-month-day ones: "31012024" gives "20240131". Only the
// length of 8 is checked, neither the digits nor the date.
QString FuncConversionYColecciones::strInvertirFecha(const QString& p_strFecha) {
    const QString str = strRecortar(p_strFecha);
    if (str.size() != 8) return QString();
    return str.mid(4, 4) + str.mid(2, 2) + str.left(2);
}

// ---- The SQL generator's own conversions ----

bool FuncConversionYColecciones::booBAS_MEM_Boolean(const QString& p_strValor) const {
    // The length of 0 means no cut, so a longer text that starts with S is not taken as true.
    return strRecortar(strMayusculas(strBAS_MEM_String(p_strValor, 0, QStringLiteral("TXT")))) == QLatin1String("S");
}

// Differs from curFormarCurrency in how the fraction is computed and in the wording of overflow.
// Failures still call Avisar, with the general fault text and a title.
Moneda FuncConversionYColecciones::curFormarCurrencySinAviso(const QString& p_strSigno, const QString& p_strEntera,
                                                             const QString& p_strDecimal) const {
    const QString strEntera = strRecortar(p_strEntera);
    const QString strDecimal = strRecortar(p_strDecimal);
    const QString strTitulo = QStringLiteral("Formar Currency");
    auto leer = [&](const QString& p_str, Moneda* p_cur) {
        const Lectura lectura = LeerMoneda(p_str, p_cur);
        if (lectura == Lectura::Correcta) return true;
        Avisar(lectura == Lectura::Desbordamiento ? plataforma::strFallo(plataforma::fallo::kDesbordamiento) : plataforma::strFallo(plataforma::fallo::kTipos), strTitulo);
        return false;
    };
    Moneda curEntera;
    if (!strEntera.isEmpty() && !leer(strEntera, &curEntera)) curEntera = Moneda();
    Moneda curFraccion;
    // An empty fraction and an unreadable one both end in the else branch as zero; only the
    // unreadable one raises a notice.
    if (!strDecimal.isEmpty() && leer(strDecimal, &curFraccion)) {
        // Each tenth is taken in floating point and brought back to four decimals, halves to even.
        for (qsizetype i = 0; i < strDecimal.size(); ++i) Moneda::booDesdeDoble(curFraccion.dblValor() / 10.0, &curFraccion);
    } else {
        curFraccion = Moneda();
    }
    Moneda curResultado;
    if (!curEntera.booSumar(curFraccion, &curResultado)) {
        Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), strTitulo);
        return Moneda();
    }
    return strRecortar(p_strSigno) == QLatin1String("-") ? curNegar(curResultado) : curResultado;
}

// ---- Private ----

Moneda FuncConversionYColecciones::curFormar(const QString& p_strSigno, const QString& p_strEntera,
                                             const QString& p_strDecimal) const {
    // The one place where the flag is consulted. Amounts read from a text and amounts being
    // rounded both pass here, so the flag affects every rounding that drops decimals.
    return m_booFormarSinAviso ? curFormarCurrencySinAviso(p_strSigno, p_strEntera, p_strDecimal)
                               : curFormarCurrency(p_strSigno, p_strEntera, p_strDecimal);
}

QString FuncConversionYColecciones::strMEM_Punto(Moneda p_curValor, qint32 p_lngDecimales) const {
    // Thousands separators are off, so the decimal separator is the only one in the text and the
    // replacement below cannot touch another: 1234.5 with two decimals gives "1234.50".
    QString str = strMEM_PAN_Currency(p_curValor, false, intDecimalesValidos(p_lngDecimales), false);
    const QString strSeparador = strSeparadorDecimal();
    if (strSeparador != QLatin1String(".")) str.replace(strSeparador, QStringLiteral("."));
    return str;
}

// "1.234.567", "+1.234" and "1.234-" (the sign behind, as the screens show it) as plain "-1234567";
// empty when the text is not a number grouped by the thousands separator.
QString FuncConversionYColecciones::strQuitarSeparadoresMiles(const QString& p_strTexto) const {
    // Compiled once for each separator a thread meets: building them costs more than the match.
    struct Patrones {
        QString strSeparador;
        QRegularExpression reAgrupado;
        QRegularExpression reSignoDetras;
    };
    // One set for each thread, so no lock is needed around the rebuilding.
    thread_local Patrones s_patrones;
    const QString strSeparador = strSeparadorMiles();
    // An empty pattern marks the first use; a changed separator also forces a rebuild, or the old
    // one would go on being matched.
    if (s_patrones.reAgrupado.pattern().isEmpty() || s_patrones.strSeparador != strSeparador) {
        // Escaped because an unescaped point would match any character, and "1x234" would then
        // pass as grouped.
        const QString strMiles = QRegularExpression::escape(strSeparador);
        s_patrones.strSeparador = strSeparador;
        // At least one group is required here, so "1234" does not match and the caller keeps its
        // own text. The pattern with the sign behind needs none, so "123-" matches and gives
        // "-123".
        s_patrones.reAgrupado.setPattern(QStringLiteral("^([+-]?)(\\d{1,3}(?:%1\\d{3})+)$").arg(strMiles));
        s_patrones.reSignoDetras.setPattern(QStringLiteral("^(\\d{1,3}(?:%1\\d{3})*)-$").arg(strMiles));
    }
    const QRegularExpression& reAgrupado = s_patrones.reAgrupado;
    const QRegularExpression& reSignoDetras = s_patrones.reSignoDetras;
    QString strSigno, strDigitos;
    QRegularExpressionMatch m = reAgrupado.match(p_strTexto);
    if (m.hasMatch()) {
        // A leading plus is dropped, leaving only a minus to be put back before the digits.
        strSigno = m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString();
        strDigitos = m.captured(2);
    } else if ((m = reSignoDetras.match(p_strTexto)).hasMatch()) {
        strSigno = QStringLiteral("-");
        strDigitos = m.captured(1);
    } else {
        return QString();
    }
    return strSigno + strDigitos.remove(strSeparadorMiles());
}

// Files may mark true with S or X, in either case, whereas the database and screen conversions
// accept S alone.
bool FuncConversionYColecciones::booFIC_MEM_Boolean(const QString& p_strValor) {
    const QString str = plataforma::strRecortar(p_strValor).toUpper();
    return str == QStringLiteral("S") || str == QStringLiteral("X");
}

// File numbers follow the screen rules, so grouped digits are accepted and overflow gives 0 with a
// notice.
qint32 FuncConversionYColecciones::lngFIC_MEM_Long(const QString& p_strValor) const {
    return lngPAN_MEM_Long(p_strValor);
}

QString FuncConversionYColecciones::strFIC_MEM_String(const QString& p_strValor) {
    return plataforma::strRecortar(p_strValor);
}

// Every point becomes a comma, so the text must come without thousands separators and the decimal
// separator must be the comma: "1234.56" gives 1234.56, but "1.234,56" would be split after the 1
// and give 1.23. The result has two decimals.
plataforma::Moneda FuncConversionYColecciones::curFIC_MEM_Currency(const QString& p_strValor) const {
    QString str = p_strValor;
    str.replace(u'.', u',');
    return curPAN_MEM_Currency(str, 2);
}

}  // namespace conversiones
