// The import manager over the host's reference database the build makes: its defaults, what
// booInicializar reads and when, the entities and their links, formats and lists with their refusals,
// and the text splitter the entity load uses.

#include "gestor_importaciones/BFG_STR.h"
#include "gestor_importaciones/clsGesImportacion.h"
#include "gestor_presentaciones/IAvance.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using gestor_importaciones::clsEntidad;
using gestor_importaciones::clsGesImportacion;
using plataforma::Coleccion;
using soporte_pruebas::lstTextos;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// Exercises the import manager, its entities and the text splitter against a reference database
// and a format file whose paths are fixed when the tests are built. The fixture gives each test
// its own program folder, a progress factory that shows nothing and a message recorder, and most
// tests judge a failure by both the returned value and the boxes recorded. Tests that need a
// damaged database alter a copy, so the reference stays as it was. Language and manager name have
// to be set before booInicializar, which reads them while it loads the message catalogue and then
// the entities.
const QString kBase = QStringLiteral(BASE_IMPORTACION);
const QString kFormato = QStringLiteral(FORMATO_IMPORTACION);

// Stands in for the real progress display: each call hands the caller a new AvanceNulo to own, so
// no state passes from one load to the next.
class FabricaAvanceNulo : public gestor_presentaciones::IFabricaAvance {
public:
    std::unique_ptr<gestor_presentaciones::IAvance> Crear() override {
        return std::make_unique<gestor_presentaciones::AvanceNulo>();
    }
};

// The recorder is a member, so it outlives any manager declared in a test body and also catches
// what a manager reports while it is being destroyed.
class GestorImportacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Set before a test makes its manager, because the INI path lies under this folder;
        // whatever a test writes there goes when m_dir is deleted.
        plataforma::FijarCarpetaPrograma(m_dir.path());
        // Installing a factory hands back the one it replaces. It is kept here because the setting
        // is process-wide and other tests need it back.
        m_fabricaAnterior = gestor_presentaciones::InstalarFabricaAvance(std::make_unique<FabricaAvanceNulo>());
    }
    void TearDown() override {
        gestor_presentaciones::InstalarFabricaAvance(std::move(m_fabricaAnterior));
        // Drops the folder setting while m_dir still exists, so that no later test inherits a path
        // to a deleted directory.
        plataforma::FijarCarpetaPrograma(QString());
    }
    // A copy of the reference database changed by the statements given.
    QString strBaseCambiada(const char* p_szSql) {
        // The file name is fixed, so each call replaces the previous copy; a path from an earlier
        // call then leads to the newer contents.
        const QString strRuta = m_dir.filePath(QStringLiteral("cambiada.mdb"));
        // QFile::copy refuses to overwrite, so the second case of a loop would fail without this.
        // The result is ignored because on the first call there is nothing to remove.
        QFile::remove(strRuta);
        EXPECT_TRUE(QFile::copy(kBase, strRuta));
        plataforma::ConexionSqlite con;
        // EXPECT rather than ASSERT, since the ASSERT macros return without a value and cannot be
        // used in a function that returns a QString.
        EXPECT_TRUE(con.booAbrir(strRuta));
        EXPECT_TRUE(con.booEjecutar(QString::fromUtf8(p_szSql))) << con.strError().toStdString();
        return strRuta;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<gestor_presentaciones::IFabricaAvance> m_fabricaAnterior;
    plataforma::RegistroMensajesEnUso m_mensajes;
};

