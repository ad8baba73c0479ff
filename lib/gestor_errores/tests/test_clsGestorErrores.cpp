// The error manager: its load from the built reference database and from small databases that show
// each failure of the load, the look-ups and the factory of lists.

#include "ayuda_errores.h"
#include "tests/soporte/soporte_pruebas.h"

#include "plataforma/BaseSqlite.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsListaErrores.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gestor_errores;
using namespace pruebas_errores;
using soporte_pruebas::strU;

namespace {

// The loaded definitions in a line each: codes "1,2" and objects "A:F1,F2;B:".
QString strCodigos(const clsGestorErrores& p_obj) {
    // The codes come out in the order in which the collection gives them, so a comparison with
    // "1,2" checks the load order as well as the content. An empty collection gives an empty
    // string, which is how the table of cases writes "nothing loaded".
    QStringList lst;
    for (const std::shared_ptr<clsDefError>& e : p_obj.colErrores()) lst << QString::number(e->lngCodigo());
    return lst.join(u',');
}
// An object without fields still shows, as "B:", so it can be told from an object that was not
// loaded at all. Fields follow the order of each object's own collection.
QString strObjetos(const clsGestorErrores& p_obj) {
    QStringList lst;
    for (const std::shared_ptr<clsDefObjeto>& o : p_obj.colObjetos()) {
        QStringList lstCampos;
        for (const std::shared_ptr<clsDefCampo>& c : o->colCampos()) lstCampos << c->strNombre();
        lst << o->strNombre() + QLatin1Char(':') + lstCampos.join(u',');
    }
    return lst.join(u';');
}

// Tables without the checks of the reference schema, so that rows it would refuse can be loaded.
const char* const kBaseSencilla =
    "CREATE TABLE LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN);"
    "CREATE TABLE MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN);"
    "CREATE TABLE CAMPOS (OBJETO, CAMPO, DES_CAS, DES_EUS, ORDEN);"
    "INSERT INTO LISTA_ERRORES VALUES (1, 'Uno', 'Bat', 'GRAVE', 10), (2, 'Dos', 'Bi', 'AVISO', 20);"
    "INSERT INTO MAESTRO_OBJETOS VALUES ('A', 'Objeto A', 'A objektua', 1);"
    "INSERT INTO CAMPOS VALUES ('A', 'F1', 'Campo uno', 'Lehen eremua', 1);";

// Each test gets its own fixture, and so an empty manager and a new database. The members are
// built in the order they are declared: the message register is there before the manager and
// outlives it, so it can take any box shown in between.
class GestorSencillo : public ::testing::Test {
protected:
    // Builds the database from the simple tables followed by the given SQL, then loads m_gestor
    // from it. Call it once in a test: a second load into the same manager meets the first code
    // and the first object as duplicates and returns false.
    bool booCargar(const char* p_strCambios) {
        // The changes run after the base rows are in, so they can add to them, delete them or drop
        // whole tables. A mistake in that SQL is reported here with the engine's text, and is not
        // taken for a failed load.
        if (!m_base.booCrear(strU(kBaseSencilla) + strU(p_strCambios))) {
            ADD_FAILURE() << m_base.strError().toStdString();
            return false;
        }
        return booCargarGestorErrores(m_gestor, m_base.strRuta(), QStringLiteral("CAMPOS"));
    }
    plataforma::RegistroMensajesEnUso m_registro;
    BasePrueba m_base;
    clsGestorErrores m_gestor;
};

// The last two fields are checked for failed loads too: they tell what the manager holds after the
// failure, not just that there was one.
struct CasoCarga {
    const char* strCaso;
    const char* strCambios;  // SQL run on the simple database before the load
    bool booResultado;
    const char* strCajas;  // "title|text" lines; a text "*" stands for any
    // Codes in the form that strCodigos() gives, "" when no error definition is held.
    const char* strCodigos;
    const char* strObjetos;
};

// ORDEN decides how much is loaded before a failure. The base rows have orders 10 and 20, so a
// wrong row with order 15 is read second and leaves "1", while one with 30 is read third and
// leaves "1,2". The order 3000000000 is above 2147483647, the 32-bit maximum, and sorts last, so
// it leaves "1,2" too. A failure in the fields of an object drops that object: the repeated field
// F1 leaves no objects, whereas a repeated object leaves the first A in place.
const CasoCarga kCargas[] = {
    {"base", "", true, "", "1,2", "A:F1"},
    {"tabla de errores vacia", "DELETE FROM LISTA_ERRORES;", true, "", "", "A:F1"},
    {"tipo en minusculas con blancos", "INSERT INTO LISTA_ERRORES VALUES (3, 'Tres', 'Hiru', ' aviso ', 30);", true, "",
     "1,2,3", "A:F1"},
    // The rows before the wrong one stay loaded; the objects are loaded all the same.
    {"tipo invalido", "INSERT INTO LISTA_ERRORES VALUES (3, 'Tres', 'Hiru', ' fatal ', 15);", false,
     "Cargar Errores|El tipo de error FATAL es inválido", "1", "A:F1"},
    {"tipo nulo", "INSERT INTO LISTA_ERRORES VALUES (3, 'Tres', 'Hiru', NULL, 15);", false,
     "Cargar Errores|El tipo de error  es inválido", "1", "A:F1"},
    {"codigo repetido", "INSERT INTO LISTA_ERRORES VALUES (1, 'Otro', 'Beste', 'GRAVE', 30);", false,
     "Cargar Errores|El error con código 1 ya existe en la tabla de errores LISTA_ERRORES de la base de datos", "1,2",
     "A:F1"},
    {"codigo que no es numero", "INSERT INTO LISTA_ERRORES VALUES ('X', 'Equis', 'Ixa', 'GRAVE', 15);", false,
     "Cargar Errores|No coinciden los tipos", "1", "A:F1"},
    {"orden fuera de 32 bits", "INSERT INTO LISTA_ERRORES VALUES (3, 'Tres', 'Hiru', 'GRAVE', 3000000000);", false,
     "Cargar Errores|Desbordamiento", "1,2", "A:F1"},
    {"sin tabla de errores", "DROP TABLE LISTA_ERRORES;", false,
     "Cargar Errores|No existe la tabla de errores LISTA_ERRORES en la base de datos", "", "A:F1"},
    {"una vista no es una tabla",
     "ALTER TABLE LISTA_ERRORES RENAME TO E; CREATE VIEW LISTA_ERRORES AS SELECT * FROM E;", false,
     "Cargar Errores|No existe la tabla de errores LISTA_ERRORES en la base de datos", "", "A:F1"},
    {"consulta que no se ejecuta", "ALTER TABLE LISTA_ERRORES RENAME COLUMN ORDEN TO RANGO;", false,
     "booBAS_CargarColeccion|*\n"
     "Cargar Errores|No se ha podido ejecutar la consulta [ SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM "
     "LISTA_ERRORES ORDER BY ORDEN ] en la base de datos",
     "", "A:F1"},
    {"objeto sin campos", "INSERT INTO MAESTRO_OBJETOS VALUES ('B', 'Objeto B', 'B objektua', 2);", true, "", "1,2",
     "A:F1;B:"},
    {"objetos por su orden", "INSERT INTO MAESTRO_OBJETOS VALUES ('B', 'Objeto B', 'B objektua', 0);", true, "",
     "1,2", "B:;A:F1"},
    {"objeto repetido", "INSERT INTO MAESTRO_OBJETOS VALUES ('A', 'Otra vez', 'Berriz', 2);", false,
     "Cargar Objetos - Campos|El objeto A ya existe en la tabla de maestro MAESTRO_OBJETOS de la base de datos", "1,2",
     "A:F1"},
    {"campo repetido", "INSERT INTO CAMPOS VALUES ('A', 'F1', 'Otra vez', 'Berriz', 2);", false,
     "Cargar Campos|El campo F1 del objeto A ya existe en la tabla de objetos CAMPOS de la base de datos", "1,2", ""},
    {"campos por su orden", "INSERT INTO CAMPOS VALUES ('A', 'F0', 'Campo cero', 'Zero eremua', 0);", true, "", "1,2",
     "A:F0,F1"},
    {"sin tabla de campos", "DROP TABLE CAMPOS;", false,
     "Cargar Campos|No existe la tabla de objetos CAMPOS en la base de datos", "1,2", ""},
    {"sin tabla maestro", "DROP TABLE MAESTRO_OBJETOS;", false,
     "Cargar Objetos - Campos|No existe la tabla maestro MAESTRO_OBJETOS en la base de datos", "1,2", ""},
    // A name read from the master stays one literal in the fields query.
    {"objeto con apostrofo",
     "INSERT INTO MAESTRO_OBJETOS VALUES ('O''B', 'O', 'O', 2); INSERT INTO CAMPOS VALUES ('O''B', 'G', 'G', 'G', 1);",
     true, "", "1,2", "A:F1;O'B:G"},
};

// Runs the whole table in one test. Every case has a database and a manager of its own, because
// definitions left by one case would be duplicates in the next.
TEST_F(GestorSencillo, CargaYSusFallos) {
    for (const CasoCarga& c : kCargas) {
        SCOPED_TRACE(c.strCaso);
        // The register is shared by all the cases, so the boxes of the previous one have to go
        // before the load.
        m_registro->Limpiar();
        BasePrueba base;
        ASSERT_TRUE(base.booCrear(strU(kBaseSencilla) + strU(c.strCambios))) << base.strError().toStdString();
        clsGestorErrores gestor;
        EXPECT_EQ(booCargarGestorErrores(gestor, base.strRuta(), QStringLiteral("CAMPOS")), c.booResultado);
        // Without SkipEmptyParts an empty text would split into one empty string, and the cases
        // that expect no box would ask for one.
        const QStringList lstEsperadas = strU(c.strCajas).split(u'\n', Qt::SkipEmptyParts);
        // The qualified name is needed: the variable being declared already hides the function of
        // the same name in its own initializer.
        const QStringList lstCajas = pruebas_errores::lstCajas(*m_registro);
        // The loop below uses one index for both lists, so their sizes must agree first. This
        // assertion ends the test, and the cases after a mismatch are not run.
        ASSERT_EQ(lstCajas.size(), lstEsperadas.size()) << lstCajas.join(u'\n').toStdString();
        for (int i = 0; i < lstCajas.size(); ++i) {
            // Taking the "*" off leaves the title and the bar, as in "booBAS_CargarColeccion|", so
            // the title is compared in full and the text after it is left open.
            if (lstEsperadas[i].endsWith(QLatin1String("|*")))
                EXPECT_TRUE(lstCajas[i].startsWith(lstEsperadas[i].chopped(1))) << lstCajas[i].toStdString();
            else
                EXPECT_EQ(lstCajas[i], lstEsperadas[i]);
        }
        // Made after failed loads as well: definitions read before the failure are expected to be
        // there.
        EXPECT_EQ(strCodigos(gestor), strU(c.strCodigos));
        EXPECT_EQ(strObjetos(gestor), strU(c.strObjetos));
    }
}

// The type ' aviso ' passes the check of the load in spite of its blanks and lower case, yet the
// definition holds the text just as the table has it. A caller that compares strTipo() must reckon
// with that.
TEST_F(GestorSencillo, DefinicionesComoSeLeen) {
    ASSERT_TRUE(booCargar("INSERT INTO LISTA_ERRORES VALUES (3, 'Tres', 'Hiru', ' aviso ', 30);"));
    const std::shared_ptr<clsDefError> objError = m_gestor.objDefError(3);
    // The lines below dereference the pointer, so a missing definition must end the test here.
    ASSERT_TRUE(objError);
    EXPECT_EQ(objError->strTipo(), QStringLiteral(" aviso "));  // kept as read: the searches will not take it
    EXPECT_EQ(objError->strDesCas(), QStringLiteral("Tres"));
    EXPECT_EQ(objError->strDesEus(), QStringLiteral("Hiru"));
    EXPECT_EQ(objError->lngOrden(), 30);
    const std::shared_ptr<clsDefCampo> objCampo = m_gestor.objDefCampo(QStringLiteral("A"), QStringLiteral("F1"));
    ASSERT_TRUE(objCampo);
    EXPECT_EQ(objCampo->strDesEus(), QStringLiteral("Lehen eremua"));
    EXPECT_EQ(m_gestor.objDefObjeto(QStringLiteral("A"))->strDesCas(), QStringLiteral("Objeto A"));
    // Look-ups that find their definition show no box.
    EXPECT_TRUE(m_registro->Mensajes().isEmpty());
}

// One look-up and its outcome. An empty strCaja means that no box may be shown.
struct CasoBusqueda {
    const char* strObjeto;
    const char* strCampo;  // nullptr: look the object up alone
    bool booEncontrado;
    const char* strCaja;
};

// " a " finds A and " f1 " finds F1, since names are trimmed and put in upper case before the
// search. When the object is missing, the field look-up stops there: Z with F1 gives the box of
// the object and none for the field.
const CasoBusqueda kBusquedas[] = {
    {" a ", nullptr, true, ""},
    {"Z", nullptr, false, "Propiedad Obtener Objeto|No existe el objeto Z en la tabla de objetos CAMPOS"},
    {"a", " f1 ", true, ""},
    {"Z", "F1", false, "Propiedad Obtener Objeto|No existe el objeto Z en la tabla de objetos CAMPOS"},
    {"A", "NADA", false, "Propiedad Obtener Campo|No existe el campo NADA en el objeto A"},
    // Pseudo-fields are no exception here: only the error list lets them through.
    {"A", "$GENERAL", false, "Propiedad Obtener Campo|No existe el campo $GENERAL en el objeto A"},
};

TEST_F(GestorSencillo, BusquedasDeObjetosYCampos) {
    ASSERT_TRUE(booCargar(""));
    for (const CasoBusqueda& c : kBusquedas) {
        // A null strCampo is replaced by "-", as a null pointer cannot be added to a std::string.
        SCOPED_TRACE(std::string(c.strObjeto) + "/" + (c.strCampo ? c.strCampo : "-"));
        m_registro->Limpiar();
        // Only the presence of a result is compared; a failed look-up gives a null pointer and
        // leaves its reason in the box.
        const bool booEncontrado = c.strCampo ? m_gestor.objDefCampo(strU(c.strObjeto), strU(c.strCampo)) != nullptr
                                              : m_gestor.objDefObjeto(strU(c.strObjeto)) != nullptr;
        EXPECT_EQ(booEncontrado, c.booEncontrado);
        // Joining the boxes makes one box too many fail as surely as a wrong text.
        EXPECT_EQ(lstCajas(*m_registro).join(u'\n'), strU(c.strCaja));
    }
    m_registro->Limpiar();
    // Errors are looked up by number, so they stand outside the table of names. The base defines
    // codes 1 and 2 only.
    EXPECT_FALSE(m_gestor.objDefError(99));
    EXPECT_EQ(lstCajas(*m_registro).join(u'\n'),
              QStringLiteral("Propiedad Obtener Error|No existe el error con código 99 en la tabla de errores LISTA_ERRORES"));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
}

// Sets the names and the path one by one and calls booInicializar() itself, to see what each
// setter makes of its text.
TEST_F(GestorSencillo, NombresRecortadosYRutaConSuCaja) {
    ASSERT_TRUE(m_base.booCrear(strU(kBaseSencilla)));
    // Blanks go and letters are raised: " lista_errores " is read back as "LISTA_ERRORES". The
    // load depends on this, because the names go into its messages and queries.
    m_gestor.strTablaErrores(QStringLiteral(" lista_errores "));
    m_gestor.strTablaMaestroObjetos(QStringLiteral("maestro_objetos"));
    m_gestor.strTablaObjetos(QStringLiteral(" campos"));
    m_gestor.strBDL(QStringLiteral("  ") + m_base.strRuta() + QStringLiteral(" "));
    ASSERT_TRUE(m_gestor.booInicializar());
    EXPECT_EQ(m_gestor.strTablaErrores(), QStringLiteral("LISTA_ERRORES"));
    EXPECT_EQ(m_gestor.strTablaMaestroObjetos(), QStringLiteral("MAESTRO_OBJETOS"));
    EXPECT_EQ(m_gestor.strTablaObjetos(), QStringLiteral("CAMPOS"));
    EXPECT_EQ(m_gestor.strBDL(), m_base.strRuta());  // trimmed, its letter case kept
    // The database is closed again: nothing keeps it from an exclusive opening.
    {
        // The connection lives in a block of its own so that it is destroyed before the second
        // load, which has to open the same file.
        plataforma::ConexionSqlite con;
        plataforma::ModoApertura modo;
        modo.booExclusivo = true;
        EXPECT_TRUE(con.booAbrir(m_base.strRuta(), modo)) << con.strError().toStdString();
    }

    // Loading again meets the first code and the first object as duplicates.
    EXPECT_FALSE(m_gestor.booInicializar());
    // Two boxes, one for each part of the load: the failure in the errors does not keep the
    // objects from being tried. Each part stops at its first duplicate, so code 2 gets no box.
    EXPECT_EQ(lstCajas(*m_registro).join(u'\n'),
              QStringLiteral("Cargar Errores|El error con código 1 ya existe en la tabla de errores LISTA_ERRORES de "
                             "la base de datos\nCargar Objetos - Campos|El objeto A ya existe en la tabla de maestro "
                             "MAESTRO_OBJETOS de la base de datos"));
}

// Three failed loads go into the same manager. It can be used again because none of them leaves a
// definition that the next could meet as a duplicate.
TEST_F(GestorSencillo, BaseQueNoSeAbre) {
    QTemporaryDir dir;
    clsGestorErrores gestor;
    // The temporary directory is new and empty, so the path names a file that does not exist.
    EXPECT_FALSE(booCargarGestorErrores(gestor, dir.filePath(QStringLiteral("NOHAY.MDB")), QStringLiteral("CAMPOS")));
    // Exactly one box: once the opening fails, no further messages come from the tables that could
    // not be read. It must also exist before Ultimo() is read.
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QStringLiteral("Abrir Base Datos"));
    EXPECT_FALSE(m_registro->Ultimo().strTexto.isEmpty());
    EXPECT_TRUE(gestor.colErrores().booVacia());

