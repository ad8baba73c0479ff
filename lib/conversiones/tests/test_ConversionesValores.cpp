/*
 * Runs value conversions between database, screen and exchange-file text and memory values against
 * fixed results, so that a changed rounding, cut or sign rule shows up as a failing row. The
 * tables hold an input, the settings of the call and the expected result, and a loop passes each
 * row to the conversion under test. Where messages matter, a registro is created before the calls
 * it watches, and its count is asserted before the last message is read. Settings such as the
 * decimal separator belong to one FuncConversionYColecciones object, so cases that need another
 * setting use a second object and set it before converting.
 */
#include <gtest/gtest.h>

#include "conversiones/FuncConversionYColecciones.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

using conversiones::FuncConversionYColecciones;
using plataforma::Moneda;
using plataforma::Variante;
using soporte_pruebas::cur;
using soporte_pruebas::strU;

namespace {

// The type text is matched trimmed and in any case, and "FEC" turns year-month-day into
// day-month-year. The form must be complete: "2006-3-5", without its leading zeros, gives an empty
// text. For other types a length of 0 means no cut, so "  abc  " is only trimmed, while the same
// date read as "TXT" with length 4 leaves "2006".
TEST(strBAS_MEM_String, TextosYFechas) {
    struct Caso { const char* strValor; qint32 lngLongitud; const char* strTipo; const char* strEsperado; };
    const Caso kCasos[] = {
        {"2006-03-05", 0, "FEC", "05-03-2006"},
        {"2006-03-05", 4, " fec ", "05-03-2006"},  // dates are never cut
        {"2006-3-5", 0, "FEC", ""},
        {"2006-03-05", 4, "TXT", "2006"},
        {"abcd efg", 5, "TXT", "abcd"},           // cut, then trimmed again
        {"  abc  ", 0, "TXT", "abc"},
        {"   ", 5, "TXT", ""},
    };
    FuncConversionYColecciones obj;
    for (const Caso& c : kCasos) {
        EXPECT_EQ(obj.strBAS_MEM_String(strU(c.strValor), c.lngLongitud, strU(c.strTipo)), strU(c.strEsperado))
            << c.strValor;
    }
}

TEST(lngBAS_MEM_Long, NumeroInicial) {
    struct Caso { const char* strValor; qint32 lngLongitud; qint32 lngEsperado; };
    const Caso kCasos[] = {
        {"", 0, 0}, {"12abc", 0, 12}, {"7,5", 0, 7}, {"2.5", 0, 2}, {"3.5", 0, 4}, {"-12", 0, -12},
        {"&H10", 0, 16}, {"12345", 3, 123},  // the text is cut to its length first
    };
    FuncConversionYColecciones obj;
    plataforma::RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) EXPECT_EQ(obj.lngBAS_MEM_Long(strU(c.strValor), c.lngLongitud), c.lngEsperado) << c.strValor;
    // Empty text and text with a tail such as "12abc" are ordinary input and must stay silent;
    // only a number that does not fit raises a message.
    EXPECT_EQ(registro->Count(), 0);

    // 3000000000 is above 2147483647, the largest qint32, so the result is 0 and the message is
    // what tells it apart from a real zero.
    EXPECT_EQ(obj.lngBAS_MEM_Long(QStringLiteral("3000000000"), 0), 0);
    // An assertion that ends the test on failure, so that Ultimo() is read only when a message has
    // been recorded.
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("(long) BAS -> MEM"));
}