TEST_F(GestorImportacion, ANewManagerHoldsTheDefaults) {
    clsGesImportacion objGestor;
    EXPECT_EQ(objGestor.strIdioma(), QStringLiteral("C"));
    EXPECT_TRUE(objGestor.strModelo().isEmpty());
    EXPECT_EQ(objGestor.strNombre(), QStringLiteral("IMPORTACION"));
    EXPECT_EQ(objGestor.StrFicheroINI(), QDir(m_dir.path()).filePath(QStringLiteral("Gestor Importaciones.INI")));
    EXPECT_EQ(objGestor.colFormatosImportacion().Count(), 0);
    EXPECT_EQ(objGestor.colEntidades().Count(), 0);
    EXPECT_EQ(objGestor.colListas().Count(), 0);
    ASSERT_TRUE(objGestor.objGestorMensajes());
    ASSERT_TRUE(objGestor.objArbolErrores());
    EXPECT_TRUE(objGestor.strNotaPaso2().isEmpty());
    EXPECT_TRUE(objGestor.BooHabilitarOpt());
    EXPECT_FALSE(objGestor.objAppImportacion());
    // With no wizard window set there is nobody to ask, and the answer is 0.
    EXPECT_EQ(objGestor.PreguntaSiNo(QStringLiteral("¿Seguro?")), 0);
    // Positions count from 1, which leaves 0 free to mean that the entity was not found.
    EXPECT_EQ(objGestor.lngNumeroEntidad(QStringLiteral("DECLARANTE")), 0);
    EXPECT_TRUE(objGestor.strParametroIni(QStringLiteral("Fichero")).isEmpty());
    // Counted while the manager is still alive: destroying one that was never initialised adds two
    // messages of its own, as the next test shows.
    EXPECT_EQ(m_mensajes->Count(), 0);
}

// The destructor looks up two texts in the message catalogue. Without booInicializar the catalogue
// is empty, so each lookup reports the code it missed, M_CANCELAR first and M_DESCARGA second. The
// inner braces end the manager's life before the count is taken.
TEST_F(GestorImportacion, ReleasingAnUnloadedManagerMissesItsTwoMessages) {
    { clsGesImportacion objGestor; }
    ASSERT_EQ(m_mensajes->Count(), 2);
    EXPECT_TRUE(m_mensajes->Mensajes()[0].strTexto.contains(QStringLiteral("'M_CANCELAR'")));
    EXPECT_TRUE(m_mensajes->Mensajes()[1].strTexto.contains(QStringLiteral("'M_DESCARGA'")));
}

TEST_F(GestorImportacion, InicializarTakesTheLanguageAtThatMoment) {
    // One language code with three texts it should yield: szMensaje comes from the message
    // catalogue, szPlural and szFrase3 from the entity row, because the two sources compare the
    // code differently.
    struct Caso { const char* szIdioma; const char* szMensaje; const char* szPlural; const char* szFrase3; };
    const Caso kCasos[] = {
        {"C", "&Cancelar", "Perceptores", "Añadir los datos del fichero"},
        {"E", "&Utzi", "Hartzaileak", "Fitxategiko datuak gehitu"},
        // The catalogue takes the code without regard to case; the entities read Basque for "E" alone.
        {"e", "&Utzi", "Perceptores", "Añadir los datos del fichero"},
    };
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.szIdioma);
        clsGesImportacion objGestor;
        objGestor.strIdioma(strU(caso.szIdioma));
        objGestor.strModelo(QStringLiteral("190"));
        ASSERT_TRUE(objGestor.booInicializar(kBase));
        objGestor.strIdioma(QStringLiteral("E"));  // too late for the catalogue and the entities
        ASSERT_EQ(objGestor.colEntidades().Count(), 3);
        EXPECT_EQ(objGestor.objGestorMensajes()->strTabla(), QStringLiteral("IMPORTACION_MENSAJES"));
        EXPECT_EQ(objGestor.objGestorMensajes()->strMensaje(QStringLiteral("M_CANCELAR")), strU(caso.szMensaje));
        // Item gives a pointer to the stored smart pointer, hence the two dereferences. The
        // reference is good only while objGestor lives.
        const clsEntidad& objPerceptor = **objGestor.colEntidades().Item(2);
        EXPECT_EQ(objPerceptor.strNombre(), QStringLiteral("PERCEPTOR"));
        EXPECT_EQ(objPerceptor.strDescripcionPlural(), strU(caso.szPlural));
        EXPECT_EQ(*objPerceptor.colFrases().Item(3), strU(caso.szFrase3));
        // The recorder is not emptied between passes, so from the second pass on this also shows
        // that destroying the previous, loaded manager reported nothing.
        EXPECT_EQ(m_mensajes->Count(), 0) << lstTitulos(m_mensajes).join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(GestorImportacion, EntitiesComeInOrderWithTheirChainAndLinks) {
    clsGesImportacion objGestor;
    ASSERT_TRUE(objGestor.booInicializar(kBase));
    const auto& colEntidades = objGestor.colEntidades();
    EXPECT_EQ(colEntidades.strClave(1), QStringLiteral("DECLARANTE"));
    // The top of the chain names itself as its parent, so code that climbs parents has to stop at
    // booRaiz and not wait for an empty name.
    EXPECT_EQ((*colEntidades.Item(1))->strPadre(), QStringLiteral("DECLARANTE"));
    EXPECT_TRUE((*colEntidades.Item(1))->booRaiz());
    EXPECT_FALSE((*colEntidades.Item(1))->booComprobarExistencia());  // FRASE1 "-"
    EXPECT_EQ((*colEntidades.Item(2))->strPadre(), QStringLiteral("DECLARANTE"));
    EXPECT_TRUE((*colEntidades.Item(2))->booComprobarExistencia());
    EXPECT_EQ((*colEntidades.Item(3))->strPadre(), QStringLiteral("PERCEPTOR"));
    EXPECT_EQ((*colEntidades.Item(3))->strTipoRegistro(), QStringLiteral("DETALLE"));
    // The list of the third entity holds its parent PERCEPTOR but not DECLARANTE, the root above
    // that.
    EXPECT_EQ(lstTextos((*colEntidades.Item(3))->colEntidadesDependientes()), QStringList{QStringLiteral("PERCEPTOR")});
    EXPECT_TRUE((*colEntidades.Item(2))->booEsEntidadAsociada(QStringLiteral("detalle")));
    // The name is trimmed and compared without regard to case, so "  perceptor " finds the second
    // entity.
    EXPECT_EQ(objGestor.lngNumeroEntidad(QStringLiteral("  perceptor ")), 2);
    EXPECT_EQ(objGestor.lngNumeroEntidad(QStringLiteral("NADIE")), 0);
}

