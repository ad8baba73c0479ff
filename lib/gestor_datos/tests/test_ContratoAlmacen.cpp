// What every storage answers alike: the same requests over the same small tables, run against each
// implementation. Where the implementations differ by design (box titles, decimal texts of real
// numbers, bracketed or qualified names, statements they were not told about), each one's own tests
// keep the case.

#include "almacen/clsInterfazAlmacMemoria.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

using almacen::FilaDatos;
using almacen::ListaFilas;
using almacen::ListaOpciones;
using almacen::ListaTextos;
using soporte_pruebas::lstTextos;
using soporte_pruebas::strU;

namespace {

// A table of the contract: its columns, the whole-number ones among them, and its rows (a null text
// is NULL).
struct TablaContrato {
    QString strNombre;
    QStringList lstColumnas;
    // A subset of lstColumnas; a column not named here is text.
    QStringList lstNumericas;
    // Each row has one value per column, in the order of lstColumnas. A null QString stands for
    // NULL, which differs from the empty text "".
    QList<QStringList> lstFilas;
};

// Built once and shared by the tests, which only read it. The rows of PERSONAS carry the awkward
// cases: B2 is there twice, D4 has a NULL name, E5 has blanks after its name, the ages 5, 12 and
// 30 sort differently as texts, and ÑANDÚ has capitals outside ASCII.
const QList<TablaContrato>& lstTablas() {
    static const QList<TablaContrato> lst = {
        {QStringLiteral("PERSONAS"),
         {QStringLiteral("NIF"), QStringLiteral("NOMBRE"), QStringLiteral("EDAD")},
         {QStringLiteral("EDAD")},
         {
             {"B2", "luis", "5"},
             {"A1", "Ana", "30"},
             {"C3", "O'Brien", "12"},
             {"D4", QString(), "5"},
             {"E5", "bea  ", "7"},
             {"B2", "luis", "5"},
             {strU("ÑANDÚ"), strU("Peña"), "48"},
         }},
        {QStringLiteral("PERIODOS"), {QStringLiteral("CODIGO"), QStringLiteral("MES")}, {QStringLiteral("MES")},
         {{"1T", "3"}, {"2T", "6"}}},
        // Codes that differ only in case.
        {QStringLiteral("SIGLAS"), {QStringLiteral("SIGLA")}, {}, {{"cl"}, {"Av"}, {"CL"}}},
    };
    return lst;
}

// Each storage comes with an adapter: Cargar loads the tables, almacen() hands out the storage, and
// ResponderSQL tells a storage that answers full statements from a script what the database would
// give (a storage that runs the statement itself ignores it). Adding a storage is one adapter and one
// line in Implementaciones.

class AdaptadorMemoria {
public:
    // Becomes part of the test names through NombreImplementacion, so each adapter needs a
    // different one.
    static constexpr const char* kNombre = "Memoria";

    ::testing::AssertionResult Cargar(const QList<TablaContrato>& p_lstTablas) {
        for (const TablaContrato& t : p_lstTablas) {
            // The table has to exist before its rows are added. A refused table or row ends the
            // load, and the failure text says which one it was.
            if (!m_almacen.booCrearTabla(t.strNombre, t.lstColumnas, t.lstNumericas))
                return ::testing::AssertionFailure() << t.strNombre.toStdString();
            for (const QStringList& lstFila : t.lstFilas)
                if (!m_almacen.booAgregarFila(t.strNombre, lstFila))
                    return ::testing::AssertionFailure() << lstFila.join(u'|').toStdString();
        }
        return ::testing::AssertionSuccess();
    }
    almacen::IInterfazAlmac& almacen() { return m_almacen; }
    void ResponderSQL(const QString& p_strSQL, const QStringList& p_lstColumnas, const QList<QStringList>& p_lstFilas) {
        m_almacen.FijarRespuestaSQL(p_strSQL, p_lstColumnas, p_lstFilas);
    }

private:
    almacen::clsInterfazAlmacMemoria m_almacen;
};

class AdaptadorSQLite {
public:
    static constexpr const char* kNombre = "SQLite";

