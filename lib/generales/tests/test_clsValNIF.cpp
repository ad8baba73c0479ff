/*
 * Feeds fixed identity numbers to clsValNIF and compares the stored text, flags, code and control
 * characters with expected ones. strValor tries the person layout and then the entity layout,
 * while strValorNIF and strValorCIF force one of them. The same table runs against a new validator
 * per case and against one reused throughout, so results left over from an earlier value show up.
 * The later tests fix the order of calls: auto-format acts from the next value on, whereas
 * booDesconocido re-examines the value already held.
 */
#include "generales/clsValNIF.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using generales::clsValNIF;

namespace {

// One input and the whole state expected after it. A false booCorrecto beside code 0 can mean a
// recognised layout with a wrong letter: 12345678A should end in Z.
struct CasoNif {
    const char* strEntrada;
    bool booAutoFormato;
    const char* strValor;  // as stored
    bool booCorrecto;
    int intError;
    // Marks the layout recognised, so it stays true when the control character is wrong; without a
    // layout both flags are false.
    bool booPF;
    bool booPJ;
    // Worked out from the digits, not copied from the input, so a wrong control still reports the
    // expected letter.
    const char* strLetra;
    // The entity control in its other form, 4 for D; persons and entities starting with N leave it
    // empty.
    const char* strDigito;
};

// A person's letter depends on the number modulo 23: 12345678 leaves 14, which gives Z, and
// 1234567 leaves 19, which gives L. An entity's body 1234567 doubles its odd places and adds the
// digits of each product, 2+6+1+5=14, then adds 2+4+6=12; from 26 to the next ten is 4, or D.
// Padding shifts the body: b1234567 becomes B01234567, where 0123456 needs 6 and the final 7 is
// wrong.
const CasoNif kCasos[] = {
    {"12345678Z", false, "12345678Z", true, 0, true, false, "Z", ""},
    {" 12345678z ", false, "12345678Z", true, 0, true, false, "Z", ""},  // trimmed and raised
    {"12345678A", false, "12345678A", false, 0, true, false, "Z", ""},   // wrong letter: no code
    {"X1234567L", false, "X1234567L", true, 0, true, false, "L", ""},    // the X counts as zero
    {"00000000T", false, "00000000T", true, 0, true, false, "T", ""},    // remainder 0 takes the 23rd letter
    {"00000001R", false, "00000001R", true, 0, true, false, "R", ""},    // the number 1 gets its letter too
    {"00000002W", false, "00000002W", true, 0, true, false, "W", ""},
    {"B12345674", false, "B12345674", true, 0, false, true, "D", "4"},  // an entity may carry its digit
    {"B1234567D", false, "B1234567D", true, 0, false, true, "D", "4"},
    {"A00000000", false, "A00000000", true, 0, false, true, "J",
     "0"},  // a sum of 0 gives digit 0 and letter J
    {"A0000000J", false, "A0000000J", true, 0, false, true, "J", "0"},
    {"B12345670", false, "B12345670", false, 4, false, true, "D", "4"},  // wrong control: the NIF code stays
    {"P1234567D", false, "P1234567D", true, 0, false, true, "D", "4"},
    {"P12345674", false, "P12345674", false, 4, false, true, "D", "4"},  // public bodies need the letter
    {"S12345674", false, "S12345674", false, 4, false, true, "D", "4"},
    {"N1234567D", false, "N1234567D", true, 0, false, true, "D", ""},  // foreign entities have no digit
    {"N12345674", false, "N12345674", false, 4, false, true, "D", ""},
    {"Y1234567X", false, "Y1234567X", false, 4, false, false, "", ""},
    {"Z1234567R", false, "Z1234567R", false, 4, false, false, "", ""},
    {"1234A678Z", false, "1234A678Z", false, 3, false, false, "", ""},  // NIF code 5, then CIF code 3
    {"X12A4567L", false, "X12A4567L", false, 4, false, false, "", ""},  // NIF code 5, then X is no CIF letter
    {"B12A45674", false, "B12A45674", false, 5, false, false, "", ""},
    {"1234567890", false, "1234567890", false, 1, false, false, "", ""},
    {"12345678", false, "12345678", false, 2, false, false, "", ""},
    {"123P", false, "123P", false, 2, false, false, "", ""},
    // Auto-format.
    {"123p", true, "00000123P", true, 0, true, false, "P", ""},
    {"x123p", true, "X0000123P", true, 0, true, false, "P", ""},
    {"1234567", true, "01234567", false, 2, false, false, "", ""},
    {"b1234567", true, "B01234567", false, 4, false, true, "F", "6"},
    {"1234567890", true, "1234567890", false, 1, false, false, "", ""},  // never shortened
    {"123456789", true, "123456789", false, 0, true, false, "Z", ""},    // nine characters are not padded
    {"", true, "", false, 0, false, false, "", ""},
};

// What a validator holds after validating the case's text.
void ComprobarCaso(const clsValNIF& v, const CasoNif& c) {
    // These expectations do not stop the test, so one bad case reports all its mismatches.
    EXPECT_EQ(v.strValor(), QString::fromUtf8(c.strValor));
    EXPECT_EQ(v.booVal_Correcto(), c.booCorrecto);
    EXPECT_EQ(v.intError(), c.intError);
    EXPECT_EQ(v.booPF(), c.booPF);
    EXPECT_EQ(v.booPJ(), c.booPJ);
    EXPECT_EQ(v.strLetra_Control(), QString::fromUtf8(c.strLetra));
    EXPECT_EQ(v.strDigito_Control(), QString::fromUtf8(c.strDigito));
}

}  // namespace

