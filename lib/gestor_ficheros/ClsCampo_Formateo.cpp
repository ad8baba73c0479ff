// Rendering of values into field text and writing a field into a record. The text goes straight into
// the record being built; the value is read where it lies.
#include "ClsCampo.h"

#include "ErroresEjecucion.h"
#include "plataforma/Textos.h"

namespace gestor_ficheros {

namespace {

// Compares against the plain digits 0 to 9; QChar::isDigit would also accept digits of other
// scripts, which have no place in a numeric field.
bool booDigito(QChar p_chr) { return p_chr >= QLatin1Char('0') && p_chr <= QLatin1Char('9'); }

// A zero or negative count appends nothing, so callers can pass the result of a subtraction
// without testing it first.
void AgregarRepetido(QString& p_str, qsizetype p_lng, QChar p_chr) {
    if (p_lng > 0) p_str.resize(p_str.size() + p_lng, p_chr);
}

// Blanks off both ends, as plataforma::strRecortar.
QStringView vistaRecortada(QStringView p_str) {
    qsizetype i = 0;
    qsizetype n = p_str.size();
    while (i < n && p_str[i] == QLatin1Char(' ')) ++i;
    while (n > i && p_str[n - 1] == QLatin1Char(' ')) --n;
    return p_str.sliced(i, n - i);
}

// Leading zeros off a run of digits, one digit always left.
QStringView vistaSinCerosIzquierda(QStringView p_str) {
    // The size is signed, so for an empty text the bound is -1 and the loop does not start. "0007"
    // gives "7" and "000" gives "0".
    qsizetype i = 0;
    while (i < p_str.size() - 1 && p_str[i] == QLatin1Char('0')) ++i;
    return p_str.sliced(i);
}

// An empty run counts as digits; that is how an empty unsigned value gets through booAgregarEntero
// and becomes zeros over the whole width.
bool booSoloCifras(QStringView p_str) {
    for (QChar c : p_str) {
        if (!booDigito(c)) return false;
    }
    return true;
}

// A whole number right-aligned in zeros, after its sign when the class carries one. A value that does
// not fit leaves the zeros (and +) of the width.
bool booAgregarEntero(QString& p_strRegistro, QStringView p_strValor, qsizetype p_lngAncho, bool p_booConSigno) {
    // Worked case: " -042 " with sign and width 6 is trimmed, gives sign '-' and digits "42", fits
    // as 1 + 2 <= 6, and is written as "-00042".
    QStringView strDigitos = vistaRecortada(p_strValor);
    QChar chrSigno = QLatin1Char('+');
    // booOk is carried through the steps so that each failure ends in the one branch below that
    // fills the width. A negative width fails at once and appends nothing.
    bool booOk = p_lngAncho >= 0;
    if (booOk && p_booConSigno) {
        // An empty value is +0; a value without sign takes +.
        if (strDigitos.isEmpty()) {
            strDigitos = u"0";
        } else if (strDigitos[0] == QLatin1Char('+') || strDigitos[0] == QLatin1Char('-')) {
            chrSigno = strDigitos[0];
            strDigitos = strDigitos.sliced(1);
            // A sign with no digits behind it is refused; without this test the empty rest would
            // pass booSoloCifras and come out as zero.
            booOk = !strDigitos.isEmpty();
        }
    }
    if (booOk) booOk = booSoloCifras(strDigitos);
    if (booOk) {
        strDigitos = vistaSinCerosIzquierda(strDigitos);
        // Leading zeros are gone by now, so "000123" fits a width of 3. The sign takes one place
        // of the width.
        booOk = (p_booConSigno ? 1 : 0) + strDigitos.size() <= p_lngAncho;
    }
    if (!booOk) {
        // The refused value still fills its place, because the record is built by appending and a
        // missing piece would shift the fields behind it. With a sign and width 1 the result is
        // just "+".
        if (p_booConSigno && p_lngAncho >= 1) {
            p_strRegistro += QLatin1Char('+');
            AgregarRepetido(p_strRegistro, p_lngAncho - 1, QLatin1Char('0'));
        } else {
            AgregarRepetido(p_strRegistro, p_lngAncho, QLatin1Char('0'));
        }
        return false;
    }
    if (p_booConSigno) p_strRegistro += chrSigno;
    AgregarRepetido(p_strRegistro, p_lngAncho - (p_booConSigno ? 1 : 0) - strDigitos.size(), QLatin1Char('0'));
    p_strRegistro += strDigitos;
    return true;
}

// A number with its decimals, the point written or implied: [sign] digits [. digits], no blanks. A value
// that does not fit leaves the zeros (and +) of the width.
bool booAgregarDecimal(QString& p_strRegistro, QStringView p_strValor, qsizetype p_lngAncho, int p_intDecimales,
                       bool p_booConSigno, bool p_booImplicitos) {
    // Integer places left after the decimals, the sign and a written point. Width 9 with 3
    // decimals, sign and point leaves 4, so "12.5" becomes "+0012.500"; width 6 with 2 implied
    // decimals and no sign also leaves 4, so "12.5" becomes "001250".
    const qsizetype lngEnteros = p_lngAncho - p_intDecimales - (p_booConSigno ? 1 : 0) - (p_booImplicitos ? 0 : 1);
    if (lngEnteros < 0) {
        // Too narrow for its decimals: zeros keep the record's width, and the value is refused.
        AgregarRepetido(p_strRegistro, p_lngAncho, QLatin1Char('0'));
        return false;
    }
    const qsizetype n = p_strValor.size();
    qsizetype i = 0;
    // A null QChar stands for "no sign read", which is told apart further down from a written '+'.
    QChar chrSigno;
    if (n > 0 && (p_strValor[0] == QLatin1Char('+') || p_strValor[0] == QLatin1Char('-'))) chrSigno = p_strValor[i++];
    const qsizetype lngInicioEntera = i;
    while (i < n && booDigito(p_strValor[i])) ++i;
    QStringView strEntera = p_strValor.sliced(lngInicioEntera, i - lngInicioEntera);
    QStringView strDecimal;
    if (i < n && p_strValor[i] == QLatin1Char('.')) {
        const qsizetype lngInicioDecimal = ++i;
        while (i < n && booDigito(p_strValor[i])) ++i;
        strDecimal = p_strValor.sliced(lngInicioDecimal, i - lngInicioDecimal);
    }
    // The scan must have used up the whole text. A blank, a comma, a second point or a letter
    // stops it early and the value is refused; unlike the integer routine, blanks at the ends are
    // not trimmed.
    bool booOk = i == n;
    // Matters when there are no integer places: width 5 with 3 decimals, sign and point leaves 0,
    // and "0.5" must still fit, as "+.500". Trailing zeros of the decimals go for the same reason,
    // so "1.5000" fits 3 decimals.
    strEntera = vistaSinCerosIzquierda(strEntera);
    // A lone zero before the point is no integer digit at all.
    if (strEntera == u"0") strEntera = QStringView();
    while (strDecimal.size() > 1 && strDecimal.back() == QLatin1Char('0')) strDecimal.chop(1);
    // Surplus digits are refused on either side; nothing is rounded or cut, so "1.2345" does not
    // fit 3 decimals.
    if (strDecimal.size() > p_intDecimales || strEntera.size() > lngEnteros) booOk = false;
    // Without a sign place a '-' cannot be shown and is refused, while a '+' is dropped as it
    // changes nothing.
    if (!p_booConSigno) {
        if (chrSigno == QLatin1Char('-')) booOk = false;
        chrSigno = QChar();
    } else if (chrSigno.isNull()) {
        chrSigno = QLatin1Char('+');
    }
    // Fills the same layout as a good value, with sign, point and zeros in their places, so the
    // width holds: "+0000.000" for width 9 with 3 decimals.
    if (!booOk) {
        if (p_booConSigno) p_strRegistro += QLatin1Char('+');
        AgregarRepetido(p_strRegistro, lngEnteros, QLatin1Char('0'));
        if (!p_booImplicitos) p_strRegistro += QLatin1Char('.');
        AgregarRepetido(p_strRegistro, p_intDecimales, QLatin1Char('0'));
        return false;
    }
    if (!chrSigno.isNull()) p_strRegistro += chrSigno;
    AgregarRepetido(p_strRegistro, lngEnteros - strEntera.size(), QLatin1Char('0'));
    p_strRegistro += strEntera;
    if (!p_booImplicitos) p_strRegistro += QLatin1Char('.');
    p_strRegistro += strDecimal;
    AgregarRepetido(p_strRegistro, p_intDecimales - strDecimal.size(), QLatin1Char('0'));
    return true;
}

}  // namespace

QString ClsCampo::strFormatearValorFichero(const QString& p_strValor, bool* p_pbooRechazado) const {
    QString strTexto;
    AgregarValorFormateado(strTexto, p_strValor, p_pbooRechazado);
    return strTexto;
}

// Common path of the record writers: prefix, value rendered by its class, suffix. p_strValor is a
// view and must not lie inside p_strRegistro, since appending can move that buffer.
void ClsCampo::AgregarValorFormateado(QString& p_strRegistro, QStringView p_strValor, bool* p_pbooRechazado) const {
    // Tabs and line ends never reach a record; a value without them is used as it is.
    QString strLimpio;
    QStringView strValor = p_strValor;
    for (QChar c : p_strValor) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            strLimpio = p_strValor.toString();
            strLimpio.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
            // The view now points into strLimpio, which therefore has to live until the end of the
            // method. One copy removes the three characters everywhere, so the scan can stop.
            strValor = strLimpio;
            break;
        }
    }

    // The class alone chooses the decimals, the sign and whether the point is written: the Dec3
    // classes write it, the Cent ones imply it.
    const ClaseFormateo clase = strTipoFormateo();
    const qsizetype lngAncho = m_intLongCampo;
    p_strRegistro += strPrefijo();
    bool booOk = true;
    switch (clase) {
    case ClaseFormateo::Txt: booOk = booAgregarTexto(p_strRegistro, strValor); break;
    case ClaseFormateo::Num: booOk = booAgregarEntero(p_strRegistro, strValor, lngAncho, false); break;
    case ClaseFormateo::NumSigno: booOk = booAgregarEntero(p_strRegistro, strValor, lngAncho, true); break;
    case ClaseFormateo::Dec3: booOk = booAgregarDecimal(p_strRegistro, strValor, lngAncho, 3, true, false); break;
    case ClaseFormateo::Dec3SinSigno: booOk = booAgregarDecimal(p_strRegistro, strValor, lngAncho, 3, false, false); break;
    case ClaseFormateo::Cent: booOk = booAgregarDecimal(p_strRegistro, strValor, lngAncho, 2, false, true); break;
    case ClaseFormateo::CentSigno: booOk = booAgregarDecimal(p_strRegistro, strValor, lngAncho, 2, true, true); break;
    case ClaseFormateo::Cent3: booOk = booAgregarDecimal(p_strRegistro, strValor, lngAncho, 3, false, true); break;
    case ClaseFormateo::Cent3Signo: booOk = booAgregarDecimal(p_strRegistro, strValor, lngAncho, 3, true, true); break;
    }
    // The suffix is written after a refused value too; the refusal is reported once the field's
    // text is complete.
    p_strRegistro += strSufijo();
    if (!booOk) {
        QString strInicio;
        QString strCola = QStringLiteral("' en un campo numérico '");
        switch (clase) {
        case ClaseFormateo::Txt: strInicio = QStringLiteral("Intenta asignar un valor erróneo '"); break;
        case ClaseFormateo::Num: strInicio = QStringLiteral("Intenta asignar un valor no numérico '"); break;
        case ClaseFormateo::NumSigno: strInicio = QStringLiteral("Intenta asignar un valor no numérico con signo '"); break;
        case ClaseFormateo::Dec3:
        case ClaseFormateo::Dec3SinSigno: strInicio = QStringLiteral("Intenta asignar un valor no numérico con 3 decimales '"); break;
        default:
            strInicio = QStringLiteral("Intenta asignar un valor incorrecto '");
            strCola = QStringLiteral("' en el campo '");
            break;
        }
        Avisar(strInicio + strValor.toString() + strCola + m_strNombreCampo + QLatin1Char('\''), QStringLiteral("Formatear Valor Fichero"));
        // The flag is raised here and not lowered on success, so one variable can serve a whole
        // record. The caller sets it to false before the first field.
        if (p_pbooRechazado) *p_pbooRechazado = true;
    }
}

