/*
 * Checks clsValFecha, which splits a typed date into day, month and year, validates it and renders
 * it in several layouts. strValor stores the text and analyses it under the current part order,
 * separators and year limits; the getters then report that one analysis. Errors 1 to 4 mean the
 * layout could not be read and leave the parts empty, while 10 to 16 are calendar or range errors
 * with the parts still available. Short years get their century from the clock, so tests that
 * depend on it fix the clock first.
 */
#include "generales/clsValFecha.h"

#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using generales::clsValFecha;
using generales::tipFormatoFecha;

namespace {

// Two-digit years depend on the year of the clock alone, so month, day and hour are arbitrary.
QDateTime fecEn(int p_intAno) { return QDateTime(QDate(p_intAno, 6, 15), QTime(12, 0)); }

// One typed text with the outcome of its analysis. booFormato can be true with booValido false:
// 31/04/2006 is readable but is no date.
struct CasoFecha {
    const char* strEntrada;
    int intError;
    bool booFormato;
    bool booValido;
    const char* strAaaammdd;  // strFecha_aaaammdd, empty while the layout is wrong
};

// Takes the validator by reference so that the caller can choose the part order before the text is
// analysed.
void Comprobar(clsValFecha& v, const CasoFecha& c) {
    SCOPED_TRACE(c.strEntrada);
    v.strValor(QString::fromUtf8(c.strEntrada));
    EXPECT_EQ(v.intError(), c.intError);
    EXPECT_EQ(v.booFmt_Correcto(), c.booFormato);
    EXPECT_EQ(v.booVal_Correcto(), c.booValido);
    EXPECT_EQ(v.strFecha_aaaammdd(), QString::fromUtf8(c.strAaaammdd));
}

}  // namespace

TEST(clsValFecha, DiaPrimero) {
    plataforma::RelojFijoEnUso reloj(fecEn(2006));
    // Three-digit years are moved into the range 1500 to 2500, 999 to 1999 and 499 to 2499.
    // Without separators the digits are cut by position, so 120506 is 12, 05 and 06.
    const CasoFecha kCasos[] = {
        {"12/05/2006", 0, true, true, "20060512"},
        {"12-05-2006", 0, true, true, "20060512"},
        {"12.05.2006", 0, true, true, "20060512"},
        {"12052006", 0, true, true, "20060512"},
        {"1/5/6", 0, true, true, "20060501"},
        {"120506", 0, true, true, "20060512"},
        {"12/05/06", 0, true, true, "20060512"},  // up to the pivot: this century
        {"12/05/07", 0, true, true, "19070512"},  // past the pivot: the last one
        {"12/05/999", 0, true, true, "19990512"},
        {"12/05/499", 0, true, true, "24990512"},
        {"12/052006", 0, true, true, "20060512"},  // the separator after a full month is optional
        {"1205/2006", 2, false, false, ""},
        {"12/05-2006", 2, false, false, ""},  // the second separator must be the first one
        {"12/05/", 3, false, false, ""},
        {"12/05/2006/", 3, false, false, ""},
        {"12/05/20061", 4, false, false, ""},
        {" 12/05/2006", 1, false, false, ""},  // no trimming
        {"/05/2006", 1, false, false, ""},
        {"12x05x2006", 1, false, false, ""},
        {"00/05/2006", 10, true, false, "20060500"},
        {"32/05/2006", 10, true, false, "20060532"},
        {"12/00/2006", 11, true, false, "20060012"},
        {"12/13/2006", 11, true, false, "20061312"},
        {"12/05/2501", 12, true, false, "25010512"},
        {"12/05/1499", 13, true, false, "14990512"},
        {"31/04/2006", 14, true, false, "20060431"},
        {"31/02/2006", 14, true, false, "20060231"},  // day 31 is refused before February is looked at
        {"30/02/2006", 15, true, false, "20060230"},
        {"29/02/2006", 16, true, false, "20060229"},
        {"29/02/1900", 16, true, false, "19000229"},
        {"29/02/2000", 0, true, true, "20000229"},
        {"29/02/2004", 0, true, true, "20040229"},
        {"31/12/2006", 0, true, true, "20061231"},
        {"12/05/0099", 13, true, false, "00990512"},  // a four-digit year is taken as typed
    };
    for (const CasoFecha& c : kCasos) {
        // A new object for each row keeps the result of one text from reaching the next.
        clsValFecha v;
        Comprobar(v, c);
    }
}

