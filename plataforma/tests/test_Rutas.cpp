/*
 * Checks how paths with backslashes or different letter case are matched to the names on disk,
 * joined and tested for existence, and which folders the environment, the user's configuration or
 * a fixed setting yield. The fixture builds a fresh temporary tree for each of its tests, and
 * strEn gives absolute paths inside it for both the input and the expected result. Environment
 * variables, the current folder and the fixed program folder belong to the whole process, so a
 * test that changes one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include "plataforma/Rutas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>

using namespace plataforma;

namespace {

// Sets (or clears) an environment variable and puts the previous value back at the end of the scope.
class EntornoTemporal {
public:
    EntornoTemporal(const char* p_szNombre, const std::optional<QString>& p_strValor) : m_szNombre(p_szNombre) {
        // qgetenv gives an empty array both for an unset variable and for an empty one, so the set
        // check decides whether there is a value to restore.
        if (qEnvironmentVariableIsSet(p_szNombre)) m_bytAnterior = qgetenv(p_szNombre);
        if (p_strValor) qputenv(p_szNombre, p_strValor->toUtf8());
        else qunsetenv(p_szNombre);
    }
    // An empty optional means the variable did not exist before, so it is removed again. Nested
    // objects for one variable unwind correctly because scopes end in reverse order.
    ~EntornoTemporal() {
        if (m_bytAnterior) qputenv(m_szNombre, *m_bytAnterior);
        else qunsetenv(m_szNombre);
    }
    // A copy would restore the variable a second time, at the end of some other scope.
    EntornoTemporal(const EntornoTemporal&) = delete;
    EntornoTemporal& operator=(const EntornoTemporal&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* m_szNombre;
    std::optional<QByteArray> m_bytAnterior;
};

// A tree whose names differ in case from the ones the cases ask for.
class RutasArbol : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test's body, so no case runs on a half-built
    // tree. Doble/abc and Doble/ABC are two files only where the file system distinguishes case.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strRaiz = m_dir.path();
        for (const char* szFichero : {"Carpeta/Sub/QH582_2005.INI", "Año/Ñandú.txt", "Doble/abc", "Doble/ABC"}) {
            const QString strRuta = m_strRaiz + QLatin1Char('/') + QString::fromUtf8(szFichero);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(strRuta).path()));
            ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strRuta, "x"));
        }
    }
    // The relative part is joined as it stands, so its backslashes and wrong case reach the
    // function under test.
    QString strEn(const char* p_szRelativa) const { return m_strRaiz + QLatin1Char('/') + QString::fromUtf8(p_szRelativa); }

    // Removes the tree from disk when the fixture is destroyed, after each test.
    QTemporaryDir m_dir;
    QString m_strRaiz;
};

struct CasoRuta {
    const char* strEntrada;
    const char* strEsperado;
};

}  // namespace

TEST_F(RutasArbol, ComponentesSinDistinguirMayusculas) {
    // Dot segments stay in the result while the names around them are corrected:
    // carpeta/./SUB/../sub becomes Carpeta/./Sub/../Sub. For doble/Abc neither file matches
    // exactly, and ABC sorts before abc because capitals have the lower codes.
    const CasoRuta kCasos[] = {
        {"carpeta\\SUB\\qh582_2005.ini", "Carpeta/Sub/QH582_2005.INI"},
        {"Carpeta/Sub/QH582_2005.INI", "Carpeta/Sub/QH582_2005.INI"},
        {"CARPETA/sub/Nuevo.TXT", "Carpeta/Sub/Nuevo.TXT"},                 // a new file keeps its spelling
        {"carpeta/Falta/SUB/qh582_2005.ini", "Carpeta/Falta/SUB/qh582_2005.ini"},  // nothing looked up past a gap
        {"carpeta\\sub\\", "Carpeta/Sub/"},
        {"carpeta//sub\\\\\\qh582_2005.ini", "Carpeta/Sub/QH582_2005.INI"},
        {"carpeta/./SUB/../sub/qh582_2005.ini", "Carpeta/./Sub/../Sub/QH582_2005.INI"},
        {"AÑO\\ñandú.TXT", "Año/Ñandú.txt"},                               // case folding beyond ASCII
        {"doble/abc", "Doble/abc"},                                          // an exact name wins
        {"doble/ABC", "Doble/ABC"},
        {"doble/Abc", "Doble/ABC"},                                          // else the first in name order
    };
    for (const CasoRuta& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        EXPECT_EQ(strRutaLocal(strEn(c.strEntrada)), strEn(c.strEsperado));
    }
}

// The lookups must run while the tree is the current folder, since a relative path has nothing
// else to be matched against.
TEST_F(RutasArbol, RelativaSeBuscaEnLaCarpetaActualYSigueRelativa) {
    const QString strAnterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_strRaiz));
    const QString strCarpeta = strRutaLocal(QStringLiteral("carpeta\\SUB\\"));
    const QString strFichero = strRutaLocal(QStringLiteral("Carpeta/../carpeta/sub/qh582_2005.ini"));
    // Put back before the expectations, so that the process is not left inside a folder that is
    // about to be deleted.
    QDir::setCurrent(strAnterior);
    EXPECT_EQ(strCarpeta, QStringLiteral("Carpeta/Sub/"));
    EXPECT_EQ(strFichero, QStringLiteral("Carpeta/../Carpeta/Sub/QH582_2005.INI"));
}

// These names match nothing on disk, so only the separators change: backslashes become slashes and
// a run shrinks to one, even at the start, while a single trailing one is kept.
TEST(Rutas, SeparadoresDeTextoSinFicheros) {
    const CasoRuta kCasos[] = {
        {"", ""},
        {"/", "/"},
        {"\\", "/"},
        {"\\\\servidor\\x", "/servidor/x"},
        {"/no_existe_zrm\\A\\\\b\\", "/no_existe_zrm/A/b/"},
        {"no_existe_zrm\\b", "no_existe_zrm/b"},
        {"./no_existe_zrm//", "./no_existe_zrm/"},
    };
    for (const CasoRuta& c : kCasos) {
        SCOPED_TRACE(c.strEntrada);
        EXPECT_EQ(strRutaLocal(QString::fromUtf8(c.strEntrada)), QString::fromUtf8(c.strEsperado));
    }
}

TEST_F(RutasArbol, CombinarSinDuplicarSeparadores) {
    struct Caso {
        QString strCarpeta, strNombre, strEsperado;
    };
    // A separator ending the folder and another starting the name become one. An empty name still
    // leaves the folder with its final slash, and the last row shows that the joined path is
    // matched to the disk as well.
    const Caso kCasos[] = {
        {"/no_existe_zrm/", "y", "/no_existe_zrm/y"},
        {"/no_existe_zrm", "y", "/no_existe_zrm/y"},
        {"/no_existe_zrm\\", "\\y", "/no_existe_zrm/y"},
        {"\\no_existe_zrm", "y\\z", "/no_existe_zrm/y/z"},
        {"", "y\\z", "y/z"},  // no folder: the name stays relative
        {"/no_existe_zrm", "", "/no_existe_zrm/"},
        {strEn("CARPETA\\"), "sub\\qh582_2005.ini", strEn("Carpeta/Sub/QH582_2005.INI")},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE((c.strCarpeta + QStringLiteral(" + ") + c.strNombre).toStdString());
        EXPECT_EQ(strCombinarRuta(c.strCarpeta, c.strNombre), c.strEsperado);
    }
}

TEST_F(RutasArbol, ExisteRuta) {
    struct Caso {
        QString strRuta;
        bool booExiste;
    };
    // Existence follows the same matching of case and backslashes, for folders as well as files;
    // empty or blank text counts as not existing.
    const Caso kCasos[] = {
        {strEn("carpeta\\sub\\QH582_2005.ini"), true},
        {strEn("CARPETA/SUB"), true},
        {strEn("carpeta/sub/otro.ini"), false},
        {strEn("carpeta/sub/qh582_2005.ini/"), false},  // a file is no folder
        {"", false},
        {"   ", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRuta.toStdString());
        EXPECT_EQ(booExisteRuta(c.strRuta), c.booExiste);
    }
}

TEST_F(RutasArbol, CarpetasDelEntornoSeCreanConSeparadorFinal) {
    struct Caso {
        const char* szVariable;
        std::function<QString()> fnCarpeta;
    };
    const Caso kCasos[] = {
        {"ZRM_WINDIR", strCarpetaWindows},
        {"ZRM_SYSDIR", strCarpetaSistema},
        {"TMPDIR", strCarpetaTemporal},
        {"ZRM_APPDIR", strCarpetaPrograma},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szVariable);
        // The parent folder nueva is not in the tree, so the first case also needs the missing
        // parent to be created.
        const QString strCarpeta = strEn("nueva/") + QLatin1String(c.szVariable);
        // Lives for one pass of the loop. TMPDIR changes only after the fixture has made its own
        // folder, and the ZRM_APPDIR case needs no fixed program folder, which would take
        // precedence.
        const EntornoTemporal entorno(c.szVariable, strCarpeta);
        EXPECT_EQ(c.fnCarpeta(), strCarpeta + QLatin1Char('/'));
        EXPECT_TRUE(QFileInfo(strCarpeta).isDir());
    }
}

TEST_F(RutasArbol, CarpetasPorDefectoBajoLaConfiguracionDelUsuario) {
    // Points the configuration at the temporary tree so the user's own folders are not touched;
    // the two ZRM variables are cleared because they would otherwise decide the result.
    const EntornoTemporal configuracion("XDG_CONFIG_HOME", strEn("cfg"));
    const EntornoTemporal windows("ZRM_WINDIR", std::nullopt);
    const EntornoTemporal sistema("ZRM_SYSDIR", std::nullopt);
    EXPECT_EQ(strCarpetaWindows(), strEn("cfg/zrm/windows/"));
    EXPECT_EQ(strCarpetaSistema(), strEn("cfg/zrm/system/"));
    EXPECT_TRUE(QFileInfo(strEn("cfg/zrm/windows")).isDir());
    EXPECT_TRUE(QFileInfo(strEn("cfg/zrm/system")).isDir());
}

// Order of precedence: the fixed folder, then ZRM_APPDIR, then the executable's folder.
TEST_F(RutasArbol, CarpetaProgramaFijadaAntesQueEntornoYEjecutable) {
    const EntornoTemporal entorno("ZRM_APPDIR", std::nullopt);
    EXPECT_EQ(strCarpetaPrograma(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));

    FijarCarpetaPrograma(strEn("carpeta\\SUB"));
    EXPECT_EQ(strCarpetaPrograma(), strEn("Carpeta/Sub/"));
    {
        const EntornoTemporal app("ZRM_APPDIR", strEn("Doble"));
        EXPECT_EQ(strCarpetaPrograma(), strEn("Carpeta/Sub/"));
        // An empty path withdraws the fixed folder, so the variable counts again. Without this the
        // setting would stay for later tests in the same process.
        FijarCarpetaPrograma(QString());
        EXPECT_EQ(strCarpetaPrograma(), strEn("Doble/"));
    }
    EXPECT_EQ(strCarpetaPrograma(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}
