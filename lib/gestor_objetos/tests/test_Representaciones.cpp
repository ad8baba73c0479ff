/*
 * Checks how the values of an object in memory become text for the screen, for a file and for
 * numbered boxes, and how the manager gathers those texts into masks keyed by counter and tables
 * keyed by box. The fixture loads the test definitions, takes DEC582 and creates an object from
 * it; a test then assigns values through the manager and reads them back through the definition or
 * the builders. Faults arrive as messages in a register, so the tests compare counts and titles as
 * well as texts. It must be cleared before counting the next calls alone.
 */
#include <gtest/gtest.h>

#include "plataforma/Mensajes.h"
#include "datos_objetos.h"
#include "tests/soporte/soporte_pruebas.h"

#include <functional>

using namespace gestor_objetos;
using namespace datos_objetos;
using plataforma::Moneda;
using plataforma::Variante;

namespace {

// Googletest builds a new fixture for each TEST_F, so values assigned or removed in one test do
// not reach the next.
class Representaciones : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so the tests use m_def and
        // m_obj without checking them. The loaded data must hold DEC582, because the result of
        // Item is dereferenced at once.
        ASSERT_TRUE(booCargar(m_gestor, lstObjetosPrueba()));
        m_def = m_gestor.Objetos().Item(QStringLiteral("DEC582"))->get();
        m_obj = objCrear(m_gestor, QStringLiteral("DEC582"));
    }
    // ASSERT_TRUE in a helper returns from the helper alone: a refused value is recorded as a
    // failure and the calling test carries on.
    void Asignar(const char* p_strPropiedad, const Variante& p_var) {
        ASSERT_TRUE(m_gestor.AsignarValor(QStringLiteral("DEC582"), strU(p_strPropiedad), p_var, m_obj));
    }
    clsgestorObjetos m_gestor;
    // Borrowed from the manager's collection, so it is good for as long as m_gestor keeps that
    // definition.
    const clsDefinicionObjeto* m_def = nullptr;
    ObjetoMemoria m_obj;
    plataforma::RegistroMensajesEnUso m_registro;
};

// Screen and print text (both languages), file text and box text; a null box text means the data type
// has no box rendering.
struct CasoValor { const char* strPropiedad; Variante varValor; const char* strPAN; const char* strFIC; const char* strTabla; };
// An exact zero is blank on screen but "0" in the file. IMPORTE rounds half away from zero to two
// decimals, and its box text is the rounded amount without separator, at least three digits long:
// -0.005 gives -0,01, -0.01 and -001. REAL drops the leading zeros there, so 0.001 gives "0" and
// -0.125 gives -13. CODIGO is padded to three digits on screen only.
const CasoValor kValores[] = {
    {"IMPORTE", Variante(cur("1234.5")), "1.234,50", "1234.50", "123450"},
    {"IMPORTE", Variante(Moneda()), "", "0", ""},
    {"IMPORTE", Variante(cur("0.001")), "0,00", "0.00", "000"},  // not zero, rounds to zero: kept, no sign
    {"IMPORTE", Variante(cur("-0.004")), "0,00", "0.00", "000"},
    {"IMPORTE", Variante(cur("-0.005")), "-0,01", "-0.01", "-001"},
    {"IMPORTE", Variante(cur("-1234567.891")), "-1.234.567,89", "-1234567.89", "-123456789"},
    {"ENTERO_EDIT", Variante(cur("1234.5")), "1.235", "1235", "1235"},
    {"ENTERO_EDIT", Variante(Moneda()), "", "0", ""},
    {"ENTERO_EDIT", Variante(cur("0.4")), "0", "0", "0"},
    {"ENTERO_EDIT", Variante(cur("-2.5")), "-3", "-3", "-3"},
    {"REAL", Variante(cur("12.345")), "12,35", "12.35", "1235"},
    {"REAL", Variante(cur("1234.5")), "1234,50", "1234.50", "123450"},  // no thousands separators
    {"REAL", Variante(Moneda()), "", "0", ""},
    {"REAL", Variante(cur("0.001")), "0,00", "0.00", "0"},
    {"REAL", Variante(cur("-0.125")), "-0,13", "-0.13", "-13"},
    {"PORCENTAJE", Variante(cur("7.5")), "7,50", "7.50", "750"},
    {"TEXTO", Variante(strU("  hola  ")), "hola", "hola", "hola"},
    {"TEXTO", Variante(QString()), "", "", ""},
    {"EPIGRAFE", Variante(strU(" 1234 ")), "1234", "1234", nullptr},
    {"MARCA", Variante(strU("X")), "X", "X", nullptr},
    {"LOGICO", Variante(true), "X", "X", "1"},
    {"LOGICO", Variante(false), "", "", ""},
    {"CODIGO", Variante(qint32(7)), "007", "7", "7"},
    {"CODIGO", Variante(qint32(0)), "000", "0", ""},
    {"CODIGO", Variante(qint32(1234)), "1234", "1234", "1234"},  // a longer number is shown whole
    {"CODIGO", Variante(qint32(-7)), "-007", "-7", "-7"},
    {"ENTERO", Variante(qint32(0)), "", "0", ""},
    {"ENTERO", Variante(qint32(123456)), "123456", "123456", "123456"},
    {"ENTERO", Variante(qint32(-5)), "-5", "-5", "-5"},
};

