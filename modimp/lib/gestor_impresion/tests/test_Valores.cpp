/*
 * Checks in tables how a print field turns its value into text of a given length, how it makes up
 * test values, and how the helper functions align, parse and round. A field looks its value up by
 * lngContador in the mask it receives. Failures in strValor, strAlinear and StrDatoPrueba show as
 * an empty result plus a message box, which RegistroMensajesEnUso collects for comparison, whereas
 * lngEntero throws.
 */
#include "ayudas.h"
#include "modimp/lib/gestor_impresion/B_Impresion.h"
#include "modimp/lib/gestor_impresion/clsCampoImpresion.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using gestor_impresion::clsCampoImpresion;
using plataforma::RegistroMensajesEnUso;
using soporte_pruebas::strU;
using namespace pruebas_impresion;

namespace {

// Builds a field with only the properties that these tests vary; the type is text unless the
// caller passes another, such as "BMP".
clsCampoImpresion campo(qint32 p_lngContador, const QString& p_strAlineacion, qint32 p_lngLongitud,
                        const QString& p_strTipo = QStringLiteral("TXT")) {
    clsCampoImpresion c;
    c.lngContador = p_lngContador;
    c.strAlineacion = p_strAlineacion;
    c.lngLongitud = p_lngLongitud;
    c.strTipo = p_strTipo;
    return c;
}

}  // namespace

TEST(ValorCampo, AlineacionALaLongitud) {
    struct Caso {
        const char* pszValor;
        const char* pszAlineacion;
        qint32 lngLongitud;
        const char* pszEsperado;
    };
    // When centring, the right side gets half the blanks, a tie going to the even number, and the
    // left side the rest. So 5 blanks split as 3 left and 2 right, but 7 as 3 left and 4 right.
    const Caso kCasos[] = {
        {"7", "D", 4, "   7"},
        {"123456", "D", 4, "3456"},      // right keeps the last characters
        {"123456", "I", 4, "1234"},      // left the first
        {"123456", "C", 4, "1234"},      // centre the first too
        {"7", "I", 4, "7   "},
        {"AB", "C", 4, " AB "},
        {"AB", "C", 5, " AB  "},         // 3 blanks: 1.5 rounds to 2 on the right
        {"AB", "C", 7, "   AB  "},       // 5 blanks: 2.5 rounds to 2 on the right
        {"ABC", "C", 8, "   ABC  "},     // 5 blanks again
        {"A", "C", 8, "   A    "},       // 7 blanks: 3.5 rounds to 4 on the right
        {"ABCD", "D", 4, "ABCD"},
        {"ABC", "I", 0, ""},             // length 0 prints nothing
        {"ABC", "", 0, "ABC"},           // no alignment: the whole value, whatever its length
        {"ABCDEFGH", "X", 2, "ABCDEFGH"},
        {"ABC", "D", -1, "ABC"},         // a negative length leaves the text
        {"", "D", 3, "   "},
        {" 1,5 ", "D", 3, ",5 "},         // blanks of the value count
        {"Ñandú", "D", 6, " Ñandú"},
    };
    RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.pszValor) + " " + c.pszAlineacion + " " + std::to_string(c.lngLongitud));
        const clsCampoImpresion f = campo(7, QString::fromLatin1(c.pszAlineacion), c.lngLongitud);
        // Key 8 is a decoy: the result must come from the entry whose key is the field's counter.
        EXPECT_EQ(f.strValor(mascara({{7, strU(c.pszValor)}, {8, "otro"}})), strU(c.pszEsperado));
        // Annex items align by the same routines, an unknown letter giving nothing.
        const QString strAnexo = gestor_impresion::B_Impresion::strAlinear(
            QString::fromLatin1(c.pszAlineacion).toLower() + "  ", strU(c.pszValor), c.lngLongitud);
        // Here the two routines differ: for "" and "X" a field prints its whole value, while
        // strAlinear returns an empty string.
        const bool booLetra = QStringList{"D", "C", "I"}.contains(QString::fromLatin1(c.pszAlineacion));
        EXPECT_EQ(strAnexo, booLetra ? strU(c.pszEsperado) : QString());
    }
    EXPECT_EQ(registro->Count(), 0);

    // A picture field's value is its path as it stands.
    EXPECT_EQ(campo(7, "D", 2, "BMP").strValor(mascara({{7, " /tmp/a.bmp "}})), " /tmp/a.bmp ");
}