    // A file that is no database: our words, the engine's after them.
    const QString strTexto = dir.filePath(QStringLiteral("TEXTO.MDB"));
    // 4096 bytes of 'x' lack the header that an SQLite file starts with, so the engine refuses the
    // file for its content and not for its absence.
    QFile f(strTexto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    // Closing writes out what is still buffered, so the load meets the whole file.
    f.close();
    m_registro->Limpiar();
    EXPECT_FALSE(booCargarGestorErrores(gestor, strTexto, QStringLiteral("CAMPOS")));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto,
              QStringLiteral("El fichero no es una base de datos. (file is not a database)"));
    // In the program's language.
    plataforma::IdiomaProgramaEnUso euskera(QStringLiteral("E"));
    // The register is not cleared this time; the check below reads the last box, which is the one
    // of this load. The engine's words in brackets stay in English in both languages.
    EXPECT_FALSE(booCargarGestorErrores(gestor, strTexto, QStringLiteral("CAMPOS")));
    EXPECT_EQ(m_registro->Ultimo().strTexto,
              QStringLiteral("Fitxategia ez da datu-base bat. (file is not a database)"));
}

// Covers both ways of owning a manager: as a plain member of the fixture, and through a
// shared_ptr.
TEST_F(GestorSencillo, ListasUnidasAlGestor) {
    ASSERT_TRUE(booCargar(""));
    const std::shared_ptr<clsListaErrores> objLista = m_gestor.objCrearListaErrores();
    ASSERT_TRUE(objLista);
    // Compares addresses: the list refers to the very manager that made it, not to a copy. This
    // manager is no shared_ptr's, so it has to outlive the list, as it does here, the list being
    // local to the test.
    EXPECT_EQ(objLista->objGestorErrores().get(), &m_gestor);
    EXPECT_TRUE(objLista->colErrores().booVacia());

    // A manager held by a shared_ptr stays alive while a list of it is.
    auto objGestor = std::make_shared<clsGestorErrores>();
    // The same file loads without duplicates here because this manager starts with empty
    // collections of its own.
    ASSERT_TRUE(booCargarGestorErrores(*objGestor, m_base.strRuta(), QStringLiteral("CAMPOS")));
    std::shared_ptr<clsListaErrores> objOtra = objGestor->objCrearListaErrores();
    objGestor.reset();
    // Adding an error looks up its code, object and field in the manager, so success shows that
    // the manager outlived the reset() of the test's own pointer.
    EXPECT_TRUE(objOtra->booAgregarError(1, QStringLiteral("A"), 0, QStringLiteral("F1"), QString(), 0, 0, QString(),
                                         QString(), QString()));
    EXPECT_TRUE(m_registro->Mensajes().isEmpty());
}

