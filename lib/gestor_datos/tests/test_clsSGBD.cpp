// The worker over SQLite: SELECT texts, rows, action statements, the design check, stored queries
// and opening with Retry/Cancel.

#include "ayuda_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/BaseSqlite.h"
#include "gestor_datos/ErroresBaseDatos.h"
#include "gestor_datos/clsSGBD.h"

#include <QFile>

#include <memory>

using namespace gestor_datos;
using namespace pruebas_gestor_datos;
using plataforma::RegistroMensajesEnUso;

namespace {

// Splitting an empty text would give one empty name, so it is tested first and gives an empty
// list; "A,B" gives two items.
ListaTextos colLista(const char* p_str) {
    ListaTextos col;
    const QString str = strU(p_str);
    if (!str.isEmpty())
        for (const QString& strNombre : str.split(u',')) col.Add(strNombre);
    return col;
}

// The first text is the table or query, the second its fields split at commas; an empty second
// text gives an item with no fields.
ItemDisenoBD objItem(const char* p_strTabla, const char* p_strCampos) {
    return ItemDisenoBD{strU(p_strTabla), colLista(p_strCampos)};
}

class SGBD : public BaseTemporal {
protected:
    // The rows are chosen for the tests that follow: T holds blanks, NULL, a negative number and a
    // date, V < 3 makes some updates fail, and Q1 is a stored query with the parameter :MINIMO.
    // Tests that read T without an order expect the row of 42 first, so the order of the inserts
    // matters.
    void SetUp() override {
        m_strBase = strRuta(QStringLiteral("base.db"));
        ASSERT_TRUE(Crear(
            m_strBase,
            QStringLiteral("CREATE TABLE T (TXT TEXT COLLATE NOCASE, NUL TEXT, ENT INTEGER, REA REAL, MON CURRENCY, "
                           "FEC DATE, BOO BOOLEAN);"
                           "INSERT INTO T VALUES ('  hola  ', NULL, 42, 1234.5, 12.5, '2005-12-25', 1);"
                           "INSERT INTO T VALUES ('adiós', 'x', -7, 0.25, 3, NULL, 0);"
                           "CREATE TABLE CLAVES (K TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, V INTEGER CHECK (V < 3));"
                           "INSERT INTO CLAVES VALUES ('a', 1), ('b', 2);"
                           "CREATE VIEW V1 AS SELECT TXT, ENT FROM T;"
                           "CREATE TABLE CONSULTAS_PARAMETROS (NOMBRE TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, "
                           "SENTENCIA TEXT NOT NULL);"
                           "INSERT INTO CONSULTAS_PARAMETROS VALUES ('Q1', 'SELECT TXT, ENT AS NUMERO FROM T WHERE ENT "
                           "> :MINIMO ORDER BY ENT');")));
        // The second flag opens for reading only and the third keeps a failed open from showing a
        // box, as the opening tests further down check. A failed ASSERT here keeps the test body
        // from running without a database.
        ASSERT_TRUE(m_objSGBD.booAbrirBaseDatos(m_Dtb, m_strBase, false, false, true));
    }

