// The start-up of the main program on a copy of the build's installation folder.

#include "acciones_ventanas.h"
#include "soporte_arranque.h"
#include "tests/soporte/soporte_pruebas.h"

#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsListaErrores.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/VentanasModales.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

using plataforma::Icono;
namespace MAIN = programa::QH582_MAIN;

// Runs the program's start-up for real against a throwaway installation and judges it by what it
// leaves behind: the message boxes raised, the splash texts, the INI keys, the copied files and
// the presence files. The fixture swaps the main window and the import of last year's data for
// recorders, so no test needs a person at the screen. A test first checks the installation,
// prepares or damages its files, then calls booArrancar and compares the records. After a
// successful start Cerrar has to follow before the next one, while a failed start has no window to
// close. The recorders keep adding up within one test, so loops clear what they compare exactly.
const QString kFalloArranque = strU("No se pudo iniciar correctamente la carga de la aplicación 'Pago Fraccionado-2006'.");
// Title expected on the closing box of a failed start, whose text is kFalloArranque.
const QString kAutoridad = strU("Zarviako Tenru Oltandia");

// The fallback "<falta>" separates a key that was not written from one written empty, which lets
// the failure tests prove that the start-up stopped before saving it.
QString strIni(const InstalacionPrueba& p_inst, const char* p_szSeccion, const char* p_szClave) {
    return plataforma::strLeerIni(p_inst.strFichero(strU("QH582_2005.ini")), strU(p_szSeccion), strU(p_szClave),
                                  strU("<falta>"), 256);
}

// Drops every line of the file that begins with the text.
bool booQuitarLineas(const QString& p_strFichero, const char* p_szInicio) {
    // Splitting on the line feed leaves a carriage return at the end of each piece, and joining
    // puts the line feeds back, so the kept lines stay byte for byte the same. Trimming serves the
    // comparison alone. Sections are not considered, so a key of the same name elsewhere in the
    // file goes too, and finding no match still counts as success.
    QList<QByteArray> lstLineas = bytLeerFichero(p_strFichero).split('\n');
    lstLineas.removeIf([&](const QByteArray& l) { return l.trimmed().startsWith(p_szInicio); });
    return booEscribirFichero(p_strFichero, lstLineas.join('\n'));
}

// The statement runs only if the file opened. The connection is local, so it is gone before the
// start-up opens the same database.
bool booEjecutarSql(const QString& p_strBase, const QString& p_strSql) {
    plataforma::ConexionSqlite db;
    return db.booAbrir(p_strBase) && db.booEjecutar(p_strSql);
}

// The test framework builds a new fixture for each test, so the installation, the recorders and
// the counters start afresh there, but they are shared by several starts inside one test.
class Arranque : public ::testing::Test {
protected:
    // Runs the start-up with the recording splash; true when the main window was made.
    bool booArrancar() {
        // The splash factory captures the fixture, and each splash writes into lstPantalla through
        // a pointer, so a splash must not outlive the fixture. A second start in the same test
        // appends to the same list.
        MAIN::OpcionesArranque opciones;
        opciones.fnPantallaInicio = [this] {
            ++intPantallas;
            return std::make_unique<PantallaInicioRegistro>(&lstPantalla);
        };
        // The pointer serves as a yes or no here; the window itself is released later through
        // fabrica->frmUltima.
        QWidget* frm = MAIN::Main(opciones);
        return frm != nullptr;
    }
    // Ends a successful run as the main window would.
    void Cerrar() {
        // The globals are released while the window still exists, and the window goes afterwards.
        // Skipping this after a successful start would carry both into the next one.
        MAIN::LiberarObjetosGlobales();
        fabrica->frmUltima.reset();
    }
    // Keeps the progress texts and drops other entries such as "etiqueta:..." and "descargada".
    // The prefix has 8 characters, so "mensaje:Cargando el gestor de errores" gives "Cargando el
    // gestor de errores".
    QStringList lstMensajesPantalla() const {
        QStringList lst;
        for (const QString& s : lstPantalla)
            if (s.startsWith(strU("mensaje:"))) lst.append(s.mid(8));
        return lst;
    }
    // A missing folder, or a plain file in its place, also gives an empty list, so an empty result
    // means no presence file and says nothing about the folder.
    QStringList lstPresencias() const {
        return QDir(inst.strFichero(strU("_Usuarios"))).entryList({strU("Usuario_*")}, QDir::Files);
    }

