// Texts, numbers and collections of the general utilities.
#include "FuncionesBasicas.h"

#include "Fallos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Textos.h"

#include <cmath>
#include <limits>

namespace generales::FuncionesBasicas {

namespace {

// The longest line intTrocear accepts, 32767 characters. Each part it counts consumes at least one
// character, so its qint16 count cannot overflow.
constexpr qsizetype kMaxTexto = std::numeric_limits<qint16>::max();

// Number alignment: the sign stays in front; the digits are padded or cut to the width that is left.
QString strAlinNumero(const QString& p_strNumero, qint16 p_intLong, const QString& p_strCarRelleno,
                      bool p_booDerecha) {
    QString strSigno;
    QString strDigitos = p_strNumero;
    int intAncho = p_intLong;
    // The width includes the sign: "-5" aligned right to width 4 with "0" becomes "-" plus "005".
    // Padding the whole text instead would put the zeros before the sign.
    if (p_strNumero.startsWith(u'+') || p_strNumero.startsWith(u'-')) {
        strSigno = p_strNumero.left(1);
        strDigitos = p_strNumero.mid(1);
        --intAncho;
    }
    // A negative width and an empty fill text leave the digits as they are.
    if (intAncho >= 0) {
        if (strDigitos.size() < intAncho) {
            if (!p_strCarRelleno.isEmpty()) {
                const QString strRelleno(intAncho - strDigitos.size(), p_strCarRelleno.front());
                strDigitos = p_booDerecha ? strRelleno + strDigitos : strDigitos + strRelleno;
            }
        } else {
            // Too many digits lose the leading ones when aligned right and the trailing ones when
            // aligned left: "12345" to width 3 gives "345" or "123".
            strDigitos = p_booDerecha ? strDigitos.right(intAncho) : strDigitos.left(intAncho);
        }
    }
    return strSigno + strDigitos;
}

enum class Alineacion { Izquierda, Centro, Derecha };

QString strAlinCadena(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno,
                      Alineacion p_alin) {
    if (p_longitud < 0) return p_strCadena;
    const qsizetype lngFalta = p_longitud - p_strCadena.size();
    // Text that is too long loses its start only when aligned right; centred text keeps its
    // beginning, as left-aligned text does.
    if (lngFalta <= 0)
        return p_alin == Alineacion::Derecha ? p_strCadena.right(p_longitud) : p_strCadena.left(p_longitud);
    if (p_strCarRelleno.isEmpty()) return p_strCadena;
    const QChar chrRelleno = p_strCarRelleno.front();
    switch (p_alin) {
        case Alineacion::Izquierda: return p_strCadena + QString(lngFalta, chrRelleno);
        case Alineacion::Derecha: return QString(lngFalta, chrRelleno) + p_strCadena;
        case Alineacion::Centro: {
            // Half the shortfall goes behind, rounded half to even; the rest in front.
            const qsizetype lngDetras = static_cast<qsizetype>(std::nearbyint(lngFalta / 2.0));
            // A shortfall of 3 puts 1 in front and 2 behind; a shortfall of 5 puts 3 in front and
            // 2 behind.
            return QString(lngFalta - lngDetras, chrRelleno) + p_strCadena + QString(lngDetras, chrRelleno);
        }
    }
    return p_strCadena;
}

bool booTieneDecimales(double p_dbl) { return std::floor(p_dbl) != p_dbl; }

}  // namespace

bool booStrVacio(const QString& p_strString) { return plataforma::booBlanco(p_strString); }

// Trims before looking at the end, so blanks after a separator do not cause a second one. A
// forward slash also counts, and a blank path becomes a lone backslash.
QString strAddBS(const QString& p_strPath) {
    const QString strRuta = plataforma::strRecortar(p_strPath);
    if (strRuta.endsWith(u'\\') || strRuta.endsWith(u'/')) return strRuta;
    return strRuta + u'\\';
}

QString strAlinNumeroDer(const QString& p_strNumero, qint16 p_intLong, const QString& p_strCarRelleno) {
    return strAlinNumero(p_strNumero, p_intLong, p_strCarRelleno, true);
}

QString strAlinNumeroIzq(const QString& p_strNumero, qint16 p_intLong, const QString& p_strCarRelleno) {
    return strAlinNumero(p_strNumero, p_intLong, p_strCarRelleno, false);
}

QString strAlinCadenaIzq(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno) {
    return strAlinCadena(p_strCadena, p_longitud, p_strCarRelleno, Alineacion::Izquierda);
}

QString strAlinCadenaCen(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno) {
    return strAlinCadena(p_strCadena, p_longitud, p_strCarRelleno, Alineacion::Centro);
}

QString strAlinCadenaDer(const QString& p_strCadena, qint16 p_longitud, const QString& p_strCarRelleno) {
    return strAlinCadena(p_strCadena, p_longitud, p_strCarRelleno, Alineacion::Derecha);
}

double dblMax(double p_dblNumero1, double p_dblNumero2) {
    return p_dblNumero1 < p_dblNumero2 ? p_dblNumero2 : p_dblNumero1;
}

double dblMin(double p_dblNumero1, double p_dblNumero2) {
    return p_dblNumero1 > p_dblNumero2 ? p_dblNumero2 : p_dblNumero1;
}

// Halves go towards positive infinity: with no decimals 2.5 gives 3 and -2.5 gives -2. Negative
// p_intDecimales round to tens, hundreds and so on, which whole numbers need too: 1270 with -2
// goes through 12.7 and 13 to 1300.
double dblRound(double p_dblNumero, qint16 p_intDecimales) {
    if (!booTieneDecimales(p_dblNumero) && p_intDecimales >= 0) return p_dblNumero;
    const double dblEscala = p_intDecimales == 0 ? 1.0 : std::pow(10.0, p_intDecimales);
    const double dblEscalado = p_dblNumero * dblEscala;
    // The scale underflows to zero for very negative decimals, and the product can overflow for
    // large ones; both give 0, as does NaN.
    if (!std::isfinite(dblEscalado) || dblEscala == 0) return 0;
    double dblSuelo = std::floor(dblEscalado);
    if (dblEscalado - dblSuelo >= 0.5) dblSuelo += 1;
    const double dblResultado = dblSuelo / dblEscala;
    return std::isfinite(dblResultado) ? dblResultado : 0;
}

// Cuts with floor, so negatives move away from zero: -1.25 to one decimal goes through -12.5 and
// -13 to -1.3. Unlike in dblRound, a scale or product that cannot be used gives back the input,
// not 0.
double dblTruncar(double p_dblNumero, qint16 p_intDecimales) {
    if (!booTieneDecimales(p_dblNumero)) return p_dblNumero;
    const double dblEscala = std::pow(10.0, p_intDecimales);
    const double dblEscalado = p_dblNumero * dblEscala;
    if (!std::isfinite(dblEscalado) || dblEscala == 0) return p_dblNumero;
    const double dblResultado = std::floor(dblEscalado) / dblEscala;
    return std::isfinite(dblResultado) ? dblResultado : p_dblNumero;
}

// Follows the half-up rule of dblRound, but takes the floor and the rest in integers. A step whose
// result does not fit the currency type ends in a default Moneda.
plataforma::Moneda curRound(plataforma::Moneda p_curNumero, qint16 p_intDecimales) {
    using plataforma::Moneda;
    const qint64 lngEscalado = p_curNumero.lngEscalado();
    if (lngEscalado % Moneda::kEscala == 0 && p_intDecimales >= 0) return p_curNumero;

    Moneda curEscala;
    // A scale too small for the currency's precision becomes zero and is refused here, before it
    // could be the divisor below.
    if (!Moneda::booDesdeDoble(p_intDecimales == 0 ? 1.0 : std::pow(10.0, p_intDecimales), &curEscala) ||
        curEscala.booCero())
        return Moneda();
    Moneda curEscalado;
    if (!p_curNumero.booMultiplicar(curEscala, &curEscalado)) return Moneda();

    // Floor in whole units of the currency, then up when the rest is half or more.
    qint64 lngUnidades = curEscalado.lngEscalado() / Moneda::kEscala;
    qint64 lngResto = curEscalado.lngEscalado() % Moneda::kEscala;
    // Integer division truncates towards zero, so a negative rest means the quotient is one above
    // the floor. For -2.5 it gives -2 and rest -0.5, corrected to -3 and 0.5; the half then brings
    // it up to -2.
    if (lngResto < 0) {
        --lngUnidades;
        lngResto += Moneda::kEscala;
    }
    if (lngResto >= Moneda::kEscala / 2) ++lngUnidades;

    Moneda curResultado;
    if (!Moneda::booDesdeDoble(static_cast<double>(lngUnidades) / curEscala.dblValor(), &curResultado))
        return Moneda();
    return curResultado;
}

// Parts are stored from index 1 and index 0 stays empty: "a;b" with ";" returns 2 and fills 1 and
// 2. A line over kMaxTexto returns 0 before p_strDestino is touched, so its earlier contents
// remain.
qint16 intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino) {
    if (p_strLinea.size() > kMaxTexto) return 0;
    p_strDestino = QStringList{QString(), QString()};
    qint16 intPartes = 0;
    const qsizetype lngLong = p_strLinea.size();
    qsizetype c = 0;
    while (c < lngLong) {
        // An empty separator would be found where the search starts, forever: it cuts nowhere.
        qsizetype lngEncontrado =
            p_strSeparador.isEmpty() ? -1 : p_strLinea.indexOf(p_strSeparador, c, Qt::CaseSensitive);
        if (lngEncontrado < 0) lngEncontrado = lngLong;
        ++intPartes;
        if (p_strDestino.size() <= intPartes) p_strDestino.append(QString());
        p_strDestino[intPartes] = p_strLinea.mid(c, lngEncontrado - c);
        // A separator at the very end leaves c at the length and adds no empty part: "a;" gives
        // one part.
        c = lngEncontrado + p_strSeparador.size();
    }
    return intPartes;
}

