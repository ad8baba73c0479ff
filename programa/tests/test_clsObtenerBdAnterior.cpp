// Finding last year's database: silently through the registered help programs (a local and a network
// installation, the order of the codes), then through the question and the window, which refuse files
// that are not last year's data database.

#include "programa/clsObtenerBdAnterior.h"

#include "acciones_ventanas.h"
#include "bases_anterior.h"
#include "plataforma/DialogosFicheros.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace acciones_ventanas;
using namespace bases_anterior;
using programa::clsObtenerBdAnterior;
using soporte_pruebas::strU;

namespace {

const QString kPregunta = strU(
    "No se ha encontrado la instalación del programa del ejercicio anterior.\r\n"
    "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?");
const QString kRechazo = strU("La base de datos escogida no corresponde al programa del ejercicio anterior");

// A file that is no database, its folder made.
bool booEscribirFichero(const QString& p_strRuta, const char* p_szTexto) {
    // Opening a file for writing does not create its folder. mkpath makes the whole chain and also
    // succeeds if it is already there.
    QDir().mkpath(QFileInfo(p_strRuta).absolutePath());
    // The qualified name reaches the shared helper; without it this function would call itself.
    return soporte_pruebas::booEscribirFichero(p_strRuta, p_szTexto);
}

class ObtenerBdAnterior : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The program folder holds the empty data database that describes the tables sought.
        ASSERT_TRUE(booCrearBase(strU(BASE_DATOS), strRuta("programa/QH582W05.MDB"), QString()));
        // This setting belongs to the process, not to the fixture, so TearDown has to clear it for
        // the tests that follow.
        plataforma::FijarCarpetaPrograma(strRuta("programa"));
        m_windows = std::make_unique<EntornoEnUso>("ZRM_WINDIR", strRuta("windows"));
        // On Unix QDir::homePath reads HOME, so the default folder falls under casa and not in the
        // home of whoever runs the tests.
        m_casa = std::make_unique<EntornoEnUso>("HOME", strRuta("casa"));
        QDir().mkpath(strRuta("windows"));
    }
    void TearDown() override { plataforma::FijarCarpetaPrograma(QString()); }

    // Cleaned because the tests compare paths as plain text, where a doubled slash would count as
    // a difference.
    QString strRuta(const char* p_sz) const { return QDir::cleanPath(m_dir.path()) + "/" + strU(p_sz); }
    // A valid previous database with two filers.
    void CrearAnterior(const char* p_szRuta) const {
        // The last argument is SQL run on the new database. Here it adds rows; other tests use it
        // to damage the structure.
        ASSERT_TRUE(booCrearBase(strU(BASE_DATOS), strRuta(p_szRuta), strU(kFilas)));
    }
    // Sets up a search for the 2004 data: the file QH582W04.mdb and the settings in
    // QH582_2004.INI. The codes are tried in the order of the list.
    static clsObtenerBdAnterior objLocalizador(const QStringList& p_lstCodigos = {"XJ04"}) {
        clsObtenerBdAnterior obj;
        obj.strBaseDatosEscritura = strU("QH582W04.mdb");
        // Worked out at the time of the call, so SetUp must already have moved HOME.
        obj.strRutaInstalacionDefecto = QDir::homePath() + strU("/ZRM/MOD_582/2005");
        obj.StrFicheroINI = strU("QH582_2004.INI");
        obj.strTituloAplicacion = strU("Modelo 582");
        obj.colCodigos = p_lstCodigos;
        return obj;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<EntornoEnUso> m_windows;
    std::unique_ptr<EntornoEnUso> m_casa;
    plataforma::RegistroMensajesEnUso m_registro;
    plataforma::GuionVentanasEnUso m_guion;
    plataforma::GuionDialogosFicherosEnUso m_dialogos;
};

