/*
 * Runs the file helpers of BFG_FIC on real files in a throwaway folder and checks both what they
 * return and what is left on disk. TMPDIR and ZRM_WINDIR point inside that folder in the fixture
 * tests, so the paths the helpers work out land there. Several tests hold a RegistroMensajesEnUso
 * while they run, because it matters whether a failure shows a message or just returns false. The
 * digit test of BFG_STR at the end needs neither.
 */
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/BFG_STR.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gestor_ficheros;
using plataforma::RegistroMensajesEnUso;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;

namespace {

// The temporary and Windows folders inside a folder of the test's own.
class FicherosTemporales : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString strRuta(const QString& p_strRelativa) const { return m_dir.path() + QLatin1Char('/') + p_strRelativa; }

    // Must stay the first member: the two environment holders below read m_dir.path() as they are
    // built, and they are destroyed before the folder is removed.
    QTemporaryDir m_dir;
    EntornoEnUso m_temporal{"TMPDIR", m_dir.path() + QStringLiteral("/Tmp")};
    EntornoEnUso m_windows{"ZRM_WINDIR", m_dir.path() + QStringLiteral("/WinDir")};
};

// Bytes 0, 1, 2 ... cycling through every value, so that any misplaced piece shows.
QByteArray bytSerie(int p_intBytes) {
    QByteArray byt;
    // Values run from 0 to 250, out of step with power-of-two block sizes: byte 256 is 5, not 0,
    // so a block shifted by 256 would not match.
    for (int i = 0; i < p_intBytes; ++i) byt.append(static_cast<char>(i % 251));
    return byt;
}

}  // namespace

TEST_F(FicherosTemporales, NombreTemporalCreaUnFicheroPrivadoConElPrefijo) {
    EXPECT_EQ(BFG_FIC::strDirectorioTemporal(), strRuta("Tmp/"));
    struct Caso {
        QString strPrefijo, strInicio;
    };
    // The prefix is trimmed, put in upper case and cut to three characters, so "lpdf" gives "LPD";
    // one that is blank after trimming becomes "_$$".
    const Caso kCasos[] = {{" pdf ", "PDF"}, {"", "_$$"}, {"   ", "_$$"}, {"lpdf", "LPD"}};
    QStringList lstNombres;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strPrefijo.toStdString());
        const QString strNombre = BFG_FIC::strNombreFicheroTemporal(c.strPrefijo);
        const QFileInfo fi(strNombre);
        EXPECT_EQ(fi.absolutePath() + QLatin1Char('/'), strRuta("Tmp/"));
        EXPECT_TRUE(fi.fileName().startsWith(c.strInicio)) << strNombre.toStdString();
        EXPECT_TRUE(fi.isFile());
        EXPECT_EQ(fi.size(), 0);
        EXPECT_EQ(fi.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
        lstNombres.append(strNombre);
    }
    // Two of the prefixes give the same "_$$" start, so four distinct names show that the rest of
    // the name tells them apart.
    lstNombres.removeDuplicates();
    EXPECT_EQ(lstNombres.size(), 4);
}

TEST_F(FicherosTemporales, NombreTemporalSinCarpetaDaUnTextoVacio) {
    // A temporary folder that cannot be made: no name rather than one of blanks.
    ASSERT_TRUE(booEscribirFichero(strRuta("Ocupado"), "x"));
    // Replaces the fixture's TMPDIR with a path below "Ocupado", a regular file, so no folder can
    // be created there.
    EntornoEnUso temporal("TMPDIR", strRuta("Ocupado/Tmp"));
    RegistroMensajesEnUso registro;
    EXPECT_EQ(BFG_FIC::strNombreFicheroTemporal("PDF"), QString());
}

TEST_F(FicherosTemporales, FicheroIniCompartidoEnLaCarpetaDeWindows) {
    EXPECT_EQ(BFG_FIC::strFicheroINI(), strRuta("WinDir/ZRM.INI"));
}

