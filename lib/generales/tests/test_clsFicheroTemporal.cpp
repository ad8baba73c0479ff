/*
 * Checks how clsFicheroTemporal hands out temporary names and creates, empties and deletes the
 * files behind them. The tests work in a QTemporaryDir, so what the object reports can be compared
 * with what is on disk. A name comes from strCrear; booReCrear and Borrar then act on that name,
 * and a folder once set stays with the object for later calls. Failure shows as an empty string or
 * false.
 */
#include "generales/clsFicheroTemporal.h"

#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using generales::clsFicheroTemporal;

namespace {

// Folder, three characters of the prefix, a hexadecimal number, ".TMP".
void EsperarNombre(const QString& p_strNombre, const QString& p_strCarpeta, const QString& p_strPrefijo3) {
    // Folder and prefix are escaped because they are literal text: the default prefix _$$ would
    // otherwise act as end anchors in the pattern.
    const QRegularExpression rex(QLatin1Char('^') +
                                 QRegularExpression::escape(p_strCarpeta + "/" + p_strPrefijo3) +
                                 QStringLiteral("[0-9A-F]+\\.TMP$"));
    EXPECT_TRUE(rex.match(p_strNombre).hasMatch()) << p_strNombre.toStdString();
}

// Gives the permission bits without the file type. When stat fails the result is 0, so a missing
// file cannot pass for one with mode 0600.
mode_t modo(const QString& p_strRuta) {
    struct stat st = {};
    if (::stat(QFile::encodeName(p_strRuta).constData(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

}  // namespace

TEST(clsFicheroTemporal, CreaFicherosVaciosSoloParaElUsuario) {
    QTemporaryDir dir;
    clsFicheroTemporal f;
    // Of the six prefix characters only the first three, ZRM, reach the name.
    const QString strNombre = f.strCrear(dir.path(), QStringLiteral("ZRMDAT"));
    EsperarNombre(strNombre, dir.path(), "ZRM");
    EXPECT_TRUE(f.booCreado());
    EXPECT_EQ(f.strNF_Temporal(), strNombre);
    EXPECT_EQ(f.strPath(), dir.path());
    ASSERT_TRUE(QFileInfo(strNombre).isFile());
    EXPECT_EQ(QFileInfo(strNombre).size(), 0);
    EXPECT_EQ(modo(strNombre), 0600u);
}

TEST(clsFicheroTemporal, CuatroNombresSeguidos) {
    QTemporaryDir dir;
    clsFicheroTemporal f;
    QStringList lstNombres;
    for (int i = 0; i < 4; ++i) lstNombres.append(f.strCrear(dir.path(), QStringLiteral("ZRM")));
    lstNombres.removeDuplicates();
    EXPECT_EQ(lstNombres.size(), 4);
    for (const QString& str : lstNombres) EXPECT_TRUE(QFile::exists(str));  // earlier files stay
}

TEST(clsFicheroTemporal, PrefijoPorDefectoYCarpetaDeLaPrimeraLlamada) {
    QTemporaryDir dir;
    QTemporaryDir otra;
    clsFicheroTemporal f;
    const QString strPrimero = f.strCrear(dir.path());
    EsperarNombre(strPrimero, dir.path(), "_$$");
    // The object keeps the folder of its first call, so this one is ignored, while the new prefix
    // is used. A prefix shorter than three characters is not padded.
    const QString strSegundo = f.strCrear(otra.path(), QStringLiteral("AB"));
    EsperarNombre(strSegundo, dir.path(), "AB");
    EXPECT_TRUE(QFile::exists(strPrimero));
    EXPECT_TRUE(QDir(otra.path()).isEmpty());
}

TEST(clsFicheroTemporal, CarpetaTemporalPorDefecto) {
    QTemporaryDir dir;
    clsFicheroTemporal f;
    QString strNombre;
    {
        EntornoEnUso tmp("TMPDIR", dir.path());
        // A blank folder falls back to TMPDIR, so the call has to run while tmp is in scope.
        strNombre = f.strCrear("  ");
    }
    EsperarNombre(strNombre, dir.path(), "_$$");
    EXPECT_EQ(f.strPath(), dir.path() + "/");
}

TEST(clsFicheroTemporal, Fallos) {
    QTemporaryDir dir;
    {
        clsFicheroTemporal f;
        EXPECT_EQ(f.strCrear(dir.filePath("no_hay")), "");
        EXPECT_FALSE(f.booCreado());
        EXPECT_EQ(f.strNF_Temporal(), "");
        EXPECT_FALSE(f.booReCrear());
    }
    {
        clsFicheroTemporal f;
        f.strCrear(dir.path());
        // A failed call forgets the previous name but leaves its file.
        f.strPath(dir.filePath("no_hay"));
        // The folder passed here exists, but the one set through strPath wins and the call fails.
        EXPECT_EQ(f.strCrear(dir.path()), "");
        EXPECT_FALSE(f.booCreado());
    }
    // The prefix becomes part of a path, so a slash or backslash within its first three characters
    // is refused.
    for (const char* szPrefijo : {"../x", "a/b", "\\ab"}) {
        SCOPED_TRACE(szPrefijo);
        clsFicheroTemporal f;
        EXPECT_EQ(f.strCrear(dir.path(), QString::fromUtf8(szPrefijo)), "");
    }
    clsFicheroTemporal f;
    EXPECT_EQ(f.strCrear(dir.path(), QStringLiteral("ABC"), QStringLiteral("no es un número")), "");
}

TEST(clsFicheroTemporal, ConIndiceSoloElNombre) {
    QTemporaryDir dir;
    clsFicheroTemporal f;
    // With an index the name is fixed instead of searched for: 0x1A becomes four hexadecimal
    // digits, 001A, after the prefix cut to ABC.
    const QString strNombre = f.strCrear(dir.path(), QStringLiteral("ABCD"), qint16(0x1A));
    EXPECT_EQ(strNombre, dir.path() + "/ABC001A.TMP");
    // booCreado tells that a name was assigned, not that the file exists.
    EXPECT_TRUE(f.booCreado());
    EXPECT_FALSE(QFile::exists(strNombre));
    EXPECT_TRUE(f.booReCrear());  // creates it
    EXPECT_TRUE(QFile::exists(strNombre));
    EXPECT_EQ(modo(strNombre), 0600u);
}

TEST(clsFicheroTemporal, ReCrearYBorrar) {
    QTemporaryDir dir;
    clsFicheroTemporal f;
    const QString strNombre = f.strCrear(dir.path());
    // The file needs content first, or the size check after booReCrear would pass without any
    // emptying.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strNombre, "datos"));
    EXPECT_TRUE(f.booReCrear());
    EXPECT_EQ(QFileInfo(strNombre).size(), 0);

    f.Borrar();
    EXPECT_FALSE(QFile::exists(strNombre));
    EXPECT_FALSE(f.booCreado());
    EXPECT_EQ(f.strNF_Temporal(), "");
    f.Borrar();  // nothing left to do
}

TEST(clsFicheroTemporal, ReCrearNoSigueEnlaces) {
    QTemporaryDir dir;
    clsFicheroTemporal f;
    const QString strNombre = f.strCrear(dir.path());
    const QString strAjeno = dir.filePath("ajeno.txt");
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strAjeno, "no tocar"));
    // The real file has to go first, since QFile::link does not replace an existing name.
    ASSERT_TRUE(QFile::remove(strNombre));
    ASSERT_TRUE(QFile::link(strAjeno, strNombre));
    EXPECT_FALSE(f.booReCrear());
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strAjeno), "no tocar");
}

TEST(clsFicheroTemporal, LiberarDejaElFichero) {
    QTemporaryDir dir;
    QString strNombre;
    {
        // The destructor leaves the file on disk; only Borrar deletes it.
        clsFicheroTemporal f;
        strNombre = f.strCrear(dir.path());
    }
    EXPECT_TRUE(QFile::exists(strNombre));
}