// What the registry says decides, without a question, where it leads to a valid database; otherwise
// the user is asked (and here says no).
TEST_F(ObtenerBdAnterior, ProgramasRegistrados) {
    // szEncontrada is relative to the temporary folder and spelled as the result must be, which
    // need not match the spelling on disk.
    struct Caso {
        const char* szCaso;
        QStringList lstCodigos;
        // Run only when the row's turn comes, because the loop first deletes the folders. Files
        // made while the array is being built would be wiped.
        std::function<void()> fnPreparar;
        const char* szEncontrada;  // nullptr: the question is asked
    };
    const Caso kCasos[] = {
        {"sin ZRM.INI", {"XJ04"}, [] {}, nullptr},
        {"ZRM.INI sin la clave",
         {"XJ04"},
         [&] { Registrar(strRuta("windows"), "XJ03", strRuta("p2003/QH582_2003.exe")); },
         nullptr},
        {"instalación local",
         {"XJ04"},
         [&] {
             // The database is created as QH582W04.MDB but must be returned as QH582W04.mdb: it is
             // found in any case, and the path carries the name that was asked for.
             Registrar(strRuta("windows"), "XJ04", strRuta("p2004/QH582_2004.exe"));
             EscribirIniAnterior(strRuta("p2004"), "LOCAL", QString());
             CrearAnterior("p2004/QH582W04.MDB");
         },
         "p2004/QH582W04.mdb"},
        {"instalación en red, tipo en minúsculas y con blancos",
         {"XJ04"},
         [&] {
             // Both folders get a valid database, so only the installation type can decide between
             // them. " red " must count as the network type, which leads to red2004 and not to the
             // registered folder.
             Registrar(strRuta("windows"), "XJ04", strRuta("p2004/QH582_2004.exe"));
             EscribirIniAnterior(strRuta("p2004"), " red ", strRuta("red2004"));
             CrearAnterior("red2004/QH582W04.mdb");
             CrearAnterior("p2004/QH582W04.mdb");
         },
         "red2004/QH582W04.mdb"},
        {"carpeta registrada sin la base",
         {"XJ04"},
         [&] {
             Registrar(strRuta("windows"), "XJ04", strRuta("p2004/QH582_2004.exe"));
             EscribirIniAnterior(strRuta("p2004"), "LOCAL", QString());
         },
         nullptr},
        {"base registrada que no es la del ejercicio anterior",
         {"XJ04"},
         [&] {
             // A file with the right name in the right place is not enough: its content is checked
             // too, and a bad one leads to the question without a refusal message.
             Registrar(strRuta("windows"), "XJ04", strRuta("p2004/QH582_2004.exe"));
             ASSERT_TRUE(booEscribirFichero(strRuta("p2004/QH582W04.mdb"), "no es una base de datos"));
         },
         nullptr},
        {"un código sin registrar deja pasar al siguiente",
         {"XJ03", "XJ04"},
         [&] {
             // XJ03 is not registered, so XJ04 gets its turn. No INI is written for the earlier
             // program in this row, and the registered folder is used all the same, as for a local
             // installation.
             Registrar(strRuta("windows"), "XJ04", strRuta("p2004/QH582_2004.exe"));
             CrearAnterior("p2004/QH582W04.mdb");
         },
         "p2004/QH582W04.mdb"},
        {"un código registrado sin base no deja probar los siguientes",
         {"XJ04", "XJ05"},
         [&] {
             // The first registered code settles the matter. XJ04 has no database, so the question
             // is asked even though XJ05 leads to a valid one.
             Registrar(strRuta("windows"), "XJ04", strRuta("p2004/QH582_2004.exe"));
             Registrar(strRuta("windows"), "XJ05", strRuta("p2005/QH582_2004.exe"));
             CrearAnterior("p2005/QH582W04.mdb");
         },
         nullptr},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        // The registrations of the previous row live in this folder, so it is emptied and made
        // again. The program folder stays, since it holds the reference database.
        QDir(strRuta("windows")).removeRecursively();
        QDir().mkpath(strRuta("windows"));
        for (const char* szCarpeta : {"p2003", "p2004", "p2005", "red2004"})
            QDir(strRuta(szCarpeta)).removeRecursively();
        c.fnPreparar();
        m_registro->Limpiar();
        // Set for the silent rows as well, so an unexpected question gets an answer and shows up
        // in the message count.
        m_registro->Responder(plataforma::Respuesta::No);

        clsObtenerBdAnterior obj = objLocalizador(c.lstCodigos);
        // Filled beforehand to prove that a failed search empties the argument and does not just
        // leave it alone.
        QString strRutaBD = strU("sin tocar");
        const bool booEncontrada = obj.booObtenerBdEjAnterior(strRutaBD);
        if (c.szEncontrada) {
            EXPECT_TRUE(booEncontrada);
            EXPECT_EQ(strRutaBD, strRuta(c.szEncontrada));
            EXPECT_EQ(m_registro->Count(), 0) << m_registro->Ultimo().strTexto.toStdString();
            EXPECT_FALSE(obj.booRechazado());
        } else {
            EXPECT_FALSE(booEncontrada);
            EXPECT_EQ(strRutaBD, QString());
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTexto, kPregunta);
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Zarviako Tenru Oltandia"));
            EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Pregunta);
            EXPECT_EQ(m_registro->Ultimo().botones, plataforma::Botones::SiNo);
            // Answering no counts as a refusal by the user, which a silent success does not.
            EXPECT_TRUE(obj.booRechazado());
        }
    }
    // Checked once for all the rows: the answer no ends the search before a window opens.
    EXPECT_TRUE(m_guion->Ventanas().isEmpty());
}