bool ClsCampo::booAgregarTexto(QString& p_strRegistro, QStringView p_strValor) const {
    // A negative length has no text form; nothing is appended and the failure goes back to the
    // caller. A length of 0 is accepted and appends nothing.
    if (m_intLongCampo < 0) {
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Formatear Valor Texto"));
        return false;
    }
    const QStringView strValor = vistaRecortada(p_strValor);
    if (strValor.size() < m_intLongCampo) {
        p_strRegistro += strValor;
        AgregarRepetido(p_strRegistro, m_intLongCampo - strValor.size(), QLatin1Char(' '));
    } else {
        // A text that is too long is cut on the right and still counts as success: "ABCDEF" in a
        // length of 4 gives "ABCD" with no warning.
        p_strRegistro += strValor.left(m_intLongCampo);
    }
    return true;
}

bool ClsCampo::booFormatearValorTexto(const QString& p_strValor, QString& p_strResultado) const {
    QString strTexto;
    const bool booOk = booAgregarTexto(strTexto, p_strValor);
    // The result is assigned after the value has been read, so both parameters may be the same
    // string. The numeric and decimal forms below work the same way.
    p_strResultado = std::move(strTexto);
    return booOk;
}

// The outcome is the return value and no warning is given here; on false the result holds the zero
// filling, not an empty text.
bool ClsCampo::booFormatearValorNumerico(const QString& p_strValor, bool p_booConSigno, QString& p_strResultado) const {
    QString strTexto;
    const bool booOk = booAgregarEntero(strTexto, p_strValor, m_intLongCampo, p_booConSigno);
    p_strResultado = std::move(strTexto);
    return booOk;
}