TEST(clsValNIF, ValoresYCodigos) {
    for (const CasoNif& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        clsValNIF v;
        // Has to come before the text, because switching it on afterwards does not pad a stored
        // value.
        v.booAutoFormato(c.booAutoFormato);
        v.strValor(QString::fromUtf8(c.strEntrada));
        ComprobarCaso(v, c);
    }
}

TEST(clsValNIF, UnValidadorParaTodosLosValores) {
    // One validator through every value in turn ends each with what a new one finds.
    clsValNIF v;
    // The second round lets the first case follow the last one too. Neighbours also matter: 123P
    // without auto-format comes just before 123p with it, and the same capitals must then become
    // 00000123P.
    for (int intVuelta = 0; intVuelta < 2; ++intVuelta) {
        for (const CasoNif& c : kCasos) {
            SCOPED_TRACE(c.strEntrada);
            v.booAutoFormato(c.booAutoFormato);
            v.strValor(QString::fromUtf8(c.strEntrada));
            ComprobarCaso(v, c);
        }
    }
}

// Copies of a QString share one buffer until a side detaches, so a setter that rewrote characters
// in place could alter strings handed out earlier.
TEST(clsValNIF, ValoresLeidosNoCambianConLosSiguientes) {
    clsValNIF v;
    v.strValor(QStringLiteral(" 12345678z"));
    const QString strPrimero = v.strValor();
    v.strValor(QStringLiteral("b1234567d "));
    const QString strSegundo = v.strValor();
    v.strValor(QStringLiteral("x1234567l"));
    v.strValor(QStringLiteral("00000001r"));
    EXPECT_EQ(strPrimero, QStringLiteral("12345678Z"));
    EXPECT_EQ(strSegundo, QStringLiteral("B1234567D"));
    EXPECT_EQ(v.strValor(), QStringLiteral("00000001R"));
    EXPECT_TRUE(v.booVal_Correcto());
}

// Length and layout are judged after raising to capitals: 1234567ß has eight characters but
// becomes 1234567SS with nine, so it fails with layout code 3, not with 2 for being short.
TEST(clsValNIF, LetrasFueraDeAscii) {
    struct Caso { QString strEntrada; bool booAutoFormato; const char* strValor; bool booCorrecto; int intError; };
    // ı23 becomes I23 and gets six zeros to reach nine characters. 12345678ž still fits the person
    // layout and just has a wrong letter, hence code 0.
    const Caso kCasosUnicode[] = {
        {QStringLiteral("ſ1234567d"), false, "S1234567D", true, 0},     // its capital is an S
        {QStringLiteral(" ñ1234567d "), false, "Ñ1234567D", false, 4},
        {QStringLiteral("1234567ß"), false, "1234567SS", false, 3},     // the capitals are longer
        {QStringLiteral("ı23"), true, "I00000023", false, 4},           // padded after its capital
        {QStringLiteral("12345678ž"), false, "12345678Ž", false, 0},
    };
    for (const Caso& c : kCasosUnicode) {
        SCOPED_TRACE(c.strEntrada.toStdString());
        clsValNIF v;
        v.booAutoFormato(c.booAutoFormato);
        v.strValor(c.strEntrada);
        EXPECT_EQ(v.strValor(), QString::fromUtf8(c.strValor));
        EXPECT_EQ(v.booVal_Correcto(), c.booCorrecto);
        EXPECT_EQ(v.intError(), c.intError);
    }
}

