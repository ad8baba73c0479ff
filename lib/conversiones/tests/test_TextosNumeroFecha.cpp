/*
 * Checks how FuncConversionYColecciones reads and writes amounts, dates and times as text. Inputs
 * and expected results stand in tables that the tests loop over, naming the current row so that a
 * failure can be traced to it. Separators belong to the object, so tests that depend on them
 * compare one with the default comma and one set to the point. Where messages matter, a
 * RegistroMensajesEnUso is created before the calls it counts.
 */
#include <gtest/gtest.h>

#include "conversiones/FuncConversionYColecciones.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

using conversiones::FuncConversionYColecciones;
using plataforma::Moneda;
using soporte_pruebas::cur;
using soporte_pruebas::strU;

namespace {

// Setting the decimal separator also switches the thousands one to its opposite, and for that
// object alone: 1234.5 is written 1.234,50 by one and 1,234.50 by the other.
TEST(SeparadoresPorCopia, CadaCopiaGuardaElSuyo) {
    FuncConversionYColecciones objComa;
    FuncConversionYColecciones objPunto;
    objPunto.FijarSeparadorDecimal(QStringLiteral("."));
    EXPECT_EQ(objComa.strSeparadorDecimal(), strU(","));
    EXPECT_EQ(objComa.strSeparadorMiles(), strU("."));
    EXPECT_EQ(objPunto.strSeparadorDecimal(), strU("."));
    EXPECT_EQ(objPunto.strSeparadorMiles(), strU(","));
    EXPECT_EQ(objComa.strMEM_PAN_Currency(cur("1234.5"), true, 2, false), strU("1.234,50"));
    EXPECT_EQ(objPunto.strMEM_PAN_Currency(cur("1234.5"), true, 2, false), strU("1,234.50"));
    // Reading back follows each copy's own separator.
    EXPECT_EQ(objComa.curPAN_MEM_Currency(QStringLiteral("1.234,5"), 2), cur("1234.5"));
    EXPECT_EQ(objPunto.curPAN_MEM_Currency(QStringLiteral("1,234.5"), 2), cur("1234.5"));
}

// Two spaces leave the object with the default pair, not with a blank as decimal mark.
TEST(SeparadoresPorCopia, UnSeparadorEnBlancoEsComa) {
    FuncConversionYColecciones obj;
    obj.FijarSeparadorDecimal(QStringLiteral("  "));
    EXPECT_EQ(obj.strSeparadorDecimal(), strU(","));
    EXPECT_EQ(obj.strSeparadorMiles(), strU("."));
}

// Groups are counted from the right once blanks and sign are off: 1234567 splits into 1, 234 and
// 567. A plus is lost, and a minus without digits gives the empty text.
struct CasoMiles { const char* strEntrada; const char* strComa; const char* strPunto; };
const CasoMiles kMiles[] = {
    {"1234567", "1.234.567", "1,234,567"},
    {"123", "123", "123"},
    {"+1234", "1.234", "1,234"},
    {"-1234", "1.234-", "1,234-"},  // the sign goes behind
    {"- 1234", "1.234-", "1,234-"},
    {" 1234 ", "1.234", "1,234"},
    {"-", "", ""},
    {"", "", ""},
    {"12a456", "12a.456", "12a,456"},  // every character counts
};

TEST(strPonerSeparadoresMiles, Agrupacion) {
    FuncConversionYColecciones objComa;
    FuncConversionYColecciones objPunto;
    objPunto.FijarSeparadorDecimal(QStringLiteral("."));
    for (const CasoMiles& c : kMiles) {
        SCOPED_TRACE(c.strEntrada);
        EXPECT_EQ(objComa.strPonerSeparadoresMiles(strU(c.strEntrada)), strU(c.strComa));
        EXPECT_EQ(objPunto.strPonerSeparadoresMiles(strU(c.strEntrada)), strU(c.strPunto));
    }
}

// With a maximum of 4, 1,23456 yields the decimals 2345; a maximum of 0 sets no limit. A missing
// part comes back as 0, so ,75 gives 0 and 75. Points, letters and blanks are dropped: 1a2b,c3
// gives 12 and 3.
struct CasoPartes { const char* strEntrada; qint16 intMaximo; const char* strSigno; const char* strEntera; const char* strDecimal; };
const CasoPartes kPartes[] = {
    {"-1.234,5", 4, "-", "1234", "5"},
    {"12", 4, "", "12", "0"},
    {",75", 4, "", "0", "75"},
    {"1,23456", 4, "", "1", "2345"},  // cut, not rounded
    {"1,23456", 0, "", "1", "23456"},
    {"1,2,3", 4, "", "1", "23"},      // a second separator is skipped
    {"+5", 4, "", "5", "0"},
    {" - 3 ", 4, "-", "3", "0"},
    {"", 4, "", "0", "0"},
    {"1a2b,c3", 4, "", "12", "3"},
};

TEST(SepararNumeroEnPartes, Partes) {
    FuncConversionYColecciones obj;
    for (const CasoPartes& c : kPartes) {
        SCOPED_TRACE(c.strEntrada);
        QString strSigno = QStringLiteral("x"), strEntera = QStringLiteral("x"), strDecimal = QStringLiteral("x");
        obj.SepararNumeroEnPartes(strU(c.strEntrada), QStringLiteral(","), strSigno, strEntera, strDecimal, c.intMaximo);
        EXPECT_EQ(strSigno, strU(c.strSigno));
        EXPECT_EQ(strEntera, strU(c.strEntera));
        EXPECT_EQ(strDecimal, strU(c.strDecimal));
    }
}

// For 1 and 12345 the fraction .12345 lies halfway between .1234 and .1235 and goes to the even
// one. The last row is at the edge: the same size plus one ten-thousandth overflows in kDesbordes.
struct CasoFormar { const char* strSigno; const char* strEntera; const char* strDecimal; const char* strEsperado; };
const CasoFormar kFormar[] = {
    {"-", "12", "05", "-12.05"},
    {"", "", "", "0"},
    {" - ", " 3 ", " 5 ", "-3.5"},
    {"", "0", "5678", "0.5678"},
    {"", "1", "12345", "1.1234"},  // each tenth kept to four decimals, halves to even
    {"-", "922337203685477", "5807", "-922337203685477.5807"},
};

TEST(curFormarCurrency, Importes) {
    FuncConversionYColecciones objAviso;
    FuncConversionYColecciones objSinAviso;
    objSinAviso.FijarFormarSinAviso(true);
    plataforma::RegistroMensajesEnUso registro;
    for (const CasoFormar& c : kFormar) {
        SCOPED_TRACE(c.strEntera);
        EXPECT_EQ(objAviso.curFormarCurrency(strU(c.strSigno), strU(c.strEntera), strU(c.strDecimal)), cur(c.strEsperado));
        EXPECT_EQ(objSinAviso.curFormarCurrencySinAviso(strU(c.strSigno), strU(c.strEntera), strU(c.strDecimal)),
                  cur(c.strEsperado));
    }
    EXPECT_EQ(registro->Count(), 0);
}

// Two different overflows. 922337203685478 is too large by itself, so it is dropped and the
// decimals survive as 0.5; 922337203685477 fits, but adding .5808 passes the limit and the whole
// amount becomes 0.
struct CasoDesborde { const char* strEntera; const char* strDecimal; const char* strEsperado; };
const CasoDesborde kDesbordes[] = {
    {"922337203685478", "5", "0.5"},      // the integer part counts as 0
    {"922337203685477", "5808", "0"},     // the sum overflows: 0
};

// Both paths fall back to the same amount and report once; they differ in the text and title of
// the message.
TEST(curFormarCurrency, ImporteDemasiadoGrande) {
    FuncConversionYColecciones objAviso;
    FuncConversionYColecciones objSinAviso;
    objSinAviso.FijarFormarSinAviso(true);
    for (const CasoDesborde& c : kDesbordes) {
        SCOPED_TRACE(c.strEntera);
        {
            // A new record per block starts at zero, so the count of 1 belongs to the single call
            // below.
            plataforma::RegistroMensajesEnUso registro;
            EXPECT_EQ(objAviso.curFormarCurrency(QString(), strU(c.strEntera), strU(c.strDecimal)), cur(c.strEsperado));
            // ASSERT ends the test here when nothing was recorded, before Ultimo() is asked for a
            // message that does not exist.
            ASSERT_EQ(registro->Count(), 1);
            EXPECT_EQ(registro->Ultimo().strTexto, strU("Importe demasiado grande"));
            EXPECT_EQ(registro->Ultimo().strTitulo, QString());
            EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
        }
        {
            plataforma::RegistroMensajesEnUso registro;
            EXPECT_EQ(objSinAviso.curFormarCurrencySinAviso(QString(), strU(c.strEntera), strU(c.strDecimal)),
                      cur(c.strEsperado));
            ASSERT_EQ(registro->Count(), 1);
            EXPECT_EQ(registro->Ultimo().strTexto, strU("Desbordamiento"));
            EXPECT_EQ(registro->Ultimo().strTitulo, strU("Formar Currency"));
        }
    }
}

// The number of decimals is held within 0 to 4. 2.345 to two decimals drops a 5 and becomes 2.35,
// while 2.3449 drops a 4 first and becomes 2.34. Negative amounts mirror positive ones, and in
// 999.995 the carry runs through to 1000.
struct CasoRedondeo { const char* strValor; qint16 intDecimales; const char* strEsperado; };
const CasoRedondeo kRedondeos[] = {
    {"2.345", 2, "2.35"},
    {"-2.345", 2, "-2.35"},
    {"2.3449", 2, "2.34"},   // only the first dropped digit decides
    {"1.2449", 1, "1.2"},
    {"2.3449", 3, "2.345"},
    {"0.5", 0, "1"},
    {"-0.5", 0, "-1"},
    {"2.5", 0, "3"},         // halves away from zero, not to even
    {"7.1234", 4, "7.1234"},
    {"2.3449", 9, "2.3449"}, // 9 decimals act as 4
    {"2.5", -1, "3"},        // -1 acts as 0
    {"-0.004", 2, "0"},
    {"0", 2, "0"},
    {"999.995", 2, "1000"},
};

TEST(curRedondear, MitadHaciaFuera) {
    FuncConversionYColecciones obj;
    plataforma::RegistroMensajesEnUso registro;
    for (const CasoRedondeo& c : kRedondeos) {
        SCOPED_TRACE(std::string(c.strValor) + " @" + std::to_string(c.intDecimales));
        EXPECT_EQ(obj.curRedondear(cur(c.strValor), c.intDecimales), cur(c.strEsperado));
    }
    EXPECT_EQ(registro->Count(), 0);
}

// Rounding the extreme amounts to whole units pushes them away from zero and out of range. The
// result is then 0 with one message, not a wrapped or clipped amount.
TEST(curRedondear, FueraDelRangoDaCeroConAviso) {
    FuncConversionYColecciones obj;
    for (Moneda curValor : {Moneda::maximo(), Moneda::minimo()}) {
        plataforma::RegistroMensajesEnUso registro;
        EXPECT_EQ(obj.curRedondear(curValor, 0), Moneda());
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, strU("Redondear"));
    }
}