bool ClsCampo::booFormatearValorDecimal(const QString& p_strValor, int p_intDecimales, QString& p_strResultado,
                                        bool p_booConSigno, bool p_booImplicitos) const {
    QString strTexto;
    const bool booOk =
        booAgregarDecimal(strTexto, p_strValor, m_intLongCampo, p_intDecimales, p_booConSigno, p_booImplicitos);
    p_strResultado = std::move(strTexto);
    return booOk;
}

bool ClsCampo::booDescomponerNumero(const QString& p_strTexto, const QString& p_strSeparador, QString& p_strSigno,
                                    QString& p_strEntera, QString& p_strDecimal) {
    // The results are cleared before the text is read, so p_strTexto must not be one of them.
    // "-0012,50" with separator "," gives "-", "12" and "5".
    p_strSigno.clear();
    p_strEntera.clear();
    p_strDecimal.clear();
    bool booSeparador = false;
    bool booError = false;
    for (qsizetype i = 0; i < p_strTexto.size() && !booError; ++i) {
        const QChar c = p_strTexto[i];
        if (booDigito(c)) {
            (booSeparador ? p_strDecimal : p_strEntera) += c;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            // A sign counts in first place only; "12-" is an error.
            if (i == 0)
                p_strSigno = c;
            else
                booError = true;
        } else if (!p_strSeparador.isEmpty() && c == p_strSeparador[0] && !booSeparador) {
            booSeparador = true;
        } else {
            booError = true;
        }
    }
    // Done on failure as well, so after false the parts hold what was read before the offending
    // character.
    p_strEntera = strQuitarCerosIzquierda(p_strEntera);
    p_strDecimal = strQuitarCerosDerecha(p_strDecimal);
    return !booError;
}