// Reads each getter in the table for each value, so a value that falls into a second class by
// mistake fails as well.
TEST(clsValNIF, Clasificacion) {
    using Getter = bool (clsValNIF::*)() const;
    const std::vector<std::pair<const char*, Getter>> kGetters = {
        {"booPFNormal", &clsValNIF::booPFNormal},
        {"booPFMenorDeEdad", &clsValNIF::booPFMenorDeEdad},
        {"booPFResidenteEnExtranjero", &clsValNIF::booPFResidenteEnExtranjero},
        {"booPFExtranjeroConNie", &clsValNIF::booPFExtranjeroConNie},
        {"booPFExtranjeroConNieNoResidente", &clsValNIF::booPFExtranjeroConNieNoResidente},
        {"booPFExtranjeroSinNie", &clsValNIF::booPFExtranjeroSinNie},
        {"booPFProvisionalZrm", &clsValNIF::booPFProvisionalZrm},
        {"booPJSociedadAnonima", &clsValNIF::booPJSociedadAnonima},
        {"booPJSociedadLimitada", &clsValNIF::booPJSociedadLimitada},
        {"booPJSociedadColectiva", &clsValNIF::booPJSociedadColectiva},
        {"booPJSociedadComanditaria", &clsValNIF::booPJSociedadComanditaria},
        {"booPJComunidadDeBienes", &clsValNIF::booPJComunidadDeBienes},
        {"booPJSociedadCooperativa", &clsValNIF::booPJSociedadCooperativa},
        {"booPJAsociacion", &clsValNIF::booPJAsociacion},
        {"booPJComunidadDePropietarios", &clsValNIF::booPJComunidadDePropietarios},
        {"booPJEntidadNoResidente", &clsValNIF::booPJEntidadNoResidente},
        {"booPJCorporacionLocal", &clsValNIF::booPJCorporacionLocal},
        {"booPJOrganismoAutonomo", &clsValNIF::booPJOrganismoAutonomo},
        {"booPJOrganoDeLaAdministracion", &clsValNIF::booPJOrganoDeLaAdministracion},
        {"booPJProvisionalZrm", &clsValNIF::booPJProvisionalZrm},
    };
    struct Caso {
        const char* strValor;
        // Uses strValorCIF, since strValor would take a leading W as a person before trying the
        // entity layout.
        bool booSoloCif;
        // Must repeat the names in kGetters exactly; a misspelt one leaves the true getter looking
        // unexpected, and the case fails.
        std::vector<const char*> lstCiertos;
    };
    const Caso kClases[] = {
        {"12345678Z", false, {"booPFNormal"}},
        {"K1234567L", false, {"booPFMenorDeEdad"}},
        {"L1234567L", false, {"booPFResidenteEnExtranjero"}},
        {"X1234567L", false, {"booPFExtranjeroConNie"}},
        {"M1234567L", false, {"booPFExtranjeroConNieNoResidente"}},
        {"T1234567L", false, {"booPFExtranjeroSinNie"}},
        {"W1234567L", false, {"booPFProvisionalZrm"}},
        {"W1234567D", true, {"booPJProvisionalZrm"}},  // only as an entity when the CIF layout is forced
        {"A1234567D", false, {"booPJSociedadAnonima"}},
        {"B1234567D", false, {"booPJSociedadLimitada"}},
        {"C1234567D", false, {"booPJSociedadColectiva"}},
        {"D1234567D", false, {"booPJSociedadComanditaria"}},
        {"E1234567D", false, {"booPJComunidadDeBienes"}},
        {"F1234567D", false, {"booPJSociedadCooperativa"}},
        {"G1234567D", false, {"booPJAsociacion"}},
        {"H1234567D", false, {"booPJComunidadDePropietarios"}},
        {"N1234567D", false, {"booPJEntidadNoResidente"}},
        {"P1234567D", false, {"booPJCorporacionLocal"}},
        {"Q1234567D", false, {"booPJOrganismoAutonomo"}},
        {"S1234567D", false, {"booPJOrganoDeLaAdministracion"}},
        {"Y1234567X", false, {}},  // no layout accepted: nothing is true
    };
    for (const Caso& c : kClases) {
        SCOPED_TRACE(c.strValor);
        clsValNIF v;
        if (c.booSoloCif)
            v.strValorCIF(c.strValor);
        else
            v.strValor(c.strValor);
        for (const auto& [szNombre, getter] : kGetters) {
            // Compares contents through std::string, because equal literals need not share an
            // address.
            const bool booEsperado =
                std::find_if(c.lstCiertos.begin(), c.lstCiertos.end(),
                             [&](const char* s) { return std::string(s) == szNombre; }) != c.lstCiertos.end();
            EXPECT_EQ((v.*getter)(), booEsperado) << szNombre;
        }
        const bool booEstatal = std::string(c.strValor).find_first_of("PQS") == 0;
        EXPECT_EQ(v.booPJOrganismoEstatalLocal(), booEstatal);
    }
}