TEST(ValorCampo, EntradaQueFaltaYLongitudDesbordada) {
    RegistroMensajesEnUso registro;
    EXPECT_EQ(campo(9, "D", 4).strValor(mascara({{7, "x"}})), "");
    // Lengths above 32767 overflow; 32768, used further down, is the first that does.
    EXPECT_EQ(campo(7, "D", 40000).strValor(mascara({{7, "x"}})), "");
    EXPECT_EQ(campo(7, "", 40000).strValor(mascara({{7, "x"}})), "x");  // not aligned: no length applies
    EXPECT_EQ(gestor_impresion::B_Impresion::strAlinear("C", "x", 32768), "");
    // Exactly three boxes, in the order of the calls. The field without alignment adds none, as
    // its length is not used.
    EXPECT_EQ(lstCajas(*registro),
              (QStringList{strU("Valor Campo|Llamada a procedimiento o argumento no válidos Contador '9'"),
                           strU("Valor Campo|Desbordamiento Contador '7'"), strU("Alinear|Desbordamiento")}));
}

TEST(ValorCampo, ValoresDePrueba) {
    struct Caso {
        qint32 lngContador, lngLongitud;
        const char* pszEsperado;
    };
    // The counter is filled up with X to the length: 12 in 6 gives "12XXXX". A number that does
    // not fit becomes X throughout, so 1234 in 3 gives "XXX", while 123 just fits.
    const Caso kCasos[] = {
        {12, 6, "12XXXX"}, {5, 3, "5XX"}, {1234, 3, "XXX"}, {123, 3, "123"}, {7, 0, ""}, {-4, 4, "-4XX"},
    };
    RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.pszEsperado);
        EXPECT_EQ(campo(c.lngContador, "D", c.lngLongitud).StrDatoPrueba(), QString::fromLatin1(c.pszEsperado));
    }
    // Checked before the negative length below, which raises a box of its own.
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_EQ(campo(7, "D", -1).StrDatoPrueba(), "");
    EXPECT_EQ(lstCajas(*registro), QStringList{strU("Valor Prueba|Llamada a procedimiento o argumento no válidos")});
}

TEST(B_Impresion, EnterosYRedondeo) {
    using namespace gestor_impresion::B_Impresion;
    EXPECT_EQ(lngEntero(" -12 "), -12);
    EXPECT_EQ(lngEntero("+7"), 7);
    EXPECT_EQ(lngEntero("2147483647"), 2147483647);
    // Empty or blank text, decimals with either separator, trailing letters, a lone sign and
    // hexadecimal are all refused instead of being read in part.
    for (const char* psz : {"", " ", "1.5", "1,5", "12a", "-", "0x1F"}) {
        SCOPED_TRACE(psz);
        EXPECT_THROW(lngEntero(QString::fromLatin1(psz)), plataforma::ErrorEjecucion);
    }
    // One more than the largest 32-bit integer, which is accepted above.
    EXPECT_THROW(lngEntero("2147483648"), plataforma::ErrorEjecucion);
    // Ties go to the even neighbour, so 180.5 goes down and 181.5 goes up; other values go to the
    // nearest integer.
    EXPECT_EQ(lngRedondearPar(180.5), 180);
    EXPECT_EQ(lngRedondearPar(181.5), 182);
    EXPECT_EQ(lngRedondearPar(225.7), 226);
    EXPECT_EQ(lngRedondearPar(-0.5), 0);
}