// The reference database as the main program loads it.
class GestorReferencia : public ::testing::Test {
protected:
    plataforma::RegistroMensajesEnUso m_registro;
    // Starts empty; each test loads it before anything else.
    clsGestorErrores m_gestor;
};

// Checks that each listed code is defined as GRAVE, with a text in both languages.
TEST_F(GestorReferencia, DefineCadaErrorDeLasReglas) {
    ASSERT_TRUE(booCargarGestorErrores(m_gestor, strBaseReferencia()));
    ASSERT_TRUE(m_registro->Mensajes().isEmpty()) << m_registro->Ultimo().strTexto.toStdString();
    for (const int lngCodigo : {1, 3, 7, 8, 9, 13, 14, 15, 17, 2, 4, 5, 6, 16, 18}) {
        SCOPED_TRACE(lngCodigo);
        const std::shared_ptr<clsDefError> objDef = m_gestor.objDefError(lngCodigo);
        ASSERT_TRUE(objDef);
        EXPECT_EQ(objDef->strTipo(), QStringLiteral("GRAVE"));
        EXPECT_FALSE(objDef->strDesCas().trimmed().isEmpty());
        EXPECT_FALSE(objDef->strDesEus().trimmed().isEmpty());
        // Catches a description copied from one language into the other column.
        EXPECT_NE(objDef->strDesCas(), objDef->strDesEus());
    }
    // The filer's errors come before the return's.
    ASSERT_TRUE(m_gestor.objDefObjeto(QStringLiteral("DECLARANTE")));
    ASSERT_TRUE(m_gestor.objDefObjeto(QStringLiteral("DEC582")));
    // The search for the first error takes objects by this order, so the lower number is what puts
    // the filer first.
    EXPECT_LT(m_gestor.objDefObjeto(QStringLiteral("DECLARANTE"))->lngOrden(),
              m_gestor.objDefObjeto(QStringLiteral("DEC582"))->lngOrden());
}

