/*
 * Checks the conversion of amounts between the text kept in the database, the value in memory and
 * the text on screen, in two currencies: "E", with two decimals, and "P", with none. Most tests
 * run a table of inputs and expected texts. They go from the whole conversions down to the pieces
 * these are built from: splitting, rounding, grouping and stripping zeros. A message recorder
 * shows which inputs must pass in silence and which must be reported. The last test does the same
 * for the text justifier of BFG_STR.
 */
#include "gestor_presentaciones/BFG_FOR.h"
#include "gestor_presentaciones/BFG_STR.h"

#include "gestor_pantallas/BFG_FOR.h"
#include "plataforma/FallosEjecucion.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <tuple>

namespace BFG_FOR = gestor_presentaciones::BFG_FOR;
using soporte_pruebas::cur;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// One stored text with its screen text in each currency. An amount that rounds to zero is shown as
// an empty text, not as "0", so "0.005" gives "0,01" in "E" and nothing in "P".
struct CasoImporte {
    const char* szGuardado;
    const char* szEuros;
    const char* szPesetas;
};
// Halves are rounded away from zero: "1234.5" gives "1.235" in "P", and "  -007.50  " gives "-8".
// Text without digits converts like zero.
const CasoImporte kImportes[] = {
    {"1234.5", "1.234,50", "1.235"},
    {"12", "12,00", "12"},
    {"1234567.8", "1.234.567,80", "1.234.568"},
    {"-1.234,567", "-1.234,57", "-1.235"},  // the comma, as the last non-digit, separates the decimals
    {"0.005", "0,01", ""},
    {"0.0049", "", ""},
    {"0.999", "1,00", "1"},
    {"+5", "5,00", "5"},
    {"", "", ""},
    {"0", "", ""},
    {"-0.001", "", ""},
    {"abc", "", ""},
    {"1.234.567", "1.234,57", "1.235"},  // only the last point separates decimals
    {"999.995", "1.000,00", "1.000"},    // the rounding carries into the thousands
    {"  -007.50  ", "-7,50", "-8"},
};

TEST(BFG_FOR, ImporteGuardadoAPantalla) {
    // The recorder has to exist before the conversions run; the count at the end shows that even
    // "abc" and the empty text raise no message.
    plataforma::RegistroMensajesEnUso registro;
    for (const CasoImporte& c : kImportes) {
        SCOPED_TRACE(c.szGuardado);
        EXPECT_EQ(BFG_FOR::strCurrencyBAS_PAN(strU(c.szGuardado), "E"), strU(c.szEuros));
        EXPECT_EQ(BFG_FOR::strCurrencyBAS_PAN(strU(c.szGuardado), "P"), strU(c.szPesetas));
    }
    EXPECT_EQ(registro->Count(), 0);
}

// Follows each text through the whole chain: normalised, turned into a value, and written back for
// the database. Normalising keeps all the decimals ("-1234.567"), while the value is already
// rounded to the currency ("-1234.57").
TEST(BFG_FOR, NormalizacionYValorEnMemoria) {
    struct Caso {
        const char* szEntrada;
        const char* szNormalizado;
        const char* szEuros;  // curBAS_VAL with "E", "." as the point
        const char* szBaseEuros;
    };
    // The last character that is not a digit separates the decimals, whatever it is, so the letter
    // in "12a34" gives "12.34". A sign without digits counts as zero.
    const Caso kCasos[] = {
        {"1234.5", "1234.5", "1234.5", "1234.5"},
        {"-1.234,567", "-1234.567", "-1234.57", "-1234.57"},
        {"+0012.3400", "12.34", "12.34", "12.34"},
        {"-0.5", "-0.5", "-0.5", "-0.5"},
        {"-", "0", "0", "0"},
        {" - 7 ", "-7", "-7", "-7"},
        {".5", "0.5", "0.5", "0.5"},
        {"5.", "5", "5", "5"},
        {"-0", "0", "0", "0"},  // zero never carries a sign
        {"12a34", "12.34", "12.34", "12.34"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szEntrada);
        EXPECT_EQ(BFG_FOR::strFormalizarValorBaseDatos(strU(c.szEntrada)), strU(c.szNormalizado));
        const plataforma::Moneda curValor = BFG_FOR::curBAS_VAL(strU(c.szEntrada), "E");
        EXPECT_EQ(curValor, cur(c.szEuros));
        EXPECT_EQ(BFG_FOR::strCurrencyVAL_BAS(curValor, "E"), strU(c.szBaseEuros));
    }
    // Held to four decimals, a value is rounded to the currency's on the way to the database.
    EXPECT_EQ(BFG_FOR::strCurrencyVAL_BAS(cur("-2.4951"), "E"), "-2.5");
    EXPECT_EQ(BFG_FOR::strCurrencyVAL_BAS(cur("2.5"), "P"), "3");
    // The screen text has points for thousands and a decimal comma; the database text has only a
    // decimal point.
    EXPECT_EQ(BFG_FOR::strCurrencyVAL_PAN(cur("1234567.891"), "E"), "1.234.567,89");
}