    ::testing::AssertionResult Cargar(const QList<TablaContrato>& p_lstTablas) {
        const QString strBase = m_dir.filePath(QStringLiteral("contrato.mdb"));
        {
            // The connection that writes the tables lives only in this block, so it is gone before
            // the storage under test connects to the same file.
            plataforma::ConexionSqlite con;
            plataforma::ModoApertura modo;
            // The temporary folder starts empty, so opening has to create the file.
            modo.booCrear = true;
            if (!con.booAbrir(strBase, modo)) return ::testing::AssertionFailure() << con.strError().toStdString();
            for (const TablaContrato& t : p_lstTablas) {
                const ::testing::AssertionResult res = CrearTabla(con, t);
                if (!res) return res;
            }
        }
        if (!m_almacen.booConectar(strBase, false, false)) return ::testing::AssertionFailure() << "booConectar";
        return ::testing::AssertionSuccess();
    }
    almacen::IInterfazAlmac& almacen() { return m_almacen; }
    void ResponderSQL(const QString&, const QStringList&, const QList<QStringList>&) {}

private:
    // Text columns compare without regard to case, as in the program's databases.
    static ::testing::AssertionResult CrearTabla(plataforma::ConexionSqlite& p_con, const TablaContrato& p_tabla) {
        // Both lists grow together, one definition and one parameter per column, so their
        // positions match those of the row values.
        QStringList lstDefiniciones, lstMarcas;
        for (const QString& strColumna : p_tabla.lstColumnas) {
            const bool booNumerica = p_tabla.lstNumericas.contains(strColumna);
            // Values are bound as texts further down. SQLite's INTEGER affinity turns "30" into
            // the number 30 on storing, so ages sort and compare by value.
            lstDefiniciones << strColumna +
                                   (booNumerica ? QStringLiteral(" INTEGER") : QStringLiteral(" TEXT COLLATE NOCASE"));
            // SQLite numbers parameters from 1, hence the size plus one: three columns give ?1, ?2
            // and ?3.
            lstMarcas << QStringLiteral("?%1").arg(lstMarcas.size() + 1);
        }
        // The names go into the statement without quotes, so the contract tables must have plain
        // identifiers as names.
        if (!p_con.booEjecutar(
                QStringLiteral("CREATE TABLE %1 (%2)").arg(p_tabla.strNombre, lstDefiniciones.join(u','))))
            return ::testing::AssertionFailure() << p_con.strError().toStdString();
        // No columns are listed, so the values are matched to the table's columns by position.
        const QString strInsertar =
            QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(p_tabla.strNombre, lstMarcas.join(u','));
        for (const QStringList& lstFila : p_tabla.lstFilas) {
            // A new statement for each row starts without bindings, so no value of the previous
            // row can carry over.
            plataforma::SentenciaSqlite sen;
            if (!p_con.booPreparar(strInsertar, &sen))
                return ::testing::AssertionFailure() << p_con.strError().toStdString();
            for (int i = 0; i < lstFila.size(); ++i) {
                // isNull and not isEmpty: an empty but non-null text would be stored as "" and not
                // as NULL. The parameter number is i + 1 because i counts from 0.
                if (lstFila[i].isNull())
                    sen.booEnlazarNulo(i + 1);
                else
                    sen.booEnlazarTexto(i + 1, lstFila[i]);
            }
            // An INSERT returns no rows, so one step carries it out and only an error needs
            // handling.
            if (sen.resPaso() == plataforma::ResultadoPaso::Error)
                return ::testing::AssertionFailure() << sen.strError().toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    // Declared before the storage, so it is destroyed after it: the storage is gone by the time
    // the folder and the database in it are deleted.
    QTemporaryDir m_dir;
    gestor_datos::clsInterfazAlmacDAO36 m_almacen;
};

using Implementaciones = ::testing::Types<AdaptadorMemoria, AdaptadorSQLite>;
// Storages that answer full SELECT statements.
using ImplementacionesSQL = ::testing::Types<AdaptadorMemoria, AdaptadorSQLite>;

// GoogleTest asks this for the name of each type in a list. The position it passes is ignored, and
// the tests read ContratoAlmacen/SQLite rather than ContratoAlmacen/1.
struct NombreImplementacion {
    template <typename T>
    static std::string GetName(int) {
        return T::kNombre;
    }
};

// Turns the answer into plain nested lists that EXPECT_EQ can compare and print. Only the values
// pass, so column keys have to be checked on the rows themselves.
QList<QStringList> lstFilas(const ListaFilas& p_colFilas) {
    QList<QStringList> lst;
    for (const FilaDatos& objFila : p_colFilas) lst << lstTextos(objFila);
    return lst;
}

// The texts are added without keys and can be reached by position, counting from 1.
ListaTextos colTextos(const QStringList& p_lst) {
    ListaTextos col;
    for (const QString& str : p_lst) col.Add(str);
    return col;
}

// Conditions as CAMPO, TIPO, VALOR; a shorter list leaves the last items out.
ListaOpciones colOpciones(const QList<QStringList>& p_lst) {
    const QString kClaves[] = {QStringLiteral("CAMPO"), QStringLiteral("TIPO"), QStringLiteral("VALOR")};
    ListaOpciones col;
    for (const QStringList& lst : p_lst) {
        almacen::OpcionConsulta objOpcion;
        // The bound protects kClaves, so items after the third are ignored. {"EDAD", "NUMERICO"}
        // gives a condition with no VALOR at all, which is not the same as an empty VALOR.
        for (int i = 0; i < std::min<int>(lst.size(), 3); ++i) objOpcion.Add(lst[i], kClaves[i]);
        col.Add(objOpcion);
    }
    return col;
}

// A request in parts and the rows it should give.
struct Peticion {
    // The expected rows are compared in order, so a case that expects several rows must also give
    // an order in lstOrden.
    const char* strNombre;
    QStringList lstCampos;
    QStringList lstTablas;
    QList<QStringList> lstOpciones;
    QStringList lstOrden;
    QList<QStringList> lstEsperado;
};

// GoogleTest makes a new fixture for each test, so each one has its own storage, freshly loaded,
// and its own message log.
template <typename T>
class ContratoAlmacen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_adaptador.Cargar(lstTablas())); }

