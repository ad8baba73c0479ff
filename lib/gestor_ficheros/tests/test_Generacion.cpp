/*
 * Builds fixed-width text records from loaded format definitions, compares them character by
 * character, and reads fields back to show that writing and reading agree. Values reach a build
 * through a mask keyed by field counter, a list read by position, a map of objects keyed by
 * property, or the format's defaults alone. What happens to missing data depends on the way
 * chosen, so the messages are checked beside the text. The processor also keeps a mark for a value
 * that did not fit; a new build lowers it, so it has to be read before the next one. The last test
 * covers the separate export of amounts and flags.
 */
#include "plataforma/Mensajes.h"
#include "ayudas_pruebas.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using pruebas_ficheros::booCargarTexto;
using soporte_pruebas::lstTitulos;

namespace {

// The number is the field's counter in the format definition, so {3, "50"} is stored under K_3.
Mascara mascara(std::initializer_list<std::pair<int, const char*>> p_lstValores) {
    Mascara col;
    for (const auto& par : p_lstValores) col.Add(QString::fromUtf8(par.second), QStringLiteral("K_") + QString::number(par.first));
    return col;
}

// Rows of table LINEAS for a build: one collection of texts keyed by field name per row.
ColValores tablaLineas(std::initializer_list<std::pair<const char*, const char*>> p_lstFilas) {
    auto colFilas = std::make_shared<ColValores>();
    // Rows are added without a key, so their order alone decides which is first, second or third
    // in the record; the table itself is found by name. The collections are held by shared_ptr and
    // so outlive these local variables.
    for (const auto& fila : p_lstFilas) {
        auto colFila = std::make_shared<ColValores>();
        colFila->Add(QString::fromUtf8(fila.first), QStringLiteral("CODIGO"));
        colFila->Add(QString::fromUtf8(fila.second), QStringLiteral("VALOR"));
        colFilas->Add(ValorFichero(colFila));
    }
    ColValores colTablas;
    colTablas.Add(ValorFichero(colFilas), QStringLiteral("LINEAS"));
    return colTablas;
}

class GeneracionRegistros : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_objProcesador.booFormatos_Cargar(pruebas_ficheros::strFicheroPrueba())); }
    clsProcesadorFicheros m_objProcesador;
};

}  // namespace