    // Each test asserts booValida() before anything else, because later checks would mean nothing
    // on an incomplete installation.
    InstalacionPrueba inst;
    plataforma::RegistroMensajesEnUso registro;
    // Holds one language in lstIdiomas for each main window requested, so an empty list proves
    // that the start-up stopped before that step.
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, FabricaVentanaRegistro> fabrica;
    plataforma::ServicioEnUso<programa::IFabricaImportador, FabricaImportadorRegistro> importador;
    QStringList lstPantalla;
    // Counts splashes created, not texts shown on them; zero means that the start-up ended before
    // the splash.
    int intPantallas = 0;
};

TEST_F(Arranque, PrimerArranqueLocalLlegaALaVentanaPrincipal) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(booArrancar()) << lstTitulos(registro).join(strU(" | ")).toStdString();
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();

    // The whole list is compared, so a progress text that is added, lost or moved in the loading
    // order fails here.
    EXPECT_EQ(lstMensajesPantalla(),
              (QStringList{strU("Abriendo el Interfaz de Red ..."),
                           strU("Abriendo base de datos de lectura"), strU("Abriendo base de datos de escritura"),
                           strU("Cargando el gestor de mensajes"), strU("Cargando el gestor de pantallas"),
                           strU("Cargando el gestor de objetos"), strU("Cargando el gestor de errores"),
                           strU("Cargando el gestor de validaciones"), strU("Cargando el gestor de conexiones SQL"),
                           strU("Cargando el gestor de ficheros")}));
    EXPECT_TRUE(lstPantalla.contains(strU("etiqueta:Pago Fraccionado\n\nModelo 582\n\n2006"))) << lstPantalla.join(strU("|")).toStdString();
    // Unloading must be the last thing recorded, so nothing is shown on the splash after it.
    EXPECT_EQ(lstPantalla.last(), strU("descargada"));
    EXPECT_EQ(fabrica->lstIdiomas, QStringList{strU("C")});
    // This key appears once the start-up succeeds; the failing starts below expect it to be
    // absent.
    EXPECT_EQ(strIni(inst, "Instalacion", "PrimeraVez"), strU("N"));
    EXPECT_EQ(strIni(inst, "Instalacion", "TipoInstalacion"), strU("LOCAL"));

    // The spare copy of the empty data database.
    EXPECT_EQ(bytLeerFichero(inst.strFichero(strU("BDV.mdb"))), bytLeerFichero(inst.strFichero(strU("QH582W05.MDB"))));
    // The companion tool ran once, given the program INI by its fixed name, and found both keys there.
    EXPECT_EQ(inst.lstEjecucionesKSV(), QStringList{strU("0\t") + inst.strFichero(strU("QH582_2005.ini"))});
    EXPECT_EQ(strIni(inst, "KSV", "ArchivoKSV"), inst.strFichero(strU("QH582_2005.ksv")));
    EXPECT_EQ(strIni(inst, "KSV_AGREGAR", "Archivo"), inst.strFichero(strU("QH582W05.MDB")));

    // The managers are loaded: an error list takes the filer's province code field.
    programa::VarGlobal& g = programa::Globales();
    // Stops the test here if the manager is missing, since the next line dereferences it.
    ASSERT_TRUE(g.goGestorErrores);
    auto objLista = g.goGestorErrores->objCrearListaErrores();
    EXPECT_TRUE(objLista->booAgregarError(1, strU("DECLARANTE"), 0, strU("CODIGO PROVINCIA"), QString(), 0, 0,
                                          QString(), QString(), QString()));
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    // The presence file exists while the program runs and is gone after Cerrar, so both sides of
    // that call are checked.
    EXPECT_EQ(lstPresencias().size(), 1);

    Cerrar();
    EXPECT_TRUE(lstPresencias().isEmpty());
}

