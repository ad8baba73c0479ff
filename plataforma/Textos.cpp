#include "Textos.h"

#include <cmath>

namespace plataforma {

QString strDeUtf8(const char* p_c, qsizetype p_lngBytes) {
    qsizetype lngMarcas = 0;
    // The length test comes first, so that no byte past the end is read when fewer than three are
    // left.
    while (p_lngBytes - 3 * lngMarcas >= 3 && static_cast<unsigned char>(p_c[3 * lngMarcas]) == 0xEF &&
           static_cast<unsigned char>(p_c[3 * lngMarcas + 1]) == 0xBB &&
           static_cast<unsigned char>(p_c[3 * lngMarcas + 2]) == 0xBF)
        ++lngMarcas;
    if (lngMarcas == 0) return QString::fromUtf8(p_c, p_lngBytes);
    return QString(lngMarcas, QChar(0xFEFF)) + QString::fromUtf8(p_c + 3 * lngMarcas, p_lngBytes - 3 * lngMarcas);
}

QString strIzquierda(const QString& p_str, qsizetype p_lngUnidades) {
    if (p_lngUnidades <= 0) return QString();
    if (p_lngUnidades >= p_str.size()) return p_str;
    // The early returns leave a cut strictly inside the text, so both positions exist. One unit
    // asked of a text that starts with a two-unit character gives an empty text.
    if (p_str.at(p_lngUnidades - 1).isHighSurrogate() && p_str.at(p_lngUnidades).isLowSurrogate()) --p_lngUnidades;
    return p_str.left(p_lngUnidades);
}

QString strRecortarIzq(const QString& p_str) {
    qsizetype i = 0;
    while (i < p_str.size() && p_str[i] == QLatin1Char(' ')) ++i;
    return p_str.mid(i);
}

QString strRecortarDer(const QString& p_str) {
    qsizetype n = p_str.size();
    while (n > 0 && p_str[n - 1] == QLatin1Char(' ')) --n;
    return p_str.left(n);
}

QString strRecortar(const QString& p_str) { return strRecortarIzq(strRecortarDer(p_str)); }

bool booBlanco(const QString& p_str) {
    for (QChar c : p_str) {
        if (c != QLatin1Char(' ')) return false;
    }
    return true;
}

QString strMayusculas(const QString& p_str) { return p_str.toUpper(); }

QString strNombreNormalizado(const QString& p_str) { return strMayusculas(strRecortar(p_str)); }

double dblVal(const QString& p_str) {
    // Val skips these wherever they stand, even between digits.
    QString str;
    str.reserve(p_str.size());
    for (QChar c : p_str) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            str.append(c);
    }
    qsizetype i = 0;
    const qsizetype n = str.size();
    // Past the end this gives a null character, which matches no sign, point or letter, so looking
    // ahead needs no length test.
    auto car = [&](qsizetype k) { return k < n ? str[k].toUpper() : QChar(); };

    if (car(0) == QLatin1Char('&') && (car(1) == QLatin1Char('H') || car(1) == QLatin1Char('O'))) {
        const int intBase = car(1) == QLatin1Char('H') ? 16 : 8;
        quint64 ulng = 0;
        for (i = 2; i < n; ++i) {
            const int d = QStringLiteral("0123456789ABCDEF").indexOf(str[i].toUpper());
            // "&O18" stops at the 8, which is no octal digit, and gives 1; "&H" alone gives 0.
            if (d < 0 || d >= intBase) break;
            ulng = ulng * intBase + d;
        }
        // Hexadecimal and octal literals of up to 16 bits are signed 16-bit, up to 32 bits signed 32-bit.
        if (ulng <= 0xFFFF) return static_cast<qint16>(ulng);
        // "&HFFFF" has already come back as -1; "&H10000" gives 65536 here, and "&HFFFFFFFF" gives
        // -1.
        if (ulng <= 0xFFFFFFFFULL) return static_cast<qint32>(ulng);
        return static_cast<double>(ulng);
    }

    QString strNumero;
    if (car(i) == QLatin1Char('-') || car(i) == QLatin1Char('+')) strNumero.append(str[i++]);
    bool booDigitos = false;
    // isDigit also accepts the digits of other scripts; the limit of 128 keeps them out.
    while (i < n && str[i].isDigit() && str[i].unicode() < 128) { strNumero.append(str[i++]); booDigitos = true; }
    if (car(i) == QLatin1Char('.')) {
        strNumero.append(str[i++]);
        while (i < n && str[i].isDigit() && str[i].unicode() < 128) { strNumero.append(str[i++]); booDigitos = true; }
    }
    if (!booDigitos) return 0.0;
    if (car(i) == QLatin1Char('E') || car(i) == QLatin1Char('D')) {
        QString strExp = QStringLiteral("E");
        qsizetype k = i + 1;
        if (car(k) == QLatin1Char('-') || car(k) == QLatin1Char('+')) strExp.append(str[k++]);
        bool booExp = false;
        while (k < n && str[k].isDigit() && str[k].unicode() < 128) { strExp.append(str[k++]); booExp = true; }
        // An exponent counts only with digits: "1D3" becomes "1E3", 1000, while "5E" stays 5.
        if (booExp) strNumero += strExp;
    }
    bool booOk = false;
    const double dbl = strNumero.toDouble(&booOk);
    // A number too large for a double, such as "1E400", gives 0 instead of infinity.
    return (booOk && std::isfinite(dbl)) ? dbl : 0.0;
}

}  // namespace plataforma