// A lone point counts as the decimal mark; two points, or a comma in the text, mean grouping and
// change nothing.
TEST(strPuntoAComa, SoloUnPuntoSinComa) {
    const char* const kCasos[][2] = {
        {"1.5", "1,5"}, {"1.234,5", "1.234,5"}, {"1.234.567", "1.234.567"}, {"1,5", "1,5"}, {"15", "15"}, {"", ""},
    };
    for (const auto& c : kCasos) EXPECT_EQ(FuncConversionYColecciones::strPuntoAComa(strU(c[0])), strU(c[1])) << c[0];
}

// Pairs of input and expected text, used for times as well; an impossible date expects the empty
// text. Digits without separators are split at a length of six or eight. A three-digit year such
// as 100 is not completed, and 29-02-00 holds because 2000 is a leap year.
struct CasoFecha { const char* strEntrada; const char* strEsperado; };
const CasoFecha kFechas[] = {
    {"5/3/06", "05-03-2006"},
    {"050306", "05-03-2006"},        // DDMMYY
    {"05032006", "05-03-2006"},      // DDMMYYYY
    {"0503200", ""},                 // seven digits all fall into the day
    {"5.3.51", "05-03-1951"},        // 51-99 are the last century
    {"5.3.50", "05-03-2050"},        // 00-50 this one
    {"5-3-0", "05-03-2000"},
    {"29-02-2004", "29-02-2004"},
    {"29-02-2005", ""},
    {"29-02-00", "29-02-2000"},
    {"31-04-2006", ""},
    {"32-01-2006", ""},
    {"00-01-2006", ""},
    {"01-13-2006", ""},
    {"05-03", "05-03-2000"},         // no year reads as 2000
    {"2006-03-05", ""},              // 2006 is read as the day
    {"05 03 2006", ""},              // blanks are skipped, so every digit falls into the day
    {"05-03-2006", "05-03-2006"},
    {" 5-3-2006 ", "05-03-2006"},
    {"5/3/06x", "05-03-2006"},
    {"1-1-100", "01-01-0100"},
    {"31-12-9999", "31-12-9999"},
    {"1-1-10000", ""},
    {"", ""},
    {"   ", ""},
};