TEST(strLNG_PAN, EnterosEnPantalla) {
    // The right-fill flag stands before the left-fill flag, as in the parameters of strLNG_PAN.
    // Both are bool, so swapping them compiles and silently changes the result.
    struct Caso {
        qint32 lngValor; qint32 lngLongitud; bool booMostrarCero, booMiles, booCodigo, booCerosDer, booCerosIzq;
        const char* strEsperado;
    };
    // A negative number carries its sign behind when grouped, "1.234-", and in front when not,
    // "-1234". As a code it loses the sign: -42 filled to 4 becomes "0042". A code longer than its
    // length keeps its first digits, 123456 with 4 giving "1234", and a negative length neither
    // fills nor cuts.
    const Caso kCasos[] = {
        {0, 0, false, false, false, false, false, ""},
        {0, 0, true, false, false, false, false, "0"},
        {1234567, 0, false, true, false, false, false, "1.234.567"},
        {-1234, 0, false, true, false, false, false, "1.234-"},
        {-1234, 0, false, false, false, false, false, "-1234"},
        {42, 5, false, false, true, false, true, "00042"},
        {42, 5, false, false, true, true, false, "42000"},
        {42, 5, false, false, true, true, true, "00042"},  // after a left fill nothing is missing
        {123456, 4, false, false, true, false, false, "1234"},
        {-42, 4, false, false, true, false, true, "0042"},
        {42, 5, false, false, false, false, true, "42"},   // no code, no filling
        {42, -3, false, false, true, false, true, "42"},
    };
    FuncConversionYColecciones obj;
    for (const Caso& c : kCasos) {
        EXPECT_EQ(obj.strLNG_PAN(c.lngValor, c.lngLongitud, c.booMostrarCero, c.booMiles, c.booCodigo, c.booCerosDer,
                                 c.booCerosIzq),
                  strU(c.strEsperado))
            << c.lngValor << " " << c.strEsperado;
    }
}

// Halves are rounded away from zero, so 1234.5 without decimals gives 1235 and -2.5 gives -3.
// Rounding comes before grouping: 999.995 first becomes 1000.00 and only then gets its separator.
// Missing decimals are filled with zeros, but asking for 7 adds nothing beyond the four of 1.2345.
TEST(strMEM_PAN_Currency, ImportesEnPantalla) {
    struct Caso { const char* strValor; bool booMiles; qint16 intDecimales; bool booMostrarCero; const char* strEsperado; };
    const Caso kCasos[] = {
        {"1234.5", true, 2, false, "1.234,50"},
        {"1234.5", false, 0, false, "1235"},
        {"-1234.567", false, 2, false, "-1234,57"},
        {"-1234567.891", true, 2, false, "-1.234.567,89"},  // the sign in front for amounts
        {"0", false, 2, true, "0,00"},
        {"0", false, 2, false, ""},
        {"-0.004", false, 2, false, "0,00"},  // not zero before rounding: zero with its decimals, no sign
        {"1.2345", false, 7, false, "1,2345"},
        {"-2.5", false, 0, false, "-3"},
        {"999.995", true, 2, false, "1.000,00"},
    };
    FuncConversionYColecciones obj;
    for (const Caso& c : kCasos) {
        EXPECT_EQ(obj.strMEM_PAN_Currency(cur(c.strValor), c.booMiles, c.intDecimales, c.booMostrarCero),
                  strU(c.strEsperado))
            << c.strValor;
    }
}

// Zero filling needs the code flag, a positive length and digits only, so "4A2" is left as it is
// and an empty text does not turn into "00000". When both fills are asked for, the left one wins.
// A format name that is neither date nor time, such as "TEXTO", leaves just the cut to the length.
TEST(strMEM_PAN_String, TextosEnPantalla) {
    struct Caso {
        const char* strValor; qint32 lngLongitud; const char* strFormato; bool booCodigo, booCerosDer, booCerosIzq;
        const char* strEsperado;
    };
    const Caso kCasos[] = {
        {"5/3/06", 10, "FECHA", false, false, false, "05-03-2006"},
        {"5/3/06", 0, "FECHA", false, false, false, "5/3/06"},  // no length: no normalisation
        {"9:5", 8, " hora ", false, false, false, "09:05:00"},
        {"42", 5, "", true, false, true, "00042"},
        {"42", 5, "", true, true, true, "00042"},
        {"42", 5, "", true, true, false, "42000"},
        {"4A2", 5, "", true, false, true, "4A2"},
        {"42", 5, "", false, false, true, "42"},
        {"123456789012", 10, "TEXTO", false, false, false, "1234567890"},
        {"", 5, "", true, false, true, ""},
        {"  x  ", 0, "", false, false, false, "x"},
    };
    FuncConversionYColecciones obj;
    for (const Caso& c : kCasos) {
        EXPECT_EQ(obj.strMEM_PAN_String(strU(c.strValor), c.lngLongitud, strU(c.strFormato), c.booCodigo,
                                        c.booCerosDer, c.booCerosIzq),
                  strU(c.strEsperado))
            << c.strValor;
    }
}