    // The rows of a request, into a row list that still holds a row of an earlier answer.
    QList<QStringList> lstPedir(const QStringList& p_lstCampos, const QStringList& p_lstTablas,
                                const QList<QStringList>& p_lstOpciones, const QStringList& p_lstOrden,
                                bool* p_booResultado) {
        ListaFilas colFilas;
        // A storage that appended to the list instead of replacing its content would return this
        // row too and fail the comparison.
        colFilas.Add(colTextos({QStringLiteral("resto de otra respuesta")}));
        *p_booResultado = m_adaptador.almacen().booRecuperarDatos(colTextos(p_lstCampos), colTextos(p_lstTablas),
                                                                  colOpciones(p_lstOpciones), colTextos(p_lstOrden),
                                                                  colFilas);
        return lstFilas(colFilas);
    }

    // For requests that must succeed: the rows match, the result is true and no message is left.
    // An empty expected list still needs success, since finding nothing is not an error.
    void Comprobar(const Peticion& c) {
        SCOPED_TRACE(c.strNombre);
        m_registro->Limpiar();
        bool booResultado = false;
        // This call also sets booResultado, so it has to come before the check of the result.
        EXPECT_EQ(lstPedir(c.lstCampos, c.lstTablas, c.lstOpciones, c.lstOrden, &booResultado), c.lstEsperado);
        EXPECT_TRUE(booResultado);
        EXPECT_EQ(m_registro->Count(), 0);
    }

    // Declared before the adapter, so the log is in place while the storage is created, used and
    // destroyed.
    plataforma::RegistroMensajesEnUso m_registro;
    T m_adaptador;
};

// Each TYPED_TEST of this suite runs once per adapter in the list.
TYPED_TEST_SUITE(ContratoAlmacen, Implementaciones, NombreImplementacion);

const QStringList kPersonas{QStringLiteral("PERSONAS")};

// Repeated rows are judged on the columns asked for. Age 5 matches three rows, B2 twice and D4,
// and the answer has two. Asking for EDAD alone turns seven rows into five values, because 5
// occurs three times.
TYPED_TEST(ContratoAlmacen, ColumnasYFilasDistintas) {
    const Peticion kCasos[] = {
        {"columnas en el orden pedido", {"EDAD", "NOMBRE", "NIF"}, kPersonas, {{"NIF", "TXT", "C3"}}, {},
         {{"12", "O'Brien", "C3"}}},
        {"NULL como texto vacío", {"NOMBRE", "EDAD"}, kPersonas, {{"NIF", "TXT", "D4"}}, {}, {{"", "5"}}},
        {"valores sin blancos alrededor", {"NOMBRE"}, kPersonas, {{"NIF", "TXT", "E5"}}, {}, {{"bea"}}},
        {"una vez cada fila repetida", {"NIF", "NOMBRE"}, kPersonas, {{"EDAD", "NUMERICO", "5"}}, {"NIF"},
         {{"B2", "luis"}, {"D4", ""}}},
        {"una vez cada valor de una columna", {"EDAD"}, kPersonas, {}, {"EDAD"},
         {{"5"}, {"7"}, {"12"}, {"30"}, {"48"}}},
    };
    // The fixture is a template that depends on the type under test, so its members are found only
    // through this->.
    for (const Peticion& c : kCasos) this->Comprobar(c);
}

