// The storage over one SQLite file: requests in parts and in full, statements with bound values, code
// lists, keyed rows, connecting shared and exclusive within a process and between processes, and writes
// that find another connection writing.

#include "ayuda_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/BaseSqlite.h"
#include "gestor_datos/ErroresBaseDatos.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace gestor_datos;
using namespace pruebas_gestor_datos;
using plataforma::RegistroMensajesEnUso;
using plataforma::Variante;

namespace {

// Each triple is field, type and value, in that order. The conditions are added in the order
// given, which is also the order in which the WHERE text joins them with AND.
ListaOpciones colOpciones(std::initializer_list<std::array<const char*, 3>> p_lst) {
    ListaOpciones col;
    for (const auto& a : p_lst) col.Add(objOpcionConsulta(strU(a[0]), strU(a[1]), strU(a[2])));
    return col;
}

// GoogleTest makes a new fixture object for each test and runs SetUp on it again, so a row changed
// or deleted in one test must not be counted on in another. The expected values below all rest on
// the four PERSONAS rows and the three small code tables filled here.
class AlmacenDAO36 : public BaseTemporal {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests may use m_objAlmacen
    // as connected without checking it first.
    void SetUp() override {
        m_strBase = strRuta(QStringLiteral("referencia.mdb"));
        // SQLite's built-in NOCASE folds the 26 ASCII letters alone. The cases that find ÑANDÚ by
        // 'ñandú' can pass only if the connection brings its own NOCASE. LISTA_PERIODOS has no
        // primary key, because it must be able to hold both 1T and 1t.
        ASSERT_TRUE(Crear(
            m_strBase,
            QStringLiteral(
                "CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, "
                "PRO_COD INTEGER, SALDO REAL);"
                "CREATE TABLE LISTA_PROVINCIAS (CODIGO TEXT COLLATE NOCASE NOT NULL, TXT_CAS TEXT, TXT_EUS TEXT);"
                "CREATE TABLE LISTA_SIGLAS (CODIGO TEXT COLLATE NOCASE, TXT_CAS TEXT, TXT_EUS TEXT, ORDEN INTEGER);"
                "CREATE TABLE LISTA_PERIODOS (CODIGO TEXT COLLATE NOCASE, TXTCAS TEXT, TXTEUS TEXT);")));
        // Fields are parted by a bar and \N stands for NULL, so árbol has no SALDO. Two rows share
        // PRO_COD 5, and Peña and PEÑA differ in case alone. X1 carries blanks around its name to
        // tell the reads that trim from the one that does not.
        ASSERT_TRUE(Insertar(m_strBase, QStringLiteral("PERSONAS"),
                             {strU("O'NEILL|Peña|5|1.5"), strU("ÑANDÚ|PEÑA|48|2"), strU("árbol|Álvaro|5|\\N"),
                              strU("X1|  con blancos  |7|-0.25")}));
        ASSERT_TRUE(Insertar(m_strBase, QStringLiteral("LISTA_PROVINCIAS"),
                             {strU("02|ALBACETE|ALBACETE"), strU("01|ÁLAVA|ARABA"), strU("007|X|Y")}));
        // The blank after cl and its lower case are deliberate input: the list must turn this code
        // into CL.
        ASSERT_TRUE(Insertar(m_strBase, QStringLiteral("LISTA_SIGLAS"),
                             {strU("cl |Calle|Kalea|2"), strU("AV|Avenida|Etorbidea|1")}));
        ASSERT_TRUE(Insertar(m_strBase, QStringLiteral("LISTA_PERIODOS"), {strU("1T|1T|1H"), strU("1t|otro|beste")}));
        // The second argument asks for an exclusive connection and the third lets a refused one
        // ask the user. The shared connection opened here is what makes another exclusive open
        // fail in the tests below.
        ASSERT_TRUE(m_objAlmacen.booConectar(m_strBase, false, false));
    }

    // Sends the conditions through the whole request, so a test sees what the database makes of
    // them and not just their text. It checks with EXPECT because ASSERT returns without a value
    // and cannot stand in a function that gives a result.
    QStringList lstNif(const ListaOpciones& p_colOpciones) {
        ListaFilas colFilas;
        EXPECT_TRUE(m_objAlmacen.booRecuperarDatos(colTextos({"NIF"}), colTextos({"PERSONAS"}), p_colOpciones,
                                                   colTextos({"NIF"}), colFilas));
        return lstFilas(colFilas);
    }