TEST(BFG_FOR, TrocearConElSeparadorDado) {
    struct Caso {
        const char* szNumero;
        const char* szSeparador;
        const char* szSigno;
        const char* szEntero;
        const char* szDecimal;
    };
    // The split is made at the last separator given, and other punctuation is dropped from both
    // sides: "1.234,5" gives 1234 and 5 with the comma, but 1 and 2345 with the point. A side
    // without digits comes back as "0", and an empty separator leaves everything in the integer
    // part.
    const Caso kCasos[] = {
        {"-001.2300", ".", "-", "1", "23"},
        {"1.234.567", ".", "+", "1234", "567"},
        {"1.234,5", ",", "+", "1234", "5"},
        {"1.234,5", ".", "+", "1", "2345"},
        {"", ".", "+", "0", "0"},
        {"  ", ".", "+", "0", "0"},
        {"+.", ".", "+", "0", "0"},
        {"700", ".", "+", "700", "0"},
        {"12", "", "+", "12", "0"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.szNumero) + " / " + c.szSeparador);
        // The outputs start as "x" so that a piece the routine failed to write, on empty input
        // above all, would show.
        QString strSigno = "x", strEntero = "x", strDecimal = "x";
        BFG_FOR::voidTrocearNumero(strU(c.szNumero), strU(c.szSeparador), strSigno, strEntero, strDecimal);
        EXPECT_EQ(strSigno, strU(c.szSigno));
        EXPECT_EQ(strEntero, strU(c.szEntero));
        EXPECT_EQ(strDecimal, strU(c.szDecimal));
    }
    // The entry windows' splitter takes several points for thousands separators.
    QString strSigno, strEntero, strDecimal;
    gestor_pantallas::BFG_FOR::voidTrocearNumero("1.234.567", strSigno, strEntero, strDecimal);
    EXPECT_EQ(strEntero, "1234567");
}

TEST(BFG_FOR, RedondeoYPiezasDelTexto) {
    // The input is only the digits after the decimal separator, and the result is the rounded
    // fraction as a number. "567" to 2 gives "0,57"; "999" to 2 carries into a whole unit and
    // gives "1".
    const std::tuple<const char*, qint16, const char*> kRedondeos[] = {
        {"999", 2, "1"}, {"567", 2, "0,57"}, {"005", 2, "0,01"}, {"0049", 2, "0"}, {"5", 2, "0,5"},
        {"", 2, "0"},    {"5", 0, "1"},      {"49", 0, "0"},     {"12", 4, "0,12"}, {"99999", 4, "1"},
    };
    for (const auto& [szDigitos, intDecimales, szEsperado] : kRedondeos) {
        SCOPED_TRACE(std::string(szDigitos) + " a " + std::to_string(intDecimales));
        EXPECT_EQ(BFG_FOR::strRedondearDecimales(strU(szDigitos), intDecimales), strU(szEsperado));
    }

    // The decimals are padded or cut to the count asked for, and a result of zero loses its sign
    // and becomes empty: "0" and "9" with no decimals give "".
    const std::tuple<const char*, const char*, const char*, qint16, bool, const char*> kPantallas[] = {
        {"-", "1234", "5", 2, true, "-1.234,50"},
        {"+", "1234", "5", 2, false, "1234,50"},
        {"-", "0", "0", 2, true, ""},
        {"-", "0", "05", 2, true, "-0,05"},
        {"", " ", "", 2, true, ""},
        {"", "000123", "456", 2, true, "123,45"},  // cut, not rounded
        {"-", "1234567", "9", 0, true, "-1.234.567"},
        {"", "0", "9", 0, true, ""},
    };
    for (const auto& [szSigno, szEntero, szDecimal, intDecimales, booMiles, szEsperado] : kPantallas) {
        SCOPED_TRACE(std::string(szSigno) + szEntero + "," + szDecimal);
        EXPECT_EQ(BFG_FOR::StrValorPantalla(szSigno, szEntero, szDecimal, intDecimales, booMiles), strU(szEsperado));
    }

    EXPECT_EQ(BFG_FOR::strIncorporarSeparadoresDeMiles(" 1234567 ", "."), "1.234.567");
    EXPECT_EQ(BFG_FOR::strIncorporarSeparadoresDeMiles("123456", "."), "123.456");
    EXPECT_EQ(BFG_FOR::strIncorporarSeparadoresDeMiles("12", "."), "12");
    EXPECT_EQ(BFG_FOR::strIncorporarSeparadoresDeMiles("", "."), "");
    EXPECT_EQ(BFG_FOR::strEliminarCaracteresNoNumericos("a1b2,3"), "123");
    // Empty results differ between these helpers: text without digits becomes "0" here, while
    // strEliminarCerosIzquierda leaves an empty text empty.
    EXPECT_EQ(BFG_FOR::strEliminarCaracteresNoNumericos("abc"), "0");
    EXPECT_EQ(BFG_FOR::strEliminarCerosIzquierda("000"), "0");
    EXPECT_EQ(BFG_FOR::strEliminarCerosIzquierda("00120"), "120");
    EXPECT_EQ(BFG_FOR::strEliminarCerosIzquierda(""), "");
    EXPECT_EQ(BFG_FOR::strEliminarCerosDerecha("0500"), "05");
    EXPECT_EQ(BFG_FOR::strEliminarCerosDerecha("000"), "0");
    EXPECT_EQ(BFG_FOR::strCeroSiVacio("   "), "0");
    EXPECT_EQ(BFG_FOR::strCeroSiVacio(" 7 "), "7");
    EXPECT_EQ(BFG_FOR::lngPotencia(10, 3), 1000);
    EXPECT_EQ(BFG_FOR::lngPotencia(7, 0), 1);
    EXPECT_EQ(BFG_FOR::lngPotencia(10, -1), 0);
    // The pieces are joined and then rounded to the currency: 12.345 becomes 12.35 before the sign
    // applies. An empty integer part counts as 0, so 0.5 in "P" gives 1.
    EXPECT_EQ(BFG_FOR::curCrearCurrency("-", "12", "345", "E"), cur("-12.35"));
    EXPECT_EQ(BFG_FOR::curCrearCurrency("+", "", "5", "P"), cur("1"));
}

