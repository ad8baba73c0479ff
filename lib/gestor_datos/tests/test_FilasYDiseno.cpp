// The way back from the database: a row copied into memory objects, the column of a property, the
// design list and its check, and a filer stored and read back through the generated statements.

#include "datos_conexiones.h"
#include "tests/soporte/soporte_pruebas.h"

using namespace gestor_datos;
using namespace pruebas_gestor_datos;
using plataforma::RegistroMensajesEnUso;
using plataforma::Variante;

namespace {

// Column order here is free, because the generated statements name their columns. NOTAS is left
// out on purpose, so that the design check has a table to miss. MIXTA is a view whose prefixes A_
// to D_ fix the name order of its columns, and it lets the check meet a query as well as tables.
const char* const kEsquemaDatos =
    "CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, ALTA TEXT, "
    "ACTIVO TEXT, PRO_COD INTEGER, SALDO CURRENCY, NOTA TEXT COLLATE NOCASE);"
    "CREATE TABLE [DECLARACION 582] (NIF TEXT COLLATE NOCASE NOT NULL, EJERCICIO INTEGER NOT NULL, PERIODO TEXT "
    "COLLATE "
    "NOCASE NOT NULL, TOTAL CURRENCY, COMPLEMENTARIA TEXT, PRIMARY KEY (NIF, EJERCICIO, PERIODO));"
    "CREATE TABLE ALFA (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
    "CREATE TABLE ZETA (NIF TEXT NOT NULL PRIMARY KEY, PRO_COD INTEGER);"
    "CREATE TABLE CLAVES (NIF TEXT NOT NULL PRIMARY KEY);"
    "CREATE VIEW MIXTA AS SELECT SALDO AS A_SALDO, ACTIVO AS B_ACTIVO, PRO_COD AS C_PRO, NOMBRE AS D_NOMBRE FROM "
    "PERSONAS;";

// A row carries values without column names, so the position decides which property receives each
// one. Pass the values in the name order of the connection's columns, as the comments in the tests
// list them.
FilaDatos objFila(const QStringList& p_lst) {
    FilaDatos obj;
    for (const QString& str : p_lst) obj.Add(str);
    return obj;
}

class FilasYDiseno : public GeneradorSQL {
protected:
    // Reads one property back as a value of its own. The object must be in the set. A property the
    // object lacks gives an empty Variante, so the comparison in the test fails with a readable
    // message.
    Variante varValor(const gestor_objetos::ConjuntoValores& p_col, const char* p_strObjeto,
                      const char* p_strPropiedad) {
        const gestor_objetos::ObjetoMemoria& obj = **p_col.Item(strU(p_strObjeto));
        const Variante* pVar = obj.Item(strU(p_strPropiedad));
        return pVar ? *pVar : Variante();
    }
};

TEST_F(FilasYDiseno, CopiaDeUnaFila) {
    struct Caso {
        QStringList lstFila;  // A_SALDO (CUR, 2), B_ACTIVO (BOO), C_PRO (LNG), D_NOMBRE (STR, 10)
        const char* strSaldo;
        bool booActivo;
        qint32 lngProvincia;
        const char* strNombre;
    };
    // The second row shows the order of the steps for text: the outer blanks go first, the cut to
    // 10 leaves 'Un nombre ' and its last blank goes too, giving 'Un nombre'. In the same row
    // 1234,567 is rounded to 1234.57. For the Boolean, S and SI count as true in either case,
    // while N, X and an empty text are false. A whole number written 2.5 arrives as 2.
    const Caso kCasos[] = {
        {{"1234.5", "S", "", ""}, "1234.5", true, 0, ""},
        // Values read with the decimal comma, as the row readers give them.
        {{"1234,567", " s ", "48", "  Un nombre largo  "}, "1234.57", true, 48, "Un nombre"},
        {{"", "N", "-3", "x"}, "0", false, -3, "x"},
        {{"0,5", "SI", "2.5", ""}, "0.5", false, 2, ""},
        {{"", "X", "", ""}, "0", false, 0, ""},
        {{"", "", "", ""}, "0", false, 0, ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.lstFila.join(u'|').toStdString());
        RegistroMensajesEnUso registro;
        // The set starts with a filer already filled in, so the rows with empty fields also prove
        // that an empty value overwrites the old one with 0, false or an empty text.
        gestor_objetos::ConjuntoValores col = colDeclarante();
        // The blanks and the lower case are deliberate: the row copy finds its connection in spite
        // of both, whereas strNombreCampoBas takes a leading blank as part of the name.
        const Variante varResultado =
            m_objConexiones.booBAS_MEM(QStringLiteral(" fila_mixta "), objFila(c.lstFila), col, m_objGestor);
        // The result is a Variante and a failed copy gives an empty one, not false, so the test
        // compares with Variante(true).
        EXPECT_EQ(varResultado, Variante(true));
        EXPECT_EQ(varValor(col, "DECLARANTE", "SALDO"), Variante(cur(c.strSaldo)));
        EXPECT_EQ(varValor(col, "DECLARANTE", "ACTIVO"), Variante(c.booActivo));
        EXPECT_EQ(varValor(col, "DECLARANTE", "PRO_COD"), Variante(c.lngProvincia));
        EXPECT_EQ(varValor(col, "DECLARANTE", "NOMBRE"), Variante(strU(c.strNombre)));
        EXPECT_EQ(registro->Count(), 0);
    }
}

TEST_F(FilasYDiseno, FechasDeUnaFila) {
    struct Caso {
        const char* strBase;
        const char* strMemoria;
    };
    // The stored form is year-month-day with two digits for month and day, and memory holds
    // day-month-year. A one-digit day, month 13 or another layout becomes an empty text.
    const Caso kCasos[] = {
        {"2005-12-25", "25-12-2005"}, {"2005-12-5", ""}, {"2005-13-01", ""}, {"25/12/2005", ""}, {"", ""}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strBase);
        gestor_objetos::ConjuntoValores col = colDeclarante();
        // ACTIVO, ALTA, NIF, NOMBRE, NOTA, PRO_COD, SALDO
        ASSERT_EQ(m_objConexiones.booBAS_MEM(QStringLiteral("DATOS_PERSONA"),
                                             objFila({"N", strU(c.strBase), "1", "n", "", "", ""}), col, m_objGestor),
                  Variante(true));
        EXPECT_EQ(varValor(col, "DECLARANTE", "ALTA"), Variante(strU(c.strMemoria)));
    }
}