    QString m_strBase;
    clsInterfazAlmacDAO36 m_objAlmacen;
};

// strWhere is the expected text without the word WHERE, empty when there are no conditions. An
// initializer_list refers to an array it does not own, which here lives as long as the table of
// cases; a case copied out to outlive that table would point to nothing.
struct CasoCondicion {
    const char* strNombre;
    std::initializer_list<std::array<const char*, 3>> lstOpciones;
    const char* strWhere;
    QStringList lstNif;
};

TEST_F(AlmacenDAO36, Condiciones) {
    // A NUMERICO value goes in bare, while TXT and an empty type are both quoted as text, with
    // inner quotes doubled: O'NEILL becomes 'O''NEILL'.
    const CasoCondicion kCasos[] = {
        {"comilla doblada", {{"NIF", "TXT", "O'NEILL"}}, "[NIF]='O''NEILL'", {"O'NEILL"}},
        {"número", {{"PRO_COD", "NUMERICO", "5"}}, "[PRO_COD]=5", {"O'NEILL", strU("árbol")}},
        {"varias condiciones",
         {{"PRO_COD", "NUMERICO", "5"}, {"NOMBRE", "", "peña"}},
         "[PRO_COD]=5 AND [NOMBRE]='peña'",
         {"O'NEILL"}},
        // Text compares without regard to case for every letter, Ñ and accented ones included.
        {"eñe", {{"NIF", "TXT", "ñandú"}}, "[NIF]='ñandú'", {strU("ÑANDÚ")}},
        {"acento", {{"NIF", "TXT", "ÁRBOL"}}, "[NIF]='ÁRBOL'", {strU("árbol")}},
        {"sin condiciones", {}, "", {"O'NEILL", "X1", strU("árbol"), strU("ÑANDÚ")}},
    };
    RegistroMensajesEnUso registro;
    for (const CasoCondicion& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        const ListaOpciones col = colOpciones(c.lstOpciones);
        QString strWhere;
        // The text is checked apart from the rows because different conditions can find the same
        // rows; the expected rows alone would not show a change in quoting or in the order of the
        // conditions.
        ASSERT_TRUE(clsInterfazAlmacDAO36::booConstruirWhere(col, &strWhere));
        EXPECT_EQ(strWhere, strU(c.strWhere));
        QStringList lstResultado = lstNif(col);
        // The database orders by its collation and QString by code unit, where Ñ (U+00D1) comes
        // before á (U+00E1) although the last case lists them the other way round. Sorting both
        // sides takes order out of the comparison, so this test says nothing about ORDER BY.
        std::sort(lstResultado.begin(), lstResultado.end());
        QStringList lstEsperado = c.lstNif;
        std::sort(lstEsperado.begin(), lstEsperado.end());
        EXPECT_EQ(lstResultado, lstEsperado);
    }
    EXPECT_EQ(registro->Count(), 0);
}

// A NUMERICO value stands unquoted in the statement: only a number may get there.
TEST_F(AlmacenDAO36, ValorNumericoQueNoEsNumero) {
    struct Caso {
        const char* strValor;
        bool booAdmitido;
    };
    // Accepted are a sign, one decimal point, a missing digit before it and blanks around the
    // number. An exponent and a decimal comma are refused, so a value in the regional form that
    // the reads give back, such as 1,5, cannot be passed on as a condition.
    const Caso kCasos[] = {
        {"5", true}, {"-3", true},   {" 7 ", true},  {"1234.50", true}, {".5", true},     {"5 OR 1=1", false},
        {"", false}, {"abc", false}, {"1e3", false}, {"5;", false},     {"1.2.3", false}, {"1,5", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strValor);
        RegistroMensajesEnUso registro;
        ListaFilas colFilas;
        // A row is left in the result beforehand, so that the count of 0 after a refusal shows
        // that the method empties the list even when no statement gets to run.
        colFilas.Add(FilaDatos());
        const bool booBien =
            m_objAlmacen.booRecuperarDatos(colTextos({"NIF"}), colTextos({"PERSONAS"}),
                                           colOpciones({{"PRO_COD", "NUMERICO", c.strValor}}), ListaTextos(), colFilas);
        EXPECT_EQ(booBien, c.booAdmitido);
        if (!c.booAdmitido) {
            EXPECT_EQ(colFilas.Count(), 0);
            ASSERT_EQ(registro->Count(), 1);
            EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Construir Where"));
            EXPECT_EQ(registro->Ultimo().strTexto,
                      QStringLiteral("El valor '") + strU(c.strValor) +
                          QStringLiteral("' de la condición sobre el campo 'PRO_COD' no es un número."));
        } else {
            EXPECT_EQ(registro->Count(), 0);
        }
    }
    // The column name goes between brackets, so it may not close them.
    RegistroMensajesEnUso registro;
    ListaFilas colFilas;
    // Put between brackets unchecked, this name would give [NIF]=NIF OR [NIF]='x', which is true
    // for all the rows. The request must fail while the WHERE is being built, as the title checked
    // below tells.
    EXPECT_FALSE(m_objAlmacen.booRecuperarDatos(colTextos({"NIF"}), colTextos({"PERSONAS"}),
                                                colOpciones({{"NIF]=NIF OR [NIF", "TXT", "x"}}), ListaTextos(),
                                                colFilas));
    ListaOpciones colIncompleta;
    // Add takes the value first and its key second. This condition has a field and a type but no
    // value, and it must be refused rather than compared with an empty text.
    OpcionConsulta objSinValor;
    objSinValor.Add(QStringLiteral("NIF"), QStringLiteral("CAMPO"));
    objSinValor.Add(QStringLiteral("TXT"), QStringLiteral("TIPO"));
    colIncompleta.Add(objSinValor);
    EXPECT_FALSE(m_objAlmacen.booRecuperarDatos(colTextos({"NIF"}), colTextos({"PERSONAS"}), colIncompleta,
                                                ListaTextos(), colFilas));
    // One box for each of the two refusals, both from building the WHERE.
    EXPECT_EQ(lstTitulos(*registro), (QStringList{"Construir Where", "Construir Where"}));
}

// Rows are distinct without regard to case, values come trimmed with a decimal comma, and the request
// collections stay as they were.
TEST_F(AlmacenDAO36, FilasDistintasYTextoRegional) {
    RegistroMensajesEnUso registro;
    const ListaTextos colCampos = colTextos({"NOMBRE"});
    const ListaTextos colTablas = colTextos({"PERSONAS"});
    const ListaTextos colOrden = colTextos({"NOMBRE"});
    const ListaOpciones colCondiciones = colOpciones({{"PRO_COD", "NUMERICO", "48"}});
    ListaFilas colFilas;
    ASSERT_TRUE(m_objAlmacen.booRecuperarDatos(colCampos, colTablas, ListaOpciones(), colOrden, colFilas));
    EXPECT_EQ(colFilas.Count(), 3);  // Peña and PEÑA are one
    // The list still holds the three rows of the request before, so the four expected here also
    // show that a request replaces its contents. PRO_COD orders the rows without being among the
    // fields asked for: 5, 5, 7, 48. A SALDO of 1.5 reads 1,5, a NULL reads as nothing and 2 comes
    // without decimals.
    ASSERT_TRUE(m_objAlmacen.booRecuperarDatos(colTextos({"NIF", "SALDO", "NOMBRE"}), colTablas, ListaOpciones(),
                                               colTextos({"PRO_COD"}), colFilas));
    EXPECT_EQ(lstFilas(colFilas),
              (QStringList{"O'NEILL|1,5|Peña", strU("árbol||Álvaro"), "X1|-0,25|con blancos", strU("ÑANDÚ|2|PEÑA")}));
    // The collections are taken again after two requests: a method that added to or emptied its
    // arguments would spoil the next request of a caller that reuses them.
    EXPECT_EQ(lstTextos(colCampos), QStringList{"NOMBRE"});
    EXPECT_EQ(colTablas.Count(), 1);
    EXPECT_EQ(colOrden.Count(), 1);
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(AlmacenDAO36, SentenciaCompleta) {
    RegistroMensajesEnUso registro;
    ListaFilas colFilas;
    // Without the last argument the values have a position but no key, so strClave gives the empty
    // text. With true they are keyed by column name, and the lookup ignores case: pro_cod finds
    // PRO_COD. Positions count from 1.
    ASSERT_TRUE(m_objAlmacen.booRecuperarDatosSQL(
        QStringLiteral("SELECT NIF, PRO_COD FROM PERSONAS WHERE PRO_COD = 48"), colFilas));
    ASSERT_EQ(colFilas.Count(), 1);
    EXPECT_EQ(colFilas.Item(1)->strClave(1), QString());
    ASSERT_TRUE(m_objAlmacen.booRecuperarDatosSQL(
        QStringLiteral("SELECT NIF, PRO_COD FROM PERSONAS WHERE PRO_COD = 48"), colFilas, true));
    EXPECT_EQ(*colFilas.Item(1)->Item(QStringLiteral("pro_cod")), QStringLiteral("48"));
    EXPECT_EQ(registro->Count(), 0);
}

// booNumerico makes codes into numbers, and booKeyOrden makes the key from the order instead of
// the code: AV gets K_1 and not K_AV. strOrden is the column that sorts the items.
struct CasoLista {
    const char* strNombre;
    const char* strTabla;
    const char* strCas;
    const char* strEus;
    const char* strOrden;
    bool booNumerico;
    bool booKeyOrden;
    const char* strClaves;  // keys and codes "K_1=1,..."; empty: the list fails
    const char* strTitulo;  // the title of the failure's box
};

TEST_F(AlmacenDAO36, ListasDeCodigos) {
    // CODIGO is text, so the provinces sort as '007', '01', '02' and their items come as 7, 1, 2
    // once the zeros are gone. Codes are trimmed and upper-cased before they become keys, so 'cl '
    // gives K_CL.
    const CasoLista kCasos[] = {
        // Numeric codes lose their leading zeros, so the list can be walked K_1, K_2, ...; the items stay
        // in the order of the text column.
        {"PROVINCIAS", "LISTA_PROVINCIAS", "TXT_CAS", "TXT_EUS", "CODIGO", true, false, "K_7=7,K_1=1,K_2=2", ""},
        {"  siglas ", "LISTA_SIGLAS", "TXT_CAS", "TXT_EUS", "CODIGO", false, false, "K_AV=AV,K_CL=CL", ""},
        {"ORDENADA", "LISTA_SIGLAS", "TXT_CAS", "TXT_EUS", "ORDEN", false, true, "K_1=AV,K_2=CL", ""},
        // 1T and 1t are one code once upper-cased.
        {"PERIODOS", "LISTA_PERIODOS", "TXTCAS", "TXTEUS", "CODIGO", false, false, "", "Crear Lista"},
        // A list whose rows cannot be read is reported as the list's failure.
        {"FALTA", "NO_EXISTE", "TXT_CAS", "TXT_EUS", "CODIGO", false, false, "", "Agregar Lista"},
        {"SIN_COLUMNA", "LISTA_SIGLAS", "NO_HAY", "TXT_EUS", "CODIGO", false, false, "", "Agregar Lista"},
    };
    // One collection serves all the cases, so a failed list that left something behind would show
    // in the count of 3 at the end.
    ColeccionListas colListas;
    for (const CasoLista& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        RegistroMensajesEnUso registro;
        const bool booEsperado = *c.strClaves != '\0';
        EXPECT_EQ(
            m_objAlmacen.booAgregarLista(strU(c.strNombre), QStringLiteral("CODIGO"), c.booNumerico, strU(c.strCas),
                                         strU(c.strEus), strU(c.strOrden), strU(c.strTabla), colListas, c.booKeyOrden),
            booEsperado);
        // Lists are kept under the trimmed, upper-cased name and found without regard to case: '
        // siglas ' is stored as SIGLAS and found here as 'siglas'. An absent list gives a null
        // pointer, which is why the next check is an ASSERT: the code after it reads through
        // pLista.
        const ListaCodigos* pLista = colListas.Item(strU(c.strNombre).trimmed());
        ASSERT_EQ(pLista != nullptr, booEsperado);
        EXPECT_EQ(registro->Count(), booEsperado ? 0 : 1);
        if (!booEsperado) {
            EXPECT_EQ(registro->Ultimo().strTitulo, strU(c.strTitulo));
            continue;
        }
        QStringList lstClaves;
        // Walks by position, from 1, so the joined text checks the order of the items as well as
        // their keys and codes.
        for (int i = 1; i <= pLista->Count(); ++i)
            lstClaves << pLista->strClave(i) + u'=' + *pLista->Item(i)->Item(QStringLiteral("CODIGO"));
        EXPECT_EQ(lstClaves.join(u','), strU(c.strClaves));
    }
    EXPECT_EQ(colListas.strClave(2), QStringLiteral("SIGLAS"));
    EXPECT_EQ(
        *colListas.Item(QStringLiteral("PROVINCIAS"))->Item(QStringLiteral("K_1"))->Item(QStringLiteral("DES_EUS")),
        QStringLiteral("ARABA"));

    RegistroMensajesEnUso registro;
    // ' Provincias ' folds to the name of a list already there. Its table and columns are good, so
    // the refusal can come from the repeated name alone, and the collection keeps its three lists.
    EXPECT_FALSE(m_objAlmacen.booAgregarLista(QStringLiteral(" Provincias "), QStringLiteral("CODIGO"), true,
                                              QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                              QStringLiteral("CODIGO"), QStringLiteral("LISTA_PROVINCIAS"), colListas));
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Agregar Lista"});
    EXPECT_EQ(colListas.Count(), 3);
    // A second try fails for its repeated codes again, under the title for building a list: the
    // first failure did not leave PERIODOS behind as a name already taken.
    EXPECT_FALSE(m_objAlmacen.booAgregarLista(QStringLiteral("PERIODOS"), QStringLiteral("CODIGO"), false,
                                              QStringLiteral("TXTCAS"), QStringLiteral("TXTEUS"),
                                              QStringLiteral("CODIGO"), QStringLiteral("LISTA_PERIODOS"), colListas));
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Crear Lista"));
}

TEST_F(AlmacenDAO36, FilasConClave) {
    struct Caso {
        qint32 lngMaximo;
        int lngFilas;
    };
    // A maximum of 0 or less means no limit, and one above the number of rows gives the four there
    // are.
    const Caso kCasos[] = {{1, 1}, {0, 4}, {-1, 4}, {10, 4}};
    RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lngMaximo);
        ListaFilas colFilas;
        // Descending PRO_COD puts the row with 48 first, so the checks on the first row hold under
        // every maximum, 1 included. Keys are the upper-cased column names, or the alias where
        // there is one: nombre AS nom is found as NOM.
        ASSERT_TRUE(m_objAlmacen.booCargarColeccion(
            colFilas, QStringLiteral("SELECT nif, nombre AS nom FROM PERSONAS ORDER BY PRO_COD DESC"), c.lngMaximo));
        EXPECT_EQ(colFilas.Count(), c.lngFilas);
        EXPECT_EQ(*colFilas.Item(1)->Item(QStringLiteral("NOM")), strU("PEÑA"));
        EXPECT_EQ(colFilas.Item(1)->strClave(1), QStringLiteral("NIF"));
    }
    // Values as stored, blanks kept.
    ListaFilas colFilas;
    ASSERT_TRUE(
        m_objAlmacen.booCargarColeccion(colFilas, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'X1'"), 0));
    EXPECT_EQ(*colFilas.Item(1)->Item(QStringLiteral("NOMBRE")), QStringLiteral("  con blancos  "));
    EXPECT_EQ(registro->Count(), 0);
    // A column that does not exist makes the load fail with a box under this method's own title,
    // as it takes none from the caller.
    EXPECT_FALSE(m_objAlmacen.booCargarColeccion(colFilas, QStringLiteral("SELECT NADA FROM PERSONAS"), 0));
    EXPECT_EQ(lstTitulos(*registro), QStringList{"booBAS_CargarColeccion"});
}

// Each row is a value of its own, keys included; NULL reads as the empty text.
TEST_F(AlmacenDAO36, FilasConClaveIndependientes) {
    RegistroMensajesEnUso registro;
    ListaFilas colFilas;
    ASSERT_TRUE(m_objAlmacen.booCargarColeccion(
        colFilas, QStringLiteral("SELECT NIF, SALDO FROM PERSONAS ORDER BY NIF"), 0));
    ASSERT_EQ(colFilas.Count(), 4);
    // Removing a key from the first row and changing a value in the second would show in the other
    // rows if they shared their keys or values. Remove, too, finds the key without regard to case.
    ASSERT_TRUE(colFilas.Item(1)->Remove(QStringLiteral("nif")));
    *colFilas.Item(2)->Item(QStringLiteral("SALDO")) = QStringLiteral("cambiado");
    EXPECT_EQ(colFilas.Item(1)->Item(QStringLiteral("NIF")), nullptr);
    EXPECT_EQ(lstFilas(colFilas), (QStringList{"1,5", strU("X1|cambiado"), strU("árbol|"), strU("ÑANDÚ|2")}));
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(colFilas.Item(i)->lngPosicion(QStringLiteral("NIF")), 1);
        EXPECT_EQ(colFilas.Item(i)->lngPosicion(QStringLiteral("SALDO")), 2);
        // A null QString compares equal to an empty one, so comparing texts would not tell them
        // apart. Row 3, whose SALDO is NULL, must hold an empty text that is not null.
        EXPECT_FALSE(colFilas.Item(i)->Item(2)->isNull());
    }
    EXPECT_EQ(registro->Count(), 0);
}

// Column names that fold to one key: the first row already fails, with its box, and no row stays.
TEST_F(AlmacenDAO36, FilasConClaveRepetida) {
    RegistroMensajesEnUso registro;
    ListaFilas colFilas;
    colFilas.Add(FilaDatos());
    // The alias ' nif ' is trimmed and upper-cased into NIF, the key the first column already has.
    // The row added beforehand must be gone too, so a failed load leaves neither old rows nor a
    // part of the new ones.
    EXPECT_FALSE(m_objAlmacen.booCargarColeccion(
        colFilas, QStringLiteral("SELECT NIF, NOMBRE AS [ nif ] FROM PERSONAS"), 0));
    EXPECT_EQ(colFilas.Count(), 0);
    EXPECT_EQ(lstTitulos(*registro), QStringList{"booBAS_CargarColeccion"});
}

TEST_F(AlmacenDAO36, ConectarYCerrar) {
    RegistroMensajesEnUso registro;
    // An exclusive open refused while another connection has the file says nothing.
    clsInterfazAlmacDAO36 objOtro;
    // The fixture's own shared connection is what stands in the way. With the third argument false
    // the refusal shows no box, and the object is left without a database, as the next check
    // tells.
    EXPECT_FALSE(objOtro.booConectar(m_strBase, true, false));
    EXPECT_FALSE(objOtro.Dtb());
    EXPECT_EQ(registro->Count(), 0);

    // A connection handed to someone else is closed for them too.
    const BaseDatos dtbCompartida = m_objAlmacen.Dtb();
    m_objAlmacen.CerrarBD();
    EXPECT_FALSE(m_objAlmacen.Dtb());
    EXPECT_FALSE(dtbCompartida->booAbierta());
    // Closing twice is allowed and says nothing.
    m_objAlmacen.CerrarBD();
    EXPECT_EQ(registro->Count(), 0);
    ListaFilas colFilas;
    EXPECT_FALSE(m_objAlmacen.booRecuperarDatosSQL(QStringLiteral("SELECT NIF FROM PERSONAS"), colFilas));
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Consulta SQL"});

    // Exclusive now that nobody has it; then a shared open asks Retry or Cancel.
    ASSERT_TRUE(objOtro.booConectar(m_strBase, true, false));
    // Clears the box of the failed query, so that the count below covers the connection attempts
    // alone.
    registro->Limpiar();
    // The answers are used in order: the first box gets Retry, the file is still held, so a second
    // box comes and gets Cancel, which makes the call give false. Hence two boxes with the same
    // title.
    registro->Responder(plataforma::Respuesta::Reintentar);
    registro->Responder(plataforma::Respuesta::Cancelar);
    EXPECT_FALSE(m_objAlmacen.booConectar(m_strBase, false, true));
    EXPECT_EQ(lstTitulos(*registro), (QStringList{"Base de Datos", "Base de Datos"}));
    objOtro.CerrarBD();
    EXPECT_TRUE(m_objAlmacen.booConectar(m_strBase, false, true));
}

// The lock is held for the connection's life, so another process's shared connection refuses an
// exclusive open until it closes.
TEST_F(AlmacenDAO36, ExclusivoEntreProcesos) {
    // Closed before the fork because an SQLite connection must not be carried into a child
    // process, and because this process's own shared connection would by itself refuse the
    // exclusive open tested below.
    m_objAlmacen.CerrarBD();
    // Two pipes set the order between the processes, with no timed waits: through fdAbierta the
    // child tells that it has tried to connect, and through fdSoltar the parent tells it to close.
    int fdAbierta[2];
    int fdSoltar[2];
    ASSERT_EQ(::pipe(fdAbierta), 0);
    ASSERT_EQ(::pipe(fdSoltar), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        clsInterfazAlmacDAO36 objHijo;
        // The child cannot report a failure to the parent's test run, so it sends the outcome as
        // one byte, 'a' for connected and 'x' for refused, and the parent checks it.
        const char chr = objHijo.booConectar(m_strBase, false, false) ? 'a' : 'x';
        (void)!::write(fdAbierta[1], &chr, 1);
        char chrFin = 0;
        (void)!::read(fdSoltar[0], &chrFin, 1);
        // Closed by hand because _exit runs no destructors. _exit itself is needed so that the
        // child does not go on to run the remaining tests and write a second report.
        objHijo.CerrarBD();
        ::_exit(0);
    }
    ::close(fdAbierta[1]);
    ::close(fdSoltar[0]);
    char chr = 0;
    // Blocks until the child has tried to connect. The parent has closed its own writing end, so
    // if the child dies without a word the read gives 0 and the test fails instead of hanging.
    ASSERT_EQ(::read(fdAbierta[0], &chr, 1), 1);
    EXPECT_EQ(chr, 'a');
    RegistroMensajesEnUso registro;
    EXPECT_FALSE(m_objAlmacen.booConectar(m_strBase, true, false));
    EXPECT_EQ(registro->Count(), 0);
    // A shared open beside it is fine.
    EXPECT_TRUE(m_objAlmacen.booConectar(m_strBase, false, false));
    // Lets go of this process's shared connection, so that the child's is the last one left before
    // the final exclusive open.
    m_objAlmacen.CerrarBD();
    (void)!::write(fdSoltar[1], "f", 1);
    int lngEstado = 0;
    // Waiting for the child to end makes sure its connection is closed before the exclusive open
    // is tried; the byte sent just before only asks it to close.
    ASSERT_EQ(::waitpid(pid, &lngEstado, 0), pid);
    ::close(fdAbierta[0]);
    ::close(fdSoltar[1]);
    EXPECT_TRUE(m_objAlmacen.booConectar(m_strBase, true, false));
    EXPECT_EQ(registro->Count(), 0);
}


// ---- Statements with bound values ----

// The values go to the parameters in order and never into the text; the rows come as every other read
// gives them: trimmed, in the regional form, NULL as the empty text.
TEST_F(AlmacenDAO36, ConsultaConValores) {
    struct Caso {
        const char* strSQL;
        ValoresEnlazados lstValores;
        QStringList lstFilas;
    };
    // The text ' OR '1'='1 matches no NIF because a bound value is compared as a whole and is
    // never read as SQL. A double 5.0 finds the integer 5, and PRO_COD > 6 counts the rows with 7
    // and 48.
    const Caso kCasos[] = {
        {"SELECT NIF, SALDO FROM PERSONAS WHERE PRO_COD = ? AND NOMBRE = ?", {Variante(5.0), Variante("peña")},
         {"O'NEILL|1,5"}},
        {"SELECT NIF FROM PERSONAS WHERE NIF = ?", {Variante("o'neill")}, {"O'NEILL"}},
        {"SELECT NIF FROM PERSONAS WHERE NIF = ?", {Variante("' OR '1'='1")}, {}},
        {"SELECT NOMBRE, SALDO FROM PERSONAS WHERE NIF IN (?, ?) ORDER BY PRO_COD", {Variante("ÁRBOL"), Variante("x1")},
         {strU("Álvaro|"), "con blancos|-0,25"}},
        {"SELECT COUNT(*) FROM PERSONAS WHERE PRO_COD > ?", {Variante(6)}, {"2"}},
        {"SELECT COUNT(*) FROM PERSONAS", {}, {"4"}},
    };
    RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strSQL);
        ListaFilas colFilas;
        ASSERT_TRUE(m_objAlmacen.booRecuperarDatosSQL(strU(c.strSQL), c.lstValores, colFilas));
        EXPECT_EQ(lstFilas(colFilas), c.lstFilas);
    }
    EXPECT_EQ(registro->Count(), 0);
}