TEST_F(Representaciones, SegunElTipoDeDato) {
    for (const CasoValor& c : kValores) {
        SCOPED_TRACE(std::string(c.strPropiedad) + " " + c.varValor.strTexto().toStdString());
        Asignar(c.strPropiedad, c.varValor);
        // Cleared after the assignment, so that the count below covers the readings alone.
        m_registro->Limpiar();
        const QString strPropiedad = strU(c.strPropiedad);
        // Both languages must give the same text for these types; dates are where they differ, see
        // Fechas.
        EXPECT_EQ(m_def->strValorPAN(strPropiedad, m_obj, QStringLiteral("C")), strU(c.strPAN));
        EXPECT_EQ(m_def->strValorPAN(strPropiedad, m_obj, QStringLiteral("E")), strU(c.strPAN));
        EXPECT_EQ(m_def->strValorFIC(strPropiedad, m_obj), strU(c.strFIC));
        // Qt holds a null QString equal to an empty one, so this comparison cannot tell "no box
        // rendering" from "empty box text". The message count below separates them: one message
        // for the first, none for the second.
        EXPECT_EQ(m_def->strValorTablaPartidas(strPropiedad, m_obj, false), c.strTabla ? strU(c.strTabla) : QString());
        if (c.strTabla) {
            EXPECT_EQ(m_registro->Count(), 0);
        } else {
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Valor Tabla Partidas"));
            // The name appears twice because EPIGRAFE and MARCA have a data type called the same
            // as the property; the second one is the type.
            EXPECT_EQ(m_registro->Ultimo().strTexto, QStringLiteral("La propiedad '") + strPropiedad +
                                                         QStringLiteral("' del objeto 'DEC582' tiene un tipo desconocido '") +
                                                         strPropiedad + QLatin1Char('\''));
        }
    }
}

