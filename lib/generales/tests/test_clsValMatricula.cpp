/*
 * Checks clsValMatricula, which splits a number plate into prefix, digits and suffix and
 * recognises its type. strValor analyses the text at once; a readable layout then gets a format
 * code, and codes that begin with 1 also need a known province in the prefix. A plate can
 * therefore have a correct layout and still not be a correct value. Changing the allowed
 * separators analyses the stored text again.
 */
#include "generales/clsValMatricula.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using generales::clsValMatricula;

TEST(clsValMatricula, Matriculas) {
    plataforma::RegistroMensajesEnUso registro;
    // intError and booFormato describe the layout. strFormato is empty when the parts were read
    // but match no known type, and then booCorrecto is false as well.
    struct Caso {
        const char* strEntrada;
        int intError;
        bool booFormato;
        const char* strFormato;
        const char* strProvincia;
        bool booCorrecto;
        const char* strMatriculaS;
    };
    // Errors 1, 2 and 3 concern prefix, digits and suffix, and 4 means text was left over. In 1234
    // BCD the suffix takes a blank, B and C, and D remains. A separator before the suffix is
    // accepted only if there was one after the prefix, yet it may be missing: BI-1234AB passes and
    // BI1234-AB does not.
    const Caso kCasos[] = {
        {"1234BCD", 0, true, "2N", "", true, "1234-BCD"},
        {"E1234BCD", 0, true, "2E", "", true, "E-1234-BCD"},
        {"E-1234-BCD", 0, true, "2E", "", true, "E-1234-BCD"},
        {"R1234BCD", 0, true, "2R", "", true, "R-1234-BCD"},
        {"C1234BCD", 0, true, "2C", "", true, "C-1234-BCD"},
        {"X1234BCD", 0, true, "", "", false, "X-1234-BCD"},
        {"M 1234AB", 0, true, "11", "M", true, "M -1234-AB"},
        {"M-1234-AB", 0, true, "", "", false, "M-1234-AB"},  // a one-character prefix has no code
        {"BI-1234-AB", 0, true, "11", "BI", true, "BI-1234-AB"},
        {"BI-1234AB", 0, true, "11", "BI", true, "BI-1234-AB"},
        {"BI1234AB", 0, true, "11", "BI", true, "BI-1234-AB"},
        {"XX1234AB", 0, true, "11", "", false, "XX-1234-AB"},
        {"BI12345VE", 0, true, "14", "BI", true, "BI-12345-VE"},
        {"BI12345R", 0, true, "15", "BI", true, "BI-12345-R"},
        {"BI12345A", 0, true, "12", "BI", true, "BI-12345-A"},
        {"BI123456", 0, true, "13", "BI", true, "BI-123456"},
        {"BI12345AB", 0, true, "", "", false, "BI-12345-AB"},
        {"BI1234", 0, true, "", "", false, "BI-1234"},
        {"C 12345A", 0, true, "12", "C", true, "C -12345-A"},
        {"1234 BC", 0, true, "", "", false, "1234- BC"},  // a blank in the suffix: no code
        {"1234-BCD", 3, false, "", "", false, ""},        // no separator after a prefix that is not there
        {"-1234BCD", 1, false, "", "", false, ""},
        {"  -1234BCD", 1, false, "", "", false, ""},  // blanks are no prefix letters
        {"BI*1234AB", 1, false, "", "", false, ""},
        {"bi1234ab", 1, false, "", "", false, ""},  // lower case is not a letter here
        {"BI 1234AB", 2, false, "", "", false, ""},
        {"BI", 2, false, "", "", false, ""},
        {"BI1234567", 3, false, "", "", false, ""},  // the seventh digit is left for the suffix
        {"BI1234-AB", 3, false, "", "", false, ""},
        {"1234BCDF", 4, false, "", "", false, ""},
        {"1234 BCD", 4, false, "", "", false, ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        clsValMatricula v;
        v.strValor(QString::fromUtf8(c.strEntrada));
        EXPECT_EQ(v.intError(), c.intError);
        EXPECT_EQ(v.booFmt_Correcto(), c.booFormato);
        EXPECT_EQ(v.strFormato(), QString::fromUtf8(c.strFormato));
        EXPECT_EQ(v.strProvincia(), QString::fromUtf8(c.strProvincia));
        EXPECT_EQ(v.booVal_Correcto(), c.booCorrecto);
        // The rendered plate uses a hyphen when none was typed, and is empty while the layout is
        // wrong.
        EXPECT_EQ(v.strMatriculaS(), QString::fromUtf8(c.strMatriculaS));
    }
    // Not even the rejected plates may add a message to the registry.
    EXPECT_EQ(registro->Count(), 0);
}

TEST(clsValMatricula, Partes) {
    clsValMatricula v;
    v.strValor("M 1234AB");
    EXPECT_EQ(v.strMatricula(), "M 1234AB");
    // The blank that fills up a one-letter prefix belongs to it and counts as a character.
    EXPECT_EQ(v.strPrefijo(), "M ");
    EXPECT_EQ(v.intNum_Car_Prefijo(), 2);
    EXPECT_TRUE(v.booHay_Espacio_Prefijo());
    EXPECT_EQ(v.strDigitos(), "1234");
    EXPECT_EQ(v.intNum_Digitos(), 4);
    EXPECT_EQ(v.strSufijo(), "AB");
    EXPECT_EQ(v.intNum_Car_Sufijo(), 2);
    EXPECT_FALSE(v.booHay_Espacio_Sufijo());
    EXPECT_FALSE(v.booHay_Separador());
    // As text the missing separator is 0; booHay_Separador tells it apart from a typed one.
    EXPECT_EQ(v.strSeparador(), "0");

    v.strValor("E-1234-BCD");
    EXPECT_TRUE(v.booHay_Separador());
    EXPECT_EQ(v.strSeparador(), "-");
    // strMatricula joins the parts without the separators, whereas strValor keeps the text as
    // typed.
    EXPECT_EQ(v.strMatricula(), "E1234BCD");

    v.strValor("1234 BC");
    EXPECT_TRUE(v.booHay_Espacio_Sufijo());
    EXPECT_EQ(v.strSufijo(), " BC");
}

TEST(clsValMatricula, SeparadoresReanalizan) {
    clsValMatricula v;
    EXPECT_EQ(v.strSeparadores_Validos(), "-");
    v.strValor("BI*1234AB");
    EXPECT_EQ(v.intError(), 1);
    // With an empty list the asterisk is accepted as a separator, without entering the plate
    // again.
    v.strSeparadores_Validos("");
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strFormato(), "11");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strSeparador(), "*");
    // The separator typed once is also placed before the suffix.
    EXPECT_EQ(v.strMatriculaS(), "BI*1234*AB");
    v.strSeparadores_Validos("/");
    EXPECT_EQ(v.intError(), 1);
}