    QString m_strBase;
    clsSGBD m_objSGBD;
    BaseDatos m_Dtb;
};

// Fields, tables and order are lists separated by commas, while the condition goes to the builder
// as it is written.
struct CasoSelect {
    const char* strCampos;
    const char* strTablas;
    const char* strWhere;
    const char* strOrden;
    const char* strEsperado;
};

// A condition of only blanks adds no WHERE, and nothing is left after the table. The blank inside
// DECLARACION 582 is why names go between brackets. An empty field list still gives a text, with
// two blanks between DISTINCT and FROM.
const CasoSelect kCasosSelect[] = {
    // The empty condition part keeps its blanks between the table and the order parts.
    {"A,B", "T", "", "A", "SELECT DISTINCT [A],[B] FROM [T]  ORDER BY [A]"},
    {"A,B", "T", "", "", "SELECT DISTINCT [A],[B] FROM [T]"},
    {"A", "T", "   ", "", "SELECT DISTINCT [A] FROM [T]"},
    {"A", "T,U", "[A]=1", "A,B", "SELECT DISTINCT [A] FROM [T],[U] WHERE [A]=1 ORDER BY [A],[B]"},
    {"NIF", "DECLARACION 582", "[NIF]='x'", "", "SELECT DISTINCT [NIF] FROM [DECLARACION 582] WHERE [NIF]='x'"},
    {"", "T", "", "", "SELECT DISTINCT  FROM [T]"},
};

TEST_F(SGBD, TextosSelect) {
    RegistroMensajesEnUso registro;
    for (const CasoSelect& c : kCasosSelect) {
        SCOPED_TRACE(c.strEsperado);
        EXPECT_EQ(m_objSGBD.strConstruirSELECT(colLista(c.strCampos), colLista(c.strTablas), strU(c.strWhere),
                                               colLista(c.strOrden)),
                  strU(c.strEsperado));
    }
    // None of the cases counts as an error, not even the one without fields, so no box may appear.
    EXPECT_EQ(registro->Count(), 0);
}

// A "]" would close the brackets early and turn the rest of the name into SQL.
TEST_F(SGBD, NombreConCorcheteNoSeEscribe) {
    RegistroMensajesEnUso registro;
    // The refused name gives a null text and one box, in place of a statement that would hold a
    // second SELECT.
    EXPECT_EQ(m_objSGBD.strConstruirSELECT(colLista("A"), colLista("T] UNION SELECT 1 --"), QString(), colLista("")),
              QString());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Lista Campos"));
    // The bracket is now in a field and the call is the one that reads rows, so the refusal has to
    // reach the caller as false. The register was not cleared, which makes this box the second.
    ListaTextos colCampos = colLista("A]");
    ListaFilas colFilas;
    EXPECT_FALSE(
        m_objSGBD.booRecuperarDatos(m_Dtb, colCampos, colLista("T"), QString(), colLista(""), colFilas, QString()));
    EXPECT_EQ(registro->Count(), 2);
}

// Row readers give the regional text trimmed, NULL as the empty text; stored-query rows are not trimmed.
TEST_F(SGBD, ValoresDeLasFilas) {
    RegistroMensajesEnUso registro;
    ListaTextos colCampos = colLista("TXT,NUL,ENT,REA,MON,FEC,BOO");
    ListaFilas colFilas;
    ASSERT_TRUE(
        m_objSGBD.booRecuperarDatos(m_Dtb, colCampos, colLista("T"), QString(), colLista("ENT"), colFilas, QString()));
    // Ordering by ENT puts -7 before 42. The number 1234.5 comes out with a decimal comma and no
    // thousands separator, the date as day/month/year, and the NULL date as nothing between two
    // bars.
    EXPECT_EQ(lstFilas(colFilas),
              (QStringList{strU("adiós|x|-7|0,25|3||Falso"), strU("hola||42|1234,5|12,5|25/12/2005|Verdadero")}));
    EXPECT_EQ(registro->Count(), 0);

    // A view is read through the same call as a stored query, and its name is found in lower case
    // too. No order is asked for, so the row of 42 comes first, here with its blanks kept.
    ListaFilas colQuery;
    ASSERT_TRUE(m_objSGBD.booObtenerDatosQuery(m_Dtb, QStringLiteral("v1"), ListaParametros(), colQuery));
    ASSERT_EQ(colQuery.Count(), 2);
    EXPECT_EQ(*colQuery.Item(1)->Item(QStringLiteral("TXT")), QStringLiteral("  hola  "));
    // The column is ENT in the view: keys of a row are looked up without regard to case.
    EXPECT_EQ(*colQuery.Item(2)->Item(QStringLiteral("ent")), QStringLiteral("-7"));
}

// Only spaces go, at both ends, whatever else the text holds; every value is a text even when empty
// or NULL. Each row is a value of its own: changing one leaves the others as they were read.
TEST_F(SGBD, RecorteYFilasIndependientes) {
    RegistroMensajesEnUso registro;
    ASSERT_TRUE(m_Dtb->booEjecutar(strU(
        "CREATE TABLE B (N INTEGER, V TEXT);"
        "INSERT INTO B VALUES (1, ' a'), (2, 'a '), (3, '   '), (4, '  a  b  '), (5, char(9) || 'a' || char(9)), "
        "(6, '  ñandú  '), (7, ''), (8, NULL), (9, ' ' || char(160) || 'x' || char(160) || ' '), (10, 'sin')")));
    // The value for N = 1 is at position 0. Row 5 keeps its tabs, and row 9 loses only the plain
    // spaces outside its no-break spaces, so a general whitespace trim would fail here.
    const QStringList kEsperados = {strU("a"), strU("a"), strU(""), strU("a  b"), strU("\ta\t"), strU("ñandú"),
                                    strU(""), strU(""), strU("\u00a0x\u00a0"), strU("sin")};
    // The same reading is done without and with keys, because the values must not depend on
    // whether the row items carry their field names.
    for (const bool booIndexar : {false, true}) {
        SCOPED_TRACE(booIndexar);
        ListaTextos colCampos = colLista("N,V");
        ListaFilas colFilas;
        ASSERT_TRUE(m_objSGBD.booRecuperarDatos_Extendida(m_Dtb, colCampos, colLista("B"), QString(), colLista("N"),
                                                          colFilas, QString(), booIndexar));
        ASSERT_EQ(colFilas.Count(), kEsperados.size());
        for (int i = 1; i <= colFilas.Count(); ++i) {
            SCOPED_TRACE(i);
            const QString& strValor = *colFilas.Item(i)->Item(2);
            EXPECT_EQ(strValor, kEsperados[i - 1]);
            // A null QString compares equal to an empty one, so the comparison above cannot tell
            // them apart; rows 7 and 8, '' and NULL, need this check.
            EXPECT_FALSE(strValor.isNull());
            // Without keys the item has an empty key; with them the key is the field name as it
            // was asked for.
            EXPECT_EQ(colFilas.Item(i)->strClave(2), booIndexar ? QStringLiteral("V") : QString());
        }
        *colFilas.Item(1)->Item(2) = QStringLiteral("cambiado");
        // Row 2 loses its N and keeps only "a", while row 1 has a changed value and row 3 must
        // still be "3|". Rows sharing their storage would show one of these changes in another
        // row.
        ASSERT_TRUE(colFilas.Item(2)->Remove(1));
        EXPECT_EQ(lstFilas(colFilas).mid(0, 3), (QStringList{"1|cambiado", "a", "3|"}));
        if (booIndexar) {
            // In row 2 the key N is gone and V still finds its value, although that value moved
            // from position 2 to 1. Row 3 keeps both keys, so the keys are not shared between rows
            // either.
            EXPECT_EQ(colFilas.Item(2)->Item(QStringLiteral("N")), nullptr);
            ASSERT_NE(colFilas.Item(3)->Item(QStringLiteral("n")), nullptr);
            EXPECT_EQ(*colFilas.Item(3)->Item(QStringLiteral("n")), QStringLiteral("3"));
            EXPECT_EQ(*colFilas.Item(2)->Item(QStringLiteral("v")), QStringLiteral("a"));
        }
    }
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(SGBD, SentenciaCompletaDevuelveTodasLasColumnas) {
    RegistroMensajesEnUso registro;
    // Two columns of one name stay apart: they are read by position.
    ListaTextos colCampos;
    ListaFilas colFilas;
    // With a complete statement the table, condition and order arguments stay empty, and the empty
    // field list is filled with the column names of the result. The row of -7 is filtered out, and
    // the other gives 42, the trimmed "hola" and 42 + 1 = 43.
    ASSERT_TRUE(
        m_objSGBD.booRecuperarDatos(m_Dtb, colCampos, ListaTextos(), QString(), ListaTextos(), colFilas,
                                    QStringLiteral("SELECT ENT, TXT AS NOMBRE, ENT + 1 AS ENT FROM T WHERE ENT > 0")));
    EXPECT_EQ(lstTextos(colCampos), (QStringList{"ENT", "NOMBRE", "ENT"}));
    EXPECT_EQ(lstFilas(colFilas), QStringList{"42|hola|43"});

    ListaTextos colIndexados;
    ASSERT_TRUE(m_objSGBD.booRecuperarDatos_Extendida(m_Dtb, colIndexados, ListaTextos(), QString(), ListaTextos(),
                                                      colFilas, QStringLiteral("SELECT TXT AS NOMBRE, ENT FROM T"),
                                                      true));
    ASSERT_EQ(colFilas.Count(), 2);
    // The column names differ here, so a value can be reached by its key, in any case, as well as
    // by its position.
    EXPECT_EQ(*colFilas.Item(1)->Item(QStringLiteral("nombre")), QStringLiteral("hola"));
    EXPECT_EQ(*colFilas.Item(1)->Item(2), QStringLiteral("42"));

    // Without records the field list stays empty.
    ListaTextos colVacia;
    // The row list still holds the two rows of the reading before, so the count of 0 also shows
    // that the call empties it.
    ASSERT_TRUE(m_objSGBD.booRecuperarDatos(m_Dtb, colVacia, ListaTextos(), QString(), ListaTextos(), colFilas,
                                            QStringLiteral("SELECT * FROM T WHERE ENT > 1000")));
    EXPECT_EQ(colFilas.Count(), 0);
    EXPECT_EQ(colVacia.Count(), 0);
    EXPECT_EQ(registro->Count(), 0);
}

// Each field the result lacks shows its own box, and the record is not added.
TEST_F(SGBD, CampoQueElResultadoNoTiene) {
    RegistroMensajesEnUso registro;
    ListaTextos colCampos = colLista("TXT,FALTA,OTRA");
    ListaFilas colFilas;
    // A row is put in beforehand to show that the list is emptied even when the reading fails.
    colFilas.Add(FilaDatos());
    EXPECT_FALSE(m_objSGBD.booRecuperarDatos(m_Dtb, colCampos, ListaTextos(), QString(), ListaTextos(), colFilas,
                                             QStringLiteral("SELECT TXT FROM T")));
    EXPECT_EQ(colFilas.Count(), 0);
    // T has two records but only two boxes appear, one for each absent field: the reading ends at
    // the first record that lacks a field.
    EXPECT_EQ(lstTitulos(*registro), (QStringList{"booObtenerValores 'FALTA'", "booObtenerValores 'OTRA'"}));

    registro->Limpiar();
    // Here the column is unknown to the engine, so the statement itself fails: there is one box
    // with another title and no field is looked up.
    EXPECT_FALSE(m_objSGBD.booRecuperarDatos(m_Dtb, colCampos, ListaTextos(), QString(), ListaTextos(), colFilas,
                                             QStringLiteral("SELECT NADA FROM T")));
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Consulta SQL"});
    // An action statement is not a query: opening it would change the database.
    registro->Limpiar();
    EXPECT_FALSE(m_objSGBD.booRecuperarDatos(m_Dtb, colCampos, ListaTextos(), QString(), ListaTextos(), colFilas,
                                             QStringLiteral("DELETE FROM T")));
    EXPECT_EQ(lstTitulos(*registro), QStringList{"Consulta SQL"});
    EXPECT_EQ(registro->Ultimo().strTexto, strTextoError(kErrorNoEsConsulta));
}

// A box for a duplicate key needs both flags, while other failures need only booMensajeError. The
// key 'a' repeated with true, true shows a box, and with false, true it shows none; the NULL key
// with true, false does show one.
struct CasoEjecucion {
    const char* strSQL;
    bool booMensajeError;
    bool booMensajeSiDuplicado;
    qint32 lngError;  // 0: succeeds
    bool booCaja;
};

// In order: each execution starts from what the previous ones left.
const CasoEjecucion kCasosEjecucion[] = {
    {"INSERT INTO CLAVES VALUES ('c', 0)", true, true, 0, false},
    {"INSERT INTO CLAVES VALUES ('C', 1)", true, false, 3022, false},  // the key folds case
    {"INSERT INTO CLAVES VALUES ('d', 1)", true, false, 0, false},     // a success clears the flag
    {"INSERT INTO CLAVES VALUES ('a', 1)", true, true, 3022, true},
    {"INSERT INTO CLAVES VALUES ('a', 1)", false, true, 3022, false},
    {"INSERT INTO CLAVES VALUES (NULL, 1)", true, false, 4101, true},
    {"INSERT INTO CLAVES VALUES ('e', 9)", false, false, 4102, false},
    {"UPDATE CLAVES SET", true, true, 4110, true},
    {"SELECT * FROM CLAVES", true, true, kErrorEsConsulta, true},
    // Several statements are refused before any of them runs.
    {"INSERT INTO CLAVES VALUES ('f', 1); INSERT INTO CLAVES VALUES ('g', 1)", true, true, 4117, true},
    // A statement that fails on its second row leaves the first one unchanged.
    {"UPDATE CLAVES SET V = V + 1", true, true, 4102, true},
};

TEST_F(SGBD, EjecucionDeSentencias) {
    for (const CasoEjecucion& c : kCasosEjecucion) {
        SCOPED_TRACE(c.strSQL);
        // A new register for each case keeps the count at 0 or 1, whatever the earlier cases
        // showed.
        RegistroMensajesEnUso registro;
        const QString strSQL = strU(c.strSQL);
        EXPECT_EQ(m_objSGBD.booEjecutarSQL(strSQL, c.booMensajeError, c.booMensajeSiDuplicado, m_Dtb), c.lngError == 0);
        // Code, text and duplicate flag describe the last execution only, so a success has to set
        // them back to 0, empty and false after a failure.
        EXPECT_EQ(m_objSGBD.lngError(), c.lngError);
        EXPECT_EQ(m_objSGBD.strError(), c.lngError == 0 ? QString() : strTextoError(c.lngError));
        EXPECT_EQ(m_objSGBD.booClaveDuplicada(), c.lngError == 3022);
        ASSERT_EQ(registro->Count(), c.booCaja ? 1 : 0);
        if (c.booCaja) {
            EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Error de grabación en Base de Datos "));
            // The box gives the error text, a blank line and the statement exactly as it was
            // passed.
            EXPECT_EQ(registro->Ultimo().strTexto, strTextoError(c.lngError) + QStringLiteral("\r\n\r\n") + strSQL);
        }
    }
    // Only the inserts of 'c' and 'd' were to last. In the final update a goes from 1 to 2, which
    // is allowed, but b goes from 2 to 3 and breaks V < 3, so a must be back at 1.
    ListaTextos colCampos = colLista("K,V");
    ListaFilas colFilas;
    ASSERT_TRUE(m_objSGBD.booRecuperarDatos(m_Dtb, colCampos, colLista("CLAVES"), QString(), colLista("K"), colFilas,
                                            QString()));
    EXPECT_EQ(lstFilas(colFilas), (QStringList{"a|1", "b|2", "c|0", "d|1"}));
}

TEST_F(SGBD, EjecucionSinBaseOSoloLectura) {
    RegistroMensajesEnUso registro;
    // An empty handle is an error with its own code, not a crash, and with both flags false it
    // shows no box.
    EXPECT_FALSE(m_objSGBD.booEjecutarSQL(QStringLiteral("DELETE FROM CLAVES"), false, false, BaseDatos()));
    EXPECT_EQ(m_objSGBD.lngError(), kErrorSinBaseDatos);
    // This is a second connection to the same file while the fixture's one stays open; the
    // read-only flag alone makes the DELETE fail.
    BaseDatos dtbLectura;
    ASSERT_TRUE(m_objSGBD.booAbrirBaseDatos(dtbLectura, m_strBase, false, true, true));
    EXPECT_FALSE(m_objSGBD.booEjecutarSQL(QStringLiteral("DELETE FROM CLAVES"), false, false, dtbLectura));
    EXPECT_EQ(m_objSGBD.lngError(), 4111);
    EXPECT_EQ(registro->Count(), 0);
}

struct CasoDiseno {
    const char* strNombre;
    std::vector<ItemDisenoBD> vecItems;
    bool booBien;
    const char* strMensaje;  // empty: no box
    int lngQuedan;           // items left in the list
};

// The check takes items off the front of the list as it goes, the failing one included, and stops
// at the first fault. With four items and the fault in the second, two are left, and the message
// names [X] but not [Y].
TEST_F(SGBD, DisenoDeLaBase) {
    // Messages repeat the names as the item wrote them, with or without brackets. Q1 gives ENT the
    // name NUMERO, so NUMERO passes and ENT is reported as absent, although table T has it; the
    // check needs no value for :MINIMO.
    const CasoDiseno kCasos[] = {
        {"todo existe, sin distinguir mayúsculas",
         {objItem("[T]", "[TXT],[ent]"), objItem("claves", "K"), objItem("[V1]", "[TXT]"), objItem("[Q1]", "[NUMERO]")},
         true,
         "",
         0},
        {"el segundo elemento nombra un campo que falta",
         {objItem("[T]", "[TXT]"), objItem("[CLAVES]", "[K],[X],[Y]"), objItem("[T]", "[ENT]"), objItem("[NADA]", "")},
         false,
         "No existe el campo '[X]' en la Tabla '[CLAVES]' de la base de datos.",
         2},
        {"una consulta",
         {objItem("[V1]", "[TXT],[REA]")},
         false,
         "No existe el campo '[REA]' en la consulta '[V1]' de la base de datos.",
         0},
        {"una consulta con parámetros",
         {objItem("Q1", "TXT,ENT")},
         false,
         "No existe el campo 'ENT' en la consulta 'Q1' de la base de datos.",
         0},
        {"ni tabla ni consulta",
         {objItem("[NADA]", "[A]"), objItem("[T]", "[TXT]")},
         false,
         "No existe la tabla ni la consulta '[NADA]' en la base de datos.",
         1},
    };
    for (const CasoDiseno& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        RegistroMensajesEnUso registro;
        ListaDisenoBD colDiseno;
        // The check uses up the list it is given, so each case fills a new one from its own items.
        // Within this loop objItem is the item and hides the helper function of that name.
        for (const ItemDisenoBD& objItem : c.vecItems) colDiseno.Add(objItem);
        EXPECT_EQ(m_objSGBD.booValidarDiseñoBaseDatos(m_Dtb, colDiseno), c.booBien);
        EXPECT_EQ(colDiseno.Count(), c.lngQuedan);
        if (*c.strMensaje == '\0') {
            EXPECT_EQ(registro->Count(), 0);
        } else {
            ASSERT_EQ(registro->Count(), 1);
            EXPECT_EQ(registro->Ultimo().strTexto, strU(c.strMensaje));
            EXPECT_EQ(registro->Ultimo().strTitulo, strU("Comprobación del diseño de la Base de Datos"));
        }
    }
}

TEST_F(SGBD, ConsultasConParametros) {
    RegistroMensajesEnUso registro;
    ListaParametros colParametros;
    // With -10 the condition ENT > :MINIMO lets both rows through, and the query's own order puts
    // -7 before 42.
    colParametros.Add(ParametroQuery{QStringLiteral("MINIMO"), plataforma::Variante(qint32(-10))});
    ListaFilas colResultado;
    // This row must be gone after the call, since the result replaces what the list held.
    colResultado.Add(FilaDatos());
    ASSERT_TRUE(m_objSGBD.booObtenerDatosQuery(m_Dtb, QStringLiteral("q1"), colParametros, colResultado));
    EXPECT_EQ(lstFilas(colResultado), (QStringList{strU("adiós|-7"), strU("  hola  |42")}));
    // The value is found under NUMERO, the name the query gives to ENT.
    EXPECT_EQ(*colResultado.Item(2)->Item(QStringLiteral("NUMERO")), QStringLiteral("42"));

    // The same list serves again with another value: ENT > 0 leaves only the row of 42, so nothing
    // of the first run may stay.
    colParametros.Item(1)->varValor = plataforma::Variante(qint32(0));
    ASSERT_TRUE(m_objSGBD.booObtenerDatosQuery(m_Dtb, QStringLiteral("Q1"), colParametros, colResultado));
    EXPECT_EQ(colResultado.Count(), 1);
    EXPECT_EQ(registro->Count(), 0);

    // A parameter that the query does not have is refused for the stored query and for the view,
    // and a name that is neither is refused too. Each refusal adds a box with the same title to
    // the register.
    ListaParametros colOtro;
    colOtro.Add(ParametroQuery{QStringLiteral("NOEXISTE"), plataforma::Variante(qint32(1))});
    EXPECT_FALSE(m_objSGBD.booObtenerDatosQuery(m_Dtb, QStringLiteral("Q1"), colOtro, colResultado));
    EXPECT_FALSE(m_objSGBD.booObtenerDatosQuery(m_Dtb, QStringLiteral("V1"), colOtro, colResultado));
    EXPECT_FALSE(m_objSGBD.booObtenerDatosQuery(m_Dtb, QStringLiteral("NINGUNA"), ListaParametros(), colResultado));
    EXPECT_EQ(lstTitulos(*registro),
              (QStringList{"booObtenerDatosQuery", "booObtenerDatosQuery", "booObtenerDatosQuery"}));
    EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("No existe la consulta 'NINGUNA' en la base de datos."));
}

// Answers the first box by letting the file go, then retries.
class SueltaYReintenta : public plataforma::IServicioMensajes {
public:
    // The connection is only borrowed, so it must outlive this service.
    explicit SueltaYReintenta(plataforma::ConexionSqlite* p_con) : m_pCon(p_con) {}
    // The lock has to be released before the answer is returned, because the new attempt follows
    // the answer and would find the file still locked.
    plataforma::Respuesta Mostrar(const plataforma::Mensaje& p_msg) override {
        m_lstMensajes << p_msg;
        m_pCon->cerrar();
        return plataforma::Respuesta::Reintentar;
    }
    QList<plataforma::Mensaje> m_lstMensajes;

private:
    plataforma::ConexionSqlite* m_pCon;
};

// A file that is no database says so in words of the box's language, the engine's own after them.
TEST_F(SGBD, AperturaDeUnFicheroQueNoEsBaseDeDatos) {
    const QString strOtro = m_strBase + QStringLiteral(".txt");
    QFile f(strOtro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes hold no database header. The file is closed before the open so that they are
    // written out.
    f.write(QByteArray(4096, 'x'));
    f.close();
    RegistroMensajesEnUso registro;
    BaseDatos dtb;
    EXPECT_FALSE(m_objSGBD.booAbrirBaseDatos(dtb, strOtro, false, false, false));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto,
              QStringLiteral("El fichero no es una base de datos. (file is not a database)"));
}

TEST_F(SGBD, AperturaConReintentar) {
    // The fixture's own connection goes first, as it could stand in the way of the exclusive one.
    m_Dtb.reset();
    plataforma::ConexionSqlite conBloqueo;
    plataforma::ModoApertura modoExclusivo;
    modoExclusivo.booExclusivo = true;
    ASSERT_TRUE(conBloqueo.booAbrir(m_strBase, modoExclusivo));

    {
        RegistroMensajesEnUso registro;
        BaseDatos dtb;
        // The last flag is true, so the open fails against the lock without a box; the next call
        // passes false and gets one.
        EXPECT_FALSE(m_objSGBD.booAbrirBaseDatos(dtb, m_strBase, false, true, true));
        EXPECT_EQ(registro->Count(), 0);
        // Without an answer the default button is Cancel: an unattended run does not retry for ever.
        EXPECT_FALSE(m_objSGBD.booAbrirBaseDatos(dtb, m_strBase, false, false, false));
        ASSERT_EQ(registro->Count(), 1);
        const plataforma::Mensaje msg = registro->Ultimo();
        EXPECT_EQ(msg.strTitulo, QStringLiteral("Base de Datos"));
        EXPECT_EQ(msg.icono, plataforma::Icono::Exclamacion);
        EXPECT_EQ(msg.botones, plataforma::Botones::ReintentarCancelar);
        EXPECT_EQ(msg.respuestaDefecto(), plataforma::Respuesta::Cancelar);
        // A failed open leaves the handle empty, so callers can test it before use.
        EXPECT_FALSE(dtb);
    }

    {
        // The open's wait speaks the program's language.
        plataforma::IdiomaProgramaEnUso euskera(QStringLiteral("E"));
        RegistroMensajesEnUso registro;
        BaseDatos dtb;
        EXPECT_FALSE(m_objSGBD.booAbrirBaseDatos(dtb, m_strBase, false, false, false));
        ASSERT_EQ(registro->Count(), 1);
        // Only the start of the text is compared, and the whole of it is printed if the check
        // fails.
        EXPECT_TRUE(
            registro->Ultimo().strTexto.startsWith(QStringLiteral("Beste erabiltzaile batek blokeatu du datu-basea.")))
            << registro->Ultimo().strTexto.toStdString();
        // The title stays in Spanish although the text is in Basque.
        EXPECT_EQ(registro->Ultimo().strTitulo, QStringLiteral("Base de Datos"));
    }

    auto servicio = std::make_unique<SueltaYReintenta>(&conBloqueo);
    // The plain pointer is taken before the move, which leaves servicio empty; it is the way to
    // read the boxes afterwards.
    SueltaYReintenta* pServicio = servicio.get();
    auto anterior = plataforma::InstalarServicioMensajes(std::move(servicio));
    BaseDatos dtb;
    const bool booAbierta = m_objSGBD.booAbrirBaseDatos(dtb, m_strBase, false, false, false);
    // The count is read before the former service goes back in, because pServicio owns nothing and
    // the service may not outlive the change.
    const int lngCajas = pServicio->m_lstMensajes.size();
    plataforma::InstalarServicioMensajes(std::move(anterior));
    // The checks wait until the former service is back: an ASSERT that failed earlier would leave
    // this one installed for later tests.
    EXPECT_TRUE(booAbierta);
    // The first attempt meets the lock and shows the box, the answer frees the file and the second
    // attempt succeeds, so there is exactly one box.
    EXPECT_EQ(lngCajas, 1);
    ASSERT_TRUE(dtb);
    EXPECT_TRUE(dtb->booAbierta());
}

}  // namespace