// The order columns need not be among those asked for, and here they do not bring back repeated
// rows: the two B2 rows share age 5 and stay one. For the names, an order by character code would
// give Ana, O'Brien, Peña, bea, luis; the contract puts bea second and luis before O'Brien.
TYPED_TEST(ContratoAlmacen, Orden) {
    const Peticion kCasos[] = {
        // Numbers by value (as texts 12 and 30 would come before 5); ties by the next order column.
        {"número y luego texto", {"NIF"}, kPersonas, {}, {"EDAD", "NIF"},
         {{"B2"}, {"D4"}, {"E5"}, {"C3"}, {"A1"}, {strU("ÑANDÚ")}}},
        // Texts without regard to case, NULL first.
        {"texto", {"NOMBRE"}, kPersonas, {}, {"NOMBRE"},
         {{""}, {"Ana"}, {"bea"}, {"luis"}, {"O'Brien"}, {strU("Peña")}}},
        {"columna que no se pide", {"NOMBRE"}, kPersonas, {{"EDAD", "NUMERICO", "30"}}, {"NIF"}, {{"Ana"}}},
    };
    for (const Peticion& c : kCasos) this->Comprobar(c);
}

// A row must meet all the conditions: age 5 gives B2 and D4, and adding the name LUIS leaves B2.
// An empty type is treated as text. D4's NULL name is returned as an empty text, yet a condition
// on the empty text does not find it.
TYPED_TEST(ContratoAlmacen, Condiciones) {
    const Peticion kCasos[] = {
        {"número", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO", "5"}}, {"NIF"}, {{"B2"}, {"D4"}}},
        // Compared as numbers, not as texts.
        {"número con cero delante", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO", "05"}}, {"NIF"}, {{"B2"}, {"D4"}}},
        {"número con punto", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO", "5.0"}}, {"NIF"}, {{"B2"}, {"D4"}}},
        {"número entre blancos", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO", " 7 "}}, {"NIF"}, {{"E5"}}},
        {"texto con comilla", {"NIF"}, kPersonas, {{"NOMBRE", "TXT", "O'Brien"}}, {}, {{"C3"}}},
        {"texto sin tipo", {"NIF"}, kPersonas, {{"NOMBRE", "", "luis"}}, {}, {{"B2"}}},
        {"texto en otras mayúsculas", {"NIF"}, kPersonas, {{"NOMBRE", "TXT", "o'BRIEN"}}, {}, {{"C3"}}},
        {"eñe y acentos en otras mayúsculas", {"NOMBRE"}, kPersonas, {{"NIF", "TXT", strU("ñandú")}}, {},
         {{strU("Peña")}}},
        {"todas las condiciones", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO", "5"}, {"NOMBRE", "TXT", "LUIS"}}, {},
         {{"B2"}}},
        {"ninguna fila", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO", "99"}}, {}, {}},
        {"condiciones que se excluyen", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO", "5"}, {"NIF", "TXT", "A1"}}, {},
         {}},
        {"NULL no es igual a nada", {"NIF"}, kPersonas, {{"NOMBRE", "TXT", ""}}, {}, {}},
    };
    for (const Peticion& c : kCasos) this->Comprobar(c);
}

// Each row of one table is paired with each of the other, and repeated pairs are dropped
// afterwards. Age 5 matches three rows, which with two periods make six pairs; B2 is there twice,
// so four are left.
TYPED_TEST(ContratoAlmacen, ProductoDeDosTablas) {
    const QStringList lstTablas{QStringLiteral("PERSONAS"), QStringLiteral("PERIODOS")};
    const Peticion kCasos[] = {
        {"con condiciones sobre las dos", {"NIF", "CODIGO"}, lstTablas,
         {{"EDAD", "NUMERICO", "5"}, {"CODIGO", "TXT", "2t"}}, {"NIF"}, {{"B2", "2T"}, {"D4", "2T"}}},
        {"cada fila con cada fila", {"CODIGO", "MES", "NIF"}, lstTablas, {{"EDAD", "NUMERICO", "5"}},
         {"MES", "NIF"}, {{"1T", "3", "B2"}, {"1T", "3", "D4"}, {"2T", "6", "B2"}, {"2T", "6", "D4"}}},
    };
    for (const Peticion& c : kCasos) this->Comprobar(c);

    bool booResultado = false;
    // Seven people by two periods are 14 pairs; the repeated B2 takes away two, leaving 12.
    EXPECT_EQ(this->lstPedir({"NIF", "CODIGO"}, lstTablas, {}, {"CODIGO", "NIF"}, &booResultado).size(), 12);
    EXPECT_TRUE(booResultado);
}

// Two rows that differ only in case are one; which of them is kept, the contract leaves open.
TYPED_TEST(ContratoAlmacen, FilasQueSoloDifierenEnMayusculas) {
    bool booResultado = false;
    const QList<QStringList> lst = this->lstPedir({"SIGLA"}, {"SIGLAS"}, {}, {"SIGLA"}, &booResultado);
    EXPECT_TRUE(booResultado);
    // The checks below index the list, so a wrong size has to end the test here.
    ASSERT_EQ(lst.size(), 2);
    EXPECT_EQ(lst[0], QStringList{"Av"});
    // Either "cl" or "CL" may be the one kept, so the comparison ignores case.
    EXPECT_EQ(lst[1].value(0).compare(QStringLiteral("CL"), Qt::CaseInsensitive), 0) << lst[1].value(0).toStdString();
    EXPECT_EQ(this->m_registro->Count(), 0);
}

// The collections are compared again after the call, item by item, because a storage that trimmed,
// capitalised or reordered them in place would spoil the request for a caller who uses it twice.
TYPED_TEST(ContratoAlmacen, LaPeticionQuedaComoEstaba) {
    const ListaTextos colCampos = colTextos({"NIF", "NOMBRE"});
    const ListaTextos colTablas = colTextos(kPersonas);
    const ListaOpciones colCondiciones = colOpciones({{"EDAD", "NUMERICO", "5"}, {"NOMBRE", "TXT", "luis"}});
    const ListaTextos colOrden = colTextos({"NIF"});
    ListaFilas colFilas;
    ASSERT_TRUE(
        this->m_adaptador.almacen().booRecuperarDatos(colCampos, colTablas, colCondiciones, colOrden, colFilas));
    EXPECT_EQ(lstFilas(colFilas), (QList<QStringList>{{"B2", "luis"}}));
    EXPECT_EQ(lstTextos(colCampos), (QStringList{"NIF", "NOMBRE"}));
    EXPECT_EQ(lstTextos(colTablas), kPersonas);
    // Items 1 and 2 are dereferenced next, so the count must be right before going on.
    ASSERT_EQ(colCondiciones.Count(), 2);
    EXPECT_EQ(lstTextos(*colCondiciones.Item(1)), (QStringList{"EDAD", "NUMERICO", "5"}));
    EXPECT_EQ(lstTextos(*colCondiciones.Item(2)), (QStringList{"NOMBRE", "TXT", "luis"}));
    // The keys must survive as well as the values, since a condition's parts can be looked up by
    // name.
    EXPECT_EQ(*colCondiciones.Item(2)->Item(QStringLiteral("VALOR")), QStringLiteral("luis"));
    EXPECT_EQ(lstTextos(colOrden), QStringList{"NIF"});
    EXPECT_EQ(this->m_registro->Count(), 0);
}

// A request that cannot be answered fails after one box and leaves the row list empty.
TYPED_TEST(ContratoAlmacen, PeticionesQueFallan) {
    // Has no expected rows, because each of these requests must leave the list empty.
    struct Caso {
        const char* strNombre;
        QStringList lstCampos;
        QStringList lstTablas;
        QList<QStringList> lstOpciones;
        QStringList lstOrden;
    };
    // The value "5 OR 1=1" starts with a number, so reading only its beginning would accept it,
    // and placed as it is in a statement it would match every row. It must be refused as a whole.
    // The empty number and the missing VALOR are separate cases, as one has an item to read and
    // the other has none.
    const Caso kCasos[] = {
        {"tabla que no existe", {"NIF"}, {"NO_EXISTE"}, {}, {}},
        {"columna que no existe", {"NO_EXISTE"}, kPersonas, {}, {}},
        {"columna de orden que no existe", {"NIF"}, kPersonas, {}, {"NO_EXISTE"}},
        {"condición sobre una columna que no existe", {"NIF"}, kPersonas, {{"NO_EXISTE", "TXT", "x"}}, {}},
        // A number condition takes a number and nothing else.
        {"número que no es un número", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO", "5 OR 1=1"}}, {}},
        {"número vacío", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO", ""}}, {}},
        {"condición sin valor", {"NIF"}, kPersonas, {{"EDAD", "NUMERICO"}}, {}},
        {"sin columnas", {}, kPersonas, {}, {}},
        {"sin tablas", {"NIF"}, {}, {}, {}},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        // The log is shared by all the cases, so it is emptied first to make the count of one
        // below belong to this case.
        this->m_registro->Limpiar();
        bool booResultado = true;
        // lstPedir puts an old row in the list beforehand, so an empty result shows that the
        // storage cleared it even though the request failed.
        EXPECT_TRUE(this->lstPedir(c.lstCampos, c.lstTablas, c.lstOpciones, c.lstOrden, &booResultado).isEmpty());
        EXPECT_FALSE(booResultado);
        EXPECT_EQ(this->m_registro->Count(), 1);
    }
}

// Full SELECT statements: the rows as the statement gives them (repeated ones too), trimmed, NULL as
// the empty text, keyed by column name only when asked.
template <typename T>
class ContratoAlmacenSQL : public ContratoAlmacen<T> {};

// The fixture is inherited whole, with its loading and its log, but the tests of ContratoAlmacen
// are not run again under this suite.
TYPED_TEST_SUITE(ContratoAlmacenSQL, ImplementacionesSQL, NombreImplementacion);

TYPED_TEST(ContratoAlmacenSQL, SentenciaCompleta) {
    const QString strSQL = QStringLiteral("SELECT NIF, NOMBRE, EDAD FROM PERSONAS WHERE EDAD < 10 ORDER BY EDAD, NIF");
    // The scripted answer is raw, with a null name and blanks after "bea", so the storage has to
    // do the trimming and the change of NULL to empty text itself. B2 appears twice because a full
    // statement keeps repeated rows, unlike a request in parts.
    this->m_adaptador.ResponderSQL(
        strSQL, {"NIF", "NOMBRE", "EDAD"},
        {{"B2", "luis", "5"}, {"B2", "luis", "5"}, {"D4", QString(), "5"}, {"E5", "bea  ", "7"}});
    const QList<QStringList> lstEsperado{{"B2", "luis", "5"}, {"B2", "luis", "5"}, {"D4", "", "5"}, {"E5", "bea", "7"}};
    for (const bool booIndexar : {false, true}) {
        SCOPED_TRACE(booIndexar);
        ListaFilas colFilas;
        colFilas.Add(colTextos({QStringLiteral("resto de otra respuesta")}));
        ASSERT_TRUE(this->m_adaptador.almacen().booRecuperarDatosSQL(strSQL, colFilas, booIndexar));
        EXPECT_EQ(lstFilas(colFilas), lstEsperado);
        // The fourth row is E5, whose name shows the trimmed "bea" when looked up by key.
        const FilaDatos& objFila = *colFilas.Item(4);
        if (booIndexar) {
            EXPECT_EQ(objFila.strClave(1), QStringLiteral("NIF"));
            // Keys are found without regard to case: "nombre" reaches the column NOMBRE. The
            // pointer is checked first because the next line dereferences it.
            ASSERT_NE(objFila.Item(QStringLiteral("nombre")), nullptr);
            EXPECT_EQ(*objFila.Item(QStringLiteral("nombre")), QStringLiteral("bea"));
        } else {
            // Without indexing, the values can be reached by position only: the key is empty and a
            // search by name gives null.
            EXPECT_EQ(objFila.strClave(1), QString());
            EXPECT_EQ(objFila.Item(QStringLiteral("NOMBRE")), nullptr);
        }
    }
    // Checked before the bad statement, so that the single message counted at the end can only
    // come from that one.
    EXPECT_EQ(this->m_registro->Count(), 0);

    ListaFilas colFilas;
    colFilas.Add(colTextos({QStringLiteral("resto de otra respuesta")}));
    // No answer was scripted for this statement and its table does not exist, so both kinds of
    // storage have a reason to refuse it. The old row must be gone after the failure too.
    const QString strMala = QStringLiteral("SELECT NADA FROM NO_EXISTE");
    EXPECT_FALSE(this->m_adaptador.almacen().booRecuperarDatosSQL(strMala, colFilas));
    EXPECT_EQ(colFilas.Count(), 0);
    EXPECT_EQ(this->m_registro->Count(), 1);
}

}  // namespace