TEST_F(FilasYDiseno, CopiasQueFallan) {
    RegistroMensajesEnUso registro;
    gestor_objetos::ConjuntoValores col = colDeclarante();
    // A row does not say which table its values belong to, so a connection with two tables is
    // refused with an empty Variante before the number of values matters.
    EXPECT_EQ(m_objConexiones.booBAS_MEM(QStringLiteral("DOS_TABLAS"), objFila({"1", "2"}), col, m_objGestor),
              Variante());
    EXPECT_EQ(registro->Ultimo().strTexto,
              QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."));
    EXPECT_EQ(m_objConexiones.booBAS_MEM(QStringLiteral("NINGUNA"), objFila({"1"}), col, m_objGestor), Variante());
    // The register has not been cleared since the first call, so it holds one title from each
    // refusal: Desarrollo for the two tables, BAS->MEM for the unknown name.
    EXPECT_EQ(lstTitulos(*registro), (QStringList{"Desarrollo", "BAS->MEM"}));

    // A short row copies what it has and fails for each missing value.
    registro->Limpiar();
    // One value for four columns gives three messages, one for each column left without a value.
    // The whole copy counts as failed although SALDO has already been changed: nothing is rolled
    // back.
    EXPECT_EQ(m_objConexiones.booBAS_MEM(QStringLiteral("FILA_MIXTA"), objFila({"7"}), col, m_objGestor), Variante());
    EXPECT_EQ(lstTitulos(*registro), (QStringList{"BAS->MEM", "BAS->MEM", "BAS->MEM"}));
    EXPECT_EQ(varValor(col, "DECLARANTE", "SALDO"), Variante(cur("7")));
    // The name keeps its full length, beyond the 10 of its column, because a property without a
    // value in the row is not touched at all.
    EXPECT_EQ(varValor(col, "DECLARANTE", "NOMBRE"), Variante(QStringLiteral("O'Neill Ana María")));

    registro->Limpiar();
    // Without the object that receives the values each of the four columns fails by itself, hence
    // four messages for a row that is complete.
    col.Remove(QStringLiteral("DECLARANTE"));
    EXPECT_EQ(m_objConexiones.booBAS_MEM(QStringLiteral("FILA_MIXTA"), objFila({"1", "S", "1", "a"}), col, m_objGestor),
              Variante());
    EXPECT_EQ(registro->Count(), 4);
}

TEST_F(FilasYDiseno, ColumnaDeUnaPropiedad) {
    struct Caso {
        const char* strConexion;
        const char* strObjeto;
        const char* strPropiedad;
        const char* strCampo;
    };
    const Caso kCasos[] = {
        {"DATOS_PERSONA", "DECLARANTE", "NIF", "NIF"},
        {"datos_persona", "DECLARANTE", "SALDO", "SALDO"},
        {"DATOS_PERSONA", "DECLARANTE", "nif", ""},   // property names compare exactly
        {" DATOS_PERSONA", "DECLARANTE", "NIF", ""},  // and so do the blanks of the connection name
        {"DOS_TABLAS", "DECLARANTE", "NOMBRE", "NOMBRE"},
        {"DOS_TABLAS", "DECLARANTE", "PRO_COD", ""},  // only the first table is searched
        {"FILA_MIXTA", "DECLARANTE", "ACTIVO", "B_ACTIVO"},
        {"NINGUNA", "DECLARANTE", "NIF", ""},
    };
    // One register serves the whole table of cases, since a name that is not found is answered
    // with an empty text and no message, even when the connection itself is unknown.
    RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strConexion);
        EXPECT_EQ(m_objConexiones.strNombreCampoBas(strU(c.strConexion), strU(c.strObjeto), strU(c.strPropiedad)),
                  strU(c.strCampo));
    }
    EXPECT_EQ(registro->Count(), 0);
}

