/*
 * Exercises the memory storage from the outside: one fixture loads two small tables, and Pedir
 * sends a request built from plain lists and returns the rows as nested lists for comparison. The
 * table requests are checked for distinct rows, sort order, conditions, cross products, failures
 * and the log of requests. The full-text requests use a storage of their own, with no tables. A
 * message registry lives beside each storage, so a test can also tell that a success leaves no
 * notice and that a failure leaves exactly one.
 */
#include <gtest/gtest.h>

#include "plataforma/Mensajes.h"
#include "almacen/clsInterfazAlmacMemoria.h"
#include "tests/soporte/soporte_pruebas.h"

using namespace almacen;
using soporte_pruebas::lstTextos;
using soporte_pruebas::strU;

namespace {

// Turns the answer into plain nested lists, so one EXPECT_EQ checks the rows, their texts and
// their order together.
QList<QStringList> lstFilas(const ListaFilas& p_filas) {
    QList<QStringList> lst;
    for (const FilaDatos& fila : p_filas) lst.append(lstTextos(fila));
    return lst;
}

// The test framework builds a new fixture for each test, so neither the recorded requests nor a
// failure set by FallarTrasPeticiones carries over from one test to the next.
class AlmacenMemoria : public ::testing::Test {
protected:
    void SetUp() override {
        // The number column is named "edad" while the table declares "EDAD"; the numeric cases
        // below hold only if the two names are matched without regard to case.
        ASSERT_TRUE(m_almacen.booCrearTabla(QStringLiteral("PERSONAS"),
                                            {QStringLiteral("NIF"), QStringLiteral("NOMBRE"), QStringLiteral("EDAD")},
                                            {QStringLiteral("edad")}));
        // Six rows that reduce to four distinct ones: A1 and a1 differ only in case, and B2 comes
        // twice. The expected answers below all count on this.
        const QList<QStringList> lstDatos = {
            {"B2", "luis", "5"},
            {"A1", "Ana", "30"},
            {"a1", "ANA", "30"},  // the same row to a database that ignores case
            {"C3", "O'Brien", "12"},
            {"D4  ", QString(), "5"},  // blanks around values are not part of the answer
            {"B2", "luis", "5"},
        };
        for (const QStringList& lst : lstDatos) ASSERT_TRUE(m_almacen.booAgregarFila(QStringLiteral("PERSONAS"), lst));
        // Shares no column name with PERSONAS, so NIF and CODIGO can be asked for without a table
        // name in the product test.
        ASSERT_TRUE(m_almacen.booCrearTabla(QStringLiteral("PERIODOS"), {QStringLiteral("CODIGO")}));
        ASSERT_TRUE(m_almacen.booAgregarFila(QStringLiteral("PERIODOS"), {QStringLiteral("1T")}));
        ASSERT_TRUE(m_almacen.booAgregarFila(QStringLiteral("PERIODOS"), {QStringLiteral("2T")}));
    }

    // Sends one request and hands back its rows; the success flag goes out through p_booResultado,
    // since the rows alone cannot tell an empty answer from a failure.
    QList<QStringList> Pedir(const QStringList& p_lstCampos, const QStringList& p_lstTablas,
                             const ListaOpciones& p_opciones, const QStringList& p_lstOrden, bool* p_booResultado) {
        ListaTextos campos, tablas, orden;
        for (const QString& s : p_lstCampos) campos.Add(s);
        for (const QString& s : p_lstTablas) tablas.Add(s);
        for (const QString& s : p_lstOrden) orden.Add(s);
        ListaFilas datos;
        // A row left from an earlier answer. It must be gone after the request, whether that
        // succeeds or fails, or the comparisons would show it.
        datos.Add(colTextos({QStringLiteral("resto de otra respuesta")}));
        *p_booResultado = m_almacen.booRecuperarDatos(campos, tablas, p_opciones, orden, datos);
        return lstFilas(datos);
    }

