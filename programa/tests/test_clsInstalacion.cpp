// Installation of auxiliary files with temporary program, Windows, System and working folders: the
// placeholders, copies only where no file is, the end of an entry's destinations, silent failures, the
// number of entries, and the destinations refused for lying outside the installation's folders.

#include "programa/clsInstalacion.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using programa::clsInstalacion;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::lstTitulos;
using soporte_pruebas::strU;

namespace {

// The two contents differ, so reading a destination back tells a fresh copy from a file that was
// left alone.
const QByteArray kbytOrigen("contenido del origen\r\n");
const QByteArray kbytPrevio("otro fichero, anterior\r\n");

// Gives each test a private tree in a temporary folder and points the program, Windows and System
// folders into it through environment variables. Trabajo has no variable: it counts as a
// destination only after FijarCarpetaTrabajo. Fuera belongs to none of them, so a file found there
// has escaped the permitted folders. The message register turns "silent" into something testable:
// a count of 0.
class Instalacion : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on a half-built
    // tree.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* szCarpeta : {"Programa", "Windows", "System", "Trabajo", "Fuera"})
            ASSERT_TRUE(QDir(m_dir.path()).mkdir(QString::fromLatin1(szCarpeta)));
        m_programa = std::make_unique<EntornoEnUso>("ZRM_APPDIR", strRuta("Programa"));
        m_windows = std::make_unique<EntornoEnUso>("ZRM_WINDIR", strRuta("Windows"));
        m_sistema = std::make_unique<EntornoEnUso>("ZRM_SYSDIR", strRuta("System"));
        ASSERT_TRUE(QDir(strRuta("Programa")).mkdir(QStringLiteral("Origen")));
        // The disk spells it Origen/Aux.dll. Tests name it in other cases too, so the source has
        // to be found whatever its case.
        ASSERT_TRUE(booEscribirFichero(strRuta("Programa/Origen/Aux.dll"), kbytOrigen));
    }

    QString strRuta(const QString& p_strRelativa) const { return m_dir.filePath(p_strRelativa); }
    QString strRuta(const char* p_szRelativa) const { return strRuta(QString::fromUtf8(p_szRelativa)); }

    // The program INI, written as an installation would ship it.
    void EscribirIni(const char* p_szTexto) {
        // The text goes out as it stands, so the callers write the \r\n themselves. A failed
        // ASSERT leaves only this helper: the test is marked as failed, but its body goes on.
        ASSERT_TRUE(booEscribirFichero(strRuta("Programa/QH582_2005.INI"), QByteArray(p_szTexto)));
    }

    // Declared first and so destroyed last: the variables that point into the folder are gone
    // before it is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<EntornoEnUso> m_programa, m_windows, m_sistema;
    plataforma::RegistroMensajesEnUso m_registro;
};