// The list the start-up hands to the design check: every bound table of every connection, in brackets.
TEST_F(FilasYDiseno, ListaYComprobacionDelDiseno) {
    ListaDisenoBD colLista;
    // This earlier entry is missing from the expected list below, which shows that DiseñoBaseDatos
    // empties the list before filling it.
    colLista.Add(ItemDisenoBD{QStringLiteral("[ANTERIOR]"), {}});
    m_objConexiones.colTablasExternas().Add(QStringLiteral(" t_personas "));
    m_objConexiones.DiseñoBaseDatos(colLista);
    QStringList lstTablas;
    for (const ItemDisenoBD& objItem : colLista) lstTablas << objItem.strTabla;
    // The tables follow the connections, and a table bound by two of them appears twice:
    // [PERSONAS] is not merged.
    EXPECT_EQ(lstTablas, (QStringList{"[PERSONAS]", "[DECLARACION 582]", "[PERSONAS]", "[ALFA]", "[ZETA]", "[MIXTA]",
                                      "[NOTAS]", "[CLAVES]"}));
    // Item counts from 1, so this is [DECLARACION 582]. Its columns come in name order and in
    // brackets, like the table names.
    EXPECT_EQ(lstTextos(colLista.Item(2)->colCampos),
              (QStringList{"[COMPLEMENTARIA]", "[EJERCICIO]", "[NIF]", "[PERIODO]", "[TOTAL]"}));

    const QString strDatos = strRuta(QStringLiteral("QH582W05.MDB"));
    ASSERT_TRUE(Crear(strDatos, strU(kEsquemaDatos)));
    clsInterfazAlmacDAO36 objDatos;
    ASSERT_TRUE(objDatos.booConectar(strDatos, false, false));
    RegistroMensajesEnUso registro;
    // The check uses up the list. It takes entries off from the front and stops at the first one
    // the database lacks. [NOTAS] is gone too by then, so only [CLAVES], which was still waiting,
    // is left.
    EXPECT_FALSE(objDatos.booValidarDiseñoBaseDatos(colLista));
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTexto,
              QStringLiteral("No existe la tabla ni la consulta '[NOTAS]' en la base de datos."));
    ASSERT_EQ(colLista.Count(), 1);
    EXPECT_EQ(colLista.Item(1)->strTabla, QStringLiteral("[CLAVES]"));

    // With notas among the external tables, whatever its case, [NOTAS] drops out and 8 entries
    // become 7. The list has to be built again before the second check, because the first one
    // consumed it.
    m_objConexiones.colTablasExternas(colTextos({"notas", "T_PERSONAS"}));
    m_objConexiones.DiseñoBaseDatos(colLista);
    EXPECT_EQ(colLista.Count(), 7);
    EXPECT_TRUE(objDatos.booValidarDiseñoBaseDatos(colLista));
    // The one message is still that of the first check, so a check that passes says nothing.
    EXPECT_EQ(registro->Count(), 1);
}

// Compares by key, so the order of the properties does not matter. The counts are compared first,
// because the loop walks p_a and would not notice an extra property in p_b. EXPECT_TRUE names the
// property that differs, and the returned value lets the caller add which connection was being
// read.
bool booIguales(const gestor_objetos::ObjetoMemoria& p_a, const gestor_objetos::ObjetoMemoria& p_b) {
    if (p_a.Count() != p_b.Count()) return false;
    for (int i = 1; i <= p_a.Count(); ++i) {
        const Variante* pOtro = p_b.Item(p_a.strClave(i));
        EXPECT_TRUE(pOtro && *pOtro == *p_a.Item(i)) << p_a.strClave(i).toStdString();
        if (!pOtro || !(*pOtro == *p_a.Item(i))) return false;
    }
    return true;
}