    clsInterfazAlmacMemoria m_almacen;
    plataforma::RegistroMensajesEnUso m_registro;
};

// Distinct rows keep the spelling of their first appearance: A1/Ana stays and a1/ANA is dropped.
// As numbers 5 comes before 12, while as texts "12" would come first.
TEST_F(AlmacenMemoria, FilasDistintasEnElOrdenPedido) {
    struct Caso { QStringList lstCampos; QStringList lstOrden; QList<QStringList> lstEsperado; };
    const Caso kCasos[] = {
        // Own order, each distinct row once (text compared without regard to case), trimmed, NULL as "".
        {{"NIF", "NOMBRE"}, {}, {{"B2", "luis"}, {"A1", "Ana"}, {"C3", "O'Brien"}, {"D4", ""}}},
        // A number column sorts as numbers, NULL first among texts.
        {{"EDAD"}, {"EDAD"}, {{"5"}, {"12"}, {"30"}}},
        {{"NOMBRE", "NIF"}, {"NOMBRE"}, {{"", "D4"}, {"Ana", "A1"}, {"luis", "B2"}, {"O'Brien", "C3"}}},
        {{"NIF"}, {"EDAD", "NIF"}, {{"B2"}, {"D4"}, {"C3"}, {"A1"}}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lstCampos.join(QLatin1Char(',')).toStdString());
        bool boo = false;
        EXPECT_EQ(Pedir(c.lstCampos, {"PERSONAS"}, {}, c.lstOrden, &boo), c.lstEsperado);
        EXPECT_TRUE(boo);
    }
    // Successful requests must be silent; a notice from any of the cases above would be counted
    // here.
    EXPECT_EQ(m_registro->Count(), 0);
}

// Both rows aged 5 with NIF B2 collapse into one, so the numeric cases expect B2 and D4. "5.0"
// finds them too, because the comparison is between numbers and not between their texts.
TEST_F(AlmacenMemoria, Condiciones) {
    struct Caso { const char* strCampo; const char* strTipo; const char* strValor; QList<QStringList> lstEsperado; };
    const Caso kCasos[] = {
        {"EDAD", "NUMERICO", "5", {{"B2"}, {"D4"}}},
        {"EDAD", "NUMERICO", "5.0", {{"B2"}, {"D4"}}},
        {"NOMBRE", "TXT", "O'Brien", {{"C3"}}},   // the quote taken literally
        {"NOMBRE", "", "o'brien", {{"C3"}}},
        {"NIF", "numerico", "B2", {{"B2"}}},      // only NUMERICO in capitals compares numbers
        {"NOMBRE", "TXT", "", {}},                // NULL equals nothing
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strValor);
        ListaOpciones opciones;
        // The order is column, type, value; the type decides whether the value is compared as a
        // number or as a text.
        opciones.Add(objOpcionConsulta(strU(c.strCampo), strU(c.strTipo), strU(c.strValor)));
        bool boo = false;
        EXPECT_EQ(Pedir({"NIF"}, {"PERSONAS"}, opciones, {"NIF"}, &boo), c.lstEsperado);
        EXPECT_TRUE(boo);
    }
}

// Conditions are joined by AND, and several tables give their cross product, which the conditions
// then narrow.
TEST_F(AlmacenMemoria, TodasLasCondicionesYProductoDeTablas) {
    ListaOpciones opciones;
    opciones.Add(objOpcionConsulta(QStringLiteral("EDAD"), QStringLiteral("NUMERICO"), QStringLiteral("5")));
    // A column may carry its table's name, and "2t" must find "2T".
    opciones.Add(objOpcionConsulta(QStringLiteral("PERIODOS.CODIGO"), QStringLiteral("TXT"), QStringLiteral("2t")));
    bool boo = false;
    // Names in square brackets are the same names without them, both for columns and for tables.
    EXPECT_EQ(Pedir({"[NIF]", "CODIGO"}, {"PERSONAS", "[PERIODOS]"}, opciones, {"NIF"}, &boo),
              (QList<QStringList>{{"B2", "2T"}, {"D4", "2T"}}));
    EXPECT_TRUE(boo);
    // Six people by two periods make 12 combinations; the four distinct NIF values by two periods
    // leave 8.
    EXPECT_EQ(Pedir({"NIF", "CODIGO"}, {"PERSONAS", "PERIODOS"}, {}, {"CODIGO", "NIF"}, &boo).size(), 8);
}

// Each of these requests must return false, empty the answer and leave one notice, whether the
// mistake is in a table, a column, the order, a condition or an empty list.
TEST_F(AlmacenMemoria, PeticionesQueFallan) {
    ListaOpciones opcionNoNumero;
    // A value that is not wholly a number makes the request fail; its leading 5 must not be used
    // alone.
    opcionNoNumero.Add(objOpcionConsulta(QStringLiteral("EDAD"), QStringLiteral("NUMERICO"), QStringLiteral("5 OR 1=1")));
    ListaOpciones opcionIncompleta;
    OpcionConsulta objIncompleta;
    // Only the CAMPO entry is given, so the condition has neither type nor value.
    objIncompleta.Add(QStringLiteral("EDAD"), QStringLiteral("CAMPO"));
    opcionIncompleta.Add(objIncompleta);
    struct Caso { QStringList lstCampos; QStringList lstTablas; const ListaOpciones* pOpciones; QStringList lstOrden; };
    // The cases hold pointers to the option lists, so these lists must outlive the loop.
    const ListaOpciones ninguna;
    const Caso kCasos[] = {
        {{"NIF"}, {"NO_EXISTE"}, &ninguna, {}},
        {{"NO_EXISTE"}, {"PERSONAS"}, &ninguna, {}},
        {{"NIF"}, {"PERSONAS"}, &ninguna, {"NO_EXISTE"}},
        {{"NIF"}, {"PERSONAS"}, &opcionNoNumero, {}},
        {{"NIF"}, {"PERSONAS"}, &opcionIncompleta, {}},
        {{}, {"PERSONAS"}, &ninguna, {}},
        {{"NIF"}, {}, &ninguna, {}},
    };
    for (const Caso& c : kCasos) {
        // Emptied for each case, so the count of 1 below belongs to this request alone.
        m_registro->Limpiar();
        bool boo = true;
        EXPECT_TRUE(Pedir(c.lstCampos, c.lstTablas, *c.pOpciones, c.lstOrden, &boo).isEmpty());
        EXPECT_FALSE(boo);
        // An ASSERT, because Ultimo is read next and needs a notice to be there.
        ASSERT_EQ(m_registro->Count(), 1);
        EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Recuperar Datos"));
    }
}

