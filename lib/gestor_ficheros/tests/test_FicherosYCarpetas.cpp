/*
 * Checks path lookup, copying, folder creation and two functions driven by INI files against real
 * folder trees. Many inputs use backslashes, another letter case or stray blanks while the
 * expected result has the spelling on disk, which tests how Windows-style paths are matched. The
 * fixture redirects the Windows and System folders into its temporary folder, and the tests that
 * write confirm their effect by listing folders or reading files back. One test sets the program
 * folder through plataforma and has to undo that itself, since the fixture does not.
 */
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using plataforma::RegistroMensajesEnUso;
using soporte_pruebas::bytLeerFichero;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::strU;

namespace {

// A temporary folder with the Windows and System folders inside it.
class FicherosYCarpetas : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString strBase() const { return m_dir.path(); }
    QString strRuta(const QString& p_strRelativa) const { return m_dir.path() + QLatin1Char('/') + p_strRelativa; }
    // Every folder under the base, relative to it, sorted.
    QStringList lstCarpetas() const {
        QStringList lst;
        QDirIterator it(strBase(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) lst.append(QDir(strBase()).relativeFilePath(it.next()));
        // QDirIterator promises no order, so the list is sorted before it is compared with a
        // literal one.
        lst.sort();
        return lst;
    }

    // Declared before the environment holders because their paths are built from it. Those folder
    // names mix cases and hold a blank, so a result changed to upper case or to a short form would
    // not match.
    QTemporaryDir m_dir;
    EntornoEnUso m_windows{"ZRM_WINDIR", m_dir.path() + QStringLiteral("/Mis Ventanas/WinDir")};
    EntornoEnUso m_sistema{"ZRM_SYSDIR", m_dir.path() + QStringLiteral("/Mis Ventanas/System32")};
};

}  // namespace

TEST_F(FicherosYCarpetas, RutaCortaYExistencia) {
    ASSERT_TRUE(QDir().mkpath(strRuta("Datos/Comun")));
    ASSERT_TRUE(booEscribirFichero(strRuta("Datos/QH582W04.mdb"), "x"));
    struct Caso {
        QString strRuta, strCorta;
        bool booFichero, booCarpeta;
    };
    // strRutaCorta answers with the spelling stored on disk, keeps a trailing separator, and gives
    // an empty text when nothing is found. A path padded with blanks therefore has no short path
    // although booExisteFichero finds the file, so one result cannot stand in for the other.
    const Caso kCasos[] = {
        {strRuta("Datos/QH582W04.mdb"), strRuta("Datos/QH582W04.mdb"), true, false},
        {strBase() + "\\DATOS\\qh582w04.MDB", strRuta("Datos/QH582W04.mdb"), true, false},  // case and "\" as Windows
        {"  " + strRuta("Datos/QH582W04.mdb") + " ", "", true, false},  // only the file test trims
        {strRuta("Datos/Comun"), strRuta("Datos/Comun"), false, true},
        {strRuta("datos/comun/"), strRuta("Datos/Comun/"), false, true},
        {strRuta("Datos/Falta.mdb"), "", false, false},
        {"/", "/", false, true},
        {"", "", false, false},
        {"   ", "", false, false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRuta.toStdString());
        EXPECT_EQ(BFG_FIC::strRutaCorta(c.strRuta), c.strCorta);
        EXPECT_EQ(BFG_FIC::booExisteFichero(c.strRuta), c.booFichero);
        EXPECT_EQ(BFG_FIC::booExisteCarpeta(c.strRuta), c.booCarpeta);
    }
}

