#include "generales/clsValBanco.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using generales::clsValBanco;

TEST(clsValBanco, NuevoNoValida) {
    clsValBanco v;
    EXPECT_EQ(v.strEntidad(), "0000");
    EXPECT_EQ(v.strSucursal(), "0000");
    EXPECT_EQ(v.strDC(), "00");
    EXPECT_EQ(v.strCuenta(), "0000000000");
    EXPECT_FALSE(v.booValidar());
}

TEST(clsValBanco, Normalizacion) {
    struct Caso {
        const char* strEntrada;
        const char* strEntidad;
    };
    const Caso kCasos[] = {
        {"49", "0049"},     {" 49 ", "0049"}, {"000123", "0123"},  // leading zeros beyond the width go
        {"12345", "12345"},                                        // more digits than the width stay
        {"-5", "-0005"},    {"4,6", "0005"},                       // regional decimal comma, rounded
        {"4,5", "0004"},                                           // halves to even
        {"1.234", "1234"},                                         // regional thousands point
        {"12A", "12A"},                                            // not a number: unchanged
        {" 12A ", " 12A "}, {"", ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        clsValBanco v;
        v.strEntidad(c.strEntrada);
        EXPECT_EQ(v.strEntidad(), QString::fromUtf8(c.strEntidad));
    }
    clsValBanco v;
    v.strDC("5");
    v.strCuenta("12345678901234567890");  // a long number keeps every digit
    v.strSucursal("7");
    EXPECT_EQ(v.strDC(), "05");
    EXPECT_EQ(v.strCuenta(), "12345678901234567890");
    EXPECT_EQ(v.strSucursal(), "0007");
}

TEST(clsValBanco, DigitosDeControl) {
    plataforma::RegistroMensajesEnUso registro;
    struct Caso {
        const char* strEntidad;
        const char* strSucursal;
        const char* strDC;
        const char* strCuenta;
        bool booValido;
    };
    const Caso kCasos[] = {
        {"1234", "5678", "01", "0000000002", true},  // raw digits 11 and 10 become 0 and 1
        {"1234", "5678", "1", "0000000002", true},   // stored as 01
        {"1234", "5678", "10", "0000000002", false},
        {"1234", "5678", "01", "0123456789", true},
        {"2100", "0418", "45", "0200051332", true},
        {"2100", "0418", "54", "0200051332", false},
        {"0", "5678", "01", "0000000002", false},  // entity zero
        {"1234", "5678", "00", "0", false},        // account zero
        {"0049", "1500", "00", "0", false},
        {"1234", "5678", "AB", "0000000002", false},  // letters never match
        {"12345", "5678", "51", "0000000002", true},  // five entity digits push the branch along
        {"1234", "5678", "06", "12AB", true},         // letters and missing positions count as 0
        {"ABCD", "5678", "01", "0000000002", false},  // an entity that reads as 0
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strEntidad) + "-" + c.strSucursal + "-" + c.strDC + "-" + c.strCuenta);
        clsValBanco v;
        // In the order the return validation sets them.
        v.strCuenta(c.strCuenta);
        v.strDC(c.strDC);
        v.strEntidad(c.strEntidad);
        v.strSucursal(c.strSucursal);
        EXPECT_EQ(v.booValidar(), c.booValido);
        EXPECT_EQ(v.booValidar(), c.booValido);
    }
    EXPECT_EQ(registro->Count(), 0);
}