// Every property of the filer and the return is a field the error list accepts, in the same order; the
// province-code field exists for its error only and is no property of the filer.
TEST_F(GestorReferencia, CamposDeLosObjetosDelModelo) {
    // Loads two managers from the same reference database, one for errors and one for objects, and
    // compares what each says of the same fields.
    ASSERT_TRUE(booCargarGestorErrores(m_gestor, strBaseReferencia()));
    gestor_objetos::clsgestorObjetos objetos;
    ASSERT_TRUE(booCargarObjetos(objetos, strBaseReferencia()));
    for (const QString& strObjeto : {QStringLiteral("DECLARANTE"), QStringLiteral("DEC582")}) {
        SCOPED_TRACE(strObjeto.toStdString());
        gestor_objetos::ListaPropiedades colPropiedades;
        objetos.ObtenerListaPropiedades(strObjeto, colPropiedades);
        const std::shared_ptr<clsDefObjeto> objDef = m_gestor.objDefObjeto(strObjeto);
        ASSERT_TRUE(objDef);
        // Starting at -1 lets the first field have order 0. From there each order must be strictly
        // greater, so two properties with the same order fail as well.
        qint32 lngOrdenAnterior = -1;
        for (const QString& strPropiedad : colPropiedades) {
            const std::shared_ptr<clsDefCampo> objCampo = objDef->objCampo(strPropiedad);
            ASSERT_TRUE(objCampo) << strPropiedad.toStdString();
            // Both managers must give the same words, or a message would name a field differently
            // from the rest of the program.
            EXPECT_EQ(objCampo->strDesCas(), objetos.strDescripcion(strObjeto, strPropiedad, QStringLiteral("C")));
            EXPECT_EQ(objCampo->strDesEus(), objetos.strDescripcion(strObjeto, strPropiedad, QStringLiteral("E")));
            EXPECT_GT(objCampo->lngOrden(), lngOrdenAnterior) << strPropiedad.toStdString();
            lngOrdenAnterior = objCampo->lngOrden();
        }
    }
    const std::shared_ptr<clsDefCampo> objCodigo =
        m_gestor.objDefCampo(QStringLiteral("DECLARANTE"), QStringLiteral("CODIGO PROVINCIA"));
    ASSERT_TRUE(objCodigo);
    // With the higher order, an error on PROVINCIA is found before one on CODIGO PROVINCIA.
    EXPECT_GT(objCodigo->lngOrden(), m_gestor.objDefCampo(QStringLiteral("DECLARANTE"), QStringLiteral("PROVINCIA"))->lngOrden());
    gestor_objetos::ObjetoMemoria objDeclarante;
    // An object is created in memory to ask it directly whether it has the property.
    ASSERT_TRUE(objetos.booCrearObjeto(QStringLiteral("DECLARANTE"), objDeclarante));
    EXPECT_FALSE(objDeclarante.booExiste(QStringLiteral("CODIGO PROVINCIA")));
    EXPECT_TRUE(m_registro->Mensajes().isEmpty()) << m_registro->Ultimo().strTexto.toStdString();
}

}  // namespace