TEST_F(GestorImportacion, ASecondEntityLoadFailsOnTheFirstAndAddsNothing) {
    clsGesImportacion objGestor;
    ASSERT_TRUE(objGestor.booInicializar(kBase));
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    modo.booSoloLectura = true;
    auto Dtb = std::make_shared<plataforma::ConexionSqlite>();
    ASSERT_TRUE(Dtb->booAbrir(kBase, modo));
    // The three entities are already held under their names, so the first row read, DECLARANTE, is
    // refused as a repeat.
    EXPECT_FALSE(objGestor.booCargarEntidades(Dtb));
    EXPECT_EQ(objGestor.colEntidades().Count(), 3);
    // A single message shows that the load stops at the first refused row; going on would have
    // reported the other two as well.
    ASSERT_EQ(m_mensajes->Count(), 1);
    EXPECT_EQ(m_mensajes->Ultimo().strTexto, QStringLiteral("Error al cargar la entidad 'DECLARANTE'"));
}

TEST_F(GestorImportacion, ABrokenReferenceDatabaseFailsTheSetUp) {
    // szTexto: the first box's text, where it must say more than the run-time error.
    struct Caso { const char* szNombre; const char* szSql; int lngEntidades; const char* szTitulo; const char* szTexto; };
    // lngEntidades shows how far the set-up got. Without the message table it is 0, so the
    // catalogue is loaded before the entities. The duplicate has ORDEN 9 and comes last, when
    // three are already held; " perceptor " collides because names are trimmed and put in
    // capitals. The unknown association also leaves 3, since links are checked once all the rows
    // are in.
    const Caso kCasos[] = {
        {"no entity table", "DROP TABLE IMPORTACION_ENTIDADES", 0, "booBAS_CargarColeccion", nullptr},
        {"no rejection column", "ALTER TABLE IMPORTACION_ENTIDADES DROP COLUMN RECHAZO_CAS", 0, "Cargar Entidad", nullptr},
        {"a duplicate entity", "INSERT INTO IMPORTACION_ENTIDADES (ORDEN, ENTIDAD, PADRE, TIPO_REGISTRO) "
                               "VALUES (9, ' perceptor ', 'PERCEPTOR', 'X')", 3, "", nullptr},
        // Names the entity, the one it names and the table.
        {"an unknown association", "UPDATE IMPORTACION_ENTIDADES SET ENTIDAD_ASOCIADA = 'NADIE' WHERE ORDEN = 1", 3,
         "Cargar Entidades",
         "Llamada a procedimiento o argumento no válidos: la entidad 'DECLARANTE' se asocia a 'NADIE', que no está en "
         "IMPORTACION_ENTIDADES"},
        {"no message table", "DROP TABLE IMPORTACION_MENSAJES", 0, "booBAS_CargarColeccion", nullptr},
    };
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.szNombre);
        const QString strBase = strBaseCambiada(caso.szSql);
        // Clears what making the copy or destroying the previous case's manager may have recorded,
        // so that message 0 belongs to this case.
        m_mensajes->Limpiar();
        clsGesImportacion objGestor;
        EXPECT_FALSE(objGestor.booInicializar(strBase));
        EXPECT_EQ(objGestor.colEntidades().Count(), caso.lngEntidades);
        // One failure may raise several boxes as it passes up through the callers; only the first,
        // raised nearest the cause, is compared. The ASSERT guards the indexing below.
        ASSERT_GE(m_mensajes->Count(), 1);
        EXPECT_EQ(m_mensajes->Mensajes()[0].strTitulo, strU(caso.szTitulo));
        if (caso.szTexto) {
            EXPECT_EQ(m_mensajes->Mensajes()[0].strTexto, strU(caso.szTexto));
        }
    }
    m_mensajes->Limpiar();
    clsGesImportacion objGestor;
    EXPECT_FALSE(objGestor.booInicializar(m_dir.filePath(QStringLiteral("no_existe.mdb"))));
    EXPECT_EQ(lstTitulos(m_mensajes), QStringList{QStringLiteral("Inicializar")});
}

