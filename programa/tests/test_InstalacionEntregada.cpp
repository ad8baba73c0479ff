// The installation folder as the build lays it out, used on a copy as the main program uses it: the
// files it holds, the shipped program INI and Instal.ini read through the program's INI routines, the
// auxiliary-file installation that puts ZRM.INI into the Windows folder, and the installed companion
// tool.

#include "programa/IniPrograma.h"
#include "programa/clsInstalacion.h"

#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"
#include "utilidades_comun/B_Utilidades_Comun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::lstTitulos;
namespace B_Utilidades_Comun = utilidades_comun::B_Utilidades_Comun;

namespace {

// Default handed to the INI reads, so that a key that is not there can be told from a key that is
// there with no value: Localidad in ZRM.INI must read as an empty text, NombreDestino2 as this
// mark.
const QString kstrFalta = QStringLiteral("<falta>");

// Each test works on its own copy of the installation, because some of them write into it: the
// tool's keys go into the program INI and ZRM.INI into the Windows folder. The program's folder
// lookups are steered to the copy through the ZRM_ environment variables.
class InstalacionEntregada : public ::testing::Test {
protected:
    // The folders come first and the variables last, as their values are paths inside m_dir. A
    // failed ASSERT here makes the test fail without running its body, so no test works on half a
    // copy.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(soporte_pruebas::booCopiarCarpeta(QStringLiteral(ZRM_CARPETA_INSTALACION_PRUEBAS), strPrograma()));
        // The Windows folder starts empty; the ZRM.INI test relies on that when it lists the
        // folder's whole content.
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Windows")));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("System")));
        m_programa = std::make_unique<EntornoEnUso>("ZRM_APPDIR", strPrograma());
        m_windows = std::make_unique<EntornoEnUso>("ZRM_WINDIR", strWindows());
        m_sistema = std::make_unique<EntornoEnUso>("ZRM_SYSDIR", m_dir.filePath(QStringLiteral("System")));
    }

    QString strPrograma() const { return m_dir.filePath(QStringLiteral("Programa")); }
    QString strWindows() const { return m_dir.filePath(QStringLiteral("Windows")); }
    QString strEnPrograma(const char* p_szRelativa) const {
        return QDir(strPrograma()).filePath(QString::fromUtf8(p_szRelativa));
    }

    // Takes the folder from strCarpetaPrograma() and not from strPrograma(), so that a read also
    // proves that the program finds the copy by itself.
    QString strLeerPrograma(const char* p_szSeccion, const char* p_szClave) const {
        return B_Utilidades_Comun::strLeerINI_Carpeta(
            plataforma::strCarpetaPrograma(), QString::fromUtf16(programa::kIniPrograma),
            QString::fromUtf8(p_szSeccion), QString::fromUtf8(p_szClave), kstrFalta);
    }

    // Declared before the variables on purpose: members are destroyed in reverse order, so the
    // variables' holders go before the folder they name is deleted.
    QTemporaryDir m_dir;
    std::unique_ptr<EntornoEnUso> m_programa, m_windows, m_sistema;
    plataforma::RegistroMensajesEnUso m_registro;
};

TEST_F(InstalacionEntregada, Contenido) {
    for (const char* szFichero : {"QH582_2005.ini", "Instal.ini", "ZRM_PLANTILLA.INI", "KSV", "QH582R05.MDB",
                                  "QH582W05.MDB", "QH582N05.MDB", "ModImp/_PRN/F_ENT.TXT"}) {
        SCOPED_TRACE(szFichero);
        EXPECT_TRUE(QFileInfo(strEnPrograma(szFichero)).isFile());
    }
    for (const char* szCarpeta : {"ModImp/_PRN", "ModImp/_WMF", "_DA", "_html", "Internet"}) {
        SCOPED_TRACE(szCarpeta);
        EXPECT_TRUE(QFileInfo(strEnPrograma(szCarpeta)).isDir());
    }
    // The permission has to survive the copying too, since HerramientaCompaneraInstalada starts
    // this very file.
    EXPECT_TRUE(QFileInfo(strEnPrograma("KSV")).isExecutable());
    // The start-up makes it from the data database.
    EXPECT_FALSE(plataforma::booExisteRuta(strEnPrograma("BDV.mdb")));

    // The INI files as they are kept: Windows-1252 text with CR LF and nothing else.
    for (const char* szFichero : {"QH582_2005.ini", "Instal.ini", "ZRM_PLANTILLA.INI"}) {
        SCOPED_TRACE(szFichero);
        const QByteArray byt = bytLeerFichero(strEnPrograma(szFichero));
        ASSERT_FALSE(byt.isEmpty());
        EXPECT_TRUE(byt.endsWith("\r\n"));
        // With as many CR LF pairs as LF, no LF stands alone, and the next check says the same of
        // CR. For example "a\r\nb\n" has one pair but two LF and fails here, while "a\r\r\n" has
        // one pair but two CR and fails there.
        EXPECT_EQ(byt.count("\r\n"), byt.count('\n'));
        EXPECT_EQ(byt.count("\r\n"), byt.count('\r'));
    }
}