TEST_F(Representaciones, Fechas) {
    struct Caso { const char* strValor; const char* strC; const char* strE; const char* strFIC; const char* strTablaTexto; };
    // The screen text is day first for C and year first for E, and the file text is YYYYMMDD. A
    // two-digit year is completed, so 5/3/06 is read as 2006. 31-02-2006 can be assigned although
    // no such day exists, and then gives empty text everywhere, without a message.
    const Caso kCasos[] = {
        {"05-03-2006", "05-03-2006", "2006-03-05", "20060305", ""},  // the box text takes DDMMYYYY only
        {"05032006", "05-03-2006", "2006-03-05", "20060305", "20060305"},
        {"5/3/06", "05-03-2006", "2006-03-05", "20060305", ""},
        {"31-02-2006", "", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strValor);
        Asignar("FECHA", Variante(strU(c.strValor)));
        EXPECT_EQ(m_def->strValorPAN(QStringLiteral("FECHA"), m_obj, QStringLiteral("C")), strU(c.strC));
        EXPECT_EQ(m_def->strValorPAN(QStringLiteral("FECHA"), m_obj, QStringLiteral("E")), strU(c.strE));
        // The language is compared with regard to case here: a small "e" falls back to the
        // day-first form. strDescripcion, by contrast, takes " e " as E.
        EXPECT_EQ(m_def->strValorPAN(QStringLiteral("FECHA"), m_obj, QStringLiteral("e")), strU(c.strC));
        EXPECT_EQ(m_def->strValorFIC(QStringLiteral("FECHA"), m_obj), strU(c.strFIC));
        // Without the last argument a date has no box text, yet this is no fault and leaves no
        // message, unlike a type with no box rendering.
        EXPECT_EQ(m_def->strValorTablaPartidas(QStringLiteral("FECHA"), m_obj, false), QString());
        EXPECT_EQ(m_def->strValorTablaPartidas(QStringLiteral("FECHA"), m_obj, true), strU(c.strTablaTexto));
    }
    // The register is not cleared in this test, so this also covers the assignments and the
    // creation of the object.
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Representaciones, TipoDesconocidoYValorQueFalta) {
    const ObjetoMemoria objPrueba = objCrear(m_gestor, QStringLiteral("PRUEBA"));
    const clsDefinicionObjeto* pPrueba = m_gestor.Objetos().Item(QStringLiteral("PRUEBA"))->get();
    // Creating the object already leaves a message about RARO, whose type is unknown; it must not
    // count among the three readings below.
    m_registro->Limpiar();
    EXPECT_EQ(pPrueba->strValorPAN(QStringLiteral("RARO"), objPrueba), QString());
    EXPECT_EQ(pPrueba->strValorFIC(QStringLiteral("RARO"), objPrueba), QString());
    EXPECT_EQ(pPrueba->strValorTablaPartidas(QStringLiteral("RARO"), objPrueba, true), QString());
    ASSERT_EQ(m_registro->Count(), 3);
    const char* const kTitulos[] = {"Valor PAN", "Valor FIC", "Valor Tabla Partidas"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_registro->Mensajes()[i].strTitulo, strU(kTitulos[i]));
        EXPECT_EQ(m_registro->Mensajes()[i].strTexto, strU("La propiedad 'RARO' del objeto 'PRUEBA' tiene un tipo desconocido 'OTRO'"));
    }
    m_registro->Limpiar();
    // The definition still knows TEXTO, but the object no longer holds a value for it. The reading
    // gives empty text and one message under its own title.
    m_obj.Remove(QStringLiteral("TEXTO"));
    EXPECT_EQ(m_def->strValorPAN(QStringLiteral("TEXTO"), m_obj), QString());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Valor PAN"));
}

// A mask item has the key "K_" plus the property's counter, in the order of the definition. The
// file mask takes the file texts (1234.50) and the print mask the screen texts (1.234,50). Object
// names are matched without regard to case, hence "dec582".
TEST_F(Representaciones, MascarasPorContador) {
    Asignar("IMPORTE", Variante(cur("1234.5")));
    Mascara colFic;
    colFic.Add(QStringLiteral("de antes"), QStringLiteral("K_999"));  // the builders never empty the mask
    EXPECT_TRUE(m_gestor.booObtenerMAC_FIC(m_obj, QStringLiteral("dec582"), colFic));
    EXPECT_EQ(lstClaves(colFic), (QStringList{"K_999", "K_101", "K_102", "K_103", "K_104", "K_105", "K_106", "K_107",
                                              "K_108", "K_109", "K_110", "K_111"}));  // NOTA has counter 0
    EXPECT_EQ(*colFic.Item(QStringLiteral("K_101")), strU("1234.50"));
    EXPECT_EQ(*colFic.Item(QStringLiteral("K_102")), strU("0"));
    EXPECT_EQ(*colFic.Item(QStringLiteral("K_106")), QString());  // an empty text still has its item

    Mascara colImp;
    EXPECT_TRUE(m_gestor.booObtenerMAC_IMP(m_obj, QStringLiteral("DEC582"), colImp, true, QStringLiteral("E")));
    EXPECT_EQ(colImp.Count(), 11);
    EXPECT_EQ(colImp.strClave(1), strU("K_201"));  // the alternative counters
    EXPECT_EQ(*colImp.Item(QStringLiteral("K_201")), strU("1.234,50"));
    EXPECT_EQ(*colImp.Item(QStringLiteral("K_210")), strU("000"));

    Mascara colPrueba;
    // The object is created inside the call and the register has not been cleared, so the message
    // left by its creation is part of the count below.
    EXPECT_TRUE(m_gestor.booObtenerMAC_FIC(objCrear(m_gestor, QStringLiteral("PRUEBA")), QStringLiteral("PRUEBA"), colPrueba));
    EXPECT_EQ(lstClaves(colPrueba), (QStringList{"K_401", "K_-3"}));  // negative counters count too
    EXPECT_EQ(*colPrueba.Item(QStringLiteral("K_-3")), strU("4"));
    EXPECT_EQ(m_registro->Count(), 2);  // the unknown type of RARO and its creation; neither fails the mask
}