TEST(clsValMatricula, ProvinciaDeLaMatriculaAnteriorNoCuenta) {
    clsValMatricula v;
    v.strValor("BI1234AB");
    ASSERT_TRUE(v.booVal_Correcto());
    // The same object is used on purpose: if BI survived from the plate before, the unknown prefix
    // XX would pass as correct.
    v.strValor("XX1234AB");
    EXPECT_EQ(v.strFormato(), "11");
    EXPECT_EQ(v.strProvincia(), "");
    EXPECT_FALSE(v.booVal_Correcto());
}

TEST(clsValMatricula, ValorVacioConservaFormatoYProvincia) {
    clsValMatricula v;
    v.strValor("BI1234AB");
    // Empty text clears the parts and both flags but leaves format code and province from the last
    // plate. Callers must therefore look at booFmt_Correcto or booVal_Correcto before they trust
    // those two.
    v.strValor("");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.strMatricula(), "");
    EXPECT_EQ(v.strMatriculaS(), "");
    EXPECT_EQ(v.intNum_Digitos(), 0);
    EXPECT_EQ(v.strPrefijo(), "");
    EXPECT_EQ(v.strFormato(), "11");
    EXPECT_EQ(v.strProvincia(), "BI");
}

TEST(clsValMatricula, LasCincuentaYDosProvincias) {
    const QStringList lstProvincias = QStringLiteral(
                                          "VI AB A AL O AV BA B BU CC CA S CS CR CO CU GI GR GU SS H HU IB J "
                                          "LE L LU M MA MU NA OU P GC PO LO SA TF SG "
                                          "SE SO T TE TO V VA BI ZA Z CE ML C")
                                          .split(u' ');
    // Guards the list itself: a missing blank where two literals join would merge two codes and
    // change the count.
    ASSERT_EQ(lstProvincias.size(), 52);
    for (const QString& strProvincia : lstProvincias) {
        SCOPED_TRACE(strProvincia.toStdString());
        clsValMatricula v;
        // One-letter codes are padded to two characters, so M becomes M 1234AB. strProvincia must
        // give the code back without that blank.
        v.strValor(strProvincia.leftJustified(2, u' ') + QStringLiteral("1234AB"));
        EXPECT_TRUE(v.booVal_Correcto());
        EXPECT_EQ(v.strProvincia(), strProvincia);
    }
}
