// The companion tool's stand-in run as a process: its exit status for each INI and command line, the
// INI left as it was, and the run recorded where ZRM_KSV_REGISTRO says.

#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;

namespace {

const QString kstrKsv = QStringLiteral(PROGRAMA_KSV);

// The code means something only when booTerminado is true, since QProcess gives no valid exit code
// after a crash.
struct Salida {
    bool booTerminado = false;
    int intCodigo = -1;
};

// Runs the tool to its end and returns how it went. Without p_strRegistro the tool gets no record
// variable at all.
Salida salEjecutar(const QStringList& p_lstArgumentos, const QString& p_strRegistro = QString()) {
    QProcess proc;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // Taken out first, so that a value inherited from the shell that runs the tests cannot make
    // the tool write a record somewhere else.
    entorno.remove(QStringLiteral("ZRM_KSV_REGISTRO"));
    if (!p_strRegistro.isEmpty()) entorno.insert(QStringLiteral("ZRM_KSV_REGISTRO"), p_strRegistro);
    proc.setProcessEnvironment(entorno);
    // The arguments travel as a list with no shell in between, so "con blanco" arrives as one
    // argument and an empty text still counts as one.
    proc.start(kstrKsv, p_lstArgumentos);
    Salida sal;
    // waitForFinished is also false when the process could not be started, and the && then skips
    // the exit status.
    sal.booTerminado = proc.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) && proc.exitStatus() == QProcess::NormalExit;
    sal.intCodigo = proc.exitCode();
    return sal;
}

// What the main program writes into its INI before it runs the tool, after the shipped keys.
const char kszIniPrograma[] =
    "[Opciones]\r\nIdioma=C\r\n\r\n"
    "[KSV]\r\nArchivoKSV=C:\\ZRM\\MOD_582\\2006\\QH582_2005.ksv\r\n"
    "[KSV_AGREGAR]\r\nArchivo=C:\\ZRM\\MOD_582\\2006\\QH582W05.MDB\r\n";

TEST(KSV, SalidaSegunElIni) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Caso {
        const char* szNombre;
        const char* szIni;  // nullptr: no file
        int intCodigo;
    };
    // A 0 needs a value that is not blank for each key in its own section. Upper and lower case
    // and the blanks around names and values do not matter, a line that begins with a semicolon
    // does not count, and a key under the other section is as good as missing.
    const Caso kCasos[] = {
        {"las dos claves", kszIniPrograma, 0},
        {"secciones y claves en otra letra, con blancos",
         "[ksv]\r\n  archivoksv = a.ksv \r\n[Ksv_Agregar]\r\nARCHIVO=\"b.mdb\"\r\n", 0},
        {"sin fichero", nullptr, 1},
        {"vacío", "", 1},
        {"sin [KSV_AGREGAR]", "[KSV]\r\nArchivoKSV=a.ksv\r\n", 1},
        {"sin [KSV]", "[KSV_AGREGAR]\r\nArchivo=b.mdb\r\n", 1},
        {"Archivo en blanco", "[KSV]\r\nArchivoKSV=a.ksv\r\n[KSV_AGREGAR]\r\nArchivo=   \r\n", 1},
        {"ArchivoKSV vacío", "[KSV]\r\nArchivoKSV=\r\n[KSV_AGREGAR]\r\nArchivo=b.mdb\r\n", 1},
        {"claves cambiadas de sección", "[KSV]\r\nArchivo=a.ksv\r\n[KSV_AGREGAR]\r\nArchivoKSV=b.mdb\r\n", 1},
        {"claves comentadas", "[KSV]\r\n;ArchivoKSV=a.ksv\r\n[KSV_AGREGAR]\r\n;Archivo=b.mdb\r\n", 1},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szNombre);
        const QString strIni = dir.filePath(QStringLiteral("QH582_2005.ini"));
        // Every case uses the same path, so the file of the case before has to go, or "sin
        // fichero" would find the complete INI of its predecessor.
        QFile::remove(strIni);
        // Tests the pointer and not the text: "" still writes a file, an empty one, which is a
        // different case from nullptr.
        if (c.szIni) {
            ASSERT_TRUE(booEscribirFichero(strIni, QByteArray(c.szIni)));
        }
        const Salida sal = salEjecutar({strIni});
        EXPECT_TRUE(sal.booTerminado);
        EXPECT_EQ(sal.intCodigo, c.intCodigo);
    }
}