// A filer and its return stored with the generated INSERTs and read back with the SELECTs come back equal.
TEST_F(FilasYDiseno, DeclaranteGuardadoYLeido) {
    const QString strDatos = strRuta(QStringLiteral("QH582W05.MDB"));
    ASSERT_TRUE(Crear(strDatos, strU(kEsquemaDatos)));
    clsInterfazAlmacDAO36 objDatos;
    ASSERT_TRUE(objDatos.booConectar(strDatos, false, false));

    gestor_objetos::ConjuntoValores colOriginal = colDeclarante();
    // The values are chosen to survive the trip unchanged. The filer's usual name would be cut to
    // 10 characters and a zero amount would be stored as NULL, while O'Neill fits. The
    // apostrophes, the accents and the negative amount exercise the literals.
    Asignar(colOriginal, "DECLARANTE", "NOMBRE", Variante(QStringLiteral("O'Neill")));
    Asignar(colOriginal, "DECLARANTE", "SALDO", Variante(cur("-1234.56")));
    Asignar(colOriginal, "DECLARANTE", "NOTA", Variante(strU("línea con ñ y 'comillas'")));
    Asignar(colOriginal, "DEC582", "TOTAL", Variante(cur("99.99")));
    Asignar(colOriginal, "DEC582", "COMPLEMENTARIA", Variante(true));

    RegistroMensajesEnUso registro;
    // Both INSERTs go into one list, since the generator appends. Item 1 is the filer and item 2
    // the return, and the duplicate key test below relies on that order.
    ListaSQL colSQL;
    ASSERT_TRUE(m_objConexiones.booGenerarINSERT(QStringLiteral("DATOS_PERSONA"), colOriginal, m_objGestor, colSQL));
    ASSERT_TRUE(m_objConexiones.booGenerarINSERT(QStringLiteral("DATOS_DEC582"), colOriginal, m_objGestor, colSQL));
    for (const QString& strSQL : colSQL)
        EXPECT_TRUE(objDatos.booEjecutarSQL(strSQL, true, true)) << strSQL.toStdString();

    // The same return again is a duplicate key, told without a box when the caller asks so.
    EXPECT_FALSE(objDatos.booEjecutarSQL(*colSQL.Item(2), true, false));
    EXPECT_TRUE(objDatos.booClaveDuplicada());
    EXPECT_EQ(registro->Count(), 0);

    for (const char* strConexion : {"DATOS_PERSONA", "DATOS_DEC582"}) {
        SCOPED_TRACE(strConexion);
        ListaSQL colSelect;
        // The keys for the WHERE come from the stored filer, so the query finds exactly the row
        // inserted above.
        ASSERT_TRUE(m_objConexiones.booGenerarSELECT(strU(strConexion), colOriginal, m_objGestor, colSelect));
        ListaFilas colFilas;
        ASSERT_TRUE(objDatos.booRecuperarDatosSQL(*colSelect.Item(1), colFilas));
        ASSERT_EQ(colFilas.Count(), 1);
        // The row is read into a fresh set, not over the stored one. Otherwise a column that was
        // never copied would still compare equal.
        gestor_objetos::ConjuntoValores colLeido = colValores();
        EXPECT_EQ(m_objConexiones.booBAS_MEM(strU(strConexion), *colFilas.Item(1), colLeido, m_objGestor),
                  Variante(true));
        const QString strObjeto = QString::fromUtf8(strConexion) == QLatin1String("DATOS_PERSONA")
                                      ? QStringLiteral("DECLARANTE")
                                      : QStringLiteral("DEC582");
        if (strObjeto == QLatin1String("DEC582")) {
            // The return's connection binds the filer's NIF, the only DECLARANTE value it reads.
            EXPECT_EQ(varValor(colLeido, "DECLARANTE", "NIF"), Variante(QStringLiteral("12345678Z")));
        }
        EXPECT_TRUE(booIguales(**colOriginal.Item(strObjeto), **colLeido.Item(strObjeto)));
    }

    // The generated DELETE takes the row away.
    ListaSQL colDelete;
    ASSERT_TRUE(m_objConexiones.booGenerarDELETE(QStringLiteral("DATOS_DEC582"), colOriginal, m_objGestor, colDelete));
    EXPECT_TRUE(objDatos.booEjecutarSQL(*colDelete.Item(1), true, true));
    ListaFilas colFilas;
    // Reads the whole table without a WHERE, so the result does not depend on the key text that
    // the DELETE itself used.
    ASSERT_TRUE(objDatos.booRecuperarDatosSQL(QStringLiteral("SELECT * FROM [DECLARACION 582]"), colFilas));
    EXPECT_EQ(colFilas.Count(), 0);
    EXPECT_EQ(registro->Count(), 0);
}

}  // namespace