// The kind of value held in the Variante selects the conversion, and the general parameters are
// handed on to it. Here the left-fill flag comes before the right-fill flag, the reverse of
// strLNG_PAN and strMEM_PAN_String, so the two single-flag calls with 42 would expose a swap on
// the way.
TEST(strMEM_PAN, SegunElTipoDelValor) {
    FuncConversionYColecciones obj;
    plataforma::RegistroMensajesEnUso registro;
    // Zeros on the left and on the right reach the integer conversion in its own order.
    EXPECT_EQ(obj.strMEM_PAN(Variante(qint32(42)), 5, 0, false, true, false, QString(), true, false), strU("00042"));
    EXPECT_EQ(obj.strMEM_PAN(Variante(qint32(42)), 5, 0, false, true, false, QString(), false, true), strU("42000"));
    EXPECT_EQ(obj.strMEM_PAN(Variante(QStringLiteral("42")), 5, 0, false, true, false, QString(), false, true),
              strU("42000"));
    EXPECT_EQ(obj.strMEM_PAN(Variante(cur("1234.5")), 0, 2, false, false, true, QString(), false, false),
              strU("1.234,50"));
    EXPECT_EQ(obj.strMEM_PAN(Variante(QStringLiteral("5/3/06")), 10, 0, false, false, false, QStringLiteral("FECHA"),
                             false, false),
              strU("05-03-2006"));
    EXPECT_EQ(obj.strMEM_PAN(Variante(true), 0, 0, false, false, false, QString(), false, false), strU("S"));
    EXPECT_EQ(obj.strMEM_PAN(Variante(false), 0, 0, false, false, false, QString(), false, false), strU("N"));
    EXPECT_EQ(registro->Count(), 0);

    // Integers are accepted as qint32 only: a qint16 is refused, not widened. The number quoted in
    // the message depends on the kind of value held, 2 for qint16, 5 for double and 0 for a
    // Variante without a value.
    const std::pair<Variante, const char*> kNoTratables[] = {
        {Variante(qint16(3)), "Variable de tipo no tratable '2'"},
        {Variante(2.5), "Variable de tipo no tratable '5'"},
        {Variante(), "Variable de tipo no tratable '0'"},
    };
    for (const auto& [var, strTexto] : kNoTratables) {
        // Emptied on each turn, so that the count of 1 below belongs to this value and not to the
        // previous ones.
        registro->Limpiar();
        EXPECT_EQ(obj.strMEM_PAN(var, 5, 2, true, false, false, QString(), false, false), QString());
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTexto, strU(strTexto));
        EXPECT_EQ(registro->Ultimo().strTitulo, QString());
    }
}

