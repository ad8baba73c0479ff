#include "documentos/B_Utilidades_Comun.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

namespace {

namespace BUC = documentos::B_Utilidades_Comun;
using plataforma::Variante;
using soporte_pruebas::strU;

struct CasoJustificar {
    const char* strTexto;
    qint32 lngTipo;
    qint32 lngAlin;
    qint32 lngAncho;
    const char* strEsperado;
};

TEST(strJustificar, CortaRellenaYSoloQuitaLosBlancosDelFinal) {
    const CasoJustificar kCasos[] = {
        {" - ", 31, 11, 3, " - "},          // the leading blank of the header item stays
        {"NIF: ", 31, 11, 5, "NIF: "},       // the trailing blank goes, the fill brings it back
        {"ab", 31, 12, 5, " ab  "},          // centred: half the fill rounded down on the left
        {"ab", 31, 10, 5, "   ab"},
        {"ab", 31, 11, 5, "ab   "},
        {"ab", 31, 99, 5, "ab"},             // an unknown alignment fills nothing
        {"abcdef", 31, 11, 3, "abc"},        // cut to the first characters
        {"ab  cd", 31, 11, 3, "ab "},        // then trimmed and filled again
        {"  ab", 31, 11, 2, "  "},           // cut to two blanks, trimmed to nothing, filled
        {"123456", 33, 10, 3, "456"},        // numbers keep their last digits
        {"-12", 33, 10, 5, "00012"},         // the sign goes, the fill is "0"
        {"+7", 33, 11, 3, "700"},
        {"abc", 31, 11, 3, "abc"},
        {"", 31, 11, 2, "  "},
    };
    for (const CasoJustificar& c : kCasos)
        EXPECT_EQ(BUC::strJustificar(strU(c.strTexto), c.lngTipo, c.lngAlin, c.lngAncho), strU(c.strEsperado))
            << c.strTexto << " " << c.lngTipo << "/" << c.lngAlin << "/" << c.lngAncho;
}

struct CasoFormato {
    qint32 lngTipo;
    Variante valor;
    bool booCeros;
    const char* strEsperado;
};

TEST(strFormatearValor, CadaTipoConSuFormatoYSusVacios) {
    const CasoFormato kCasos[] = {
        {31, Variante(QStringLiteral("  texto ")), false, "  texto "},
        {99, Variante(QStringLiteral("otro")), false, "otro"},
        {32, Variante(QStringLiteral("5/3/2006")), false, "05/03/2006"},
        {32, Variante(QString()), false, ""},
        {32, Variante(QString()), true, ""},  // the date's test applies always
        {33, Variante(QStringLiteral("1234567")), false, "1.234.567"},
        {33, Variante(qint32(0)), false, ""},
        {33, Variante(qint32(0)), true, "0"},
        {33, Variante(qint32(-5)), false, ""},
        {33, Variante(QStringLiteral("abc")), false, ""},
        {34, Variante(QStringLiteral("1234,5")), false, "1.234,50"},
        {34, Variante(QStringLiteral("-1234,5")), false, "-1.234,50"},  // negative amounts print
        {34, Variante(QStringLiteral("0")), false, ""},
        {34, Variante(QStringLiteral("0")), true, "0,00"},
        {35, Variante(2.26), false, "2,3"},
        {35, Variante(-2.0), false, ""},
        {36, Variante(1.5), false, "1,500"},
        {37, Variante(1000.0), false, "1.000,0000"},
        {38, Variante(0.5), false, "0,50000"},
        {38, Variante(0.0), false, ""},
    };
    for (const CasoFormato& c : kCasos)
        EXPECT_EQ(BUC::strFormatearValor(c.lngTipo, c.valor, c.booCeros), strU(c.strEsperado))
            << c.lngTipo << " " << c.valor.strTexto().toStdString();
}

TEST(AgregarColumna, AlineacionDelTituloYColumnasAnidadas) {
    BUC::ListaColumnas col;
    BUC::AgregarColumna(QStringLiteral("A"), 5, 10, 33, 0, true, col, false);
    BUC::AgregarColumna(QStringLiteral("B"), 7, 11, 31, 12, false, col, false);
    BUC::AgregarColumna(QStringLiteral("B1"), 3, 10, 31, 0, false, col, true);
    ASSERT_EQ(col.size(), 2u);
    EXPECT_EQ(col[0].ALINTIT, 10);
    EXPECT_TRUE(col[0].TOTCOL);
    EXPECT_TRUE(col[0].TOT.booCero());
    EXPECT_EQ(col[1].ALINTIT, 12);
    ASSERT_EQ(col[1].COLS.size(), 1u);
    EXPECT_EQ(col[1].COLS[0].TITULO, QStringLiteral("B1"));
}

}  // namespace
