// Statements of the SQL generator from named connections loaded out of a SQLite reference database:
// INSERT, UPDATE, DELETE and SELECT texts, their refusals, and the grid consultation.

#include "datos_conexiones.h"
#include "tests/soporte/soporte_pruebas.h"

using namespace gestor_datos;
using namespace pruebas_gestor_datos;
using plataforma::RegistroMensajesEnUso;
using plataforma::Variante;

namespace {

using GeneracionSQL = GeneradorSQL;

enum class Tipo { Insert, Update, Delete, Select };

// One statement to generate and its exact text. strNombre only labels the case in the trace.
struct CasoSentencia {
    const char* strNombre;
    Tipo tipo;
    const char* strConexion;
    const char* strEsperado;
};

// An UPDATE leaves the key columns out of SET and joins them with AND in name order. The text is
// cut before its apostrophe is doubled, so 'O''Neill An' has 11 characters between its quotes
// although the stored text has 10. The lower case datos_persona shows that the case of a
// connection name does not matter.
const CasoSentencia kCasosSentencia[] = {
    // Columns in name order; the apostrophe doubled; the text cut to its NUM of 10; the date as
    // YYYY-MM-DD; the amount with its 2 decimals; the empty text as NULL.
    {"insert", Tipo::Insert, "DATOS_PERSONA",
     "INSERT INTO [PERSONAS] ([ACTIVO], [ALTA], [NIF], [NOMBRE], [NOTA], [PRO_COD], [SALDO]) "
     "VALUES ('S', '2005-12-25', '12345678Z', 'O''Neill An', NULL, 48, 1234.50)"},
    {"update", Tipo::Update, "DATOS_PERSONA",
     "UPDATE [PERSONAS] SET [ACTIVO]='S', [ALTA]='2005-12-25', [NOMBRE]='O''Neill An', [NOTA]=NULL, [PRO_COD]=48, "
     "[SALDO]=1234.50 WHERE [NIF]='12345678Z'"},
    {"delete", Tipo::Delete, "DATOS_PERSONA", "DELETE FROM [PERSONAS] WHERE [NIF]='12345678Z'"},
    {"select", Tipo::Select, "datos_persona",
     "SELECT [ACTIVO], [ALTA], [NIF], [NOMBRE], [NOTA], [PRO_COD], [SALDO] FROM [PERSONAS] WHERE [NIF]='12345678Z'"},
    // A zero amount is NULL; a false Boolean 'N'; a table name with a blank in brackets.
    {"insert con blanco", Tipo::Insert, "DATOS_DEC582",
     "INSERT INTO [DECLARACION 582] ([COMPLEMENTARIA], [EJERCICIO], [NIF], [PERIODO], [TOTAL]) "
     "VALUES ('N', 2006, '12345678Z', '1T', NULL)"},
    {"update de claves compuestas", Tipo::Update, "DATOS_DEC582",
     "UPDATE [DECLARACION 582] SET [COMPLEMENTARIA]='N', [TOTAL]=NULL WHERE [EJERCICIO]=2006 AND [NIF]='12345678Z' "
     "AND [PERIODO]='1T'"},
    // Without keys, or without anything but keys, the database refuses the statement.
    {"sin clave", Tipo::Update, "SIN_CLAVE", "UPDATE [NOTAS] SET [NOTA]=NULL WHERE "},
    {"todo clave", Tipo::Update, "TODO_CLAVE", "UPDATE [CLAVES] SET  WHERE [NIF]='12345678Z'"},
};

// Lets one table of cases drive the four generators, which share their parameters and their
// result. The switch has no default, so a compiler that checks enumerations can point at a Tipo
// added without its branch. The return after it covers a value outside the list.
bool booGenerar(const clsGestorConexSQL& p_obj, Tipo p_tipo, const QString& p_strConexion,
                const gestor_objetos::ConjuntoValores& p_col, const gestor_objetos::clsgestorObjetos& p_gestor,
                ListaSQL& p_SQL) {
    switch (p_tipo) {
        case Tipo::Insert: return p_obj.booGenerarINSERT(p_strConexion, p_col, p_gestor, p_SQL);
        case Tipo::Update: return p_obj.booGenerarUPDATE(p_strConexion, p_col, p_gestor, p_SQL);
        case Tipo::Delete: return p_obj.booGenerarDELETE(p_strConexion, p_col, p_gestor, p_SQL);
        case Tipo::Select: return p_obj.booGenerarSELECT(p_strConexion, p_col, p_gestor, p_SQL);
    }
    return false;
}

TEST_F(GeneracionSQL, Sentencias) {
    // One constant set serves all the cases: generating reads the objects and does not change
    // them.
    const gestor_objetos::ConjuntoValores col = colDeclarante();
    for (const CasoSentencia& c : kCasosSentencia) {
        SCOPED_TRACE(c.strNombre);
        RegistroMensajesEnUso registro;
        ListaSQL colSQL;
        ASSERT_TRUE(booGenerar(m_objConexiones, c.tipo, strU(c.strConexion), col, m_objGestor, colSQL));
        // The whole list is compared, so a second statement generated by mistake would fail the
        // case too.
        EXPECT_EQ(lstTextos(colSQL), QStringList{strU(c.strEsperado)});
        EXPECT_EQ(registro->Count(), 0);
    }
}

TEST_F(GeneracionSQL, FechasYConexiones) {
    RegistroMensajesEnUso registro;
    gestor_objetos::ConjuntoValores col = colDeclarante();
    // A day out of range, like an empty text, is no date.
    Asignar(col, "DECLARANTE", "ALTA", Variante(QStringLiteral("32-12-2005")));
    ListaSQL colSQL;
    // The list is filled beforehand to show that the generators add to it. A caller can gather
    // several statements for one run, but has to start with an empty list if it wants just one.
    colSQL.Add(QStringLiteral("anterior"));
    ASSERT_TRUE(m_objConexiones.booGenerarDELETE(QStringLiteral("DOS_TABLAS"), col, m_objGestor, colSQL));
    ASSERT_TRUE(m_objConexiones.booGenerarUPDATE(QStringLiteral("datos_persona"), col, m_objGestor, colSQL));
    // Two tables give two statements in the order of their names, after what the list held.
    EXPECT_EQ(lstTextos(colSQL),
              (QStringList{"anterior", "DELETE FROM [ALFA] WHERE [NIF]='12345678Z'",
                           "DELETE FROM [ZETA] WHERE [NIF]='12345678Z'",
                           "UPDATE [PERSONAS] SET [ACTIVO]='S', [ALTA]=NULL, [NOMBRE]='O''Neill An', [NOTA]=NULL, "
                           "[PRO_COD]=48, [SALDO]=1234.50 WHERE [NIF]='12345678Z'"}));
    EXPECT_EQ(registro->Count(), 0);

    // Surrounding blanks are part of the name here.
    EXPECT_FALSE(m_objConexiones.booGenerarINSERT(QStringLiteral(" DATOS_PERSONA"), col, m_objGestor, colSQL));
    EXPECT_FALSE(m_objConexiones.booGenerarSELECT(QStringLiteral("NINGUNA"), col, m_objGestor, colSQL));
    EXPECT_EQ(lstTitulos(*registro), (QStringList{"Generar SQL", "Generar SQL"}));
    // The count is the earlier text, two DELETEs and one UPDATE. The two refused calls added
    // nothing.
    EXPECT_EQ(colSQL.Count(), 4);
}

// A text cut to its length never keeps half of a character outside the basic plane: the half alone
// cannot be stored and would come back as another character.
TEST_F(GeneracionSQL, CorteQueNoPartePares) {
    const QString strClave = QString::fromUtf8("\xF0\x9D\x84\x9E");  // one character, two UTF-16 units
    struct Caso {
        QString strNombre;
        QString strGuardado;
    };
    // The length is counted in UTF-16 units. In the first case 9 units come before the pair, so a
    // cut at 10 would fall between its halves and the whole character is dropped, leaving 9. In
    // the second 8 units and the pair make exactly 10, so the character stays and just the x goes.
    const Caso kCasos[] = {
        {QStringLiteral("O'Neill A") + strClave + QStringLiteral("x"), QStringLiteral("O''Neill A")},
        {QStringLiteral("O'Neill ") + strClave + QStringLiteral("x"), QStringLiteral("O''Neill ") + strClave},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre.toStdString());
        RegistroMensajesEnUso registro;
        gestor_objetos::ConjuntoValores col = colDeclarante();
        Asignar(col, "DECLARANTE", "NOMBRE", Variante(c.strNombre));
        ListaSQL colSQL;
        ASSERT_TRUE(m_objConexiones.booGenerarINSERT(QStringLiteral("DATOS_PERSONA"), col, m_objGestor, colSQL));
        // The apostrophe is doubled after the cut and does not count towards the 10, so
        // strGuardado is written here already doubled.
        EXPECT_EQ(lstTextos(colSQL),
                  QStringList{QStringLiteral("INSERT INTO [PERSONAS] ([ACTIVO], [ALTA], [NIF], [NOMBRE], [NOTA], [PRO_COD], "
                                             "[SALDO]) VALUES ('S', '2005-12-25', '12345678Z', '") +
                              c.strGuardado + QStringLiteral("', NULL, 48, 1234.50)")});
    }
}