TEST(strNormalizarFecha, FechasDeEntrada) {
    plataforma::RegistroMensajesEnUso registro;
    for (const CasoFecha& c : kFechas) {
        SCOPED_TRACE(c.strEntrada);
        EXPECT_EQ(FuncConversionYColecciones::strNormalizarFecha(strU(c.strEntrada)), strU(c.strEsperado));
    }
    EXPECT_EQ(registro->Count(), 0);
}

TEST(DescomponerFecha, PartesYSiglo) {
    struct Caso { const char* strEntrada; qint32 lngDia, lngMes, lngAnio; };
    const Caso kCasos[] = {
        {"05-03", 5, 3, 2000},
        {"1.2.3.4", 1, 2, 2034},          // a separator in the year does nothing
        {"99999999999-1-1", 0, 1, 2001},  // a part beyond 32 bits is 0
        {"050399", 5, 3, 1999},
        {"1/1/1899", 1, 1, 1899},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        // No row expects -1, so a part left unwritten cannot pass, even where 0 is expected.
        qint32 d = -1, m = -1, a = -1;
        FuncConversionYColecciones::DescomponerFecha(strU(c.strEntrada), d, m, a);
        EXPECT_EQ(d, c.lngDia);
        EXPECT_EQ(m, c.lngMes);
        EXPECT_EQ(a, c.lngAnio);
    }
}