TEST(clsValFecha, AnoPrimero) {
    plataforma::RelojFijoEnUso reloj(fecEn(2006));
    // Error 1 still concerns the day, although the day comes last here: 060512 is read as year
    // 0605 and month 12 with nothing left.
    const CasoFecha kCasos[] = {
        {"2006/05/12", 0, true, true, "20060512"},
        {"20060512", 0, true, true, "20060512"},
        {"06/05/12", 0, true, true, "20060512"},  // the year ends at the separator
        {"060512", 1, false, false, ""},          // the year takes four digits, the day is missing
        {"2006/05/12/", 1, false, false, ""},
        {"2006/05/123", 4, false, false, ""},
        {"2006/13/12", 11, true, false, "20061312"},
    };
    for (const CasoFecha& c : kCasos) {
        clsValFecha v;
        // The order is set before Comprobar hands over the text, so the first analysis already
        // uses it.
        v.Formato(generales::tipffaaaammdd);
        Comprobar(v, c);
    }
}

TEST(clsValFecha, PivoteSegunElReloj) {
    struct Caso {
        int intAnoReloj;
        const char* strEntrada;
        int intAno;
    };
    // With the clock in 2006 or 2030 its own two digits are the last ones placed in this century.
    // Around the turn the reach is wider: in 2000 the year 15 is 2015 and 21 is 1921, and in 1999
    // the year 20 is already 2020.
    const Caso kCasos[] = {
        {2006, "12/05/06", 2006}, {2006, "12/05/07", 1907}, {2000, "12/05/15", 2015},
        {2000, "12/05/21", 1921}, {1999, "12/05/20", 2020}, {2030, "12/05/30", 2030},
        {2030, "12/05/31", 1931},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::to_string(c.intAnoReloj) + " " + c.strEntrada);
        // The century is decided inside strValor, so the clock must be fixed before that call.
        plataforma::RelojFijoEnUso reloj(fecEn(c.intAnoReloj));
        clsValFecha v;
        v.strValor(c.strEntrada);
        EXPECT_EQ(v.intAno_con_siglo(), c.intAno);
    }
}

TEST(clsValFecha, PartesYRepresentaciones) {
    plataforma::RelojFijoEnUso reloj(fecEn(2006));
    clsValFecha v;
    v.strValor("1/5/6");
    EXPECT_EQ(v.intDia(), 1);
    EXPECT_EQ(v.intMes(), 5);
    // intAno is the year as typed; intAno_con_siglo adds the century.
    EXPECT_EQ(v.intAno(), 6);
    EXPECT_EQ(v.intAno_con_siglo(), 2006);
    EXPECT_EQ(v.intNum_Digitos_Dia(), 1);
    EXPECT_EQ(v.intNum_Digitos_Mes(), 1);
    EXPECT_EQ(v.intNum_Digitos_Ano(), 1);
    EXPECT_EQ(v.strDia(), "1");
    EXPECT_EQ(v.strDia_dd(), "01");
    EXPECT_EQ(v.strMes_mm(), "05");
    EXPECT_EQ(v.strAno(), "6");
    EXPECT_EQ(v.strAno_con_Siglo(), "2006");
    EXPECT_EQ(v.strAno_aaaa(), "2006");
    EXPECT_EQ(v.strAno_aa(), "06");
    EXPECT_TRUE(v.booHay_Separador());
    EXPECT_EQ(v.strSeparador(), "/");
    // strFecha follows the order set by Formato, day first here and year first at the end of this
    // test; the getters with a layout in their name do not depend on it.
    EXPECT_EQ(v.strFecha(), "01052006");
    EXPECT_EQ(v.strFecha_ddmmaa(), "010506");
    EXPECT_EQ(v.strFecha_ddmmaaaa(), "01052006");
    // The result is an object rather than a string, which lets it be empty when there is no
    // layout.
    EXPECT_EQ(v.strFecha_aammdd().strValor(), "060501");
    EXPECT_EQ(v.strFechaS(), "01/05/2006");
    EXPECT_EQ(v.strFechaS_ddmmaa(), "01/05/06");
    EXPECT_EQ(v.strFechaS_aammdd(QStringLiteral("-")), "06-05-01");
    EXPECT_EQ(v.strFechaS_aaaammdd(QStringLiteral(".x")), "2006.05.01");  // first character only
    EXPECT_EQ(v.strFechaS_ddmmaaaa(QStringLiteral(" ")), "01/05/2006");   // a blank takes the typed one
    // A number is turned into text and used as separator: 01, 7, 05, 7, 2006.
    EXPECT_EQ(v.strFechaS_ddmmaaaa(plataforma::Variante(qint16(7))), "0170572006");

    v.strValor("12052006");
    EXPECT_FALSE(v.booHay_Separador());
    // The text is 0, not empty, when a readable date has no separator, so booHay_Separador is the
    // one to ask.
    EXPECT_EQ(v.strSeparador(), "0");
    EXPECT_EQ(v.strFechaS(), "12/05/2006");  // "/" when none was typed

    v.strValor("12-05-2006");
    EXPECT_EQ(v.strFechaS(), "12-05-2006");

    v.strValor("31/02/2006");  // the calendar fails, the layout does not
    EXPECT_EQ(v.intError(), 14);
    EXPECT_EQ(v.strFecha_ddmmaaaa(), "31022006");

    v.Formato(generales::tipffaaaammdd);
    v.strValor("2006-05-12");
    EXPECT_EQ(v.strFecha(), "20060512");
    EXPECT_EQ(v.strFechaS(), "2006-05-12");
}