// The type text, trimmed and in any case, decides the kind of the result. A negative number where
// no sign is admitted becomes zero, not its absolute value: "-7" gives 0, not 7.
TEST(varPAN_MEM, SegunElTipoDeMemoria) {
    struct Caso {
        const char* strValor; const char* strTipo; qint32 lngLongitud; qint32 lngDecimales; const char* strFormato;
        bool booPuntoComa, booSigno; Variante varEsperado;
    };
    // With the point admitted as a comma, "1.5" is one and a half, yet "1.234" is 1234, because
    // three digits after the point form a thousands group. Likewise for "LNG", "1.234.567" loses
    // its points while "2.5" gives 2 and not 25. Text is trimmed before it is cut, so " abcdef "
    // with length 3 gives "abc".
    const Caso kCasos[] = {
        {"1.5", "CUR", 0, 2, "", true, false, Variante(cur("1.5"))},
        {"-3,25", "CUR", 0, 2, "", false, false, Variante(Moneda())},
        {"-3,25", " cur ", 0, 2, "", false, true, Variante(cur("-3.25"))},
        {"1.234", "CUR", 0, 2, "", true, true, Variante(cur("1234"))},       // the grouped amount shown
        {"1.234,50", "CUR", 0, 2, "", true, true, Variante(cur("1234.5"))},
        {"-7", "LNG", 0, 0, "", false, false, Variante(qint32(0))},
        {"-7", "LNG", 0, 0, "", false, true, Variante(qint32(-7))},
        {"12abc", "LNG", 0, 0, "", false, true, Variante(qint32(12))},
        {"1.234.567", "LNG", 0, 0, "", false, true, Variante(qint32(1234567))},
        {"1.234-", "LNG", 0, 0, "", false, true, Variante(qint32(-1234))},  // as the grouped screen text shows it
        {"2.5", "LNG", 0, 0, "", false, true, Variante(qint32(2))},
        {"s", "BOO", 0, 0, "", false, false, Variante(true)},
        {" S ", "BOO", 0, 0, "", false, false, Variante(true)},
        {"SI", "BOO", 0, 0, "", false, false, Variante(false)},
        {"", "BOO", 0, 0, "", false, false, Variante(false)},
        {"5/3/06", "STR", 10, 0, "FECHA", false, false, Variante(QStringLiteral("05-03-2006"))},
        {" abcdef ", "STR", 3, 0, "", false, false, Variante(QStringLiteral("abc"))},
    };
    FuncConversionYColecciones obj;
    plataforma::RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strValor) + " " + c.strTipo);
        EXPECT_EQ(obj.varPAN_MEM(strU(c.strValor), strU(c.strTipo), c.lngLongitud, c.lngDecimales, strU(c.strFormato),
                                 c.booPuntoComa, c.booSigno),
                  c.varEsperado);
    }
    EXPECT_EQ(registro->Count(), 0);

    // An unknown type still returns the trimmed text, so the caller gets a value as well as the
    // message, which quotes the type in its original case.
    EXPECT_EQ(obj.varPAN_MEM(QStringLiteral(" x "), QStringLiteral("XyZ"), 0, 0, QString(), false, false),
              Variante(QStringLiteral("x")));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, strU("Variable de tipo no tratable 'XyZ'"));
    EXPECT_EQ(registro->Ultimo().strTitulo, QString());
}

// The decimals are first cut to four, then rounded on the first digit dropped, with halves going
// away from zero. For "0,12355" with 3 decimals, the cut leaves 0.1235 and the fourth digit, 5,
// lifts it to 0.124. Text without a leading number gives zero with no message.
TEST(curPAN_MEM_Currency, ImportesDePantalla) {
    struct Caso { const char* strValor; qint16 intDecimales; const char* strEsperado; };
    const Caso kCasos[] = {
        {"1.234,567", 2, "1234.57"},
        {"0,12345", 2, "0.12"},    // the fifth decimal is cut before rounding
        {"0,12355", 3, "0.124"},   // only the first dropped digit decides: 0.1235 rounds up
        {"-0,005", 2, "-0.01"},
        {"", 2, "0"},
        {"   ", 2, "0"},
        {"12", 2, "12"},
        {"abc", 2, "0"},
        {"12,5 EUR", 2, "12.5"},
    };
    FuncConversionYColecciones obj;
    plataforma::RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) EXPECT_EQ(obj.curPAN_MEM_Currency(strU(c.strValor), c.intDecimales), cur(c.strEsperado)) << c.strValor;
    EXPECT_EQ(registro->Count(), 0);
}