TEST_F(GestorImportacion, ATableNameTakesTheManagersName) {
    // Only the message table is renamed. The set-up still succeeds, so the entity table keeps its
    // IMPORTACION_ENTIDADES name whatever the manager is called.
    const QString strBase = strBaseCambiada("ALTER TABLE IMPORTACION_MENSAJES RENAME TO OTRO_MENSAJES");
    clsGesImportacion objGestor;
    // Has to come before booInicializar, which builds the table name from it: "OTRO" gives
    // OTRO_MENSAJES.
    objGestor.strNombre(QStringLiteral("OTRO"));
    EXPECT_TRUE(objGestor.booInicializar(strBase));
    EXPECT_EQ(objGestor.objGestorMensajes()->strTabla(), QStringLiteral("OTRO_MENSAJES"));
}

TEST_F(GestorImportacion, FormatsAreRefusedWhenUnloadableOrRepeated) {
    clsGesImportacion objGestor;
    // Formats can be added without booInicializar. The name is trimmed and put in capitals to make
    // the key, so " Normal " is held as NORMAL.
    ASSERT_TRUE(objGestor.booAgregarFormato(QStringLiteral(" Normal "), kFormato, QStringLiteral("Formato normal"),
                                            true, QStringLiteral("aviso")));
    ASSERT_EQ(objGestor.colFormatosImportacion().Count(), 1);
    const auto& objFormato = *objGestor.colFormatosImportacion().Item(1);
    EXPECT_EQ(objFormato->strNombre(), QStringLiteral("NORMAL"));
    EXPECT_EQ(objFormato->strFichero(), kFormato);
    EXPECT_TRUE(objFormato->booEditable());
    EXPECT_EQ(objFormato->strNotaAviso(), QStringLiteral("aviso"));
    // Shows that the format file was really parsed: its record type "2" leads to PERCEPTOR.
    EXPECT_EQ(objFormato->objGesFicheros().strFormato(QStringLiteral("2")), QStringLiteral("PERCEPTOR"));

    // "normal  " comes down to the same key, NORMAL, so it is refused although the file itself
    // loads.
    EXPECT_FALSE(objGestor.booAgregarFormato(QStringLiteral("normal  "), kFormato, QStringLiteral("Otro"), false, {}));
    ASSERT_EQ(m_mensajes->Count(), 2);
    EXPECT_EQ(m_mensajes->Mensajes()[0].strTitulo, QStringLiteral("Agregar Formato"));
    // The second box quotes the description and the name exactly as the caller gave them, trailing
    // blanks included, not the normalised key.
    EXPECT_TRUE(m_mensajes->Mensajes()[1].strTexto.startsWith(QStringLiteral("Error al agregar el formato 'Otro' - normal  .->")));
    EXPECT_EQ(objGestor.colFormatosImportacion().Count(), 1);
    EXPECT_EQ((*objGestor.colFormatosImportacion().Item(1))->strDescripcion(), QStringLiteral("Formato normal"));

    m_mensajes->Limpiar();
    EXPECT_FALSE(objGestor.booAgregarFormato(QStringLiteral("X"), m_dir.filePath(QStringLiteral("no.txt")), {}, false, {}));
    EXPECT_EQ(objGestor.colFormatosImportacion().Count(), 1);
    EXPECT_GE(m_mensajes->Count(), 1);  // the engine's own box
}