TEST_F(InstalacionEntregada, IniDelPrograma) {
    EXPECT_EQ(strLeerPrograma("Opciones", "Idioma"), QStringLiteral("C"));
    // No first-run mark yet: the first start of the installation is a first run.
    EXPECT_EQ(strLeerPrograma("Instalacion", "PrimeraVez"), kstrFalta);
    const QString strIni =
        plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), QString::fromUtf16(programa::kIniPrograma));
    // Stronger than the read above: the section must hold no key at all, whatever its name.
    EXPECT_TRUE(plataforma::lstClavesIni(strIni, QStringLiteral("Instalacion")).isEmpty());
    EXPECT_TRUE(plataforma::lstClavesIni(strIni, QStringLiteral("Configuracion Red")).isEmpty());
    EXPECT_EQ(strLeerPrograma("Configuracion", "ArchivosInstalacion"), QStringLiteral("1"));
    // The ($APPPATH) and ($WINPATH) marks are expected back as written, because the INI read does
    // not expand them.
    EXPECT_EQ(strLeerPrograma("ArchivosInstalacion1", "NombreOrigen"), QStringLiteral("($APPPATH)\\ZRM_PLANTILLA.INI"));
    EXPECT_EQ(strLeerPrograma("ArchivosInstalacion1", "NombreDestino1"), QStringLiteral("($WINPATH)\\ZRM.INI"));
    EXPECT_EQ(strLeerPrograma("ArchivosInstalacion1", "NombreDestino2"), kstrFalta);

    // Called directly because strLeerPrograma is tied to the program INI's name.
    EXPECT_EQ(
        B_Utilidades_Comun::strLeerINI_Carpeta(plataforma::strCarpetaPrograma(), QStringLiteral("Instal.ini"),
                                               QStringLiteral("Opciones"), QStringLiteral("TIPO_ORIGEN"), kstrFalta),
        QStringLiteral("I"));
}

TEST_F(InstalacionEntregada, ZrmIniEnLaCarpetaDeWindows) {
    const QString strZrm = QDir(strWindows()).filePath(QStringLiteral("ZRM.INI"));
    // A new object for each call, here and further down, stands for two separate starts of the
    // program.
    EXPECT_TRUE(programa::clsInstalacion().booCompletarInstalacion());
    EXPECT_EQ(m_registro->Count(), 0) << lstTitulos(m_registro).join(u'|').toStdString();
    // Compared as bytes, so a change of encoding or line ends during the copying would show as
    // well.
    EXPECT_EQ(bytLeerFichero(strZrm), bytLeerFichero(strEnPrograma("ZRM_PLANTILLA.INI")));
    // The print options' defaults, read as the print options window reads them.
    struct Clave {
        const char* szClave;
        const char* szValor;
    };
    for (const Clave& c :
         {Clave{"Localidad", ""}, Clave{"Interesado", "1"}, Clave{"Administracion", "1"}, Clave{"Impresora", ""}}) {
        SCOPED_TRACE(c.szClave);
        // The folder is given as the kCarpetaWindows constant and not as a path, so the value must
        // come from the folder that ZRM_WINDIR names.
        EXPECT_EQ(B_Utilidades_Comun::strLeerINI_Carpeta(
                      QString::fromUtf16(B_Utilidades_Comun::kCarpetaWindows), QStringLiteral("ZRM.INI"),
                      QStringLiteral("OPCIONES IMPRESION"), QString::fromUtf8(c.szClave), kstrFalta),
                  QString::fromUtf8(c.szValor));
    }

    // The user's own ZRM.INI stays as it is at every later start.
    const QByteArray bytUsuario("[OPCIONES IMPRESION]\r\nLocalidad=BILBAO\r\nInteresado=2\r\n");
    // Differs from the template in two ways: Interesado is 2 instead of 1, and Administracion and
    // Impresora are left out. Overwriting the file or filling in its missing keys would therefore
    // both break the comparison below.
    ASSERT_TRUE(booEscribirFichero(strZrm, bytUsuario));
    EXPECT_TRUE(programa::clsInstalacion().booCompletarInstalacion());
    EXPECT_EQ(bytLeerFichero(strZrm), bytUsuario);
    // The list must be exactly one name, so a backup or a second copy left beside ZRM.INI fails
    // the test.
    EXPECT_EQ(QDir(strWindows()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("ZRM.INI")});
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(InstalacionEntregada, HerramientaCompaneraInstalada) {
    const QString strIni = strEnPrograma("QH582_2005.ini");
    // Gives -1 when the tool does not start, hangs past the guard time or crashes, so that none of
    // these can pass for the exit code 1 expected first.
    auto intEjecutar = [&] {
        QProcess proc;
        proc.start(strEnPrograma("KSV"), {strIni});
        return proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) && proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    };
    // As shipped, the INI lacks the keys the main program writes before it runs the tool.
    EXPECT_EQ(intEjecutar(), 1);
    ASSERT_TRUE(plataforma::booEscribirIni(strIni, QStringLiteral("KSV"), QStringLiteral("ArchivoKSV"),
                                           strEnPrograma("QH582_2005.ksv")));
    // Both keys are needed for the 0 below. The .ksv file named in the first one is never created
    // here: the tool is only expected to find the values.
    ASSERT_TRUE(plataforma::booEscribirIni(strIni, QStringLiteral("KSV_AGREGAR"), QStringLiteral("Archivo"),
                                           strEnPrograma("QH582W05.MDB")));
    EXPECT_EQ(intEjecutar(), 0);
}

}  // namespace