TEST_F(Instalacion, ResolverFichero) {
    // The expected folders end in one "/", whether or not a backslash follows the placeholder. The
    // rest of the path keeps its own backslashes.
    const QString strPrograma = strRuta("Programa/");
    const QString strWindows = strRuta("Windows/");
    const QString strSistema = strRuta("System/");
    // strResultado is the returned path. strVariable is what the argument holds after the call:
    // trimmed and without its leading placeholder, but also without the folder put in its place.
    struct Caso {
        QString strEntrada, strResultado, strVariable;
    };
    // Third row, traced: the placeholder matches in any case, the blanks behind it go, and its
    // backslash gives way to the folder's slash, so "($SysPath)  \lib\a.dll" returns
    // System/lib\a.dll and leaves \lib\a.dll in the argument. A placeholder that is not at the
    // start, or lacks its closing bracket, is plain text. Blank input gives an empty string, not a
    // folder.
    const Caso kCasos[] = {
        {"  ($APPPATH)\\Ayuda\\x.htm ", strPrograma + "Ayuda\\x.htm", "\\Ayuda\\x.htm"},
        {"($winpath)fich.dll", strWindows + "fich.dll", "fich.dll"},  // no backslash after it: one all the same
        {"($SysPath)  \\lib\\a.dll", strSistema + "lib\\a.dll", "\\lib\\a.dll"},
        {"($APPPATH)($WINPATH)x", strPrograma + "($WINPATH)x", "($WINPATH)x"},  // only the first counts
        {"C:\\Datos\\($APPPATH)\\x.txt", "C:\\Datos\\($APPPATH)\\x.txt", "C:\\Datos\\($APPPATH)\\x.txt"},
        {" ($APPPATH \\x.txt", "($APPPATH \\x.txt", "($APPPATH \\x.txt"},
        {"  relativo.txt  ", "relativo.txt", "relativo.txt"},
        {"   ", "", ""},
    };
    // One object serves all the rows, so anything kept from an earlier call would show in a later
    // one.
    clsInstalacion instalacion;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strEntrada.toStdString());
        // The method rewrites its argument, so it gets a copy and the row stays intact.
        QString strVariable = c.strEntrada;
        EXPECT_EQ(instalacion.strResolverFichero(strVariable), c.strResultado);
        EXPECT_EQ(strVariable, c.strVariable);
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Instalacion, CopiaSoloDondeNoHayFichero) {
    // The missing NombreDestino4 ends the destinations of its own section only:
    // ArchivosInstalacion2 is still read and must yield Segundo.dll.
    EscribirIni(
        "[Configuracion]\r\nArchivosInstalacion=2\r\n"
        "[ArchivosInstalacion1]\r\n"
        "NombreOrigen=($APPPATH)\\origen\\AUX.DLL\r\n"
        "NombreDestino1=($WINPATH)\\Aux.dll\r\n"
        "NombreDestino2=  ($syspath)\\AUX.DLL  \r\n"   // there already, in another case
        "NombreDestino3=($AppPath)Copia\\Aux.dll\r\n"
        "NombreDestino5=($WINPATH)\\Quinto.dll\r\n"   // after the gap: never read
        "[ArchivosInstalacion2]\r\n"
        "NombreOrigen=($APPPATH)\\Origen\\Aux.dll\r\n"
        "NombreDestino1=($SYSPATH)\\Segundo.dll\r\n");
    // Made beforehand, because a copy does not create the folder it goes to.
    ASSERT_TRUE(QDir(strRuta("Programa")).mkdir(QStringLiteral("Copia")));
    // Lower case on disk against AUX.DLL in the INI: where file names are case-sensitive, a plain
    // check for the exact name would miss this file and put a second one beside it.
    ASSERT_TRUE(booEscribirFichero(strRuta("System/aux.dll"), kbytPrevio));
    // A read-only file in the way must raise no message either.
    ASSERT_TRUE(QFile::setPermissions(strRuta("System/aux.dll"), QFile::ReadOwner));
    // Taken after the permissions are set. The time would give away a rewrite even if the bytes
    // came out the same.
    const QDateTime fecPrevio = QFileInfo(strRuta("System/aux.dll")).lastModified();

    EXPECT_TRUE(clsInstalacion().booCompletarInstalacion());
    EXPECT_EQ(m_registro->Count(), 0) << lstTitulos(m_registro).join(u'|').toStdString();
    EXPECT_EQ(bytLeerFichero(strRuta("Windows/Aux.dll")), kbytOrigen);
    EXPECT_EQ(bytLeerFichero(strRuta("Programa/Copia/Aux.dll")), kbytOrigen);
    EXPECT_EQ(bytLeerFichero(strRuta("System/Segundo.dll")), kbytOrigen);
    EXPECT_FALSE(QFileInfo::exists(strRuta("Windows/Quinto.dll")));
    EXPECT_EQ(bytLeerFichero(strRuta("System/aux.dll")), kbytPrevio);
    EXPECT_EQ(QFileInfo(strRuta("System/aux.dll")).lastModified(), fecPrevio);
    // Listing the folder shows that no AUX.DLL appeared next to aux.dll. IgnoreCase fixes the
    // order: by character code, "S" (83) would sort before "a" (97).
    EXPECT_EQ(QDir(strRuta("System")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
              (QStringList{QStringLiteral("aux.dll"), QStringLiteral("Segundo.dll")}));

    // The next start copies again what was deleted, and only that.
    ASSERT_TRUE(booEscribirFichero(strRuta("Windows/Aux.dll"), kbytPrevio));
    ASSERT_TRUE(QFile::remove(strRuta("Programa/Copia/Aux.dll")));
    // A new object, as at a real start, so only the files on disk can tell the second run what is
    // left to do.
    EXPECT_TRUE(clsInstalacion().booCompletarInstalacion());
    EXPECT_EQ(bytLeerFichero(strRuta("Programa/Copia/Aux.dll")), kbytOrigen);
    EXPECT_EQ(bytLeerFichero(strRuta("Windows/Aux.dll")), kbytPrevio);
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Instalacion, CopiasImposiblesCallan) {
    // Section 1 names a source that does not exist, section 2 an empty one, and section 3 puts a
    // usable destination between two unusable ones. Section 4 is sound and comes last, so its copy
    // proves that the failures before it did not end the run.
    EscribirIni(
        "[Configuracion]\r\nArchivosInstalacion=4\r\n"
        "[ArchivosInstalacion1]\r\n"
        "NombreOrigen=($APPPATH)\\Origen\\Falta.dll\r\n"
        "NombreDestino1=($WINPATH)\\Falta.dll\r\n"
        "[ArchivosInstalacion2]\r\n"
        "NombreOrigen=\r\n"
        "NombreDestino1=($WINPATH)\\Vacio.dll\r\n"
        "NombreDestino2=($SYSPATH)\\Vacio.dll\r\n"
        "[ArchivosInstalacion3]\r\n"
        "NombreOrigen=($APPPATH)\\Origen\\Aux.dll\r\n"
        "NombreDestino1=($WINPATH)\\NoHay\\Aux.dll\r\n"   // no such folder: not made
        "NombreDestino2=($WINPATH)\\Tercero.dll\r\n"
        // a link whose file is gone is a file of that name: nothing is written where it points
        "NombreDestino3=($APPPATH)\\Roto.dll\r\n"
        "[ArchivosInstalacion4]\r\n"
        "NombreOrigen=($APPPATH)\\Origen\\Aux.dll\r\n"
        "NombreDestino1=($SYSPATH)\\Cuarto.dll\r\n");
    // The link's target is never created. QFileInfo::exists follows links and says false for such
    // a link, so that check alone would take the name as free.
    ASSERT_TRUE(QFile::link(strRuta("Fuera/Roto.dll"), strRuta("Programa/Roto.dll")));

    EXPECT_TRUE(clsInstalacion().booCompletarInstalacion());
    EXPECT_EQ(m_registro->Count(), 0) << lstTitulos(m_registro).join(u'|').toStdString();
    // Folders are listed too, so this also shows that NoHay was not created.
    EXPECT_EQ(QDir(strRuta("Windows")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Tercero.dll")});
    EXPECT_EQ(QDir(strRuta("System")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Cuarto.dll")});
    EXPECT_TRUE(QDir(strRuta("Fuera")).isEmpty());
}

TEST_F(Instalacion, NumeroDeEntradas) {
    const QString strTipos = plataforma::strFallo(plataforma::fallo::kTipos);
    const QString strDesbordamiento = plataforma::strFallo(plataforma::fallo::kDesbordamiento);
    // booCorrecto is the value returned by the run and booCopiado tells whether Aux.dll must be
    // there afterwards. An empty strAviso stands for no message.
    struct Caso {
        const char* szClave;  // the line of [Configuracion], or none
        bool booCorrecto, booCopiado;
        QString strAviso;
    };
    // A missing key and an empty one differ: the first counts as no entries and succeeds, the
    // second fails like any text that is no number. The accepted range is -32768 to 32767, and the
    // last two rows lie one step outside it. -3 is a valid number that simply leaves nothing to
    // copy, and "1,4" becomes 1, so the single section is used.
    const Caso kCasos[] = {
        {nullptr, true, false, ""},
        {"ArchivosInstalacion=0", true, false, ""},
        {"ArchivosInstalacion=-3", true, false, ""},
        {"ArchivosInstalacion= 1 ", true, true, ""},
        {"ArchivosInstalacion=1,4", true, true, ""},  // rounded
        {"ArchivosInstalacion=", false, false, strTipos},
        {"ArchivosInstalacion=uno", false, false, strTipos},
        {"ArchivosInstalacion=32768", false, false, strDesbordamiento},
        {"ArchivosInstalacion=-32769", false, false, strDesbordamiento},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szClave ? c.szClave : "sin clave");
        // Messages and the copy are cleared before each row. As an existing file is never
        // overwritten, a leftover Aux.dll would pass for a copy made by this row. The removal's
        // result is ignored because there is often nothing to remove.
        m_registro->Limpiar();
        QFile::remove(strRuta("Windows/Aux.dll"));
        // The section with the copy is always present, so only the number decides whether it is
        // used. For the row without a key, "Otra=1" keeps [Configuracion] from being empty.
        const QByteArray bytIni = "[Configuracion]\r\n" + QByteArray(c.szClave ? c.szClave : "Otra=1") +
                                  "\r\n[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)\\Origen\\Aux.dll\r\n"
                                  "NombreDestino1=($WINPATH)\\Aux.dll\r\n";
        ASSERT_TRUE(booEscribirFichero(strRuta("Programa/QH582_2005.INI"), bytIni));
        EXPECT_EQ(clsInstalacion().booCompletarInstalacion(), c.booCorrecto);
        EXPECT_EQ(QFileInfo::exists(strRuta("Windows/Aux.dll")), c.booCopiado);
        if (c.strAviso.isEmpty()) {
            EXPECT_EQ(m_registro->Count(), 0);
        } else {
            // Fatal, since the next two lines need a message to read.
            ASSERT_EQ(m_registro->Count(), 1);
            EXPECT_EQ(m_registro->Ultimo().strTitulo, strU("Completar Instalación"));
            EXPECT_EQ(m_registro->Ultimo().strTexto, c.strAviso);
        }
    }
}

TEST_F(Instalacion, DestinosFueraDeLasCarpetasSeRechazan) {
    const QString strFuera = strRuta("Fuera/Absoluto.dll");
    const QString strTrabajo = strRuta("Trabajo/Trabajo.dll");
    // Six refused destinations come before Bien.dll, so its copy shows that a refusal passes on to
    // the next destination. In section 2 both lines lead to System/Otro.dll: the one that climbs
    // is refused, the direct one is copied.
    const QByteArray bytIni =
        "[Configuracion]\r\nArchivosInstalacion=2\r\n"
        "[ArchivosInstalacion1]\r\n"
        "NombreOrigen=($APPPATH)\\Origen\\Aux.dll\r\n"
        "NombreDestino1=($APPPATH)\\..\\Fuera\\Sube.dll\r\n"
        "NombreDestino2=" + strFuera.toUtf8() + "\r\n"
        "NombreDestino3=($WINPATH)\\Sub\\..\\Vuelve.dll\r\n"  // ends inside, but climbs: refused too
        "NombreDestino4=($APPPATH)\\Enlace\\Lejos.dll\r\n"    // a folder link that leads outside
        "NombreDestino5=($APPPATH)\r\n"                      // the folder itself is no file in it
        "NombreDestino6=" + strTrabajo.toUtf8() + "\r\n"
        "NombreDestino7=($APPPATH)\\Bien.dll\r\n"
        "[ArchivosInstalacion2]\r\n"
        "NombreOrigen=($APPPATH)\\Origen\\Aux.dll\r\n"
        "NombreDestino1=($SYSPATH)\\..\\System\\Otro.dll\r\n"
        "NombreDestino2=($SYSPATH)\\Otro.dll\r\n";
    ASSERT_TRUE(booEscribirFichero(strRuta("Programa/QH582_2005.INI"), bytIni));
    // Sub has to exist. Without it the copy to Vuelve.dll could fail silently for want of a
    // folder, and the refusal would not be what is tested.
    ASSERT_TRUE(QDir(strRuta("Windows")).mkdir(QStringLiteral("Sub")));
    // By its text, Programa/Enlace lies inside the program folder. Only following the link shows
    // that it ends in Fuera.
    ASSERT_TRUE(QFile::link(strRuta("Fuera"), strRuta("Programa/Enlace")));

    // Keeps what stands before the first colon of each message, that is, the section and key, and
    // checks the titles on the way. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    auto textos = [this] {
        QStringList lst;
        for (const plataforma::Mensaje& m : m_registro->Mensajes()) {
            EXPECT_EQ(m.strTitulo, strU("Completar Instalación"));
            lst << m.strTexto.section(QLatin1Char(':'), 0, 0);
        }
        return lst;
    };
    // In the order of the INI. The comparison is exact, so an extra message, or one out of place,
    // fails as well.
    const QStringList lstRechazos = {
        "ArchivosInstalacion1, NombreDestino1", "ArchivosInstalacion1, NombreDestino2",
        "ArchivosInstalacion1, NombreDestino3", "ArchivosInstalacion1, NombreDestino4",
        "ArchivosInstalacion1, NombreDestino5", "ArchivosInstalacion1, NombreDestino6",
        "ArchivosInstalacion2, NombreDestino1"};

    // Without a working folder it is no place for copies; a refusal does not stop the start.
    EXPECT_TRUE(clsInstalacion().booCompletarInstalacion());
    EXPECT_EQ(textos(), lstRechazos);
    // The second message belongs to NombreDestino2 and must show the path that was refused.
    EXPECT_TRUE(m_registro->Mensajes().value(1).strTexto.contains(strFuera));
    EXPECT_TRUE(QDir(strRuta("Fuera")).isEmpty());
    EXPECT_TRUE(QDir(strRuta("Trabajo")).isEmpty());
    EXPECT_TRUE(QDir(strRuta("Windows/Sub")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(strRuta("Windows/Vuelve.dll")));
    EXPECT_EQ(bytLeerFichero(strRuta("Programa/Bien.dll")), kbytOrigen);
    EXPECT_EQ(bytLeerFichero(strRuta("System/Otro.dll")), kbytOrigen);

    // With the working folder set, it takes its copy.
    m_registro->Limpiar();
    clsInstalacion instalacion;
    // Has to be set before the run. The closing backslash must not keep Trabajo.dll from being
    // recognised as inside the folder.
    instalacion.FijarCarpetaTrabajo(strRuta("Trabajo") + QStringLiteral("\\"));
    EXPECT_TRUE(instalacion.booCompletarInstalacion());
    // Only the working folder's refusal goes. Section 2's climbing path is still refused although
    // Otro.dll now exists from the first run, so a file already there does not silence the
    // refusal.
    QStringList lstSinTrabajo = lstRechazos;
    lstSinTrabajo.removeAll(QStringLiteral("ArchivosInstalacion1, NombreDestino6"));
    EXPECT_EQ(textos(), lstSinTrabajo);
    EXPECT_EQ(bytLeerFichero(strTrabajo), kbytOrigen);
    EXPECT_TRUE(QDir(strRuta("Fuera")).isEmpty());
}

}  // namespace