// p_intVeces limits the replacements, counted from the left; a negative count is never
// decremented, so it replaces every match. "a-b-c" with "-" to "+" and 1 gives "a+b-c".
QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
                           bool p_booCaseSensitive, qint16 p_intVeces) {
    if (p_strDonde.isEmpty()) return QString();
    if (p_strOrigen.isEmpty() || p_intVeces == 0) return p_strDonde;
    const Qt::CaseSensitivity cs = p_booCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The search goes on after the text put in, which never takes part in a later search: so it runs
    // over the original text, and a replacement that holds the searched text ends.
    QString strResultado;
    qsizetype lngDesde = 0;
    int intVeces = p_intVeces;
    while (intVeces != 0) {
        const qsizetype lngPos = p_strDonde.indexOf(p_strOrigen, lngDesde, cs);
        if (lngPos < 0) break;
        strResultado += QStringView(p_strDonde).sliced(lngDesde, lngPos - lngDesde);
        strResultado += p_strDestino;
        lngDesde = lngPos + p_strOrigen.size();
        if (intVeces > 0) --intVeces;
    }
    strResultado += QStringView(p_strDonde).sliced(lngDesde);
    return strResultado;
}

bool booBetween(qint16 p_intValor, qint16 p_intInicio, qint16 p_intFinal) {
    return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
}