TEST_F(GestorImportacion, ListsAreTheCallersOwnAndUnique) {
    clsGesImportacion objGestor;
    auto colLista = std::make_shared<almacen::ListaFilas>();
    EXPECT_TRUE(objGestor.booAgregarListaCOL(colLista, QStringLiteral(" provincias ")));
    // Added after the list was registered, yet the count read through the manager is 1: the
    // manager shares the caller's list and takes no copy.
    colLista->Add(almacen::FilaDatos());
    EXPECT_EQ((*objGestor.colListas().Item(QStringLiteral("PROVINCIAS")))->Count(), 1);
    auto colOtra = std::make_shared<almacen::ListaFilas>();
    EXPECT_FALSE(objGestor.booAgregarListaCOL(colOtra, QStringLiteral("Provincias")));
    EXPECT_EQ(m_mensajes->Ultimo().strTexto, QStringLiteral("Error al agregar la lista 'Provincias'"));
    // Compares addresses, so a refused list that had silently replaced the first would be caught.
    EXPECT_EQ(objGestor.colListas().Item(1)->get(), colLista.get());

    EXPECT_TRUE(objGestor.booAgregarListaSQL(QStringLiteral("SELECT CODIGO FROM IMPORTACION_MENSAJES WHERE CODIGO LIKE 'M_MSG%'"),
                                             kBase, QStringLiteral("pasos")));
    // The 8 depends on the rows of the reference database; adding or removing a code that fits the
    // pattern means changing it here.
    EXPECT_EQ((*objGestor.colListas().Item(QStringLiteral("PASOS")))->Count(), 8);
    m_mensajes->Limpiar();
    // "otra" is a free name in both calls, so the refusals come from the missing file and the
    // missing table and not from a repeated key. Neither leaves an entry behind.
    EXPECT_FALSE(objGestor.booAgregarListaSQL(QStringLiteral("SELECT 1"), m_dir.filePath(QStringLiteral("no.mdb")),
                                              QStringLiteral("otra")));
    EXPECT_FALSE(objGestor.booAgregarListaSQL(QStringLiteral("SELECT * FROM NADA"), kBase, QStringLiteral("otra")));
    EXPECT_EQ(objGestor.colListas().Count(), 2);
}

TEST_F(GestorImportacion, ParametersLiveInSectionImportacion) {
    clsGesImportacion objGestor;
    objGestor.strParametroIni(QStringLiteral("Fichero"), QStringLiteral("/tmp/datos.txt"));
    // Written as "Fichero" and read as "FICHERO": keys are matched without regard to case, and an
    // absent key reads as empty.
    EXPECT_EQ(objGestor.strParametroIni(QStringLiteral("FICHERO")), QStringLiteral("/tmp/datos.txt"));
    EXPECT_TRUE(objGestor.strParametroIni(QStringLiteral("Juego Caracteres")).isEmpty());
    // Reads the file itself while the manager is still alive, so a parameter has to reach the disk
    // when it is set and not at destruction.
    EXPECT_TRUE(soporte_pruebas::bytLeerFichero(objGestor.StrFicheroINI()).contains("[Importacion]"));
}

// Stands in for the open wizard: it keeps the question it is asked and answers 7, which cannot be
// confused with the 0 given when no window is set.
class VentanaGrabadora : public gestor_importaciones::IVentanaImportacion {
public:
    qint32 lngMsgBox(const QString&, qint32, const QString&) override { return 1; }
    qint32 MensajeSiNo(const QString& p_strMensaje) override {
        m_strPregunta = p_strMensaje;
        return 7;
    }
    QString m_strPregunta;
};