// A missing value is reported but does not make the mask fail: CODIGO keeps its place under K_110
// with empty text, and the builder still returns true.
TEST_F(Representaciones, ValorQueFaltaDejaSuElementoVacio) {
    m_obj.Remove(QStringLiteral("CODIGO"));
    Mascara colFic;
    EXPECT_TRUE(m_gestor.booObtenerMAC_FIC(m_obj, QStringLiteral("DEC582"), colFic));
    ASSERT_NE(colFic.Item(QStringLiteral("K_110")), nullptr);
    EXPECT_EQ(*colFic.Item(QStringLiteral("K_110")), QString());
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Valor FIC"));
}

TEST(MascarasDeVariosObjetos, ContadorRepetidoEnUnaMascara) {
    plataforma::RegistroMensajesEnUso registro;
    clsgestorObjetos gestor;
    // The eighth column is the default value and the eleventh the counter. A.P (1) and B.Q (2)
    // share counter 5, while C.S (4) and C.T (5) share counter 7; B.R and C.U have counters of
    // their own and show that the walk goes on.
    ASSERT_TRUE(booCargar(gestor, {"A|1|P|||LNG||1|||5|||ENTERO||||||||",
                                   "B|1|Q|||LNG||2|||5|||ENTERO||||||||",
                                   "B|2|R|||LNG||3|||6|||ENTERO||||||||",
                                   "C|1|S|||LNG||4|||7|||ENTERO||||||||",
                                   "C|2|T|||LNG||5|||7|||ENTERO||||||||",
                                   "C|3|U|||LNG||6|||8|||ENTERO||||||||"}));
    // Across the objects collected into one mask: the second object's item is lost.
    Mascara colFic;
    EXPECT_TRUE(gestor.booObtenerMAC_FIC(objCrear(gestor, QStringLiteral("A")), QStringLiteral("A"), colFic));
    EXPECT_FALSE(gestor.booObtenerMAC_FIC(objCrear(gestor, QStringLiteral("B")), QStringLiteral("B"), colFic));
    EXPECT_EQ(lstClaves(colFic), (QStringList{"K_5", "K_6"}));
    // The 1 from A stays and the 2 from B is refused; K_6 from the same object still goes in,
    // although the call returns false.
    EXPECT_EQ(*colFic.Item(QStringLiteral("K_5")), strU("1"));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Obtener MAC FIC"));

    // Within one object: the first text stays and the walk goes on.
    registro->Limpiar();
    Mascara colImp;
    EXPECT_FALSE(gestor.booObtenerMAC_IMP(objCrear(gestor, QStringLiteral("C")), QStringLiteral("C"), colImp));
    EXPECT_EQ(lstClaves(colImp), (QStringList{"K_7", "K_8"}));
    EXPECT_EQ(*colImp.Item(QStringLiteral("K_7")), strU("4"));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Obtener MAC"));
}