// On yes the window proposes the default folder; every file that is not last year's data database is
// refused with the window opened again on it, until a valid one is accepted.
TEST_F(ObtenerBdAnterior, VentanaHastaUnaBaseValida) {
    // The candidates get closer to valid step by step: no database at all, one without a table,
    // one without a single column, and a sound one. Each failure thus reaches a deeper check than
    // the one before.
    ASSERT_TRUE(booEscribirFichero(strRuta("texto/QH582W04.mdb"), "no es una base de datos"));
    ASSERT_TRUE(booCrearBase(strU(BASE_DATOS), strRuta("sin_tabla/qh582w04.MDB"), strU("DROP TABLE DECLARANTES")));
    ASSERT_TRUE(booCrearBase(strU(BASE_DATOS), strRuta("sin_columna/QH582W04.mdb"),
                             strU("ALTER TABLE PERSONAS DROP COLUMN TELEFONO")));
    CrearAnterior("buena/QH582W04.mdb");
    // One answer is enough: the question comes once, however often the window opens again.
    m_registro->Responder(plataforma::Respuesta::Si);

    QStringList lstPropuestas;
    // Queues the actions for one opening of the window; nothing happens until the search opens it.
    // Looking must come before writing, or the list would hold the path just typed and not the one
    // proposed.
    auto Probar = [&](const char* szRuta) {
        m_guion->Actuar(Mirar("F_BUSCAR_BD", [&lstPropuestas](QDialog& p_dlg) {
            lstPropuestas.append(p_dlg.findChild<QLineEdit*>("txtRuta")->text());
        }));
        m_guion->Actuar(Escribir("F_BUSCAR_BD", "txtRuta", strRuta(szRuta)));
        m_guion->Actuar(Pulsar("F_BUSCAR_BD", "cmdAceptar"));
    };
    for (const char* szRuta :
         {"texto/QH582W04.mdb", "sin_tabla/qh582w04.MDB", "sin_columna/QH582W04.mdb", "buena/QH582W04.mdb"})
        Probar(szRuta);

    clsObtenerBdAnterior obj = objLocalizador();
    QString strRutaBD;
    EXPECT_TRUE(obj.booObtenerBdEjAnterior(strRutaBD));
    EXPECT_EQ(strRutaBD, strRuta("buena/QH582W04.mdb"));
    EXPECT_FALSE(obj.booRechazado());
    // With no action left over and no window unattended, the window opened exactly as often as
    // scripted.
    EXPECT_EQ(m_guion->lngAccionesPendientes(), 0);
    EXPECT_EQ(m_guion->intDesatendidas(), 0);
    EXPECT_EQ(m_guion->lstNombres(), QStringList(4, strU("F_BUSCAR_BD")));
    EXPECT_EQ(m_guion->Ventanas()[0].strTitulo, strU("Modelo 582 - Recuperación de datos de la versión anterior."));
    // The proposals run one step behind the typed paths: first the default, then each refused
    // file. The valid one is missing because its acceptance ends the loop.
    EXPECT_EQ(lstPropuestas, (QStringList{strRuta("casa/ZRM/MOD_582/2005/QH582W04.mdb"), strRuta("texto/QH582W04.mdb"),
                                          strRuta("sin_tabla/qh582w04.MDB"), strRuta("sin_columna/QH582W04.mdb")}));
    // One question and three refusals. The fourth file is accepted without a message.
    ASSERT_EQ(m_registro->Count(), 4);
    EXPECT_EQ(m_registro->Mensajes()[0].strTexto, kPregunta);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_registro->Mensajes()[i].strTexto, kRechazo);
        EXPECT_EQ(m_registro->Mensajes()[i].strTitulo, strU("Zarviaako Tenru Oltandia"));
        EXPECT_EQ(m_registro->Mensajes()[i].icono, plataforma::Icono::Informacion);
    }
}