// The row order matters. "C" after "E" shows that the language goes back, which a first start in
// "C" could not show because the boxes already begin in it. A missing key counts as "C".
TEST_F(Arranque, IdiomaDelIniPrograma) {
    ASSERT_TRUE(inst.booValida());
    const struct {
        const char* szValor;  // nullptr: key removed
        const char* szIdioma;
    } kCasos[] = {{nullptr, "C"}, {"E", "E"}, {"C", "C"}};
    plataforma::IdiomaProgramaEnUso idiomaCajas(strU("C"));
    for (const auto& c : kCasos) {
        const QString strFichero = inst.strFichero(strU("QH582_2005.ini"));
        if (c.szValor)
            ASSERT_TRUE(plataforma::booEscribirIni(strFichero, strU("Opciones"), strU("Idioma"), strU(c.szValor)));
        else
            ASSERT_TRUE(booQuitarLineas(strFichero, "Idioma="));
        // The recorder would otherwise still hold the previous row's language, and the comparison
        // expects exactly one entry.
        fabrica->lstIdiomas.clear();
        ASSERT_TRUE(booArrancar()) << lstTitulos(registro).join(strU(" | ")).toStdString();
        EXPECT_EQ(fabrica->lstIdiomas, QStringList{strU(c.szIdioma)}) << (c.szValor ? c.szValor : "(sin clave)");
        // The boxes of the start, before the main window, have their buttons in it already.
        EXPECT_EQ(plataforma::strIdiomaPrograma(), strU(c.szIdioma)) << (c.szValor ? c.szValor : "(sin clave)");
        Cerrar();
    }
}

// A start normally makes BDV.mdb as a copy of the empty data database. Here the file already
// exists with text that is no database; the start must succeed and leave those bytes alone.
TEST_F(Arranque, CopiaDeReservaExistenteNoSeToca) {
    ASSERT_TRUE(inst.booValida());
    const QString strBDV = inst.strFichero(strU("BDV.mdb"));
    ASSERT_TRUE(booEscribirFichero(strBDV, "no es una base"));
    ASSERT_TRUE(booArrancar()) << lstTitulos(registro).join(strU(" | ")).toStdString();
    EXPECT_EQ(bytLeerFichero(strBDV), QByteArray("no es una base"));
    Cerrar();
}

// Fixes the place of the companion tool in the sequence: its two INI keys are already written when
// the launch fails, while the splash, the managers, the presence file and PrimeraVez come later
// and must be absent.
TEST_F(Arranque, SinHerramientaCompanera) {
    ASSERT_TRUE(inst.booValida());
    ASSERT_TRUE(QFile::remove(inst.strFichero(strU("KSV"))));
    EXPECT_FALSE(booArrancar());

    // Exactly two boxes are expected: the one from the failed launch, then the general failure.
    ASSERT_EQ(lstTitulos(registro), (QStringList{strU("booLanzarProceso"), kAutoridad}));
    EXPECT_EQ(registro->Mensajes().last().strTexto, kFalloArranque);
    EXPECT_EQ(registro->Mensajes().last().icono, Icono::Critico);
    EXPECT_EQ(intPantallas, 0);
    EXPECT_TRUE(fabrica->lstIdiomas.isEmpty());
    EXPECT_EQ(strIni(inst, "Instalacion", "PrimeraVez"), strU("<falta>"));
    EXPECT_EQ(strIni(inst, "KSV", "ArchivoKSV"), inst.strFichero(strU("QH582_2005.ksv")));
    EXPECT_EQ(strIni(inst, "KSV_AGREGAR", "Archivo"), inst.strFichero(strU("QH582W05.MDB")));
    EXPECT_TRUE(lstPresencias().isEmpty());
    EXPECT_FALSE(programa::Globales().goGestorPantallas);
}