// The integer part, a 1 with fifteen zeros, does not fit in the currency type. It is left out and
// the decimals are kept, so both objects return 0.25 rather than zero; the setting changes only
// the message. Each object has its own block and registro, which keeps the two counts apart.
TEST(curPAN_MEM_Currency, ImporteDemasiadoGrandeSegunLaCopia) {
    FuncConversionYColecciones objAviso;
    FuncConversionYColecciones objSinAviso;
    objSinAviso.FijarFormarSinAviso(true);
    const QString strGrande = QStringLiteral("1.000.000.000.000.000,25");
    {
        plataforma::RegistroMensajesEnUso registro;
        EXPECT_EQ(objAviso.curPAN_MEM_Currency(strGrande, 2), cur("0.25"));
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTexto, strU("Importe demasiado grande"));
        EXPECT_EQ(registro->Ultimo().strTitulo, QString());
    }
    {
        plataforma::RegistroMensajesEnUso registro;
        EXPECT_EQ(objSinAviso.curPAN_MEM_Currency(strGrande, 2), cur("0.25"));
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Formar Currency"));
        // Only the difference from the usual notice is checked, since the text here is the
        // failure's own description; the title above identifies the message.
        EXPECT_NE(registro->Ultimo().strTexto, strU("Importe demasiado grande"));
    }
}

// Same limit and same zero as when reading database text, but with another title, which tells the
// user in which direction the conversion failed.
TEST(lngPAN_MEM_Long, FueraDeRango) {
    FuncConversionYColecciones obj;
    plataforma::RegistroMensajesEnUso registro;
    EXPECT_EQ(obj.lngPAN_MEM_Long(QStringLiteral("3000000000")), 0);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("PAN->MEM (long)"));
}

// The date format applies only with a positive length: with 0, " 5/3/06 " is trimmed and otherwise
// kept as typed.
TEST(strPAN_MEM_String, CorteYFormatos) {
    FuncConversionYColecciones obj;
    EXPECT_EQ(obj.strPAN_MEM_String(QStringLiteral("abcdef"), 3, QString()), strU("abc"));
    EXPECT_EQ(obj.strPAN_MEM_String(QStringLiteral("5/3/06"), 10, QStringLiteral("fecha")), strU("05-03-2006"));
    EXPECT_EQ(obj.strPAN_MEM_String(QStringLiteral(" 5/3/06 "), 0, QStringLiteral("FECHA")), strU("5/3/06"));
    EXPECT_EQ(obj.strPAN_MEM_String(QStringLiteral("42"), 5, QString()), strU("42"));  // no zero filling back
}

// Unlike screen text, a point followed by three digits is decimal here: "12.345" is twelve and a
// fraction, rounded to 12.35. With several points the last one counts, so "1.234.5" is 1234.5.
// Digits past the fourth decimal are cut, not rounded, which is why "12.34567" gives 12.3456 and
// not 12.3457.
TEST(curBAS_MEM_Currency, TextosConPunto) {
    struct Caso { const char* strValor; qint16 intDecimales; const char* strEsperado; };
    const Caso kCasos[] = {
        {"12.345", 2, "12.35"}, {"-12.345", 2, "-12.35"}, {"12.344", 2, "12.34"}, {"0.004", 2, "0"},
        {"-0.005", 2, "-0.01"}, {"", 2, "0"}, {"abc", 2, "0"}, {"12.34567", 4, "12.3456"}, {"15.75", 2, "15.75"},
        {"15,75", 2, "15.75"}, {"1,5", 2, "1.5"}, {"1.234.5", 2, "1234.5"},  // the earlier point is not a digit
        {"12.345", 7, "12.345"},
    };
    FuncConversionYColecciones objComa;
    plataforma::RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) EXPECT_EQ(objComa.curBAS_MEM_Currency(strU(c.strValor), c.intDecimales), cur(c.strEsperado)) << c.strValor;
    EXPECT_EQ(registro->Count(), 0);

    FuncConversionYColecciones objPunto;
    objPunto.FijarSeparadorDecimal(QStringLiteral("."));
    EXPECT_EQ(objPunto.curBAS_MEM_Currency(QStringLiteral("15.75"), 2), cur("15.75"));
    // With "." as the separator the comma is no longer a decimal sign and is dropped, so the same
    // "15,75" that gave 15.75 above becomes 1575.
    EXPECT_EQ(objPunto.curBAS_MEM_Currency(QStringLiteral("15,75"), 2), cur("1575"));
}