TEST_F(FicherosTemporales, BorrarFichero) {
    ASSERT_TRUE(booEscribirFichero(strRuta("SoloLectura.txt"), "x"));
    ASSERT_TRUE(QFile::setPermissions(strRuta("SoloLectura.txt"), QFile::ReadOwner));
    ASSERT_TRUE(booEscribirFichero(strRuta("Normal.TXT"), "x"));
    RegistroMensajesEnUso registro;

    EXPECT_TRUE(BFG_FIC::booBorrarFichero(strRuta("SoloLectura.txt")));
    EXPECT_FALSE(QFileInfo::exists(strRuta("SoloLectura.txt")));
    EXPECT_TRUE(BFG_FIC::booBorrarFichero(m_dir.path() + "\\normal.txt"));  // "\" and case as Windows
    EXPECT_FALSE(QFileInfo::exists(strRuta("Normal.TXT")));
    EXPECT_FALSE(BFG_FIC::booBorrarFichero(strRuta("Falta.txt")));
    EXPECT_FALSE(BFG_FIC::booBorrarFichero(""));
    EXPECT_FALSE(BFG_FIC::booPonerAtributoArchivo(strRuta("Falta.txt")));

    ASSERT_TRUE(booEscribirFichero(strRuta("Marcado.txt"), "x"));
    ASSERT_TRUE(QFile::setPermissions(strRuta("Marcado.txt"), QFile::ReadOwner));
    EXPECT_TRUE(BFG_FIC::booPonerAtributoArchivo(strRuta("Marcado.txt")));
    EXPECT_TRUE(QFileInfo(strRuta("Marcado.txt")).permissions() & QFile::WriteOwner);
    // Covers the failed calls above too: a missing file or an empty path is told by the false
    // result alone, without a message.
    EXPECT_EQ(registro->Count(), 0);
}

TEST_F(FicherosTemporales, ExtraerCabeceraDeUnFichero) {
    struct Caso {
        int intTamano;
        qint32 lngBytes;
        int intCabecera;  // bytes of the head; the rest goes to the target
    };
    const Caso kCasos[] = {
        {250, 100, 100},
        {200, 100, 100},
        {100, 100, 100},
        {250, 0, 0},  // a copy
        {50, 100, 0},  // shorter than the head: copied whole
        {0, 100, 0},
    };
    RegistroMensajesEnUso registro;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(testing::Message() << c.intTamano << " bytes, " << c.lngBytes);
        const QByteArray bytOrigen = bytSerie(c.intTamano);
        ASSERT_TRUE(booEscribirFichero(strRuta("origen.txt"), bytOrigen));
        // A target left from before is replaced, not appended to.
        ASSERT_TRUE(booEscribirFichero(strRuta("destino.txt"), "restos de antes"));
        // Filled beforehand so that the rows without a head prove the call empties the output: 50
        // bytes with a head of 100 give true, an empty head and all 50 bytes in the target.
        QString strCabecera = "sin tocar";
        EXPECT_TRUE(BFG_FIC::booExtraerCadenaFichero(strRuta("origen.txt"), strRuta("destino.txt"), c.lngBytes,
                                                     strCabecera));
        EXPECT_EQ(strCabecera.size(), c.intCabecera);
        EXPECT_EQ(strCabecera, plataforma::strDe1252(bytOrigen.left(c.intCabecera)));
        EXPECT_EQ(bytLeerFichero(strRuta("destino.txt")), bytOrigen.mid(c.intCabecera));
    }
    EXPECT_EQ(registro->Count(), 0);

    // The head read as Windows-1252, one character a byte.
    ASSERT_TRUE(booEscribirFichero(strRuta("origen.txt"), QByteArray("\xD1" "A\x80" "resto")));
    QString strCabecera;
    EXPECT_TRUE(BFG_FIC::booExtraerCadenaFichero(strRuta("origen.txt"), strRuta("destino.txt"), 3, strCabecera));
    EXPECT_EQ(strCabecera, soporte_pruebas::strU("ÑA€"));
    EXPECT_EQ(bytLeerFichero(strRuta("destino.txt")), QByteArray("resto"));
}

TEST_F(FicherosTemporales, ExtraerCabeceraDeUnFicheroQueFalta) {
    RegistroMensajesEnUso registro;
    QString strCabecera = "antes";
    // With no source the output is emptied, not left at "antes", and no target stays behind.
    EXPECT_FALSE(BFG_FIC::booExtraerCadenaFichero(strRuta("falta.txt"), strRuta("destino.txt"), 100, strCabecera));
    EXPECT_EQ(strCabecera, QString());
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "booExtraerCadenaFichero");
    EXPECT_FALSE(QFileInfo::exists(strRuta("destino.txt")));
}

TEST(BFG_STR_TodoDigitos, SoloCifrasDecimales) {
    struct Caso {
        const char* psz;
        bool booDigitos;
    };
    // An empty text counts as all digits, so a caller that needs a number must also test for
    // empty.
    const Caso kCasos[] = {{"000000000", true}, {"", true}, {"0123456789", true}, {" 1", false},
                           {"1 ", false},       {"-1", false}, {"+1", false},       {"1.0", false},
                           {"1,0", false},      {"12a", false}};
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.psz);
        EXPECT_EQ(BFG_STR::booTodoDigitos(QString::fromLatin1(c.psz)), c.booDigitos);
    }
    // Digits of other scripts are no decimal digits of the record.
    EXPECT_FALSE(BFG_STR::booTodoDigitos(soporte_pruebas::strU("١٢")));
}