TEST_F(GestorImportacion, PreguntaSiNoAsksTheOpenWizard) {
    clsGesImportacion objGestor;
    VentanaGrabadora frm;
    objGestor.frmAbierta(&frm);
    EXPECT_EQ(objGestor.PreguntaSiNo(QStringLiteral("¿Sustituir?")), 7);
    EXPECT_EQ(frm.m_strPregunta, QStringLiteral("¿Sustituir?"));
    // The manager was given a plain pointer, and frm, declared after it, is destroyed first.
    // Detaching here keeps the manager from holding a dead window during its own destruction.
    objGestor.frmAbierta(nullptr);
    EXPECT_EQ(objGestor.PreguntaSiNo(QStringLiteral("¿Otra?")), 0);
}

TEST_F(GestorImportacion, AnEntityReadsItsRowTrimmedAndInItsLanguage) {
    almacen::FilaDatos fila;
    // Column name first, value second. The blanks and lower case are deliberate, to show which
    // columns are normalised and which are kept as they come.
    const char* const kColumnas[][2] = {
        {"ENTIDAD", " perceptor "}, {"DES_CAS", " Perceptor "}, {"DES_EUS", "Hartzailea"},
        {"DES_PLURAL_CAS", "Perceptores"}, {"DES_PLURAL_EUS", "Hartzaileak"}, {"PADRE", "declarante "},
        {"LISTA_MSG_CAS", "m"}, {"LISTA_MSG_EUS", "me"}, {"LISTA_CODIGO", " prov "}, {"LISTA_CAMPO", "campo"},
        {"TIPO_REGISTRO", " perceptor"}, {"RECHAZO_CAS", "r"}, {"RECHAZO_EUS", "re"},
        {"FRASE1_CAS", ""}, {"FRASE2_CAS", " dos "}, {"FRASE3_CAS", "tres"}, {"FRASE4_CAS", "cuatro"},
        {"FRASE1_EUS", "-"}, {"FRASE2_EUS", "bi"}, {"FRASE3_EUS", "hiru"}, {"FRASE4_EUS", "lau"},
        {"ENTIDAD_ASOCIADA", " Detalle , otra ,Detalle"},
    };
    // Add takes the value first and the key second, the reverse of the table's order.
    for (const auto& col : kColumnas) fila.Add(strU(col[1]), strU(col[0]));

    clsEntidad objCas;
    EXPECT_TRUE(objCas.booCargar(fila));
    EXPECT_EQ(objCas.strNombre(), QStringLiteral("PERCEPTOR"));
    // Descriptions and phrases keep their blanks because they are shown to the user; names,
    // parents and list codes are trimmed and put in capitals because they serve as keys.
    EXPECT_EQ(objCas.strDescricion(), QStringLiteral(" Perceptor "));
    EXPECT_EQ(objCas.strPadre(), QStringLiteral("DECLARANTE"));
    EXPECT_EQ(objCas.strListaCodigo(), QStringLiteral("PROV"));
    EXPECT_EQ(objCas.strListaCampo(), QStringLiteral("CAMPO"));
    EXPECT_EQ(objCas.strTipoRegistro(), QStringLiteral("PERCEPTOR"));
    EXPECT_EQ(lstTextos(objCas.colFrases()), (QStringList{QString(), QStringLiteral(" dos "), QStringLiteral("tres"),
                                                          QStringLiteral("cuatro")}));
    EXPECT_TRUE(objCas.booComprobarExistencia());  // an empty first phrase is no "-"
    // The repeated name is reported once and held once, case kept.
    EXPECT_EQ(lstTextos(objCas.colEntidadesAsociadas()), (QStringList{QStringLiteral("Detalle"), QStringLiteral("otra")}));
    EXPECT_EQ(lstTitulos(m_mensajes),
              QStringList{QStringLiteral("Funciones generales de cadenas de caracteres:DescomponerCadena")});
    EXPECT_TRUE(objCas.booEsEntidadAsociada(QStringLiteral("DETALLE")));
    EXPECT_TRUE(objCas.booEsEntidadAsociada(QStringLiteral("Otra")));
    EXPECT_FALSE(objCas.booEsEntidadAsociada(QStringLiteral("PERCEPTOR")));

    m_mensajes->Limpiar();
    clsEntidad objEus;
    // Set before booCargar, which picks the _CAS or _EUS columns as it reads; changing the
    // language later does not reread the row.
    objEus.strIdioma(QStringLiteral("E"));
    // This column is optional: without it the association list is empty, the load succeeds and no
    // box is raised.
    fila.Remove(QStringLiteral("ENTIDAD_ASOCIADA"));
    EXPECT_TRUE(objEus.booCargar(fila));
    EXPECT_EQ(objEus.strDescricion(), QStringLiteral("Hartzailea"));
    EXPECT_EQ(objEus.strListaMensaje(), QStringLiteral("me"));
    EXPECT_EQ(objEus.strMensajeRechazo(), QStringLiteral("re"));
    // The Basque first phrase is "-", which switches the check off, while the Spanish one in the
    // same row is empty and leaves it on.
    EXPECT_FALSE(objEus.booComprobarExistencia());
    EXPECT_EQ(objEus.colEntidadesAsociadas().Count(), 0);
    EXPECT_EQ(m_mensajes->Count(), 0);

    // This one is required, unlike the association column, and its absence makes the load fail.
    fila.Remove(QStringLiteral("RECHAZO_CAS"));
    clsEntidad objSinRechazo;
    EXPECT_FALSE(objSinRechazo.booCargar(fila));
    EXPECT_EQ(lstTitulos(m_mensajes), QStringList{QStringLiteral("Cargar Entidad")});
    // A failed load still leaves the entity partly filled, so a caller must go by the returned
    // value and not by whether the name is set.
    EXPECT_EQ(objSinRechazo.strNombre(), QStringLiteral("PERCEPTOR"));  // the other columns are read
    EXPECT_EQ(objSinRechazo.colFrases().Count(), 4);
}