TEST_F(FicherosYCarpetas, CopiarFichero) {
    RegistroMensajesEnUso registro;
    ASSERT_TRUE(QDir().mkpath(strRuta("Origen")));
    ASSERT_TRUE(booEscribirFichero(strRuta("Origen/QH582W05.MDB"), "datos nuevos"));
    // The old content is longer than the new, 21 bytes against 12, so a copy that did not truncate
    // would leave a tail.
    ASSERT_TRUE(booEscribirFichero(strRuta("copia.mdb"), "datos viejos y largos"));

    EXPECT_TRUE(BFG_FIC::booCopiarFichero(strBase() + "\\origen\\qh582w05.mdb", strRuta("nueva.mdb")));
    EXPECT_TRUE(BFG_FIC::booCopiarFichero(strRuta("Origen/QH582W05.MDB"), strRuta("COPIA.MDB")));  // replaced, found by case
    EXPECT_EQ(bytLeerFichero(strRuta("nueva.mdb")), QByteArray("datos nuevos"));
    EXPECT_EQ(bytLeerFichero(strRuta("copia.mdb")), QByteArray("datos nuevos"));
    EXPECT_FALSE(QFileInfo::exists(strRuta("COPIA.MDB")));
    EXPECT_EQ(registro->Count(), 0);

    // A file only its owner reads is copied so.
    ASSERT_TRUE(QFile::setPermissions(strRuta("Origen/QH582W05.MDB"), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(BFG_FIC::booCopiarFichero(strRuta("Origen/QH582W05.MDB"), strRuta("privada.mdb")));
    EXPECT_EQ(QFileInfo(strRuta("privada.mdb")).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    const QString strNoEncontrado = plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado);
    struct Caso {
        QString strOrigen, strDestino;
        QString strError;  // empty: the reason the platform gives
    };
    // The first two rows name a target that exists, and its content is checked after the loop to
    // show that a failed copy leaves it alone. The reason in the third row comes from the system,
    // so just its presence is checked.
    const Caso kFallos[] = {
        {strRuta("Origen/Falta.mdb"), strRuta("copia.mdb"), strNoEncontrado},
        {strRuta("Origen"), strRuta("copia.mdb"), strNoEncontrado},  // a folder is no file to copy
        {strRuta("Origen/QH582W05.MDB"), strRuta("Falta/copia.mdb"), ""},
    };
    for (const Caso& c : kFallos) {
        SCOPED_TRACE(c.strOrigen.toStdString() + " -> " + c.strDestino.toStdString());
        registro->Limpiar();
        EXPECT_FALSE(BFG_FIC::booCopiarFichero(c.strOrigen, c.strDestino));
        ASSERT_EQ(registro->Count(), 1);
        const plataforma::Mensaje m = registro->Ultimo();
        EXPECT_EQ(m.strTitulo, strU("Funciones generales de ficheros:booCopiarFichero"));
        EXPECT_EQ(m.icono, plataforma::Icono::Informacion);
        EXPECT_TRUE(m.strTexto.startsWith("Origen: " + c.strOrigen + "\r\nDestino: " + c.strDestino + "\r\nError: "))
            << m.strTexto.toStdString();
        // Takes everything after the first "Error: ", so a reason that held the same words again
        // would be kept whole.
        const QString strError = m.strTexto.section("Error: ", 1);
        if (c.strError.isEmpty()) {
            EXPECT_FALSE(strError.isEmpty());
        } else {
            EXPECT_EQ(strError, c.strError);
        }
    }
    EXPECT_EQ(bytLeerFichero(strRuta("copia.mdb")), QByteArray("datos nuevos"));
    EXPECT_FALSE(QFileInfo::exists(strRuta("Falta")));
}

TEST_F(FicherosYCarpetas, CarpetasWindowsYSystemConservanSuCaso) {
    EXPECT_EQ(BFG_FIC::strDirectorioWindows(), strRuta("Mis Ventanas/WinDir/"));
    EXPECT_EQ(BFG_FIC::strDirectorioSystem(), strRuta("Mis Ventanas/System32/"));
    // The test makes no WinDir folder itself, so this also shows that the folder exists once its
    // path has been asked for.
    EXPECT_TRUE(BFG_FIC::booExisteCarpeta(BFG_FIC::strDirectorioWindows()));
}

TEST_F(FicherosYCarpetas, CrearUnaCarpeta) {
    ASSERT_TRUE(QDir().mkpath(strRuta("Hay")));
    struct Caso {
        QString strRuta;
        bool booCreada;
    };
    // False means that no folder was made, which includes one that was already there, so it is not
    // by itself an error.
    const Caso kCasos[] = {
        {strRuta("Nueva"), true},
        {strRuta("HAY"), false},              // already there, in another case
        {strRuta("Falta/Hija"), false},       // one level only
        {strBase() + "\\Hay\\Hija", true},
        {"", false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRuta.toStdString());
        EXPECT_EQ(BFG_FIC::booCrearCarpeta(c.strRuta), c.booCreada);
    }
    BFG_FIC::CrearCarpeta(strRuta("Hay"));
    BFG_FIC::CrearCarpeta(strRuta("Otra"));
    // CrearCarpeta has no result to check, so its effect shows here: "Hay" is accepted as it
    // stands and "Otra" is new. "Mis Ventanas" is absent because the environment holders name
    // those folders without making them.
    EXPECT_EQ(lstCarpetas(), QStringList({"Hay", "Hay/Hija", "Nueva", "Otra"}));
}

TEST(BFG_FIC_CrearRutaCarpetas, CreaLoQueFaltaDeIzquierdaADerecha) {
    struct Caso {
        QString strRuta;  // relative to a fresh folder, which is also the current one
        bool booAbsoluta;
        bool booResultado;
        QStringList lstCarpetas;  // every folder afterwards
    };
    // Folders are made from left to right and a failure does not undo the earlier ones. A ".." is
    // resolved before anything is made, so Hay\Otra\..\Datos makes Datos alone. The name of 300
    // letters is over the usual limit of 255 bytes for one name: Hay/Sub exists by then and stays,
    // and Mas is not made.
    const Caso kCasos[] = {
        {"", false, true, {"Hay"}},
        {"Hay", true, true, {"Hay"}},  // nothing to create
        {"HAY\\Datos\\Comun", true, true, {"Hay", "Hay/Datos", "Hay/Datos/Comun"}},
        {"Nueva/Sub/", true, true, {"Hay", "Nueva", "Nueva/Sub"}},
        {"Hay\\Otra\\..\\Datos", true, true, {"Hay", "Hay/Datos"}},  // no stray Otra
        {"./Hay/../Nueva", false, true, {"Hay", "Nueva"}},
        {"relativa/sub", false, true, {"Hay", "relativa", "relativa/sub"}},
        {"fichero.txt\\Sub", true, false, {"Hay"}},  // a file is in the way
        {"Hay/Sub/" + QString(300, 'n') + "/Mas", true, false, {"Hay", "Hay/Sub"}},  // what was made stays
        {"Q:\\ZRM\\MOD_582", false, false, {"Hay"}},  // no drive Q: here, and none is made
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strRuta.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(dir.filePath("Hay")));
        ASSERT_TRUE(booEscribirFichero(dir.filePath("fichero.txt"), "x"));
        ASSERT_TRUE(booEscribirFichero(dir.filePath("Hay/fichero.txt"), "x"));
        const QString strAnterior = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        const QString strRuta = c.booAbsoluta ? dir.path() + "/" + c.strRuta : c.strRuta;
        const bool booResultado = BFG_FIC::booCrearRutaCarpetas(strRuta);
        // The current folder belongs to the whole process, and this one is deleted when dir goes
        // out of scope, so the old one is put back straight after the call, before the checks.
        QDir::setCurrent(strAnterior);
        EXPECT_EQ(booResultado, c.booResultado);
        QStringList lst;
        QDirIterator it(dir.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) lst.append(QDir(dir.path()).relativeFilePath(it.next()));
        lst.sort();
        EXPECT_EQ(lst, c.lstCarpetas);
    }
    EXPECT_TRUE(BFG_FIC::booCrearRutaCarpetas("/"));
    EXPECT_TRUE(BFG_FIC::booCrearRutaCarpetas("\\"));
}

TEST_F(FicherosYCarpetas, CarpetaDatosPrograma) {
    const QString strLocal = strRuta("QH582 2004");
    const QString strRed = strRuta("Red2004");
    ASSERT_TRUE(QDir().mkpath(strLocal));
    ASSERT_TRUE(QDir().mkpath(strRed));
    // A key leads from zrm.ini to a program file, and QH582_2004.INI is then looked for in that
    // file's folder. XJ14 has blanks around its value and a backslash before the file name, XJ24
    // holds blanks alone, and XJ34 names a folder that is not created.
    ASSERT_TRUE(booEscribirFichero(BFG_FIC::strDirectorioWindows() + "zrm.ini",
                                   "[Programas de Ayuda]\r\nXJ04=" + strLocal.toUtf8() + "/QH582_2004.exe\r\n"
                                   "XJ14=  " + strRed.toUtf8() + "\\QH582_2004.exe  \r\nXJ24=   \r\nXJ34=" +
                                       strRuta("Sin INI").toUtf8() + "/x.exe\r\n"));
    // This local installation has a CarpetaRed too, so a lookup that ignored the type would return
    // "/no".
    ASSERT_TRUE(booEscribirFichero(strLocal + "/QH582_2004.INI", "[Instalacion]\r\nTipoInstalacion=LOCAL\r\nCarpetaRed=/no\r\n"));
    ASSERT_TRUE(booEscribirFichero(strRed + "/qh582_2004.ini",
                                   "[INSTALACION]\r\nTipoInstalacion= red \r\nCarpetaRed=  /srv/datos/2004  \r\n"));
    struct Caso {
        const char* szClave;
        QString strEsperado;
    };
    // The answers differ in how they end: the folder of a registered file carries a separator,
    // while a network folder comes back as written, here without one. Code that appends a file
    // name has to allow for both.
    const Caso kCasos[] = {
        {"XJ04", strLocal + "/"},       // the registered file's folder, with its separator
        {"xj14", "/srv/datos/2004"},    // a network installation gives its folder, trimmed
        {"XJ24", ""},                   // blank
        {"XJ99", ""},                   // not registered
        {"XJ34", strRuta("Sin INI/")},  // no INI there: the folder
    };
    RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szClave);
        EXPECT_EQ(BFG_FINI::strCarpetaDatosPrograma(strU(c.szClave), strU("QH582_2004.INI")), c.strEsperado);
    }
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(FicherosYCarpetas, GrabarMarcaOrigenPrograma) {
    const QString strPrograma = strRuta("Programa");
    ASSERT_TRUE(QDir().mkpath(strPrograma));
    // The fixture does not undo this setting, so the test clears it further down, ahead of an
    // ASSERT that could end the test early.
    plataforma::FijarCarpetaPrograma(strPrograma);
    struct Caso {
        const char* szInstal;  // nullptr: no Instal.ini
        const char* szEsperado;
    };
    // "I" is the default for a missing file or a missing key; a key that is present wins even when
    // its value is empty.
    const Caso kCasos[] = {
        {nullptr, "I"},
        {"[Opciones]\r\nOtra=1\r\n", "I"},
        {"[OPCIONES]\r\ntipo_origen= P \r\n", "P"},
        {"[Opciones]\r\nTIPO_ORIGEN=\r\n", ""},  // present and empty stays empty
    };
    RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.szInstal ? c.szInstal : "sin Instal.ini");
        // INSTAL.INI and param.ini are renewed for each row, so neither the settings nor the mark
        // of the row before can influence the result.
        QFile::remove(strPrograma + "/INSTAL.INI");
        if (c.szInstal) {
            ASSERT_TRUE(booEscribirFichero(strPrograma + "/INSTAL.INI", c.szInstal));
        }
        const QString strParametros = strRuta("param.ini");
        ASSERT_TRUE(booEscribirFichero(strParametros, "[Parametros]\r\nIdioma=C\r\n"));
        BFG_FINI::GrabarMarcaOrigenPrograma(strParametros);
        EXPECT_EQ(bytLeerFichero(strParametros), "[Parametros]\r\nIdioma=C\r\nTIPO_ORIGEN=" + QByteArray(c.szEsperado) + "\r\n");
    }
    EXPECT_EQ(registro->Count(), 0);

    // With the folder missing, the call reports once and does not create it.
    BFG_FINI::GrabarMarcaOrigenPrograma(strRuta("Falta/param.ini"));
    plataforma::FijarCarpetaPrograma(QString());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, strU("GrabarMarcaOrigenPrograma"));
    EXPECT_EQ(registro->Ultimo().icono, plataforma::Icono::Informacion);
    EXPECT_FALSE(QFileInfo::exists(strRuta("Falta")));
}