// UPDATE and DELETE with a key compared to NULL would match no row and report success.
TEST_F(GeneracionSQL, ClaveSinValor) {
    gestor_objetos::ConjuntoValores col = colDeclarante();
    // Blanks count as no value, so a key filled with spaces is treated like an empty one.
    Asignar(col, "DECLARANTE", "NIF", Variante(QStringLiteral("   ")));
    struct Caso {
        Tipo tipo;
        bool booBien;
        const char* strTitulo;
        const char* strSentencia;
    };
    // Changing or removing rows needs the full key, so both are refused with a message that names
    // the column. SELECT and INSERT go on and write NULL. In SQL a comparison with NULL is never
    // true, so that SELECT finds no row, which does no harm when reading.
    const Caso kCasos[] = {
        {Tipo::Update, false, "Generar Update", ""},
        {Tipo::Delete, false, "Generar Delete", ""},
        {Tipo::Select, true, "",
         "SELECT [COMPLEMENTARIA], [EJERCICIO], [NIF], [PERIODO], [TOTAL] FROM [DECLARACION 582] "
         "WHERE [EJERCICIO]=2006 AND [NIF]=NULL AND [PERIODO]='1T'"},
        {Tipo::Insert, true, "",
         "INSERT INTO [DECLARACION 582] ([COMPLEMENTARIA], [EJERCICIO], [NIF], [PERIODO], [TOTAL]) "
         "VALUES ('N', 2006, NULL, '1T', NULL)"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        RegistroMensajesEnUso registro;
        ListaSQL colSQL;
        EXPECT_EQ(booGenerar(m_objConexiones, c.tipo, QStringLiteral("DATOS_DEC582"), col, m_objGestor, colSQL),
                  c.booBien);
        if (c.booBien) {
            EXPECT_EQ(lstTextos(colSQL), QStringList{strU(c.strSentencia)});
            EXPECT_EQ(registro->Count(), 0);
        } else {
            // A refused statement leaves the list empty. No half-made text can reach the database
            // even if the caller overlooks the result.
            EXPECT_EQ(colSQL.Count(), 0);
            EXPECT_EQ(lstTitulos(*registro), QStringList{strU(c.strTitulo)});
            EXPECT_EQ(registro->Ultimo().strTexto,
                      QStringLiteral("La columna clave [NIF] de la tabla [DECLARACION 582] no tiene valor."));
        }
    }
}

// A NUM column is written unquoted: a text that is not a number fails the statement.
TEST_F(GeneracionSQL, ColumnaNumericaConTexto) {
    // A null strLiteral marks a text that has to be refused.
    struct Caso {
        const char* strTexto;
        const char* strLiteral;
    };
    // The outer blanks go and the number is written as it was typed. The decimal sign must be a
    // point: 1,5 is refused here, although the row copy accepts a comma, because inside VALUES the
    // comma would separate two values. An empty text gives the word NULL, but the text NULL itself
    // is not a number and is refused.
    const Caso kCasos[] = {
        {"42", "42"},
        {" -7 ", "-7"},
        {"", "NULL"},
        {"3.25", "3.25"},
        {"1); DROP TABLE PERSONAS; --", nullptr},
        {"0x10", nullptr},
        {"1,5", nullptr},
        {"NULL", nullptr},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strTexto);
        gestor_objetos::ConjuntoValores col = colDeclarante();
        // CODIGO_LIBRE binds this text property to the numeric column PRO_COD, so free text
        // reaches a place where no quotes would contain it.
        Asignar(col, "PRUEBA", "TEXTO", Variante(strU(c.strTexto)));
        RegistroMensajesEnUso registro;
        ListaSQL colSQL;
        const bool booBien = m_objConexiones.booGenerarINSERT(QStringLiteral("CODIGO_LIBRE"), col, m_objGestor, colSQL);
        EXPECT_EQ(booBien, c.strLiteral != nullptr);
        if (booBien) {
            EXPECT_EQ(lstTextos(colSQL),
                      QStringList{QStringLiteral("INSERT INTO [PERSONAS] ([NIF], [PRO_COD]) VALUES ('12345678Z', ") +
                                  strU(c.strLiteral) + u')'});
        } else {
            EXPECT_EQ(colSQL.Count(), 0);
            EXPECT_EQ(lstTitulos(*registro), QStringList{"Generar Insert"});
            // The message shows the text already trimmed, which is why the expected value is
            // trimmed as well.
            EXPECT_EQ(registro->Ultimo().strTexto, QStringLiteral("El valor '") + strU(c.strTexto).trimmed() +
                                                       QStringLiteral("' de la columna [PRO_COD] no es un número."));
        }
    }
}