// A failure shows the data layer's description in one information box, under the caller's title when it
// gives one and under the storage's own otherwise, and gives false.
TEST_F(AlmacenDAO36, ConsultaConValoresQueFalla) {
    // strTitulo is what the caller passes and strTituloCaja what the box must show; they differ
    // where the caller passes none. lngError is the number whose description must open the text of
    // the box.
    struct Caso {
        const char* strNombre;
        const char* strSQL;
        ValoresEnlazados lstValores;
        const char* strTitulo;
        const char* strTituloCaja;
        qint32 lngError;
    };
    // The title used when the caller gives none depends on the moment of the failure: 'Consulta
    // SQL' when the statement cannot be opened, 'booRecuperarDatos' when reading its records
    // fails. SELECT json(?) prepares well and fails on the malformed '{' only when its first
    // record is computed, so it reaches the second path.
    const Caso kCasos[] = {
        {"tabla que no existe", "SELECT NIF FROM NINGUNA WHERE NIF = ?", {Variante("X")}, "Existe persona",
         "Existe persona", 4110},
        {"sin título", "SELECT NIF FROM NINGUNA WHERE NIF = ?", {Variante("X")}, "", "Consulta SQL", 4110},
        {"valor que no se puede enlazar", "SELECT NIF FROM PERSONAS WHERE NIF = ?",
         {Variante(std::make_shared<plataforma::ObjetoBase>())}, "Existe persona", "Existe persona", 4116},
        {"más valores que parámetros", "SELECT NIF FROM PERSONAS WHERE NIF = ?", {Variante("X"), Variante("Y")},
         "Existe persona", "Existe persona", 4116},
        // A statement that changes the database is refused before it runs.
        {"acción", "DELETE FROM PERSONAS WHERE NIF = ?", {Variante("X1")}, "Existe persona", "Existe persona",
         kErrorNoEsConsulta},
        // The failure comes with the first record.
        {"fallo al leer", "SELECT json(?)", {Variante("{")}, "Descripción", "Descripción", 4110},
        {"fallo al leer sin título", "SELECT json(?)", {Variante("{")}, "", "booRecuperarDatos", 4110},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        RegistroMensajesEnUso registro;
        ListaFilas colFilas;
        EXPECT_FALSE(m_objAlmacen.booRecuperarDatosSQL(strU(c.strSQL), c.lstValores, colFilas, strU(c.strTitulo)));
        EXPECT_TRUE(colFilas.booVacia());
        ASSERT_EQ(registro->Count(), 1);
        EXPECT_EQ(registro->Ultimo().strTitulo, strU(c.strTituloCaja));
        EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
        EXPECT_TRUE(registro->Ultimo().strTexto.startsWith(strTextoError(c.lngError))) << registro->Ultimo().strTexto.toStdString();
    }
    ListaFilas colFilas;
    // Still four rows: the DELETE among the cases did not take X1 away.
    ASSERT_TRUE(m_objAlmacen.booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(*) FROM PERSONAS"), colFilas));
    EXPECT_EQ(lstFilas(colFilas), QStringList{"4"});
}

// The action with values reports as the action without them: its box with the statement, the duplicate key
// told apart and left to the caller when asked.
TEST_F(AlmacenDAO36, AccionConValores) {
    RegistroMensajesEnUso registro;
    const QString strCambio = QStringLiteral("UPDATE PERSONAS SET NOMBRE = ? WHERE NIF = ?");
    EXPECT_TRUE(m_objAlmacen.booEjecutarSQL(strCambio, {Variante("O'Brien"), Variante("x1")}, true, true));
    EXPECT_EQ(registro->Count(), 0);
    ListaFilas colFilas;
    ASSERT_TRUE(m_objAlmacen.booRecuperarDatosSQL(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'X1'"), colFilas));
    EXPECT_EQ(lstFilas(colFilas), QStringList{"O'Brien"});

    const QString strAlta = QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES (?)");
    // The third argument lets the method show boxes and the fourth decides whether a duplicate key
    // gets one as well. With false here the caller learns of it through booClaveDuplicada. The key
    // folds case, so o'neill clashes with O'NEILL.
    EXPECT_FALSE(m_objAlmacen.booEjecutarSQL(strAlta, {Variante("o'neill")}, true, false));
    EXPECT_TRUE(m_objAlmacen.booClaveDuplicada());
    EXPECT_EQ(registro->Count(), 0);
    EXPECT_FALSE(m_objAlmacen.booEjecutarSQL(strAlta, {Variante("o'neill")}, true, true));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Error de grabación en Base de Datos "));
    // The box shows the statement as it was passed, with its question mark, and not the value.
    EXPECT_EQ(registro->Ultimo().strTexto, strTextoError(kErrorClaveDuplicada) + QStringLiteral("\r\n\r\n") + strAlta);

    registro->Limpiar();
    // booClaveDuplicada speaks of the last write alone: a failure of another kind right after a
    // duplicate key must set it back to false, and so must a write that succeeds.
    EXPECT_FALSE(m_objAlmacen.booEjecutarSQL(strAlta, {Variante(std::make_shared<plataforma::ObjetoBase>())}, true, true));
    EXPECT_FALSE(m_objAlmacen.booClaveDuplicada());
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Error de grabación en Base de Datos "});
    EXPECT_TRUE(m_objAlmacen.booEjecutarSQL(strAlta, {Variante("NUEVO")}, true, true));
    EXPECT_FALSE(m_objAlmacen.booClaveDuplicada());
}

// ---- Another connection writing ----

class AlmacenBloqueado : public AlmacenDAO36 {
protected:
    // The base SetUp goes first because it creates the file and connects m_objAlmacen. The second
    // connection then begins a transaction and leaves it open, which keeps the write lock. With a
    // wait of 0 the storage finds the file locked at once, so the tests do not spend time waiting.
    void SetUp() override {
        AlmacenDAO36::SetUp();
        ASSERT_TRUE(m_conOtra.booAbrir(m_strBase));
        ASSERT_TRUE(m_conOtra.booComenzar());
        // The length of the wait is the two-workstation tests' concern; here the other connection holds
        // its write until the test ends it.
        m_objAlmacen.Dtb()->fijarEspera(0);
    }
    plataforma::ConexionSqlite m_conOtra;
};

// One way of writing, given as a function over the storage so that the same table serves each
// test, with the title its box must carry.
struct CasoEscritura {
    const char* strNombre;
    std::function<bool(clsInterfazAlmacDAO36&)> fnEscribir;
    const char* strTitulo;
};
// Beginning a transaction shows the title its caller passes, while both forms of statement use the
// storage's fixed one, whose trailing blank is part of the comparison. The plain DELETE passes
// false for duplicate keys and still shows the locked box: that flag does not silence other
// failures.
const CasoEscritura kCasosEscritura[] = {
    {"transacción", [](clsInterfazAlmacDAO36& a) { return a.booComenzarTransaccion(QStringLiteral("(Declarante) MEM->BAS")); },
     "(Declarante) MEM->BAS"},
    {"sentencia",
     [](clsInterfazAlmacDAO36& a) { return a.booEjecutarSQL(QStringLiteral("DELETE FROM PERSONAS WHERE NIF = 'X1'"), true, false); },
     "Error de grabación en Base de Datos "},
    {"sentencia con valores",
     [](clsInterfazAlmacDAO36& a) {
         return a.booEjecutarSQL(QStringLiteral("DELETE FROM PERSONAS WHERE NIF = ?"), {Variante("X1")}, true, true);
     },
     "Error de grabación en Base de Datos "},
};

// Without an answer (a run without a user) the box takes Cancel, its default: the write fails with that
// box alone and leaves nothing begun.
TEST_F(AlmacenBloqueado, CancelarDejaLaEscrituraSinHacer) {
    for (const CasoEscritura& c : kCasosEscritura) {
        SCOPED_TRACE(c.strNombre);
        RegistroMensajesEnUso registro;
        EXPECT_FALSE(c.fnEscribir(m_objAlmacen));
        ASSERT_EQ(registro->Count(), 1);
        const plataforma::Mensaje msg = registro->Ultimo();
        EXPECT_EQ(msg.strTexto, strU("La base de datos está bloqueada por otro usuario."));
        EXPECT_EQ(msg.strTitulo, strU(c.strTitulo));
        EXPECT_EQ(msg.icono, plataforma::Icono::Exclamacion);
        EXPECT_EQ(msg.botones, plataforma::Botones::ReintentarCancelar);
        EXPECT_EQ(msg.respuestaDefecto(), plataforma::Respuesta::Cancelar);
        // A transaction left open after Cancel would make the next begin on this connection fail,
        // since SQLite does not nest them.
        EXPECT_FALSE(m_objAlmacen.Dtb()->booEnTransaccion());
        EXPECT_FALSE(m_objAlmacen.booClaveDuplicada());
    }
    // The other connection gives up its write first; X1 must then still be there, which shows that
    // none of the cancelled deletes was done later.
    ASSERT_TRUE(m_conOtra.booDeshacer());
    ListaFilas colFilas;
    ASSERT_TRUE(m_objAlmacen.booRecuperarDatosSQL(QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF = 'X1'"), colFilas));
    EXPECT_EQ(colFilas.Count(), 1);
}

// In Basque the wait says so in Basque, under the same titles; back in Castilian it is Castilian again.
TEST_F(AlmacenBloqueado, LaEsperaHablaElIdiomaDelPrograma) {
    // Castilian goes second on purpose: it would fail if the text were kept from the first box
    // shown instead of being chosen each time.
    for (const char* szIdioma : {"E", "C"}) {
        plataforma::IdiomaProgramaEnUso idioma(strU(szIdioma));
        for (const CasoEscritura& c : kCasosEscritura) {
            SCOPED_TRACE(std::string(szIdioma) + " " + c.strNombre);
            RegistroMensajesEnUso registro;
            EXPECT_FALSE(c.fnEscribir(m_objAlmacen));
            ASSERT_EQ(registro->Count(), 1);
            EXPECT_EQ(registro->Ultimo().strTexto, *szIdioma == 'E'
                                                       ? strU("Beste erabiltzaile batek blokeatu du datu-basea.")
                                                       : strU("La base de datos está bloqueada por otro usuario."));
            EXPECT_EQ(registro->Ultimo().strTitulo, strU(c.strTitulo));
            EXPECT_EQ(registro->Ultimo().botones, plataforma::Botones::ReintentarCancelar);
        }
    }
}

// Retry once the other connection has finished goes through.
TEST_F(AlmacenBloqueado, ReintentarCuandoElOtroTerminaEscribe) {
    for (const CasoEscritura& c : kCasosEscritura) {
        SCOPED_TRACE(c.strNombre);
        // The box of the case before rolled the other connection back, so the lock must be taken
        // again. In the first pass SetUp has already begun the transaction, and beginning inside
        // it would fail.
        if (!m_conOtra.booEnTransaccion()) {
            ASSERT_TRUE(m_conOtra.booComenzar());
        }
        plataforma::ServicioEnUso<plataforma::IServicioMensajes, soporte_pruebas::RegistroConPaso> registro;
        // Runs while the box is being shown, before the answer is acted on. The test has a single
        // thread, so this is the moment when the other connection can finish between the refused
        // write and the retry.
        registro->fnAlMostrar = [&] { EXPECT_TRUE(m_conOtra.booDeshacer()); };
        registro->Responder(plataforma::Respuesta::Reintentar);
        EXPECT_TRUE(c.fnEscribir(m_objAlmacen));
        EXPECT_EQ(lstTitulos(*registro), QStringList{strU(c.strTitulo)});
        // The case that begins a transaction leaves it open in the storage. It must end here, or
        // it would itself hold the write lock when the other connection begins again in the next
        // pass.
        if (m_objAlmacen.Dtb()->booEnTransaccion()) {
            ASSERT_TRUE(m_objAlmacen.Dtb()->booConfirmar());
        }
    }
    ListaFilas colFilas;
    ASSERT_TRUE(m_objAlmacen.booRecuperarDatosSQL(QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF = 'X1'"), colFilas));
    // X1 is gone after the first of the two deletes. The second finds no row and still counts as
    // done, so a true result does not mean that something was deleted.
    EXPECT_EQ(colFilas.Count(), 0);
}

// A caller that shows no boxes (an import, a write inside its own transaction) is not asked: the write
// fails as locked.
TEST_F(AlmacenBloqueado, SinMensajesNoPregunta) {
    RegistroMensajesEnUso registro;
    // The false here and the first false in the next call turn the boxes off. With no one to ask
    // there is no retry, and the caller has the false result to go by.
    EXPECT_FALSE(m_objAlmacen.booComenzarTransaccion(QStringLiteral("Importar"), false));
    EXPECT_FALSE(m_objAlmacen.booEjecutarSQL(QStringLiteral("DELETE FROM PERSONAS"), false, false));
    EXPECT_EQ(registro->Count(), 0);
    ASSERT_TRUE(m_conOtra.booDeshacer());
    // Any other failure to begin shows the engine's text under the caller's title.
    ASSERT_TRUE(m_objAlmacen.Dtb()->booComenzar());
    // The storage's own connection is already in a transaction, so this begin fails for a reason
    // other than a lock. The other connection was rolled back first to keep the two causes apart.
    // The text is the engine's, so it is checked just for being there and not being the locked
    // message.
    EXPECT_FALSE(m_objAlmacen.booComenzarTransaccion(QStringLiteral("Guardar")));
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Guardar"});
    EXPECT_FALSE(registro->Ultimo().strTexto.isEmpty());
    EXPECT_NE(registro->Ultimo().strTexto, strU("La base de datos está bloqueada por otro usuario."));
}

}  // namespace