TEST_F(GeneracionRegistros, RegistroDeTodosLosTiposIdaYVuelta) {
    plataforma::RegistroMensajesEnUso registro;
    const Mascara colMac = mascara({{1, "12345678Z"}, {2, "-1234.56"}, {3, "50"}, {4, "12.5"}, {5, "12.5"}, {6, "20060415"},
                                    {7, "42"}, {8, "-7"}, {9, "1.5"}, {10, "2.5"}, {11, "9"}, {12, "42"}, {13, "1"},
                                    {14, "-7"}, {15, "3"}});
    const QString strRegistro = m_objProcesador.strMAC_FTO(QStringLiteral(" r01 "), colMac);
    // IMPORTE is written in hundredths without a point, so -1234.56 becomes a sign and 11 digits,
    // while PORCENTAJE and TIPO_DEC keep their point and three decimals. The pieces add up to 130
    // characters, which the offsets used in later tests rely on.
    EXPECT_EQ(strRegistro, QStringLiteral("R01" "12345678Z" "-00000123456" "0000005000" "+012.500" "012.500" "20060415" "00042"
                                          "-00007" "+00001500" "0002500" "*\\+0009#" "*@+00042#" "*&+00001#" "*@-0007#"
                                          "*&+0003#" "    "));
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_FALSE(m_objProcesador.booValorRechazado());

    // lngEscalado counts in ten-thousandths, so -1234.56 comes back as -12345600 and 12.5 as
    // 125000.
    EXPECT_EQ(m_objProcesador.curFTO_ExtraerCampo(strRegistro, QStringLiteral("IMPORTE"), QString(), 0, true).lngEscalado(), -12345600);
    EXPECT_EQ(m_objProcesador.curFTO_ExtraerCampo(strRegistro, QStringLiteral("CUOTA"), QString(), 0, true).lngEscalado(), 500000);
    EXPECT_EQ(m_objProcesador.curFTO_ExtraerCampoDecimal(strRegistro, QStringLiteral("PORCENTAJE"), QString(), 0).lngEscalado(), 125000);
    EXPECT_EQ(m_objProcesador.curFTO_ExtraerCampoDecimal(strRegistro, QStringLiteral("TIPO_DEC"), QString(), 0).lngEscalado(), 125000);
    EXPECT_EQ(m_objProcesador.lngFTO_ExtraerCampo(strRegistro, QStringLiteral("NUMERO"), QString(), 0), 42);
    EXPECT_EQ(m_objProcesador.lngFTO_ExtraerCampo(strRegistro, QStringLiteral("SALDO"), QString(), 0), -7);
    EXPECT_EQ(m_objProcesador.strFTO_ExtraerCampo(strRegistro, QStringLiteral("FECHA"), QString(), 0), QStringLiteral("20060415"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST(GeneracionRegistrosPorTipo, IdaYVueltaDeCadaTipo) {
    struct Caso {
        const char* strTipo; int intLongitud; const char* strValor; const char* strTexto;
        char chrLectura;      // 'c' amount with 2 implied decimals, 'd' DEC3 amount, 'l' whole number, 't' text, '-' raw only
        qint64 llLeido;       // amount in ten-thousandths, or the whole number
    };
    // The width covers different things by type. In NUM+-, DEC3+- and CENT+- it includes the sign,
    // and in DEC3 the point too, so DEC3+- of 9 leaves four digits before the point. INE+, NE+ and
    // NNE+ put prefix, "+" and "#" outside it: INE+ of 3 turns 7 into seven characters, "*\+007#".
    // NE+- and NNE+- count the sign inside it, so -1 at width 3 has two digits, "*@-01#". CENT3 is
    // in thousandths: 1.005 becomes 001005. A "-0" keeps its minus in the text and reads as 0.
    const Caso kCasos[] = {
        {"TXT", 8, "20061231", "20061231", 't', 0},
        {"TXT", 4, "", "    ", 't', 0},
        {"NUM", 5, "0", "00000", 'l', 0},
        {"NUM", 5, "", "00000", 'l', 0},
        {"NUM+-", 6, "-0", "-00000", 'l', 0},
        {"NUM+-", 6, "+123", "+00123", 'l', 123},
        {"NUM+-", 6, "-99999", "-99999", 'l', -99999},
        {"DEC3+-", 9, "-1.5", "-0001.500", 'd', -15000},
        {"DEC3+-", 9, "0", "+0000.000", 'd', 0},
        {"DEC3", 7, "123.456", "123.456", 'd', 1234560},
        {"DEC3", 7, "", "000.000", 'd', 0},
        {"CENT", 8, "1234.5", "00123450", 'c', 12345000},
        {"CENT", 8, "", "00000000", 'c', 0},
        {"CENT+-", 8, "-0.01", "-0000001", 'c', -100},
        {"CENT+-", 8, "99999.99", "+9999999", 'c', 999999900},
        {"CENT3", 6, "1.005", "001005", '-', 0},
        {"CENT3+-", 6, "-1.005", "-01005", '-', 0},
        {"INE+", 3, "7", "*\\+007#", '-', 0},
        {"NE+", 3, "", "*@+000#", '-', 0},
        {"NNE+", 3, "123", "*&+123#", '-', 0},
        {"NE+-", 3, "-1", "*@-01#", '-', 0},
        {"NNE+-", 3, "", "*&+00#", '-', 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strTipo) + " '" + c.strValor + "'");
        plataforma::RegistroMensajesEnUso registro;
        clsProcesadorFicheros objProcesador;
        // The first line defines the fixed "X" that opens the record, one character wide; the
        // second defines the field under test, with counter 1.
        ASSERT_TRUE(booCargarTexto(objProcesador, QStringLiteral("X|-|T|TXT|1|X|S\nX|1|C|%1|%2").arg(QString::fromUtf8(c.strTipo)).arg(c.intLongitud)));
        const QString strRegistro = objProcesador.strMAC_FTO(QStringLiteral("X"), mascara({{1, c.strValor}}));
        EXPECT_EQ(strRegistro, QStringLiteral("X") + QString::fromUtf8(c.strTexto));
        EXPECT_FALSE(objProcesador.booValorRechazado());

        Mascara colLeida;
        QString strFormato;
        // Splits the record into raw texts under the same K_ keys. Signs, zeros and padding are
        // kept, so for CENT the item is "00123450", not 1234.5.
        ASSERT_TRUE(objProcesador.booFTO_MAC(strRegistro, colLeida, strFormato));
        EXPECT_EQ(*colLeida.Item(QStringLiteral("K_1")), QString::fromUtf8(c.strTexto));
        const QString strCampo = QStringLiteral("C");
        // Rows marked '-' stop at the raw text. The 't' reading is trimmed because TXT fills its
        // width with blanks: an empty value is stored as four of them.
        switch (c.chrLectura) {
        case 'c': EXPECT_EQ(objProcesador.curFTO_ExtraerCampo(strRegistro, strCampo, QString(), 0, true).lngEscalado(), c.llLeido); break;
        case 'd': EXPECT_EQ(objProcesador.curFTO_ExtraerCampoDecimal(strRegistro, strCampo, QString(), 0).lngEscalado(), c.llLeido); break;
        case 'l': EXPECT_EQ(objProcesador.lngFTO_ExtraerCampo(strRegistro, strCampo, QString(), 0), c.llLeido); break;
        case 't': EXPECT_EQ(objProcesador.strFTO_ExtraerCampo(strRegistro, strCampo, QString(), 0).trimmed(),
                            QString::fromUtf8(c.strValor)); break;
        default: break;
        }
        EXPECT_EQ(registro->Count(), 0);
    }
}

TEST_F(GeneracionRegistros, ValorQueNoCabeLevantaLaMarca) {
    plataforma::RegistroMensajesEnUso registro;
    // An amount too wide for CUOTA: the field gets zeros, the record is still made, and the mark is up.
    QString strRegistro = m_objProcesador.strMAC_FTO(QStringLiteral("R01"), mascara({{1, "A"}, {3, "123456789.00"}}));
    EXPECT_EQ(strRegistro.size(), 130);
    EXPECT_EQ(strRegistro.mid(24, 10), QStringLiteral("0000000000"));
    EXPECT_TRUE(m_objProcesador.booValorRechazado());
    EXPECT_TRUE(lstTitulos(registro).contains(QStringLiteral("Formatear Valor Fichero")));

    // A text cut to its width is no rejection; each build starts with the mark down.
    strRegistro = m_objProcesador.strMAC_FTO(QStringLiteral("R01"), mascara({{1, "1234567890123"}}));
    EXPECT_EQ(strRegistro.mid(3, 9), QStringLiteral("123456789"));
    EXPECT_FALSE(m_objProcesador.booValorRechazado());

    m_objProcesador.strCOL_FTO(QStringLiteral("R02"), Mascara(), nullptr);
    EXPECT_FALSE(m_objProcesador.booValorRechazado());
    QString strR01 = m_objProcesador.strMAVAC_FTO(QStringLiteral("R01"));
    // The call returns true although -5 does not fit the unsigned NUMERO: the field was found and
    // written, here with zeros at offset 57. Whether the value itself was accepted has to be asked
    // of booValorRechazado.
    EXPECT_TRUE(m_objProcesador.booFTO_AsignarValor(strR01, QStringLiteral("-5"), QStringLiteral("NUMERO"), QString(), 0, QString()));
    EXPECT_TRUE(m_objProcesador.booValorRechazado());
    EXPECT_EQ(strR01.mid(57, 5), QStringLiteral("00000"));
}

TEST_F(GeneracionRegistros, SinDatosYFormatoDesconocido) {
    plataforma::RegistroMensajesEnUso registro;
    // An empty collection is refused by the three builders called here, with no record and one
    // message each, which makes the count of 3. The text names the format trimmed and in upper
    // case.
    EXPECT_EQ(m_objProcesador.strMAC_FTO(QStringLiteral(" r01"), Mascara()), QString());
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("Intenta generar un registro del tipo 'R01' sin datos."));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Generar Registro"));
    EXPECT_EQ(m_objProcesador.strMAO_FTO(QStringLiteral("R01"), ColValores()), QString());
    EXPECT_EQ(m_objProcesador.strCOL_FTO(QStringLiteral("R01"), Mascara()), QString());
    EXPECT_EQ(registro->Count(), 3);

    // The defaults alone: fixed values, zeros with their signs and points, blanks.
    registro->Limpiar();
    // Here the lack of data is intended, so no message is shown.
    EXPECT_EQ(m_objProcesador.strGenerarRegistroValDefecto(QStringLiteral("R01")),
              QStringLiteral("R01" "         " "+00000000000" "0000000000" "+000.000" "000.000" "        " "00000" "+00000"
                             "+00000000" "0000000" "*\\+0000#" "*@+00000#" "*&+00000#" "*@+0000#" "*&+0000#" "    "));
    EXPECT_EQ(registro->Count(), 0);

    EXPECT_EQ(m_objProcesador.strMAC_FTO(QStringLiteral("ZZ"), mascara({{1, "x"}})), QString());
    // One failure gives two messages: the first is titled after the kind of build, the second is
    // the general one that names the format.
    EXPECT_EQ(lstTitulos(registro).join(QLatin1Char(',')), QStringLiteral("MAC_FTO,Generar registro"));
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("No se encuentra el formato 'ZZ'."));
    registro->Limpiar();
    EXPECT_EQ(m_objProcesador.strCOL_FTO(QStringLiteral("ZZ"), mascara({{1, "x"}})), QString());
    EXPECT_EQ(lstTitulos(registro).join(QLatin1Char(',')), QStringLiteral("strCOL_FTO,Generar registro"));
}

