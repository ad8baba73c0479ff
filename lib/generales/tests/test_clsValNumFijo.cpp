/*
 * Checks clsValNumFijo, which takes an optional kind character, seven digits and a control letter,
 * and reports layout and letter separately. A table covers single values on new validators; the
 * other tests reuse one validator to show what survives an empty value and when auto-format starts
 * to count. No case in the table may show a message.
 */
#include "generales/clsValNumFijo.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using generales::clsValNumFijo;

TEST(clsValNumFijo, ValoresYCodigos) {
    plataforma::RegistroMensajesEnUso registro;
    struct Caso {
        const char* strEntrada;
        bool booAutoFormato;
        const char* strValor;
        int intError;
        // Covers the layout alone, so it stays true with a wrong letter; the letter is judged by
        // booCorrecto.
        bool booFormato;
        bool booCorrecto;
        const char* strLetra;
        const char* strTipo;
    };
    // Auto-format pads the digits to seven: 123456E becomes 0123456E, whose letter should be P, so
    // the layout fits but the value is wrong. In 12345678 the last 8 stands in the letter's place
    // and is compared with E.
    const Caso kCasos[] = {
        {"1234567E", false, "1234567E", 0, true, true, "E", ""},
        {"X1234567E", false, "X1234567E", 0, true, true, "E", "X"},
        {" x1234567e ", false, "X1234567E", 0, true, true, "E", "X"},
        {"0000000C", false, "0000000C", 0, true, true, "C", ""},
        {"1234567A", false, "1234567A", 0, true, false, "E", ""},  // wrong letter: no code
        {"123456789E", false, "123456789E", 1, false, false, "", ""},
        {"X12345678E", false, "X12345678E", 1, false, false, "", ""},
        {"123456E", false, "123456E", 2, false, false, "", ""},
        {"12A4567E", false, "12A4567E", 5, false, false, "", ""},
        {"XA234567E", false, "XA234567E", 5, false, false, "", ""},
        {"1234567", false, "1234567", 2, false, false, "", ""},
        // Auto-format.
        {"123456E", true, "0123456E", 0, true, false, "P", ""},
        {"123E", true, "0000123E", 0, true, false, "N", ""},
        {"123", true, "0000123", 2, false, false, "", ""},       // without its letter it stays short
        {"X123E", true, "X0000123E", 0, true, false, "N", "X"},  // zeros after the kind character
        {"X", true, "X", 2, false, false, "", ""},
        {"12345678", true, "12345678", 0, true, false, "E", ""},  // eight characters are not completed
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        clsValNumFijo v;
        v.booAutoFormato(c.booAutoFormato);
        v.strValor(QString::fromUtf8(c.strEntrada));
        EXPECT_EQ(v.strValor(), QString::fromUtf8(c.strValor));
        EXPECT_EQ(v.intError(), c.intError);
        EXPECT_EQ(v.booFmtCorrecto(), c.booFormato);
        EXPECT_EQ(v.booValCorrecto(), c.booCorrecto);
        EXPECT_EQ(v.strLetraControl(), QString::fromUtf8(c.strLetra));
        EXPECT_EQ(v.strTipo().strValor(), QString::fromUtf8(c.strTipo));
    }
    EXPECT_EQ(registro->Count(), 0);
}

// An empty value clears the results but keeps the kind X; the next value without a kind character
// removes it.
TEST(clsValNumFijo, ValorVacioConservaElTipo) {
    clsValNumFijo v;
    v.strValor("X1234567E");
    v.strValor("");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_EQ(v.strLetraControl(), "");
    EXPECT_FALSE(v.booFmtCorrecto());
    EXPECT_FALSE(v.booValCorrecto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strTipo().strValor(), "X");
    v.strValor("1234567E");
    EXPECT_EQ(v.strTipo().strValor(), "");
}

// Auto-format leaves the stored text and its code 2 untouched until the same text is set again.
TEST(clsValNumFijo, AutoFormatoCuentaDesdeElValorSiguiente) {
    clsValNumFijo v;
    v.strValor("123456E");
    EXPECT_EQ(v.intError(), 2);
    v.booAutoFormato(true);
    EXPECT_EQ(v.strValor(), "123456E");
    v.strValor("123456E");
    EXPECT_EQ(v.strValor(), "0123456E");
    EXPECT_TRUE(v.booFmtCorrecto());
}