// A value that cannot be read is reported and written as NULL; the statement is still made.
TEST_F(GeneracionSQL, ObjetoQueFaltaEnElConjunto) {
    gestor_objetos::ConjuntoValores col = colDeclarante();
    // Four of the five columns read this object. NIF comes from DECLARANTE, so it is the one value
    // left in the statement.
    col.Remove(QStringLiteral("DEC582"));
    RegistroMensajesEnUso registro;
    ListaSQL colSQL;
    ASSERT_TRUE(m_objConexiones.booGenerarINSERT(QStringLiteral("DATOS_DEC582"), col, m_objGestor, colSQL));
    EXPECT_EQ(lstTextos(colSQL), QStringList{"INSERT INTO [DECLARACION 582] ([COMPLEMENTARIA], [EJERCICIO], [NIF], "
                                             "[PERIODO], [TOTAL]) VALUES (NULL, NULL, '12345678Z', NULL, NULL)"});
    // Each of the four unreadable columns leaves a pair of messages, one titled strValorBAS and
    // one without a title, 8 in all.
    EXPECT_EQ(lstTitulos(*registro),
              (QStringList{"strValorBAS", "", "strValorBAS", "", "strValorBAS", "", "strValorBAS", ""}));
    // Mensajes() counts from 0, unlike Item() on the lists, so this is the second message of the
    // first pair.
    EXPECT_EQ(registro->Mensajes()[1].strTexto, QStringLiteral("Variable de tipo no tratable '0'"));
}