TEST(GeneracionRegistrosMascaras, ClavesSinMirarCaja) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    // Counters need not start at 1 or be consecutive; 7 and 12 are simply the numbers expected
    // after "K_".
    ASSERT_TRUE(booCargarTexto(objProcesador, QStringLiteral("R04|-|TIPO|TXT|3|R04|S\nR04|7|A|TXT|2\nR04|12|B|NUM|3")));
    Mascara colMac;
    colMac.Add(QStringLiteral("ZZ"), QStringLiteral("k_7"));
    colMac.Add(QStringLiteral("5"), QStringLiteral("K_12"));
    EXPECT_EQ(objProcesador.strMAC_FTO(QStringLiteral("r04"), colMac), QStringLiteral("R04ZZ005"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST(GeneracionRegistrosMascaras, ContadoresFijosYAvisos) {
    plataforma::RegistroMensajesEnUso registro;
    clsProcesadorFicheros objProcesador;
    // The sixth column is the fixed value, "S" in the ninth makes a field mandatory, and the last
    // two name the object and the property that an object map is searched by.
    ASSERT_TRUE(booCargarTexto(objProcesador, QStringLiteral(
        "R04|-|TIPO|TXT|3|R04|S\n"
        "R04|7|CLAVE|TXT|2|AB||||OBJ|CLA\n"
        "R04|8|NOMBRE|TXT|3|||Nombre|S|OBJ|NOM")));
    // The type keeps its fixed value whatever the mask holds; counter 7 takes the mask's value.
    EXPECT_EQ(objProcesador.strMAC_FTO(QStringLiteral("R04"), mascara({{7, "ZZ"}, {8, "Ana"}, {0, "XXX"}})), QStringLiteral("R04ZZAna"));
    EXPECT_EQ(registro->Count(), 0);

    // Without key 7 the field keeps its fixed value after the notice; the empty mandatory NOMBRE
    // shows its own notice first.
    EXPECT_EQ(objProcesador.strMAC_FTO(QStringLiteral("R04"), mascara({{9, "x"}})), QStringLiteral("R04AB   "));
    ASSERT_EQ(registro->Count(), 3);
    EXPECT_EQ(registro->Mensajes()[0].strTexto, QStringLiteral("No se encuentra el contador '7' en el objeto 'OBJ'."));
    EXPECT_EQ(registro->Mensajes()[0].strTitulo, QStringLiteral("Valor Fichero"));
    EXPECT_EQ(registro->Mensajes()[1].strTexto, QStringLiteral("El campo NOMBRE es obligatorio. No tiene valor"));
    EXPECT_EQ(registro->Mensajes()[1].strTitulo, QStringLiteral("Carga Maestro"));
    EXPECT_EQ(registro->Mensajes()[2].strTexto, QStringLiteral("No se encuentra el contador '8' en el objeto 'OBJ'."));

    // Object map: a field mapped on one side only is still looked up, and fails with both notices.
    registro->Limpiar();
    ASSERT_TRUE(booCargarTexto(objProcesador, QStringLiteral("M|-|TIPO|TXT|1|M|S\nM|1|A|NUM|2|||||OBJ|PA\nM|2|B|NUM|2|||||OBJ|")));
    // The outer key of an object map is the object and the inner key the property: OBJ and then PA
    // give "7", written as "07". B names OBJ but no property, so the search fails and the field
    // falls back to "00".
    auto colObj = std::make_shared<ColValores>();
    colObj->Add(QStringLiteral("7"), QStringLiteral("PA"));
    ColValores colMao;
    colMao.Add(ValorFichero(colObj), QStringLiteral("OBJ"));
    EXPECT_EQ(objProcesador.strMAO_FTO(QStringLiteral("M"), colMao), QStringLiteral("M0700"));
    EXPECT_EQ(lstTitulos(registro).join(QLatin1Char(',')), QStringLiteral("Valor Fichero,Valor Fichero"));
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("No se encuentra la propiedad '' en el objeto 'OBJ'."));
}

TEST_F(GeneracionRegistros, ListaPorPosicionYTablas) {
    plataforma::RegistroMensajesEnUso registro;
    // Each row takes seven characters, two for CODIGO and five for VALOR in hundredths, so {"2",
    // "2.75"} becomes "0200275".
    const ColValores colTablas = tablaLineas({{"1", "1.5"}, {"2", "2.75"}, {"3", "0"}});
    // Items count positions: the table is item 2, so TOTAL takes the third value; the type takes
    // the list's first value even though it has a fixed value.
    Mascara colLista;
    colLista.Add(QStringLiteral("R09"));
    colLista.Add(QStringLiteral("no se usa"));
    colLista.Add(QStringLiteral("-5"));
    EXPECT_EQ(m_objProcesador.strCOL_FTO(QStringLiteral("R02"), colLista, &colTablas),
              QStringLiteral("R09" "0100150" "0200275" "0300000" "-00005"));
    EXPECT_EQ(registro->Count(), 0);

    // A shorter list leaves the defaults in place without a word.
    Mascara colCorta;
    // A list that ends early is accepted, unlike a mask that lacks a field's key, which gives a
    // notice in ContadoresFijosYAvisos.
    colCorta.Add(QStringLiteral("R02"));
    EXPECT_EQ(m_objProcesador.strCOL_FTO(QStringLiteral("R02"), colCorta, &colTablas).right(6), QStringLiteral("+00000"));
    EXPECT_EQ(registro->Count(), 0);

    // One row of three given: the others take the fields' defaults.
    const ColValores colUnaFila = tablaLineas({{"4", "9"}});
    EXPECT_EQ(m_objProcesador.strMAC_FTO(QStringLiteral("R02"), mascara({{22, "425"}}), &colUnaFila),
              QStringLiteral("R02" "0400900" "0000000" "0000000" "+00425"));
    EXPECT_EQ(registro->Count(), 0);

    // Without the table's rows there is no record.
    EXPECT_EQ(m_objProcesador.strMAC_FTO(QStringLiteral("R02"), mascara({{22, "425"}})), QString());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("No se encuentra la Tabla 'LINEAS' en el objeto 'LINEAS'."));
    EXPECT_EQ(m_objProcesador.strMAVAC_FTO(QStringLiteral("R02")), QString());

    // An object map carries the table's rows itself.
    registro->Limpiar();
    // tablaLineas returns a map keyed by name, so the object that holds TOTAL can be added beside
    // LINEAS and both travel in one argument.
    ColValores colMao = tablaLineas({{"5", "0.5"}});
    auto colDec = std::make_shared<ColValores>();
    colDec->Add(QStringLiteral("+12"), QStringLiteral("TOTAL"));
    colMao.Add(ValorFichero(colDec), QStringLiteral("DEC582"));
    EXPECT_EQ(m_objProcesador.strMAO_FTO(QStringLiteral("R02"), colMao), QStringLiteral("R02" "0500050" "0000000" "0000000" "+00012"));
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(GeneracionRegistros, EscribirUnValorEnUnRegistro) {
    plataforma::RegistroMensajesEnUso registro;
    QString strRegistro = m_objProcesador.strMAVAC_FTO(QStringLiteral("R02"));
    EXPECT_EQ(strRegistro, QString());  // a format with a table has no default record
    registro->Limpiar();

    strRegistro = QStringLiteral("R02" "0100150" "0200275" "0300000" "-00005");
    // Row numbers start at 1. Row 3 begins at offset 3 + 2 * 7 = 17 and its CODIGO takes two
    // characters, so VALOR is rewritten at 19 to 23, where 7.5 goes in as "00750".
    EXPECT_TRUE(m_objProcesador.booFTO_AsignarValor(strRegistro, QStringLiteral("7.5"), QStringLiteral("VALOR"),
                                                    QStringLiteral("LINEAS"), 3, QString()));
    EXPECT_EQ(strRegistro, QStringLiteral("R02" "0100150" "0200275" "0300750" "-00005"));
    // TOTAL is outside the table, hence the empty table name and row 0. This call names the
    // format, while the one above leaves it to be recognised from the record.
    EXPECT_TRUE(m_objProcesador.booFTO_AsignarValor(strRegistro, QStringLiteral("12"), QStringLiteral("TOTAL"), QString(), 0,
                                                    QStringLiteral("R02")));
    EXPECT_EQ(strRegistro.right(6), QStringLiteral("+00012"));
    EXPECT_EQ(registro->Count(), 0);

    QString strAjeno = QStringLiteral("XYZ123");
    // A record of no known format gives false without a message and stays as it was. Naming an
    // unknown format, or no field, gives false with a message, so silence does not mean success.
    EXPECT_FALSE(m_objProcesador.booFTO_AsignarValor(strAjeno, QStringLiteral("1"), QStringLiteral("TOTAL"), QString(), 0, QString()));
    EXPECT_EQ(strAjeno, QStringLiteral("XYZ123"));
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_FALSE(m_objProcesador.booFTO_AsignarValor(strAjeno, QStringLiteral("1"), QStringLiteral("TOTAL"), QString(), 0,
                                                     QStringLiteral("R77")));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("FTO_AsignarValor"));
    EXPECT_FALSE(m_objProcesador.booFTO_AsignarValor(strRegistro, QStringLiteral("1"), QString(), QString(), 0, QString()));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Asignar Valor"));
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("Nombre de Campo vacío"));
}

