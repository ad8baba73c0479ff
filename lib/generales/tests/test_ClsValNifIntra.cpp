/*
 * Tests how ClsValNifIntra judges a number by the length and digits its country code calls for.
 * The cases cover the default country, a table of accepted and rejected pairs, and the properties,
 * which must return the text exactly as given. The verdict is read from
 * booValidarNifIntracomunitario after both properties are set.
 */
#include "generales/ClsValNifIntra.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using generales::ClsValNifIntra;

TEST(ClsValNifIntra, PaisPorDefecto) {
    ClsValNifIntra v;
    EXPECT_EQ(v.strCodPais(), "DK");
    v.strNifIntraComunitario("12345678");
    EXPECT_TRUE(v.booValidarNifIntracomunitario());
}

TEST(ClsValNifIntra, LongitudesYDigitos) {
    // Put in place before the cases run, so that the final count shows that rejected numbers raise
    // no message.
    plataforma::RegistroMensajesEnUso registro;
    struct Caso {
        const char* strPais;
        const char* strNumero;
        bool booValido;
    };
    // Where a country allows several lengths, the gaps matter too: LT takes 9 or 12 digits, but
    // not 10 or 11.
    const Caso kCasos[] = {
        {"DE", "123456789", true},
        {"DE", "12345678", false},
        {"DE", "1234567890", false},
        {"DE", "12345678A", false},   // digits only
        {" DE ", "123456789", true},  // the code is trimmed
        {"de", "123456789", false},   // but matched with its case
        {"ES", "12345678Z", false},   // not another member state
        {"GR", "123456789", false},   // the table says EL
        {"EL", "123456789", true},
        {"", "12345678", false},
        {"FR", "AB123456789", true},  // any 11 characters
        {"FR", "AB12345678", false},
        {"NL", "123456789B01", true},
        {"GB", "GD001", true},
        {"GB", "123456789", true},
        {"GB", "123456789ABC", true},
        {"GB", "1234567890", false},
        {"CZ", "12345678", true},
        {"CZ", "123456789", true},
        {"CZ", "1234567890", true},
        {"CZ", "12345678901", false},
        {"LT", "123456789", true},
        {"LT", "123456789012", true},
        {"LT", "1234567890", false},
        {"LT", "12345678901", false},
        {"AT", "U12345678", true},
        {"IE", "1234567X", true},
        {"SE", "123456789012", true},
        {"PL", "1234567890", true},
        {"DK", " 12345678 ", true},  // blanks around the number are ignored
        {"DK", "1234 678", false},   // but not inside a numeric one
        {"IE", "", false},
        {"DK", "", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strPais) + "/" + c.strNumero);
        // A new validator for each case keeps the country and number of one from reaching the
        // next.
        ClsValNifIntra v;
        v.strCodPais(c.strPais);
        v.strNifIntraComunitario(c.strNumero);
        EXPECT_EQ(v.booValidarNifIntracomunitario(), c.booValido);
    }
    EXPECT_EQ(registro->Count(), 0);
}

TEST(ClsValNifIntra, PropiedadesSinCambios) {
    ClsValNifIntra v;
    v.strCodPais(" fr ");
    v.strNifIntraComunitario(" ab123456789 ");
    EXPECT_EQ(v.strCodPais(), " fr ");
    EXPECT_EQ(v.strNifIntraComunitario(), " ab123456789 ");
    EXPECT_FALSE(v.booValidarNifIntracomunitario());
    // Only the country changes: the number keeps its blanks and lower case, and now passes as 11
    // characters once trimmed.
    v.strCodPais("FR");
    EXPECT_TRUE(v.booValidarNifIntracomunitario());
}