// A forced layout does not fall back on the other one: strValor accepts both of these texts.
TEST(clsValNIF, DisposicionForzada) {
    clsValNIF v;
    v.strValorNIF("B1234567D");
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 4);
    EXPECT_FALSE(v.booPJ());

    clsValNIF w;
    w.strValorCIF("12345678Z");
    EXPECT_FALSE(w.booVal_Correcto());
    // The text starts with a digit where the entity layout needs a letter.
    EXPECT_EQ(w.intError(), 3);
    EXPECT_FALSE(w.booPF());
}

// Repeating the stored text does not analyse it again, even through a member that forces another
// layout. The entity reading of W1234567D needs a validator that has not already taken it as a
// person.
TEST(clsValNIF, MismoValorSeAnalizaUnaVez) {
    clsValNIF v;
    v.strValor("W1234567D");  // a person with a wrong letter
    EXPECT_TRUE(v.booPF());
    EXPECT_FALSE(v.booVal_Correcto());
    // The same text through the CIF member keeps the first analysis.
    v.strValorCIF("W1234567D");
    EXPECT_TRUE(v.booPF());
    EXPECT_FALSE(v.booPJ());
}

TEST(clsValNIF, DesconocidoReanaliza) {
    clsValNIF v;
    v.booAutoFormato(true);
    v.strValor("123");
    EXPECT_EQ(v.strValor(), "00000123");
    // Padding completes the eight digits but cannot supply the letter, so the text is still one
    // character short.
    EXPECT_EQ(v.intError(), 2);

    // Takes effect on the stored value without a new strValor call; the value becomes correct
    // although no layout is recognised.
    v.booDesconocido(true);
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPJ());

    v.booDesconocido(false);
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 2);
}

TEST(clsValNIF, DesconocidoNoRellena) {
    clsValNIF v;
    v.booDesconocido(true);
    v.booAutoFormato(true);
    v.strValor("123");
    EXPECT_EQ(v.strValor(), "123");
    EXPECT_TRUE(v.booVal_Correcto());
    // A layout that fits is still recognised.
    v.strValor("12345678A");
    // The letter should be Z, but under the unknown mark that affects neither the layout found nor
    // the correct flag.
    EXPECT_TRUE(v.booPF());
    EXPECT_TRUE(v.booVal_Correcto());
}

// Switching auto-format on leaves the stored value alone, yet the same text must then be analysed
// again when it is next set, not skipped as a repeat.
TEST(clsValNIF, AutoFormatoCuentaDesdeElValorSiguiente) {
    clsValNIF v;
    v.strValor("123P");
    v.booAutoFormato(true);
    EXPECT_EQ(v.strValor(), "123P");
    v.strValor("123P");
    EXPECT_EQ(v.strValor(), "00000123P");
    EXPECT_TRUE(v.booVal_Correcto());
}

// Blanks are trimmed to an empty value, which must clear the earlier results without a code or a
// message.
TEST(clsValNIF, ValorVacioBorraLosResultados) {
    plataforma::RegistroMensajesEnUso registro;
    clsValNIF v;
    v.strValor("12345678Z");
    v.strValor("   ");
    EXPECT_EQ(v.strValor(), "");
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPFNormal());
    EXPECT_EQ(v.strLetra_Control(), "");
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(registro->Count(), 0);
}