// A condition holds just a column and an operator. The value to compare is taken from the object
// bound to that column when the query is generated.
ListaCondiciones colCondiciones(std::initializer_list<std::pair<const char*, const char*>> p_lst) {
    ListaCondiciones col;
    for (const auto& [strCampo, strOperador] : p_lst) col.Add(objCondicionConsulta(strU(strCampo), strU(strOperador)));
    return col;
}

// Builds an order made of plain column names, which the generator completes with ASC. A direction
// of its own needs the records that varCampoOrden makes.
ListaCamposOrden colOrdenTextos(std::initializer_list<const char*> p_lst) {
    ListaCamposOrden col;
    for (const char* str : p_lst) col.Add(Variante(strU(str)));
    return col;
}

// The part common to the accepted queries: DISTINCT and the columns in name order. Each case adds
// just what follows the table.
const char* const kColumnasPersona =
    "SELECT DISTINCT [ACTIVO], [ALTA], [NIF], [NOMBRE], [NOTA], [PRO_COD], [SALDO] FROM [PERSONAS]";

TEST_F(GeneracionSQL, Consultas) {
    gestor_objetos::ConjuntoValores col = colValores();
    // Only these two properties are filled. NIF stays empty, which is what makes its condition
    // disappear in the cases below.
    Asignar(col, "DECLARANTE", "NOMBRE", Variante(QStringLiteral("PE%")));
    Asignar(col, "DECLARANTE", "PRO_COD", Variante(qint32(48)));
    ListaCamposOrden colRegistros;
    colRegistros.Add(varCampoOrden(QStringLiteral("NOMBRE"), QStringLiteral("DESC")));
    colRegistros.Add(varCampoOrden(QStringLiteral("nif"), QStringLiteral("asc")));
    struct Caso {
        const char* strNombre;
        ListaCondiciones colWhere;
        ListaCamposOrden colOrden;
        const char* strResto;  // after the columns and the table
    };
    // In 'filtros' the dropped NIF stands between two live conditions, and a single AND still
    // joins them. The text is quoted and the number is not. Columns are recognised whatever their
    // case but written as the caller gave them, without brackets, so nombre and nif stay in lower
    // case, and so does the direction asc.
    const Caso kCasos[] = {
        {"nada", {}, {}, ""},
        // An empty filter value drops its condition.
        {"filtro vacío", colCondiciones({{"NIF", "="}}), {}, ""},
        {"filtros",
         colCondiciones({{"nombre", "LIKE"}, {"NIF", "="}, {"PRO_COD", ">="}}),
         {},
         " WHERE nombre LIKE 'PE%' AND PRO_COD >= 48"},
        {"orden de textos", {}, colOrdenTextos({"NOMBRE", "nif"}), " ORDER BY NOMBRE ASC, nif ASC"},
        {"orden de registros", colCondiciones({{"PRO_COD", "<>"}}), colRegistros,
         " WHERE PRO_COD <> 48 ORDER BY NOMBRE DESC, nif asc"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        RegistroMensajesEnUso registro;
        // The query replaces the earlier text, unlike the statement generators, which add to a
        // list.
        QString strSQL = QStringLiteral("anterior");
        ASSERT_TRUE(m_objConexiones.booGenerarCONSULTA(QStringLiteral("DATOS_PERSONA"), col, c.colOrden, c.colWhere,
                                                       m_objGestor, strSQL));
        EXPECT_EQ(strSQL, strU(kColumnasPersona) + strU(c.strResto));
        EXPECT_EQ(registro->Count(), 0);
    }
}

// Operators, order directions and column names are written into the statement as given, so only
// known ones are taken.
TEST_F(GeneracionSQL, ConsultasRechazadas) {
    gestor_objetos::ConjuntoValores col = colValores();
    // NIF needs a value here. With an empty one the condition would be dropped and its operator
    // would never have to be refused.
    Asignar(col, "DECLARANTE", "NIF", Variante(QStringLiteral("1")));
    ListaCamposOrden colSentidoMalo;
    colSentidoMalo.Add(varCampoOrden(QStringLiteral("NIF"), QStringLiteral("DESC; DELETE FROM PERSONAS")));
    // An order is given either as records or as plain texts. This one starts with a record and
    // goes on with a text, so it is refused.
    ListaCamposOrden colMezcla;
    colMezcla.Add(varCampoOrden(QStringLiteral("NIF"), QStringLiteral("ASC")));
    colMezcla.Add(Variante(QStringLiteral("NOMBRE")));
    struct Caso {
        const char* strNombre;
        const char* strConexion;
        ListaCondiciones colWhere;
        ListaCamposOrden colOrden;
        const char* strTitulo;
        bool booVacia;  // the statement is emptied (the table was reached)
    };
    // Each text that is refused would have changed the meaning of the query had it been copied
    // into it. The last two cases fail earlier: a query needs a connection that exists and has one
    // table.
    const Caso kCasos[] = {
        {"operador fuera de la lista",
         "DATOS_PERSONA",
         colCondiciones({{"NIF", "= '' OR 1=1 OR NIF ="}}),
         {},
         "Generar CONSULTA",
         true},
        {"operador OR", "DATOS_PERSONA", colCondiciones({{"NIF", "OR"}}), {}, "Generar CONSULTA", true},
        {"columna que no es de la tabla",
         "DATOS_PERSONA",
         colCondiciones({{"NIF2", "="}}),
         {},
         "Generar CONSULTA",
         true},
        {"orden por otra columna",
         "DATOS_PERSONA",
         {},
         colOrdenTextos({"1; DROP TABLE PERSONAS"}),
         "Generar CONSULTA",
         true},
        {"sentido de orden", "DATOS_PERSONA", {}, colSentidoMalo, "Generar CONSULTA", true},
        {"orden mezclado", "DATOS_PERSONA", {}, colMezcla, "Generar CONSULTA", true},
        {"dos tablas", "DOS_TABLAS", {}, {}, "Desarrollo", false},
        {"conexión desconocida", "NINGUNA", {}, {}, "Generar CONSULTA", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        RegistroMensajesEnUso registro;
        QString strSQL = QStringLiteral("anterior");
        EXPECT_FALSE(
            m_objConexiones.booGenerarCONSULTA(strU(c.strConexion), col, c.colOrden, c.colWhere, m_objGestor, strSQL));
        // After a refusal the text is either emptied or still what the caller had, never a partial
        // query, so the result must be looked at before the text is used.
        EXPECT_EQ(strSQL, c.booVacia ? QString() : QStringLiteral("anterior"));
        EXPECT_EQ(lstTitulos(*registro), QStringList{strU(c.strTitulo)});
    }
    // An operator is recognised without regard to case or outer blanks.
    EXPECT_TRUE(clsConexionTabla::booOperadorAdmitido(QStringLiteral(" like ")));
}

}  // namespace
