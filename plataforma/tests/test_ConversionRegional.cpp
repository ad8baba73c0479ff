/*
 * Pins down both directions of the regional conversion: numbers, money, dates and booleans written
 * as text with a decimal comma, then such text read back. Writers return the text directly, while
 * readers return whether the text was valid and fill an output argument. Reading is looser than
 * writing: it takes outer spaces, grouping points, a leading plus and several date separators.
 */
#include "plataforma/ConversionRegional.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace plataforma;

TEST(ConversionRegional, NumerosATexto) {
    EXPECT_EQ(regional::strDoble(2.5), "2,5");
    EXPECT_EQ(regional::strDoble(-0.1), "-0,1");
    EXPECT_EQ(regional::strDoble(1e20), "1E+20");
    EXPECT_EQ(regional::strDoble(0.00001), "1E-05");
    EXPECT_EQ(regional::strDoble(123456789012345.0), "123456789012345");
    // A double keeps 15 significant digits, a single 7.
    EXPECT_EQ(regional::strDoble(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(regional::strDoble(0.0), "0");
    EXPECT_EQ(regional::strSimple(1.0f / 3.0f), "0,3333333");
    // The scaled integer counts ten-thousandths, so -123450 is -12.3450 and the trailing zero is
    // dropped.
    EXPECT_EQ(regional::strMoneda(Moneda::desdeEscalado(-123450)), "-12,345");
    EXPECT_EQ(regional::strBooleano(true), "Verdadero");
    EXPECT_EQ(regional::strBooleano(false), "Falso");
}

TEST(ConversionRegional, FechasATexto) {
    // A midnight time is left out.
    EXPECT_EQ(regional::strFecha({QDate(2006, 3, 1), QTime(0, 0)}), "01/03/2006");
    EXPECT_EQ(regional::strFecha({QDate(2006, 3, 1), QTime(9, 5, 3)}), "01/03/2006 9:05:03");
    // 30 December 1899 stands for no date, so only the time is written.
    EXPECT_EQ(regional::strFecha({QDate(1899, 12, 30), QTime(17, 0)}), "17:00:00");
}

TEST(ConversionRegional, LecturaDeNumeros) {
    struct Caso { const char* str; bool booOk; double dbl; };
    const Caso kCasos[] = {
        {"1,5", true, 1.5},        {" -2,25 ", true, -2.25},  {"1.234,5", true, 1234.5},
        {"1.5", true, 15},         // the point groups thousands and is dropped wherever it stands
        {"1,5E2", true, 150},      {",5", true, 0.5},         {"", false, 0},
        {"abc", false, 0},         {"1,2,3", false, 0},       {"1 2", false, 0},
        {"-", false, 0},           {"+3", true, 3},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.str);
        double dbl = -99;
        EXPECT_EQ(regional::booLeerNumero(QString::fromUtf8(c.str), &dbl), c.booOk);
        // Refused text must leave the output untouched, which the -99 set before each call shows.
        EXPECT_DOUBLE_EQ(dbl, c.booOk ? c.dbl : -99);
    }
}

TEST(ConversionRegional, LecturaDeMonedaExacta) {
    struct Caso { const char* str; bool booOk; const char* strEsperado; };
    // The limits are those of a signed 64-bit count of ten-thousandths, too fine for a double; the
    // negative side reaches one unit further. Ties go to the even unit: 0,00005 is half a unit and
    // gives 0, 0,00015 is one and a half and gives 2, and 0,000051 is past the tie and gives 1.
    const Caso kCasos[] = {
        {"922337203685477,5807", true, "922337203685477.5807"},
        {"-922337203685477,5808", true, "-922337203685477.5808"},
        {"922337203685477,5808", false, ""},
        {"0,00005", true, "0"},          // half to even
        {"0,00015", true, "0.0002"},
        {"0,000051", true, "0.0001"},
        {"12,345", true, "12.345"},
        {"1.000,10", true, "1000.1"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.str);
        Moneda cur;
        ASSERT_EQ(regional::booLeerMoneda(QString::fromUtf8(c.str), &cur), c.booOk);
        if (c.booOk) {
            EXPECT_EQ(cur.strTextoPunto(), c.strEsperado);
        }
    }
}

TEST(ConversionRegional, LecturaDeFechasYBooleanos) {
    FechaHora fec;
    ASSERT_TRUE(regional::booLeerFecha("31/03/2006", &fec));
    EXPECT_EQ(fec.datFecha, QDate(2006, 3, 31));
    ASSERT_TRUE(regional::booLeerFecha("1-3-29 10:30", &fec));
    // Two-digit years split between 29, read as 2029, and 30, read as 1930.
    EXPECT_EQ(fec.datFecha, QDate(2029, 3, 1));
    EXPECT_EQ(fec.timHora, QTime(10, 30));
    ASSERT_TRUE(regional::booLeerFecha("1.3.30", &fec));
    EXPECT_EQ(fec.datFecha, QDate(1930, 3, 1));
    EXPECT_FALSE(regional::booLeerFecha("30/02/2006", &fec));
    EXPECT_FALSE(regional::booLeerFecha("", &fec));
    bool boo = false;
    EXPECT_TRUE(regional::booLeerBooleano("verdadero", &boo));
    EXPECT_TRUE(boo);
    EXPECT_TRUE(regional::booLeerBooleano("0", &boo));
    EXPECT_FALSE(boo);
    EXPECT_FALSE(regional::booLeerBooleano("quizá", &boo));
}