namespace detalle {

void FaltaColeccion() {
    plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoRequerido) + QLatin1Char('.'),
                       QStringLiteral("Descomponer Cadena"));
}

// Hands each trimmed part to p_agregar, with the part itself as key or an empty key. When
// p_agregar returns false, a repeated key is reported and the result becomes false, but the split
// goes on.
bool booDescomponer(const QString& p_strCadena, const QString& p_strSeparador, bool p_booAgregarPartesVacias,
                    bool p_booUtilizarValorComoClave,
                    const std::function<bool(const QString&, const QString&)>& p_agregar) {
    // With the value as key, empty parts are skipped even when asked for, since they would all
    // share one empty key.
    const bool booVacias = p_booAgregarPartesVacias && !p_booUtilizarValorComoClave;
    bool booCorrecto = true;
    const auto booAgregar = [&](const QString& p_strParte) {
        const QString strParte = plataforma::strRecortar(p_strParte);
        if (strParte.isEmpty() && !booVacias) return true;
        if (p_agregar(strParte, p_booUtilizarValorComoClave ? strParte : QString())) return true;
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida) + QLatin1Char('.'),
                           QStringLiteral("Agregar Parte"));
        booCorrecto = false;
        return false;
    };

    try {
        QString strParte;
        for (QChar chr : p_strCadena) {
            const char16_t u = chr.unicode();
            // These control characters become blanks before the separator is compared, so a blank
            // separator also cuts at tabs and line breaks.
            if (u == 0 || u == 9 || u == 10 || u == 13 || u == 27) chr = u' ';
            // Only a separator of one character can ever match.
            if (p_strSeparador.size() == 1 && chr == p_strSeparador.front()) {
                // A refused part stays current and grows with what follows.
                if (booAgregar(strParte)) strParte.clear();
            } else {
                // With the value as key, "a;a;b" has its second "a" refused; "b" is then appended
                // to it and "ab" is added as the last part.
                strParte.append(chr);
            }
        }
        // No separator follows the last part, so it is added here. A part refused just before the
        // end is tried and reported again.
        booAgregar(strParte);
    } catch (...) {
        plataforma::MsgBox(falloActual().strDescripcion, plataforma::Icono::Informacion,
                           QStringLiteral("Descomponer Cadena"));
        booCorrecto = false;
    }
    return booCorrecto;
}

}  // namespace detalle