TEST(DescomponerCadena, SplitsAsTheEntityLoadAndTheWizardExpect) {
    struct Caso { const char* szTexto; const char* szSeparador; int intMinimo; bool booRecortar; QStringList lstEsperado; };
    // Only the first character of the separator counts, so ", " splits "a,b, c" at commas and
    // keeps the blank in " c". An empty piece is kept at the start or in the middle but dropped at
    // the end: ",a" gives two pieces, "a," one. Empty text gives none, yet blanks that are trimmed
    // away give one empty piece. The minimum pads with empty pieces: "FILLER" with 10 becomes
    // itself plus nine.
    const Caso kCasos[] = {
        {"a|b", "", 0, false, {QStringLiteral("a"), QStringLiteral("b")}},          // empty separator is "|"
        {"a,b, c", ", ", 0, false, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" c")}},  // comma alone
        {"a,,b", ",", 0, false, {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {",a", ",", 0, false, {QString(), QStringLiteral("a")}},
        {"a,", ",", 0, false, {QStringLiteral("a")}},
        {"", ",", 0, false, {}},
        {"   ", ",", 0, true, {QString()}},
        {"FILLER", ",", 10, true, QStringList{QStringLiteral("FILLER")} + QStringList(9, QString())},
        {" x , y ", ",", 3, true, {QStringLiteral("x"), QStringLiteral("y"), QString()}},
    };
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.szTexto);
        Coleccion<QString> colLista;
        // A leftover entry, to show that the splitter empties the collection before filling it;
        // otherwise "viejo" would head every result.
        colLista.Add(QStringLiteral("viejo"));
        gestor_importaciones::BFG_STR::DescomponerCadena(strU(caso.szTexto), strU(caso.szSeparador), colLista,
                                                         static_cast<qint16>(caso.intMinimo), caso.booRecortar, false);
        EXPECT_EQ(lstTextos(colLista), caso.lstEsperado);
    }
    Coleccion<QString> colClaves;
    // The last argument makes each piece its own key. The key keeps its case, as "b" shows, but is
    // found without regard to it, so "a" finds "A".
    gestor_importaciones::BFG_STR::DescomponerCadena(QStringLiteral("A,b"), QStringLiteral(","), colClaves, 0, true, true);
    EXPECT_EQ(colClaves.strClave(2), QStringLiteral("b"));
    EXPECT_TRUE(colClaves.booExiste(QStringLiteral("a")));
}

}  // namespace