TEST(clsValFecha, SinFormatoTodoVacio) {
    plataforma::RelojFijoEnUso reloj(fecEn(2006));
    for (const char* szEntrada : {"12/05-2006", ""}) {
        SCOPED_TRACE(szEntrada);
        clsValFecha v;
        // A good date goes in first, so the checks show that a failed analysis clears the old
        // parts and does not merely find them unset.
        v.strValor("12/05/2006");
        v.strValor(szEntrada);
        EXPECT_EQ(v.intDia(), 0);
        EXPECT_EQ(v.intAno_con_siglo(), 0);
        EXPECT_EQ(v.intNum_Digitos_Ano(), 0);
        EXPECT_EQ(v.strDia(), "");
        EXPECT_EQ(v.strSeparador(), "");
        EXPECT_FALSE(v.booHay_Separador());
        EXPECT_EQ(v.strAno_aa(), "");
        EXPECT_EQ(v.strFecha(), "");
        EXPECT_EQ(v.strFechaS(), "");
        EXPECT_EQ(v.strFechaS_ddmmaa(QStringLiteral("-")), "");
        EXPECT_TRUE(v.strFecha_aammdd().booVacio());
        EXPECT_FALSE(v.booVal_Correcto());
    }
}

TEST(clsValFecha, AjustesReanalizan) {
    plataforma::RelojFijoEnUso reloj(fecEn(2006));
    clsValFecha v;
    v.strValor("12/05/2006");
    ASSERT_TRUE(v.booVal_Correcto());

    // Each setter analyses the stored text again without another strValor. The slash is no longer
    // allowed, so the day part fails.
    v.strSeparadores_Validos("-");
    EXPECT_EQ(v.intError(), 1);
    // An empty list allows every separator.
    v.strSeparadores_Validos("");
    EXPECT_TRUE(v.booVal_Correcto());

    v.intAno_Mayor_Valido(2005);
    EXPECT_EQ(v.intError(), 12);
    // The highest year has to go back up first: a lowest year of 2007 would be ignored while the
    // highest is 2005.
    v.intAno_Mayor_Valido(2500);
    v.intAno_Menor_Valido(2007);
    EXPECT_EQ(v.intError(), 13);
    v.intAno_Menor_Valido(1500);
    EXPECT_TRUE(v.booVal_Correcto());

    v.Formato(generales::tipffaaaammdd);
    EXPECT_FALSE(v.booFmt_Correcto());
    v.Formato(static_cast<tipFormatoFecha>(2));  // no such order: no layout, no code
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strValor(), "12/05/2006");
}

TEST(clsValFecha, LimitesDeAnosIgnorados) {
    clsValFecha v;
    // Values outside 1500 to 2500 are dropped without notice, and so is a limit equal to the
    // opposite one. The getters show that the earlier value stays.
    v.intAno_Mayor_Valido(2600);
    v.intAno_Menor_Valido(1400);
    EXPECT_EQ(v.intAno_Mayor_Valido(), 2500);
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);
    v.intAno_Menor_Valido(2500);  // not below the highest year
    EXPECT_EQ(v.intAno_Menor_Valido(), 1500);
    v.intAno_Mayor_Valido(2000);
    v.intAno_Mayor_Valido(1500);  // not above the lowest year
    EXPECT_EQ(v.intAno_Mayor_Valido(), 2000);
}

TEST(clsValFecha, SeparadoresVacios) {
    plataforma::RelojFijoEnUso reloj(fecEn(2006));
    clsValFecha v;
    v.strSeparadores_Validos("");
    v.strValor("12x05x2006");
    EXPECT_TRUE(v.booVal_Correcto());
    // Any character can serve as separator now, but the one after the month must still repeat it.
    EXPECT_EQ(v.strSeparador(), "x");
    v.strValor("12x05y2006");  // after the month only the first separator counts
    EXPECT_EQ(v.intError(), 2);
}

TEST(clsValFecha, MismoValorSeAnalizaUnaVez) {
    clsValFecha v;
    {
        plataforma::RelojFijoEnUso reloj(fecEn(2006));
        v.strValor("12/05/07");
        EXPECT_EQ(v.intAno_con_siglo(), 1907);
    }
    plataforma::RelojFijoEnUso reloj(fecEn(2010));
    // The text is unchanged, so it is not analysed again. Under the 2010 clock a new analysis
    // would give 2007, since 07 is not past 10.
    v.strValor("12/05/07");
    EXPECT_EQ(v.intAno_con_siglo(), 1907);
}