namespace {

// The host code of a Windows-1252 code; '*', '<' and '>' are the callers' choice.
uchar uHost(uchar p_u, bool p_booAsterisco, bool p_booAngulos) {
    if (p_u >= 'a' && p_u <= 'z') return p_u - ('a' - 'A');
    if (p_u < 0x80) {
        switch (p_u) {
        case '"': case '\'': case '[': case ']': case '^': case '`':
        case '{': case '|': case '}': case '~': case 0x7F:
            return ' ';
        case '*':
            return p_booAsterisco ? ' ' : p_u;
        case '<': case '>':
            return p_booAngulos ? ' ' : p_u;
        default:
            return p_u < 0x20 ? ' ' : p_u;
        }
    }
    // From here on the code is 0x80 or above. Accented letters lose their accent, 0xD1 is the only
    // result outside ASCII, and a code with no rule becomes a blank.
    auto entre = [p_u](int p_intDesde, int p_intHasta) { return p_u >= p_intDesde && p_u <= p_intHasta; };
    if (p_u == 0x80) return 'E';                                   // euro sign
    if (p_u == 0xA5 || p_u == 0xD0 || p_u == 0xD1 || p_u == 0xF1) return 0xD1;
    if (entre(0xC0, 0xC6) || entre(0xE0, 0xE6)) return 'A';
    if (entre(0xC8, 0xCB) || entre(0xE8, 0xEB)) return 'E';
    if (entre(0xCC, 0xCF) || entre(0xEC, 0xEF)) return 'I';
    if (entre(0xD2, 0xD6) || entre(0xF2, 0xF6)) return 'O';
    if (entre(0xD9, 0xDC) || entre(0xF9, 0xFC)) return 'U';
    switch (p_u) {
    case 0xA2: case 0xA9: case 0xC7: case 0xE7: return 'C';
    case 0xA3: return 'L';
    case 0xDD: case 0xFD: case 0xFF: return 'Y';
    case 0xAE: return 'R';
    case 0xD7: return 'X';
    case 0xD8: case 0xF8: return '0';                              // the digit: a slashed O
    case 0xDE: case 0xFE: return 'P';
    case 0xDF: return 'B';
    case 0xF0: return 'O';
    case 0xF7: return '/';
    default: return ' ';
    }
}

}  // namespace

bool booConvertir_Cadena_HOST(QString& p_strCadena, bool p_booAsterisco, bool p_booAngulos)
{
    // One byte per UTF-16 unit both ways, so the length cannot change.
    QByteArray byt = plataforma::bytA1252(p_strCadena);
    for (char& c : byt) c = static_cast<char>(uHost(static_cast<uchar>(c), p_booAsterisco, p_booAngulos));
    const qsizetype lngAntes = p_strCadena.size();
    p_strCadena = plataforma::strDe1252(byt);
    return p_strCadena.size() == lngAntes;
}

// Blanks '*', '<' and '>' as well: "año*" becomes "AÑO" and a trailing blank, whereas
// booConvertir_HOST_ConSimbolos keeps the asterisk.
bool booConvertir_HOST(QString& p_strCadena)
{
    return booConvertir_Cadena_HOST(p_strCadena, true, true);
}

bool booConvertir_HOST_ConSimbolos(QString& p_strCadena)
{
    return booConvertir_Cadena_HOST(p_strCadena, false, false);
}

// Changes its argument too: the caller's text is left in host form, and the OEM version exists
// only in the result.
QString strConvertir_HOST_OEM(QString& p_strCadena)
{
    if (!booConvertir_HOST_ConSimbolos(p_strCadena)) return QString();
    return strAnsiToOem(p_strCadena);
}

}  // namespace generales::FuncionesBasicas
