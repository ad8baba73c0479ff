#pragma once

#include <QByteArray>
#include <QString>

namespace plataforma {

// Removes leading and trailing space characters only; tabs and other white space stay.
QString strRecortar(const QString& p_str);
QString strRecortarIzq(const QString& p_str);
QString strRecortarDer(const QString& p_str);
// The first p_lngUnidades UTF-16 units of a text, one fewer when the last would be the first half of a
// character outside the basic plane: a half alone cannot be stored or written as UTF-8.
QString strIzquierda(const QString& p_str, qsizetype p_lngUnidades);
// UTF-8 decoded character for character. Qt's decoder drops a byte-order mark at the start of a text;
// each leading mark is kept here, so that a stored text reads back whole and keys compare as stored.
QString strDeUtf8(const char* p_c, qsizetype p_lngBytes);
inline QString strDeUtf8(const QByteArray& p_byt) { return strDeUtf8(p_byt.constData(), p_byt.size()); }
// True when the text is empty after trimming spaces.
bool booBlanco(const QString& p_str);
// Upper case of every letter (ñ and accented letters included).
QString strMayusculas(const QString& p_str);
// Trimmed and upper-cased: the form in which names from metadata become unique keys.
QString strNombreNormalizado(const QString& p_str);
// The number at the start of a text, as the original's Val read it: blanks, tabs and line feeds are
// skipped wherever they are, "." is the decimal point, an optional sign and exponent (E or D) are taken,
// "&H" and "&O" start hexadecimal and octal numbers; reading stops at the first other character and a
// text that does not start with a number gives 0.
double dblVal(const QString& p_str);

}  // namespace plataforma