TEST(strFechaBAS_MEM, FechasDeLaBase) {
    const CasoFecha kCasos[] = {
        {"2006-03-05", "05-03-2006"}, {" 2006-03-05 ", "05-03-2006"}, {"2006/03/05", "05-03-2006"},
        {"2006-3-5", ""}, {"2005-13-01", ""}, {"", ""},
    };
    for (const CasoFecha& c : kCasos) {
        EXPECT_EQ(FuncConversionYColecciones::strFechaBAS_MEM(strU(c.strEntrada)), strU(c.strEsperado)) << c.strEntrada;
    }
    // Here the day comes first, unlike the year-first database texts above; 29 February 2005 does
    // not exist and gives the empty text.
    EXPECT_EQ(FuncConversionYColecciones::strFormatearFecha(QStringLiteral("05/03/2006")), strU("05-03-2006"));
    EXPECT_EQ(FuncConversionYColecciones::strFormatearFecha(QStringLiteral("29/02/2005")), QString());
}

// Missing minutes or seconds count as 0, so 9:5 is 09:05:00. Hours end at 23 and minutes at 59.
// Unlike a date, 1230 is not split by its length, and a fourth part makes the text invalid.
TEST(strNormalizarHora, Horas) {
    const CasoFecha kCasos[] = {
        {"9:5", "09:05:00"}, {"23:59:59", "23:59:59"}, {"0:0:0", "00:00:00"}, {"24:00", ""}, {"12:60", ""},
        {"1230", ""}, {"12:30:15:99", ""}, {"", ""}, {" 7 ", "07:00:00"},
    };
    for (const CasoFecha& c : kCasos) {
        EXPECT_EQ(FuncConversionYColecciones::strNormalizarHora(strU(c.strEntrada)), strU(c.strEsperado)) << c.strEntrada;
    }
}

}  // namespace
