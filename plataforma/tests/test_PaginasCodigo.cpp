#include <gtest/gtest.h>

#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/soporte_pruebas.h"

using namespace plataforma;

namespace {

QByteArray bytTodos() {
    QByteArray byt;
    for (int i = 0; i < 256; ++i)
        byt.append(char(i));
    return byt;
}

struct Pagina {
    const char* strNombre;
    QByteArray (*bytA)(const QString&);
    QString (*strDe)(const QByteArray&);
};
const Pagina kPaginas[] = {{"1252", bytA1252, strDe1252}, {"850", bytA850, strDe850}};

const Pagina& pagina(const char* p_strNombre) {
    return qstrcmp(p_strNombre, "1252") == 0 ? kPaginas[0] : kPaginas[1];
}

}  // namespace

TEST(PaginasCodigo, CadaByteVuelveIgual) {
    const QByteArray byt = bytTodos();
    for (const Pagina& p : kPaginas) {
        SCOPED_TRACE(p.strNombre);
        const QString str = p.strDe(byt);
        ASSERT_EQ(str.size(), 256);
        EXPECT_EQ(p.bytA(str), byt);
    }
}

struct CasoPunto {
    const char* strPagina;
    uchar byt;
    char16_t chr;
};
const CasoPunto kPuntos[] = {
    {"1252", 0x80, u'€'},      {"1252", 0x8A, u'Š'},      {"1252", 0x9F, u'Ÿ'},
    {"1252", 0x81, u'\u0081'}, {"1252", 0x8D, u'\u008D'}, {"1252", 0x8F, u'\u008F'},
    {"1252", 0x90, u'\u0090'}, {"1252", 0x9D, u'\u009D'}, {"1252", 0xA0, u'\u00A0'},
    {"1252", 0xF1, u'ñ'},      {"1252", 0x7F, u'\u007F'},
    {"850", 0x80, u'Ç'},       {"850", 0x81, u'ü'},       {"850", 0xA4, u'ñ'},
    {"850", 0xA5, u'Ñ'},       {"850", 0xD5, u'ı'},       {"850", 0xB0, u'░'},
    {"850", 0x9F, u'ƒ'},       {"850", 0xFF, u'\u00A0'},  {"850", 0xF0, u'\u00AD'},
    {"850", 0x01, u'\u0001'},  // control codes, not the OEM glyphs
    {"850", 0x7F, u'\u007F'},
};

TEST(PaginasCodigo, PuntosConocidos) {
    for (const CasoPunto& c : kPuntos) {
        SCOPED_TRACE(std::string(c.strPagina) + " 0x" + QByteArray::number(c.byt, 16).toStdString());
        const Pagina& p = pagina(c.strPagina);
        EXPECT_EQ(p.strDe(QByteArray(1, char(c.byt))), QString(QChar(c.chr)));
        EXPECT_EQ(p.bytA(QString(QChar(c.chr))), QByteArray(1, char(c.byt)));
    }
}

struct CasoSinByte {
    const char* strPagina;
    const char16_t* strTexto;
    const char* bytEsperado;
};
const CasoSinByte kSinByte[] = {
    {"1252", u"aΩb", "a?b"},
    {"1252", u"ı─Ā", "???"},         // no best fit: "Ā" does not become "A"
    {"1252", u"x\U0001F600y", "x??y"},  // one "?" per UTF-16 unit keeps the lengths
    {"850", u"€Š", "??"},
    {"850", u"\u0081", "?"},         // 850 has "ü" at 0x81, not the control character
    {"850", u"Año€", "A\xA4o?"},
};

TEST(PaginasCodigo, CaracterSinByteDaInterrogacion) {
    for (const CasoSinByte& c : kSinByte) {
        const QString str = QString::fromUtf16(c.strTexto);
        SCOPED_TRACE(std::string(c.strPagina) + " " + str.toStdString());
        EXPECT_EQ(pagina(c.strPagina).bytA(str), QByteArray(c.bytEsperado));
    }
}

struct CasoOemAnsi {
    const char16_t* strEntrada;
    const char16_t* strEsperado;
};
// Text in ANSI characters turned into the OEM bytes read as ANSI.
const CasoOemAnsi kAnsiAOem[] = {
    {u"ñ", u"¤"},            // ñ is 0xA4 in 850
    {u"Año 2005", u"A¤o 2005"},
    {u"Ç", u"€"},            // 850 0x80, read as 1252
    {u"ü", u"\u0081"},       // 850 0x81 is one of the undefined 1252 bytes
    {u"€", u"?"},            // 850 has no euro
    {u"Ω", u"?"},            // not even a 1252 character
};
// The way back: ANSI characters taken as OEM bytes.
const CasoOemAnsi kOemAAnsi[] = {
    {u"¤", u"ñ"},
    {u"A¤o 2005", u"Año 2005"},
    {u"€", u"Ç"},
    {u"Ä", u"?"},  // 0xC4 is "─" in 850, which 1252 lacks
    {u"Õ", u"?"},  // 0xD5 is "ı"
    {u"Ω", u"?"},
};

TEST(PaginasCodigo, OemYAnsi) {
    for (const CasoOemAnsi& c : kAnsiAOem) {
        SCOPED_TRACE(QString::fromUtf16(c.strEntrada).toStdString());
        EXPECT_EQ(strAnsiAOem(QString::fromUtf16(c.strEntrada)), QString::fromUtf16(c.strEsperado));
    }
    for (const CasoOemAnsi& c : kOemAAnsi) {
        SCOPED_TRACE(QString::fromUtf16(c.strEntrada).toStdString());
        EXPECT_EQ(strOemAAnsi(QString::fromUtf16(c.strEntrada)), QString::fromUtf16(c.strEsperado));
    }
}

// Every OEM byte whose character 1252 also has comes back after OEM → ANSI → OEM.
TEST(PaginasCodigo, OemAAnsiYVueltaParaCadaByte) {
    const QString strComoAnsi = strDe1252(bytTodos());
    const QString strAnsi = strOemAAnsi(strComoAnsi);
    const QString strOem850 = strDe850(bytTodos());
    ASSERT_EQ(strAnsi.size(), 256);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        if (bytA1252(strOem850.mid(i, 1)) == "?") {
            EXPECT_EQ(strAnsi[i], QChar('?'));
            continue;
        }
        EXPECT_EQ(strAnsi[i], strOem850[i]);
        EXPECT_EQ(strAnsiAOem(strAnsi.mid(i, 1)), strComoAnsi.mid(i, 1));
    }
}