// Cancelling the window, after a refusal or at once, chooses nothing.
TEST_F(ObtenerBdAnterior, VentanaCancelada) {
    ASSERT_TRUE(booEscribirFichero(strRuta("texto/QH582W04.mdb"), "no es una base de datos"));
    m_registro->Responder(plataforma::Respuesta::Si);
    // Covers two openings: the first file is refused, the window returns, and there it is
    // cancelled.
    Guion(*m_guion, {Escribir("F_BUSCAR_BD", "txtRuta", strRuta("texto/QH582W04.mdb")),
                     Pulsar("F_BUSCAR_BD", "cmdAceptar"), Pulsar("F_BUSCAR_BD", "cmdCancelar")});
    clsObtenerBdAnterior obj = objLocalizador();
    QString strRutaBD = strU("sin tocar");
    EXPECT_FALSE(obj.booObtenerBdEjAnterior(strRutaBD));
    // The path that was typed and refused must not linger in the result.
    EXPECT_EQ(strRutaBD, QString());
    // Cancelling counts as a refusal even though the question was answered with yes.
    EXPECT_TRUE(obj.booRechazado());
    EXPECT_EQ(m_guion->lstNombres(), QStringList(2, strU("F_BUSCAR_BD")));
    // The question and one refusal; cancelling adds no message of its own.
    EXPECT_EQ(soporte_pruebas::lstTitulos(m_registro),
              (QStringList{strU("Zarviako Tenru Oltandia"), strU("Zarviaako Tenru Oltandia")}));
}

// Told to skip the question, a search that finds nothing asks nothing.
TEST_F(ObtenerBdAnterior, SinPregunta) {
    // Nothing is registered in the Windows folder, so the silent search is bound to fail.
    clsObtenerBdAnterior obj = objLocalizador();
    obj.booOmitirPregunta = true;
    QString strRutaBD;
    EXPECT_FALSE(obj.booObtenerBdEjAnterior(strRutaBD));
    // Nobody was asked, so nobody refused: the caller can tell "not found" from "the user said
    // no".
    EXPECT_FALSE(obj.booRechazado());
    EXPECT_EQ(m_registro->Count(), 0);
    EXPECT_TRUE(m_guion->Ventanas().isEmpty());
}

}  // namespace