// An exact zero is written as empty text, while 0.001, which only rounds to zero, is written
// "0.00". Halves go away from zero, so -0.125 becomes "-0.13", and a negative number of decimals
// acts as none.
TEST(strMEM_BAS_Currency, TextosConPuntoIgualesParaFichero) {
    struct Caso { const char* strValor; qint32 lngDecimales; const char* strEsperado; };
    const Caso kCasos[] = {
        {"12.5", 2, "12.50"}, {"-0.125", 2, "-0.13"}, {"7.5", 0, "8"}, {"-2.5", 0, "-3"}, {"0", 2, ""},
        {"0.001", 2, "0.00"}, {"1.2345", 6, "1.2345"}, {"1234567.5", 2, "1234567.50"}, {"3", -2, "3"},
    };
    FuncConversionYColecciones objComa;
    FuncConversionYColecciones objPunto;
    objPunto.FijarSeparadorDecimal(QStringLiteral("."));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strValor);
        EXPECT_EQ(objComa.strMEM_BAS_Currency(cur(c.strValor), c.lngDecimales), strU(c.strEsperado));
        EXPECT_EQ(objComa.strMEM_FIC_Currency(cur(c.strValor), c.lngDecimales), strU(c.strEsperado));
        // The file text keeps its point whichever separator the object has, so the same expected
        // column serves for both objects.
        EXPECT_EQ(objPunto.strMEM_FIC_Currency(cur(c.strValor), c.lngDecimales), strU(c.strEsperado));
    }
}

// Only the first point is removed, "1.2.3" giving "12.3", and a text without a point gives an
// empty result rather than itself. The date is rearranged purely by position, last four
// characters, middle two, first two, and must have exactly eight characters once trimmed.
TEST(TextosDeLaTablaDePartidas, QuitarPuntoEInvertirFecha) {
    const char* const kPunto[][2] = {
        {"12.50", "1250"}, {"-0.13", "-013"}, {"", ""}, {"125", ""}, {"1.2.3", "12.3"},
    };
    for (const auto& c : kPunto) EXPECT_EQ(FuncConversionYColecciones::strQuitarPuntoDecimal(strU(c[0])), strU(c[1])) << c[0];
    const char* const kFechas[][2] = {
        {"31122006", "20061231"}, {" 31122006 ", "20061231"}, {"31-12-2006", ""}, {"311206", ""},
        {"abcdefgh", "efghcdab"},  // the characters themselves are not examined
    };
    for (const auto& c : kFechas) EXPECT_EQ(FuncConversionYColecciones::strInvertirFecha(strU(c[0])), strU(c[1])) << c[0];
}

// "X" is false here, whereas the exchange-record flags described in the class also accept it; the
// two readings are not interchangeable.
TEST(booBAS_MEM_Boolean, SoloS) {
    FuncConversionYColecciones obj;
    EXPECT_TRUE(obj.booBAS_MEM_Boolean(QStringLiteral(" s ")));
    EXPECT_TRUE(obj.booBAS_MEM_Boolean(QStringLiteral("S")));
    for (const char* str : {"N", "SI", "X", ""}) EXPECT_FALSE(obj.booBAS_MEM_Boolean(strU(str))) << str;
}

}  // namespace