// An integer part beyond the currency's range is reported under the routine's name and gives 0.
TEST(BFG_FOR, DesbordamientoAvisado) {
    plataforma::RegistroMensajesEnUso registro;
    // The first amount still fits. The one ending in .999 has the same integer part, but rounds up
    // to 922337203685478.00 and no longer does.
    EXPECT_EQ(BFG_FOR::strCurrencyBAS_PAN("922337203685477.58", "E"), "922.337.203.685.477,58");
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_EQ(BFG_FOR::strCurrencyBAS_PAN("1000000000000000", "E"), "");
    EXPECT_EQ(BFG_FOR::strCurrencyBAS_PAN("922337203685477.999", "E"), "");
    EXPECT_EQ(BFG_FOR::lngPotencia(10, 400), 0);
    const QString strModulo = strU("Funciones generales de conversión de formatos");
    // One message for each failing call, in call order. The title names the routine that found the
    // overflow, curCrearCurrency, and not strCurrencyBAS_PAN, which the test calls.
    EXPECT_EQ(lstTitulos(registro), (QStringList{strModulo + ":curCrearCurrency", strModulo + ":curCrearCurrency",
                                                 strModulo + ":lngPotencia"}));
    EXPECT_EQ(registro->Ultimo().strTexto, plataforma::strFallo(plataforma::fallo::kDesbordamiento));
}

TEST(BFG_STR, varJustificar) {
    plataforma::RegistroMensajesEnUso registro;
    // Alignment 10 is right, 11 left and 12 centred, with the odd blank on the right: "ab" in 5
    // gives " ab  ". The text is trimmed first, and one that is too long keeps its first
    // characters even when aligned right.
    const std::tuple<const char*, qint16, qint32, const char*> kCasos[] = {
        {"  ab ", 10, 5, "   ab"}, {"ab", 11, 5, "ab   "}, {"ab", 12, 5, " ab  "},
        {"abcdef", 11, 3, "abc"},  {"abcdef", 10, 3, "abc"}, {"", 11, 2, "  "},
    };
    for (const auto& [szTexto, intAlineacion, lngLongitud, szEsperado] : kCasos) {
        SCOPED_TRACE(std::string(szTexto) + " " + std::to_string(intAlineacion));
        const plataforma::Variante var = gestor_presentaciones::BFG_STR::varJustificar(szTexto, intAlineacion, lngLongitud);
        EXPECT_EQ(var.tipo(), plataforma::TipoVariante::Texto);
        EXPECT_EQ(var.strTexto(), strU(szEsperado));
    }
    // A negative length gives an empty variant instead of a text, again without a message.
    EXPECT_TRUE(gestor_presentaciones::BFG_STR::varJustificar("ab", 11, -1).booVacio());
    EXPECT_EQ(registro->Count(), 0);
}

}  // namespace