TEST_F(Arranque, BaseDeRedBloqueadaPorOtroPuesto) {
    ASSERT_TRUE(inst.booValida());
    // The connection stays open until the test ends, so the exclusive lock is held during the
    // whole start-up.
    plataforma::ConexionSqlite dbOtro;
    plataforma::ModoApertura modo;
    modo.booExclusivo = true;
    ASSERT_TRUE(dbOtro.booAbrir(inst.strFichero(strU("QH582N05.MDB")), modo));
    EXPECT_FALSE(booArrancar());
    // At least two boxes are needed before indexing from the end; earlier ones are tolerated.
    ASSERT_GE(registro->Count(), 2);
    EXPECT_EQ(registro->Mensajes()[registro->Count() - 2].strTexto, strU("El programa está bloqueado por otro usuario."));
    EXPECT_EQ(registro->Mensajes().last().strTexto, kFalloArranque);
    // The splash was already open at this point, and it has to be unloaded on the failure path
    // too.
    EXPECT_EQ(lstPantalla.last(), strU("descargada"));
    EXPECT_TRUE(fabrica->lstIdiomas.isEmpty());
    EXPECT_TRUE(lstPresencias().isEmpty());
}

// Each broken file stops the start-up after its own message, and no main window opens.
TEST_F(Arranque, FicherosQueParanElArranque) {
    ASSERT_TRUE(inst.booValida());
    // A null title or text means that part of the box is not checked; the case then rests on the
    // start failing with the general message last. Each fnRomper returns false if it could not do
    // the damage, so a case cannot pass on an intact installation.
    const struct {
        const char* szCaso;
        std::function<bool(const InstalacionPrueba&)> fnRomper;
        const char* szTitulo;  // of the box before the failure text
        const char* szTexto;   // part of its text
    } kCasos[] = {
        {"columna enlazada que falta",
         [](const InstalacionPrueba& i) {
             // The database still opens after this; it merely lacks one column, which the message
             // must name.
             return booEjecutarSql(i.strFichero(strU("QH582W05.MDB")), strU("ALTER TABLE DECLARANTES DROP COLUMN ACTIVIDAD"));
         },
         nullptr, "ACTIVIDAD"},
        {"base de datos que no es una base",
         [](const InstalacionPrueba& i) { return booEscribirFichero(i.strFichero(strU("QH582W05.MDB")), "texto"); },
         nullptr, nullptr},
        {"sin lista de provincias",
         [](const InstalacionPrueba& i) {
             return booEjecutarSql(i.strFichero(strU("QH582R05.MDB")), strU("DROP TABLE LISTA_PROVINCIAS"));
         },
         nullptr, "LISTA_PROVINCIAS"},
        {"formatos de intercambio que faltan",
         [](const InstalacionPrueba& i) { return QFile::remove(i.strFichero(strU("ModImp/_PRN/F_ENT.TXT"))); },
         nullptr, nullptr},
        {"formatos de intercambio mal formados",
         [](const InstalacionPrueba& i) {
             // R01 comes twice, with R02 between, and the box expected is the format error rather
             // than one about a missing file.
             return booEscribirFichero(i.strFichero(strU("ModImp/_PRN/F_ENT.TXT")),
                                       "R01|-|A|TXT|1\r\nR02|-|A|TXT|1\r\nR01|-|B|TXT|1\r\n");
         },
         "Error del Formato", nullptr},
        {"carpeta de usuarios en la que no se puede escribir",
         [](const InstalacionPrueba& i) { return booEscribirFichero(i.strFichero(strU("_Usuarios")), "fichero"); },
         nullptr, "_Usuarios"},
        {"clave de instalación que no es un número",
         [](const InstalacionPrueba& i) {
             // The key is present but holds a word, which must stop the start-up instead of being
             // taken as some number.
             return plataforma::booEscribirIni(i.strFichero(strU("QH582_2005.ini")), strU("Configuracion"),
                                                 strU("ArchivosInstalacion"), strU("uno"));
         },
         "Completar Instalación", nullptr},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        // Each case damages its own copy, so one case's damage cannot cause the next one's
        // failure.
        InstalacionPrueba instCaso;
        ASSERT_TRUE(instCaso.booValida());
        ASSERT_TRUE(c.fnRomper(instCaso));
        // The message record and the languages belong to the fixture and outlive the case, so they
        // are emptied before each start.
        registro->Limpiar();
        fabrica->lstIdiomas.clear();
        EXPECT_FALSE(booArrancar());
        ASSERT_GE(registro->Count(), 2) << lstTitulos(registro).join(strU(" | ")).toStdString();
        // The specific box comes just before the general one: with two messages it is index 0 and
        // the failure is index 1. The count check above keeps the index from going negative.
        const plataforma::Mensaje& msgPropio = registro->Mensajes()[registro->Count() - 2];
        if (c.szTitulo) {
            EXPECT_EQ(msgPropio.strTitulo, strU(c.szTitulo));
        }
        if (c.szTexto) {
            EXPECT_TRUE(msgPropio.strTexto.contains(strU(c.szTexto))) << msgPropio.strTexto.toStdString();
        }
        EXPECT_EQ(registro->Mensajes().last().strTexto, kFalloArranque);
        EXPECT_TRUE(fabrica->lstIdiomas.isEmpty());
        // The failed start must leave the installation marked as not completed.
        EXPECT_EQ(strIni(instCaso, "Instalacion", "PrimeraVez"), strU("<falta>"));
    }
}