TEST_F(Representaciones, TablaDePartidas) {
    Asignar("IMPORTE", Variante(cur("12.5")));
    Asignar("FECHA", Variante(strU("05032006")));
    Asignar("REAL", Variante(cur("0.001")));
    Asignar("TEXTO", Variante(strU("abc")));
    Asignar("EPIGRAFE", Variante(strU("1234")));
    Asignar("MARCA", Variante(strU("X")));
    Asignar("CODIGO", Variante(qint32(7)));
    // The assignments may leave messages of their own; the counts below are for the table alone.
    m_registro->Limpiar();

    TablaPartidas colTabla;
    EXPECT_TRUE(m_gestor.booObtenerTablaPartidas(m_obj, QStringLiteral("DEC582"), colTabla));
    // Zero boxes and false marks are left out; text boxes are left out unless asked for.
    EXPECT_EQ(lstClaves(colTabla), (QStringList{"K_1", "K_4", "K_10"}));
    EXPECT_EQ(*colTabla.Item(QStringLiteral("K_1"))->Item(QStringLiteral("PARTIDA")), strU("1"));
    EXPECT_EQ(*colTabla.Item(QStringLiteral("K_1"))->Item(QStringLiteral("VALOR")), strU("1250"));
    EXPECT_EQ(lstClaves(*colTabla.Item(1)), (QStringList{"PARTIDA", "VALOR"}));
    // REAL holds 0.001, which is not zero, so its box is kept even though the text rounds to "0".
    EXPECT_EQ(*colTabla.Item(QStringLiteral("K_4"))->Item(QStringLiteral("VALOR")), strU("0"));
    // EPIGRAFE and MARCA hold values but are not reported here; their missing box text is reported
    // when text boxes are asked for, and even then the call returns true.
    EXPECT_EQ(m_registro->Count(), 0);

    TablaPartidas colConTextos;
    EXPECT_TRUE(m_gestor.booObtenerTablaPartidas(m_obj, QStringLiteral("DEC582"), colConTextos, true));
    EXPECT_EQ(lstClaves(colConTextos), (QStringList{"K_1", "K_3", "K_4", "K_6", "K_10"}));
    EXPECT_EQ(*colConTextos.Item(QStringLiteral("K_3"))->Item(QStringLiteral("VALOR")), strU("20060305"));
    ASSERT_EQ(m_registro->Count(), 2);  // EPIGRAFE and MARCA have no box text
    EXPECT_EQ(m_registro->Mensajes()[0].strTitulo, strU("Valor Tabla Partidas"));

    // A box already in the table is refused, the others still go in.
    m_registro->Limpiar();
    // K_1 and K_10 are still there and give the two messages. K_4 is free again and goes in at the
    // end, which is why the order changes.
    colTabla.Remove(QStringLiteral("K_4"));
    EXPECT_FALSE(m_gestor.booObtenerTablaPartidas(m_obj, QStringLiteral("DEC582"), colTabla));
    EXPECT_EQ(lstClaves(colTabla), (QStringList{"K_1", "K_10", "K_4"}));
    EXPECT_EQ(m_registro->Count(), 2);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Obtener Tabla de Partidas"));
}

TEST_F(Representaciones, ObjetoSinDefinicion) {
    Mascara colMascara;
    TablaPartidas colTabla;
    // The three calls capture the same two collections by reference, so the sum at the end shows
    // that none of them left anything behind. The titles with an underscore belong to a missing
    // definition; a repeated counter is reported as "Obtener MAC" or "Obtener MAC FIC".
    const std::pair<const char*, std::function<bool()>> kCasos[] = {
        {"Obtener MAC_IMP", [&] { return m_gestor.booObtenerMAC_IMP(m_obj, QStringLiteral("NADA"), colMascara); }},
        {"Obtener MAC_FIC", [&] { return m_gestor.booObtenerMAC_FIC(m_obj, QStringLiteral("NADA"), colMascara); }},
        {"Obtener Tabla de Partidas", [&] { return m_gestor.booObtenerTablaPartidas(m_obj, QStringLiteral("NADA"), colTabla); }},
    };
    for (const auto& [strTitulo, obtener] : kCasos) {
        m_registro->Limpiar();
        EXPECT_FALSE(obtener()) << strTitulo;
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTitulo, strU(strTitulo));
    }
    EXPECT_EQ(colMascara.Count() + colTabla.Count(), 0);
}

}  // namespace