TEST(KSV, LineaDeOrdenes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strIni = dir.filePath(QStringLiteral("QH582_2005.ini"));
    ASSERT_TRUE(booEscribirFichero(strIni, QByteArray(kszIniPrograma)));
    struct Caso {
        const char* szNombre;
        QStringList lstArgumentos;
        int intCodigo;
    };
    // 2 means a wrong number of arguments, whatever they hold: the good INI given twice still
    // yields 2. 1 means one argument that leads to no usable INI.
    const Caso kCasos[] = {
        {"sin argumentos", {}, 2},
        {"dos argumentos", {strIni, strIni}, 2},
        {"argumento vacío", {QString()}, 1},
        {"una carpeta", {dir.path()}, 1},
        // The main program names the file with backslashes and in the case of its fixed name.
        {"ruta al estilo de Windows", {dir.path() + QStringLiteral("\\qh582_2005.INI")}, 0},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szNombre);
        const Salida sal = salEjecutar(c.lstArgumentos);
        EXPECT_TRUE(sal.booTerminado);
        EXPECT_EQ(sal.intCodigo, c.intCodigo);
    }
}

TEST(KSV, NoCambiaElIniYRegistraCadaEjecucion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strIni = dir.filePath(QStringLiteral("QH582_2005.ini"));
    const QString strRegistro = dir.filePath(QStringLiteral("registro.txt"));
    ASSERT_TRUE(booEscribirFichero(strIni, QByteArray(kszIniPrograma)));
    // An hour back, so that a rewrite with the very same bytes would still show in the
    // modification time; with the current time it might fall within the same clock tick.
    const QDateTime fecAntes = QDateTime::currentDateTime().addSecs(-3600);
    {
        // setFileTime needs an open file, and ReadWrite opens it without emptying it. The block
        // closes it before the tool runs.
        QFile fic(strIni);
        ASSERT_TRUE(fic.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fic.setFileTime(fecAntes, QFileDevice::FileModificationTime));
    }

    // The three runs share one record file and end with 0, 2 and 1, to show that failed runs are
    // recorded too and that their order is kept.
    EXPECT_EQ(salEjecutar({strIni}, strRegistro).intCodigo, 0);
    EXPECT_EQ(salEjecutar({strIni, QStringLiteral("con blanco")}, strRegistro).intCodigo, 2);
    EXPECT_EQ(salEjecutar({dir.filePath(QStringLiteral("falta.ini"))}, strRegistro).intCodigo, 1);

    EXPECT_EQ(bytLeerFichero(strIni), QByteArray(kszIniPrograma));
    EXPECT_EQ(QFileInfo(strIni).lastModified(), fecAntes);
    // entryList sorts by name without regard to case, so QH582_2005.ini comes before registro.txt.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("QH582_2005.ini"), QStringLiteral("registro.txt")}));
    // One line for each run, added at the end: the exit code, then each argument after a tab, as
    // in 2, the INI's path and "con blanco". The path that does not exist is recorded as it was
    // given.
    EXPECT_EQ(QString::fromUtf8(bytLeerFichero(strRegistro)),
              QStringLiteral("0\t") + strIni + QStringLiteral("\n2\t") + strIni + QStringLiteral("\tcon blanco\n1\t") +
                  dir.filePath(QStringLiteral("falta.ini")) + QStringLiteral("\n"));
}

}  // namespace