// Last year's filers are offered on the first run of the first workstation, and again after a failure.
TEST_F(Arranque, ImportacionDelEjercicioAnterior) {
    ASSERT_TRUE(inst.booValida());
    // A failed import does not stop the start-up; it leaves ImportacionPendiente at "S", which
    // brings the offer back on the next start.
    importador->resultado = programa::ResultadoImportacion::Fallido;
    ASSERT_TRUE(booArrancar());
    Cerrar();
    EXPECT_EQ(importador->intLlamadas, 1);
    EXPECT_EQ(importador->strBaseDestino, inst.strFichero(strU("QH582W05.MDB")));
    EXPECT_EQ(importador->strNombreAnterior, strU("QH582W04.mdb"));
    EXPECT_EQ(strIni(inst, "Instalacion", "ImportacionPendiente"), strU("S"));

    // A refusal is final, unlike a failure: the key turns to "N". The call count therefore goes 1,
    // 2 and then stays at 2 on the third start.
    importador->resultado = programa::ResultadoImportacion::Rechazado;
    ASSERT_TRUE(booArrancar());
    Cerrar();
    EXPECT_EQ(importador->intLlamadas, 2);
    EXPECT_EQ(strIni(inst, "Instalacion", "ImportacionPendiente"), strU("N"));

    ASSERT_TRUE(booArrancar());
    Cerrar();
    EXPECT_EQ(importador->intLlamadas, 2);
    EXPECT_EQ(strIni(inst, "Instalacion", "PrimeraVez"), strU("N"));
}