QString ClsCampo::strQuitarCerosIzquierda(const QString& p_strTexto) {
    qsizetype i = 0;
    while (i < p_strTexto.size() - 1 && p_strTexto[i] == QLatin1Char('0')) ++i;
    return plataforma::strRecortar(p_strTexto.mid(i));
}

QString ClsCampo::strQuitarCerosDerecha(const QString& p_strTexto) {
    // At least one character stays: "500" gives "5" and "000" gives "0". This is meant for
    // decimals, where zeros at the end carry no value.
    qsizetype n = p_strTexto.size();
    while (n > 1 && p_strTexto[n - 1] == QLatin1Char('0')) --n;
    return plataforma::strRecortar(p_strTexto.left(n));
}

// The views point at literals, so they stay valid after the return. Text and implied-decimal
// classes get an empty view, which the formatter turns into blanks or zeros.
QStringView ClsCampo::strDefectoDeClase() const {
    switch (strTipoFormateo()) {
    case ClaseFormateo::Num: return u"0";
    case ClaseFormateo::NumSigno: return u"+0";
    case ClaseFormateo::Dec3: return u"+0.000";
    case ClaseFormateo::Dec3SinSigno: return u"0.000";
    default: return QStringView();
    }
}

// The view may point into m_strCampoCiego, so it holds while the field exists and that text is not
// changed. strValorDefecto gives the same value as a string of its own.
QStringView ClsCampo::strValorInicial() const {
    if (!booSinValorCiego()) return m_strCampoCiego;
    return strDefectoDeClase();
}

QString ClsCampo::strValorDefecto() const {
    if (!booSinValorCiego()) return m_strCampoCiego;
    return strDefectoDeClase().toString();
}

bool ClsCampo::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, int p_intFila,
                               bool* p_pbooRechazado) const {
    // Positions count from 1 and the final one lies just past the field. With start 11 and final
    // 16, left(10) keeps what goes before, five characters are replaced, and mid(15) brings the
    // rest.
    const qint32 lngInicio = lngPosicionInicial(p_intFila);
    const qint32 lngFinal = lngPosicionFinal(p_intFila);
    if (lngInicio < 1 || lngFinal < 1) {
        // A table row below 1 has no place in the record: the record stays as it was.
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Asignar Valor"));
        return false;
    }
    // A refused value is still written, as the filling of its class, and the method returns true.
    // p_pbooRechazado and the warning are what tell the caller.
    p_strRegistro = p_strRegistro.left(lngInicio - 1) + strFormatearValorFichero(p_strValor, p_pbooRechazado)
                    + p_strRegistro.mid(lngFinal - 1);
    return true;
}

}  // namespace gestor_ficheros
