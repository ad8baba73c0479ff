/*
 * Checks how clsValNumero splits a text into sign, leading zeros, whole part, separator and
 * decimals, and how it builds a number from them. Setting a value analyses it at once, and
 * changing the accepted separators analyses the stored text again. A failed analysis leaves the
 * parts empty and the number 0, with a code telling where it stopped.
 */
#include "generales/clsValNumero.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using generales::clsValNumero;

// Code 1 is a bad first character, 2 a bad one in the whole part and 3 a bad one after the
// separator. A separator cannot come first, so ,5 fails while +,5 gives 0.5.
TEST(clsValNumero, Analisis) {
    struct Caso {
        const char* strEntrada;
        int intError;
        const char* strSigno;
        bool booNegativo;
        // Zeros removed from the front; the last digit is kept even when it is zero, so 000 counts
        // two and leaves 0.
        int intCeros;
        const char* strEntero;
        int intEnteros;
        // A single blank means a correct number without a separator, while an empty text means the
        // analysis failed.
        const char* strSeparador;
        const char* strDecimal;
        double dblValor;
        bool booCero;
    };
    const Caso kCasos[] = {
        {"1234,56", 0, "", false, 0, "1234", 4, ",", "56", 1234.56, false},
        {"-0,50", 0, "-", true, 0, "0", 1, ",", "50", -0.5, false},
        {"007", 0, "", false, 2, "7", 1, " ", "", 7, false},
        {"000", 0, "", false, 2, "0", 1, " ", "", 0, true},
        {" 12", 0, " ", false, 0, "12", 2, " ", "", 12, false},
        {"+", 0, "+", false, 0, "", 0, " ", "", 0, true},
        {"-", 0, "-", true, 0, "", 0, " ", "", -0.0, true},
        {"5,", 0, "", false, 0, "5", 1, ",", "", 5, false},
        {"+,5", 0, "+", false, 0, "", 0, ",", "5", 0.5, false},
        {"1.05", 0, "", false, 0, "1", 1, ".", "05", 1.05, false},
        {"100", 0, "", false, 0, "100", 3, " ", "", 100, false},
        {",5", 1, "", false, 0, "", 0, "", "", 0, false},
        {"a5", 1, "", false, 0, "", 0, "", "", 0, false},
        {"12a", 2, "", false, 0, "", 0, "", "", 0, false},
        {"1 000", 2, "", false, 0, "", 0, "", "", 0, false},
        {"1,2,3", 3, "", false, 0, "", 0, "", "", 0, false},
        {"1,2a", 3, "", false, 0, "", 0, "", "", 0, false},
        {"1.234,5", 3, "", false, 0, "", 0, "", "", 0, false},  // the point is taken as the decimal separator
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        clsValNumero v;
        v.strValor(QString::fromUtf8(c.strEntrada));
        // Layout and value flags go together here, and the derived flags below must be false after
        // a failure.
        const bool booBien = c.intError == 0;
        EXPECT_EQ(v.intError(), c.intError);
        EXPECT_EQ(v.booFmt_Correcto(), booBien);
        EXPECT_EQ(v.booVal_Correcto(), booBien);
        EXPECT_EQ(v.strSigno(), QString::fromUtf8(c.strSigno));
        // A leading blank counts as a sign, so the input \" 12\" has one although it is positive.
        EXPECT_EQ(v.booTiene_Signo(), booBien && *c.strSigno != '\0');
        EXPECT_EQ(v.booNegativo(), c.booNegativo);
        EXPECT_EQ(v.booPositivo(), booBien && !c.booNegativo);
        EXPECT_EQ(v.intNum_Ceros_Izquierda(), c.intCeros);
        EXPECT_EQ(v.strValor_Entero(), QString::fromUtf8(c.strEntero));
        EXPECT_EQ(v.intNum_Enteros(), c.intEnteros);
        EXPECT_EQ(v.strSeparador_Decimal(), QString::fromUtf8(c.strSeparador));
        EXPECT_EQ(v.booEs_Decimal(), booBien && std::string(c.strSeparador) != " ");
        EXPECT_EQ(v.strValor_Decimal(), QString::fromUtf8(c.strDecimal));
        // The comparison treats -0.0 and 0 as equal, so the lone minus does not test the sign of
        // zero; booNegativo does.
        EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), c.dblValor);
        EXPECT_EQ(v.booEs_Cero(), c.booCero);
    }
}