// Two workstations of one network folder: the first copies the data files there and is offered last
// year's filers; the second finds them, copies nothing and is not.
TEST_F(Arranque, InstalacionEnRedDeDosPuestos) {
    ASSERT_TRUE(inst.booValida());
    InstalacionPrueba instSegundo;
    ASSERT_TRUE(instSegundo.booValida());
    const QString strRed = inst.strRaiz() + strU("/Red/Datos");
    // The actions are queued before the start because booArrancar does not return until the forms
    // have been answered. Each call has its own script, so actions left over from one workstation
    // cannot reach the other.
    auto InstalarEnRed = [&] {
        plataforma::GuionVentanasEnUso guion;
        guion->Actuar(acciones_ventanas::Pulsar("F_RED", "opt_1"));
        guion->Actuar(acciones_ventanas::Pulsar("F_RED", "cmdContinuar"));
        // The path is typed with a closing slash, yet the working folder and the CarpetaRed key
        // are later expected without it.
        guion->Actuar(acciones_ventanas::Escribir("F_RUTA_BD", "txtRuta", strRed + strU("/")));
        guion->Actuar(acciones_ventanas::Pulsar("F_RUTA_BD", "cmdAceptar"));
        // The result is kept so that the script can be checked before returning. Those checks are
        // EXPECT because a fatal ASSERT cannot be used in a lambda that returns a value.
        const bool booArrancado = booArrancar();
        EXPECT_EQ(guion->lngAccionesPendientes(), 0);
        EXPECT_EQ(guion->intDesatendidas(), 0);
        return booArrancado;
    };

    // The program folder and the globals belong to the process, so one process plays both
    // workstations by setting the first and resetting the second before each start.
    plataforma::FijarCarpetaPrograma(inst.strPrograma());
    programa::ReiniciarGlobales();
    ASSERT_TRUE(InstalarEnRed()) << lstTitulos(registro).join(strU(" | ")).toStdString();
    EXPECT_EQ(programa::Globales().gstrCarpetaTrabajo, strRed);
    EXPECT_EQ(strIni(inst, "Instalacion", "TipoInstalacion"), strU("RED"));
    EXPECT_EQ(strIni(inst, "Instalacion", "CarpetaRed"), strRed);
    EXPECT_EQ(bytLeerFichero(strRed + strU("/QH582W05.MDB")), bytLeerFichero(inst.strFichero(strU("QH582W05.MDB"))));
    EXPECT_TRUE(QFile::exists(strRed + strU("/QH582N05.MDB")));
    EXPECT_EQ(importador->intLlamadas, 1);
    // The import must go into the shared database, not into the copy in the program folder.
    EXPECT_EQ(importador->strBaseDestino, strRed + strU("/QH582W05.MDB"));
    Cerrar();

    // The second workstation's program folder is another copy of the installation.
    plataforma::FijarCarpetaPrograma(instSegundo.strPrograma());
    programa::ReiniciarGlobales();
    ASSERT_TRUE(InstalarEnRed()) << lstTitulos(registro).join(strU(" | ")).toStdString();
    EXPECT_EQ(programa::Globales().gstrCarpetaTrabajo, strRed);
    EXPECT_EQ(strIni(instSegundo, "Instalacion", "PrimeraVez"), strU("N"));
    // The count covers both starts, so staying at 1 shows that the second workstation was not
    // offered the import.
    EXPECT_EQ(importador->intLlamadas, 1);
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    Cerrar();
    // instSegundo is destroyed when this test body ends, before the fixture's inst, so the program
    // folder is pointed back at the one that lasts longer.
    plataforma::FijarCarpetaPrograma(inst.strPrograma());
}

// A network installation whose folder key is empty stops instead of working in no folder at all.
TEST_F(Arranque, InstalacionEnRedSinCarpeta) {
    ASSERT_TRUE(inst.booValida());
    const QString strIniPrograma = inst.strFichero(strU("QH582_2005.ini"));
    // PrimeraVez at "N" makes the installation look finished, so the start-up reads the stored
    // type and folder. CarpetaRed is then written empty rather than removed.
    ASSERT_TRUE(plataforma::booEscribirIni(strIniPrograma, strU("Instalacion"), strU("PrimeraVez"), strU("N")));
    ASSERT_TRUE(plataforma::booEscribirIni(strIniPrograma, strU("Instalacion"), strU("TipoInstalacion"), strU("RED")));
    ASSERT_TRUE(plataforma::booEscribirIni(strIniPrograma, strU("Instalacion"), strU("CarpetaRed"), QString()));
    EXPECT_FALSE(booArrancar());
    ASSERT_EQ(lstTitulos(registro), (QStringList{strU("Completar Instalación"), kAutoridad}));
    EXPECT_TRUE(registro->Mensajes().first().strTexto.contains(strU("CarpetaRed"))) << registro->Mensajes().first().strTexto.toStdString();
    // The check on the folder comes before the companion tool, which must not have run.
    EXPECT_TRUE(inst.lstEjecucionesKSV().isEmpty());
}

}  // namespace
