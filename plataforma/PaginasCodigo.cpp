/*
 * Converts text between UTF-16 and two single-byte code pages, one unit at a time. Reading a byte
 * is a table lookup; writing one goes the other way, by a scan for 1252 and by a hash for 850,
 * with a substitute where the page has no byte. The OEM and ANSI conversions chain these steps,
 * reading the bytes of one page as characters of the other. The result at a position depends only
 * on the input at that position, and the only state kept between calls is the inverse table of
 * 850.
 */
#include "PaginasCodigo.h"

#include <QHash>

#include <array>

namespace plataforma {

namespace {

// Being ASCII, it is the same byte in both pages and reads back as itself.
constexpr char kchrSinByte = '?';

// 1252 differs from Latin-1 only in 0x80-0x9F.
constexpr std::array<char16_t, 32> kTabla1252_80 = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',  // 80
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',  // 88
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',  // 90
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',  // 98
};

// Indexed by the byte minus 0x80. The 128 characters are all different, and the inverse table in
// booByte850 relies on it: of a repeated character it would keep only the last byte.
constexpr std::array<char16_t, 128> kTabla850_80 = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',  // 80
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',  // 88
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',  // 90
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00F8', u'\u00A3', u'\u00D8', u'\u00D7', u'\u0192',  // 98
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',  // A0
    u'\u00BF', u'\u00AE', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',  // A8
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u00C1', u'\u00C2', u'\u00C0',  // B0
    u'\u00A9', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u00A2', u'\u00A5', u'\u2510',  // B8
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u00E3', u'\u00C3',  // C0
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u00A4',  // C8
    u'\u00F0', u'\u00D0', u'\u00CA', u'\u00CB', u'\u00C8', u'\u0131', u'\u00CD', u'\u00CE',  // D0
    u'\u00CF', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u00A6', u'\u00CC', u'\u2580',  // D8
    u'\u00D3', u'\u00DF', u'\u00D4', u'\u00D2', u'\u00F5', u'\u00D5', u'\u00B5', u'\u00FE',  // E0
    u'\u00DE', u'\u00DA', u'\u00DB', u'\u00D9', u'\u00FD', u'\u00DD', u'\u00AF', u'\u00B4',  // E8
    u'\u00AD', u'\u00B1', u'\u2017', u'\u00BE', u'\u00B6', u'\u00A7', u'\u00F7', u'\u00B8',  // F0
    u'\u00B0', u'\u00A8', u'\u00B7', u'\u00B9', u'\u00B3', u'\u00B2', u'\u25A0', u'\u00A0',  // F8
};

// Takes an unsigned byte because a plain char may be signed: 0x80 would arrive as -128 and miss
// the range test. Callers cast to uchar for this reason.
char16_t chrDe1252(uchar p_byt)
{
    return (p_byt >= 0x80 && p_byt < 0xA0) ? kTabla1252_80[p_byt - 0x80] : char16_t(p_byt);
}

char16_t chrDe850(uchar p_byt)
{
    return p_byt < 0x80 ? char16_t(p_byt) : kTabla850_80[p_byt - 0x80];
}

// The byte of a character in 1252, or false when the page has none.
bool booByte1252(char16_t p_chr, char* p_byt)
{
    // In these ranges the byte equals the code point: U+00E9 is 0xE9. U+0080 to U+009F go to the
    // scan instead, because the table gives most of those bytes to other characters: U+0081 is
    // found at its own place, U+0080 is not found at all.
    if (p_chr < 0x80 || (p_chr >= 0xA0 && p_chr <= 0xFF)) {
        *p_byt = char(p_chr);
        return true;
    }
    // U+20AC sits at index 0, so it yields 0x80.
    for (size_t i = 0; i < kTabla1252_80.size(); ++i) {
        if (kTabla1252_80[i] == p_chr) {
            *p_byt = char(0x80 + i);
            return true;
        }
    }
    return false;
}

bool booByte850(char16_t p_chr, char* p_byt)
{
    if (p_chr < 0x80) {
        *p_byt = char(p_chr);
        return true;
    }
    // Filled once, at the first character outside ASCII, and only read afterwards. The language
    // makes concurrent first calls wait until it is complete.
    static const QHash<char16_t, char> s_colInversa = [] {
        QHash<char16_t, char> col;
        for (size_t i = 0; i < kTabla850_80.size(); ++i)
            col.insert(kTabla850_80[i], char(0x80 + i));
        return col;
    }();
    const auto it = s_colInversa.constFind(p_chr);
    if (it == s_colInversa.constEnd())
        return false;
    *p_byt = it.value();
    return true;
}

char bytCaracter1252(char16_t p_chr)
{
    char byt;
    // byt is unset when the lookup fails, so it may be read only on the true branch.
    return booByte1252(p_chr, &byt) ? byt : kchrSinByte;
}

char bytCaracter850(char16_t p_chr)
{
    char byt;
    return booByte850(p_chr, &byt) ? byt : kchrSinByte;
}

}  // namespace

QByteArray bytA1252(const QString& p_str)
{
    QByteArray byt(p_str.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < p_str.size(); ++i)
        byt[i] = bytCaracter1252(p_str[i].unicode());
    return byt;
}

QString strDe1252(const QByteArray& p_byt)
{
    QString str(p_byt.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < p_byt.size(); ++i)
        str[i] = QChar(chrDe1252(uchar(p_byt[i])));
    return str;
}

QByteArray bytA850(const QString& p_str)
{
    QByteArray byt(p_str.size(), Qt::Uninitialized);
    // The same letter differs between the pages: U+00E9 is 0x82 here and 0xE9 in bytA1252, so
    // bytes must be read back with the page that wrote them.
    for (qsizetype i = 0; i < p_str.size(); ++i)
        byt[i] = bytCaracter850(p_str[i].unicode());
    return byt;
}

QString strDe850(const QByteArray& p_byt)
{
    QString str(p_byt.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < p_byt.size(); ++i)
        str[i] = QChar(chrDe850(uchar(p_byt[i])));
    return str;
}

QString strOemAAnsi(const QString& p_str)
{
    QString str(p_str.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < p_str.size(); ++i) {
        // U+201A is byte 0x82 in 1252, which 850 reads as U+00E9, and 1252 has that one, so it
        // stays. U+00B3 is byte 0xB3, which 850 reads as U+2502, and that becomes "?".
        const char16_t chrOem = chrDe850(uchar(bytCaracter1252(p_str[i].unicode())));
        char byt;
        // Only the answer of the lookup counts; the byte itself is not used, because the result
        // stays a character.
        str[i] = booByte1252(chrOem, &byt) ? QChar(chrOem) : QChar(QLatin1Char(kchrSinByte));
    }
    return str;
}

QString strAnsiAOem(const QString& p_str)
{
    QString str(p_str.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < p_str.size(); ++i) {
        // Going to 1252 and back changes only the characters that 1252 lacks.
        const char16_t chrAnsi = chrDe1252(uchar(bytCaracter1252(p_str[i].unicode())));
        // U+00E9 is 0x82 in 850, and 0x82 read as 1252 is U+201A, which strOemAAnsi turns back
        // into U+00E9.
        str[i] = QChar(chrDe1252(uchar(bytCaracter850(chrAnsi))));
    }
    return str;
}

}  // namespace plataforma