// With 1 as the argument the first request succeeds, the second fails and the third succeeds
// again: the failure strikes once and then switches itself off.
TEST_F(AlmacenMemoria, FalloProvocadoYPeticionesAnotadas) {
    m_almacen.FallarTrasPeticiones(1);
    ListaOpciones opciones;
    opciones.Add(objOpcionConsulta(QStringLiteral("EDAD"), QStringLiteral("NUMERICO"), QStringLiteral("30")));
    bool boo = false;
    // Age 30 matches A1 and a1, which are one row once case is ignored.
    EXPECT_EQ(Pedir({"NIF"}, {"PERSONAS"}, opciones, {"NIF"}, &boo).size(), 1);
    EXPECT_TRUE(boo);
    Pedir({"NIF"}, {"PERSONAS"}, {}, {}, &boo);
    EXPECT_FALSE(boo);
    EXPECT_EQ(m_registro->Count(), 1);
    Pedir({"NIF"}, {"PERSONAS"}, {}, {}, &boo);
    EXPECT_TRUE(boo);

    // The failed request is recorded as well, hence three entries and not two.
    ASSERT_EQ(m_almacen.Peticiones().size(), 3);
    const auto& p = m_almacen.Peticiones().first();
    EXPECT_EQ(p.lstCampos, QStringList{"NIF"});
    EXPECT_EQ(p.lstTablas, QStringList{"PERSONAS"});
    EXPECT_EQ(p.lstOpciones, (QList<QStringList>{{"EDAD", "NUMERICO", "30"}}));
    EXPECT_EQ(p.lstOrden, QStringList{"NIF"});
}

// With no fixed answer the full-text request fails, even for a valid SELECT, and the row placed in
// datos beforehand must be cleared.
TEST(AlmacenMemoriaSQL, SinRespuestasNoSeOfrece) {
    plataforma::RegistroMensajesEnUso registro;
    clsInterfazAlmacMemoria almacen;
    ListaFilas datos;
    datos.Add(colTextos({QStringLiteral("x")}));
    EXPECT_FALSE(almacen.booRecuperarDatosSQL(QStringLiteral("SELECT 1"), datos));
    EXPECT_EQ(datos.Count(), 0);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("Recuperar Datos SQL"));
}

// The same answer is read twice, first by position only and then with column names as keys.
TEST(AlmacenMemoriaSQL, RespuestaFijadaConYSinClaves) {
    plataforma::RegistroMensajesEnUso registro;
    clsInterfazAlmacMemoria almacen;
    const QString strSQL = QStringLiteral("SELECT [NIF],[NOMBRE] FROM [PERSONAS]");
    almacen.FijarRespuestaSQL(strSQL, {"NIF", "NOMBRE"}, {{"A1", " Ana "}, {"B2", QString()}});
    ListaFilas datos;
    ASSERT_TRUE(almacen.booRecuperarDatosSQL(strSQL, datos));
    EXPECT_EQ(lstFilas(datos), (QList<QStringList>{{"A1", "Ana"}, {"B2", ""}}));
    // Items count from 1. Without indexing, a lookup by column name finds nothing and gives a null
    // pointer.
    EXPECT_EQ(datos.Item(1)->Item(QStringLiteral("NIF")), nullptr);

    ASSERT_TRUE(almacen.booRecuperarDatosSQL(strSQL, datos, true));
    // With indexing, keys are found without regard to case, and a NULL value is present as an
    // empty text rather than as a missing item.
    ASSERT_NE(datos.Item(2)->Item(QStringLiteral("nombre")), nullptr);
    EXPECT_EQ(*datos.Item(2)->Item(QStringLiteral("nombre")), QString(""));
    EXPECT_EQ(*datos.Item(1)->Item(QStringLiteral("NOMBRE")), strU("Ana"));
    EXPECT_EQ(registro->Count(), 0);

    // Having an answer for one text does not open the door to others: an unknown SELECT fails with
    // its notice.
    EXPECT_FALSE(almacen.booRecuperarDatosSQL(QStringLiteral("SELECT otra"), datos));
    EXPECT_EQ(registro->Count(), 1);
}

}  // namespace
