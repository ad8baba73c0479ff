/*
 * Checks the host conversion over the 256 Windows-1252 codes and over whole lines. An expected
 * table is built apart from the converter, from rows of readable characters, and each code is then
 * converted as a text of one character and compared with its entry, once for every pairing of the
 * asterisk and angle options. The line cases add what single codes cannot show: that positions are
 * kept, and what becomes of characters outside the page.
 */
#include "generales/FuncionesBasicas.h"

#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <map>

namespace FB = generales::FuncionesBasicas;
using soporte_pruebas::strU;

namespace {

// The host result of every Windows-1252 code, written by the characters each row names. Codes not
// listed keep themselves below 128 and become a blank above.
std::map<int, QChar> mapaEsperado(bool p_booAsterisco, bool p_booAngulos) {
    // Later steps overwrite earlier ones, so their order matters: each code starts as itself or a
    // blank, then letters, controls, marks and options are laid on top, and the rows of special
    // characters come last.
    std::map<int, QChar> mapa;
    for (int i = 0; i < 256; ++i) mapa[i] = i < 128 ? QChar(i) : QChar(u' ');
    for (int i = 'a'; i <= 'z'; ++i) mapa[i] = QChar(i - 32);
    for (int i = 0; i < 32; ++i) mapa[i] = u' ';
    for (char c : {'"', '\'', '[', ']', '^', '`', '{', '|', '}', '~', '\x7F'}) mapa[uchar(c)] = u' ';
    if (p_booAsterisco) mapa['*'] = u' ';
    if (p_booAngulos) mapa['<'] = mapa['>'] = u' ';
    const struct {
        const char* szOrigen;  // UTF-8
        const char* szHost;
    } filas[] = {
        {"€", "E"},
        {"¥ÐÑñ", "Ñ"},
        {"ÀÁÂÃÄÅÆàáâãäåæ", "A"},
        {"ÈÉÊËèéêë", "E"},
        {"ÌÍÎÏìíîï", "I"},
        {"ÒÓÔÕÖòóôõö", "O"},
        {"ÙÚÛÜùúûü", "U"},
        {"¢©Çç", "C"},
        {"£", "L"},
        {"Ýýÿ", "Y"},
        {"®", "R"},
        {"×", "X"},
        {"Øø", "0"},
        {"Þþ", "P"},
        {"ß", "B"},
        {"ð", "O"},
        {"÷", "/"},
    };
    for (const auto& fila : filas) {
        const QByteArray bytCodigos = plataforma::bytA1252(strU(fila.szOrigen));
        // The cast to uchar keeps codes above 127 from becoming negative keys where char is
        // signed: é is 0xE9, so it fills entry 233 with E.
        for (char c : bytCodigos) mapa[uchar(c)] = strU(fila.szHost).front();
    }
    return mapa;
}

}  // namespace

TEST(ConvertirHost, LosDoscientosCincuentaYSeisCodigosConCadaOpcion) {
    for (bool booAsterisco : {false, true}) {
        for (bool booAngulos : {false, true}) {
            const auto mapa = mapaEsperado(booAsterisco, booAngulos);
            for (int i = 0; i < 256; ++i) {
                QString str = plataforma::strDe1252(QByteArray(1, char(i)));
                ASSERT_EQ(str.size(), 1);
                EXPECT_TRUE(FB::booConvertir_Cadena_HOST(str, booAsterisco, booAngulos));
                EXPECT_EQ(str, QString(mapa.at(i)))
                    << "code " << i << " asterisk " << booAsterisco << " angles " << booAngulos;
            }
        }
    }
}

TEST(ConvertirHost, LineasEnteras) {
    const struct {
        const char* szEntrada;
        const char* szSalida;
    } casos[] = {
        {"", ""},
        {"calle mayor nº 7, señora piñón", "CALLE MAYOR N  7, SEÑORA PIÑON"},
        {"a\tb", "A B"},
        {"<*>|\"'[]{}", "          "},
        {"Øß€", "0BE"},
        // A character with no Windows-1252 code counts as "?"; each UTF-16 unit keeps its place.
        {"a中b", "A?B"},
    };
    // booConvertir_HOST takes no options and blanks the asterisk and the angles, so the ten marks
    // of one case become ten blanks. The call after the loop passes false for both and keeps them.
    for (const auto& caso : casos) {
        QString str = strU(caso.szEntrada);
        EXPECT_TRUE(FB::booConvertir_HOST(str));
        EXPECT_EQ(str, strU(caso.szSalida)) << caso.szEntrada;
    }
    QString str = QStringLiteral("<*>");
    EXPECT_TRUE(FB::booConvertir_Cadena_HOST(str, false, false));
    EXPECT_EQ(str, QStringLiteral("<*>"));
}