TEST(FormasDeExportacion, ImportesEnterosYLogicos) {
    clsProcesadorFicheros objProcesador;
    struct Caso { qint64 llDiezmilesimas; int intDecimales; const char* strSeparador; const char* strTexto; };
    // Amounts are in ten-thousandths: 50 is 0.0050 and rounds to 0.01, and 25000 is 2.5 and
    // becomes "3,", where rounding to even would give 2. Six decimals are padded with zeros beyond
    // the four an amount holds.
    const Caso kCasos[] = {
        {-12345000, 2, ",", "-1234,50"},
        {50, 2, ".", "0.01"},          // halves away from zero
        {-50, 2, ".", "-0.01"},
        {70000, 0, ",", "7,"},         // with no decimals the separator stays last
        {70000, 0, ".", "7."},
        {25000, 0, ",", "3,"},
        {15000, 2, "", "1,50"},        // an empty separator leaves the regional one
        {12346, 3, ".", "1.235"},
        {12346, 6, ".", "1.234600"},
        {0, 2, ".", "0.00"},
        {123456780000, 2, ".", "12345678.00"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTexto);
        const plataforma::Moneda cur = plataforma::Moneda::desdeEscalado(c.llDiezmilesimas);
        EXPECT_EQ(objProcesador.strCUR_FIC(cur, c.intDecimales, QString::fromUtf8(c.strSeparador), false), QString::fromUtf8(c.strTexto));
        EXPECT_EQ(objProcesador.strCUR_FIC(cur, c.intDecimales, QString::fromUtf8(c.strSeparador), true), QString::fromUtf8(c.strTexto));
    }
    EXPECT_EQ(objProcesador.strLNG_FIC(-45), QStringLiteral("-45"));
    EXPECT_EQ(objProcesador.strLNG_FIC(0), QStringLiteral("0"));
    EXPECT_EQ(objProcesador.strBOO_FIC_SN(true), QStringLiteral("S"));
    EXPECT_EQ(objProcesador.strBOO_FIC_SN(false), QStringLiteral("N"));
    EXPECT_EQ(objProcesador.strBOO_FIC_X(true), QStringLiteral("X"));
    // False is a blank, not an empty text, so the flag keeps its width of one character.
    EXPECT_EQ(objProcesador.strBOO_FIC_X(false), QStringLiteral(" "));
}
