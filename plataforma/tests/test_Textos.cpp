/*
 * Checks the text helpers: trimming, capitals, reading a number from the start of a text, and
 * cutting by UTF-16 units. Each call depends on its arguments alone, so the cases can run in any
 * order.
 */
#include "plataforma/Textos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(Textos, RecortarSoloEspacios) {
    EXPECT_EQ(strRecortar("  a b  "), "a b");
    // Only spaces are trimmed; a tab counts as content, also for booBlanco.
    EXPECT_EQ(strRecortar("\ta\t"), "\ta\t");
    EXPECT_EQ(strRecortarIzq("  a "), "a ");
    EXPECT_EQ(strRecortarDer("  a "), "  a");
    EXPECT_TRUE(booBlanco("   "));
    EXPECT_TRUE(booBlanco(""));
    EXPECT_FALSE(booBlanco("\t"));
}

TEST(Textos, MayusculasDeTodasLasLetras) {
    EXPECT_EQ(strMayusculas(QString::fromUtf8("ñandú çàéíöü")), QString::fromUtf8("ÑANDÚ ÇÀÉÍÖÜ"));
}

TEST(Textos, NumeroAlPrincipio) {
    struct Caso { const char* str; double dbl; };
    // Blanks, tabs and line breaks between digits are skipped, and reading stops at the first
    // character that does not fit, such as the comma in 1,5. D works as an exponent mark, so 2D2
    // is 200. &HFFFF is read as a signed 16-bit value: 65535 - 65536 = -1.
    const Caso kCasos[] = {
        {"123abc", 123},   {"  1 2 3", 123},     {"-4.5", -4.5},   {"+7", 7},
        {"1,5", 1},        {"abc", 0},           {"", 0},          {".5", 0.5},
        {"1e3", 1000},     {"2D2", 200},         {"1e", 1},        {"&H1F", 31},
        {"&HFFFF", -1},    {"&O17", 15},         {"0007", 7},      {"\t12\n3", 123},
        {"-", 0},          {"3.", 3},            {"1.2.3", 1.2},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.str);
        EXPECT_DOUBLE_EQ(dblVal(QString::fromUtf8(c.str)), c.dbl);
    }
}

TEST(Textos, IzquierdaSinPartirPares) {
    const QString strPar = QString::fromUtf8("\xF0\x9D\x84\x9E");  // two UTF-16 units
    // Five units in all: a, b, the pair at 2 and 3, and c at 4.
    const QString str = QStringLiteral("ab") + strPar + QStringLiteral("c");
    struct Caso { qsizetype lngUnidades; QString strEsperado; };
    const Caso kCasos[] = {
        {0, QString()}, {-1, QString()}, {2, QStringLiteral("ab")},
        {3, QStringLiteral("ab")},  // the pair's first half alone is dropped
        {4, QStringLiteral("ab") + strPar}, {5, str}, {9, str},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lngUnidades);
        EXPECT_EQ(plataforma::strIzquierda(str, c.lngUnidades), c.strEsperado);
    }
}