// The sign is left out of the separate parts and returns in the full number: 12 plus 5 divided by
// 100, for two decimals, then negated, is -12.05.
TEST(clsValNumero, PartesNumericas) {
    clsValNumero v;
    v.strValor("-12,05");
    EXPECT_DOUBLE_EQ(v.dblValor_Entero(), 12);
    EXPECT_DOUBLE_EQ(v.dblValor_Decimal(), 5);  // "05" read as a whole number
    EXPECT_EQ(v.intNum_Decimales(), 2);
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), -12.05);
}

TEST(clsValNumero, Miles) {
    struct Caso {
        const char* strEntrada;
        // An empty Variante selects the default point, which differs from holding an empty string,
        // which groups without a separator.
        plataforma::Variante varSeparador;
        const char* strMiles;
    };
    // Groups of three are counted from the right, so 1234567 splits into 1, 234 and 567.
    const Caso kCasos[] = {
        {"1234,56", {}, "1.234"},
        {"1234567", {}, "1.234.567"},
        {"1234567", QStringLiteral("'"), "1'234'567"},
        {"1234567", QStringLiteral("_x"), "1_234_567"},  // first character only
        {"1234567", QString(), "1234567"},               // an empty argument groups without separator
        {"123", {}, "123"},
        {"-1234,5", {}, "1.234"},  // no sign, no decimals
        {"12a", {}, ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        clsValNumero v;
        v.strValor(c.strEntrada);
        EXPECT_EQ(v.strEntero_con_miles(c.varSeparador), QString::fromUtf8(c.strMiles));
    }
}

TEST(clsValNumero, SeparadoresReanalizan) {
    clsValNumero v;
    EXPECT_EQ(v.strSeparadores_Decimales_Validos(), ".,");
    v.strValor("12.5");
    EXPECT_TRUE(v.booVal_Correcto());
    // The stored 12.5 is analysed again at once, and its point is now an invalid character in the
    // whole part.
    v.strSeparadores_Decimales_Validos(",");
    EXPECT_EQ(v.intError(), 2);
    // With an empty list the point is accepted again, and so is the x of the next value.
    v.strSeparadores_Decimales_Validos("");
    EXPECT_TRUE(v.booVal_Correcto());
    v.strValor("12x5");
    EXPECT_EQ(v.strSeparador_Decimal(), "x");
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 12.5);
}

// An empty value is neither negative nor positive and has no code, even right after -5.
TEST(clsValNumero, ValorVacio) {
    clsValNumero v;
    v.strValor("-5");
    v.strValor("");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_EQ(v.intError(), 0);
    EXPECT_FALSE(v.booNegativo());
    EXPECT_FALSE(v.booPositivo());
    EXPECT_EQ(v.strEntero_con_miles(), "");
}

TEST(clsValNumero, ParteEnteraDemasiadoLarga) {
    plataforma::RegistroMensajesEnUso registro;
    clsValNumero v;
    // Four hundred nines have a valid layout but exceed the largest double, about 1.8e308.
    v.strValor(QString(400, u'9'));
    // Overflow has its own code, apart from the layout codes, and unlike them also shows a
    // message.
    EXPECT_EQ(v.intError(), 100);
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 0);
    // Stops here if nothing was recorded, since the lines below read the last message.
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Analizar");
    EXPECT_EQ(registro->Ultimo().strTexto, "[6]:Desbordamiento");
    EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
}
