/*
 * Checks how clsGestorMarImpMI loads a list of marked identifiers and answers whether one is in
 * it. The way goes through two files: a parameter INI names the marks file, and that file holds
 * one identifier a line. The fixture writes both into a temporary folder and the tests then query
 * booMarcado. A load replaces the whole list, including identifiers added by hand with
 * AgregarIdentificador, and does so even when it fails.
 */
#include "modimp/lib/servicios/clsGestorMarImpMI.h"

#include "plataforma/Mensajes.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using servicios::clsGestorMarImpMI;
using soporte_pruebas::booEscribirFichero;

namespace {

class Marcas : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString strRuta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }
    // A parameter INI whose [ZRM] section holds the given lines.
    QString strIni(const QByteArray& p_bytZrm) const {
        const QString strFichero = strRuta(QStringLiteral("parametros.ini"));
        EXPECT_TRUE(booEscribirFichero(strFichero, "[Parametros]\r\nIDIOMA=C\r\n[ZRM]\r\n" + p_bytZrm));
        return strFichero;
    }
    // The path is written with a blank on each side, so these loads succeed only if the INI value
    // is trimmed.
    QString strIniConMarcas(const QByteArray& p_bytMarcas, const QString& p_strNombre = QStringLiteral("marcas.txt")) {
        const QString strMarcas = strRuta(p_strNombre);
        EXPECT_TRUE(booEscribirFichero(strMarcas, p_bytMarcas));
        return strIni("FicheroMarcasImportacion= " + QFile::encodeName(strMarcas) + " \r\n");
    }

    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
    clsGestorMarImpMI m_marcas;
};

TEST_F(Marcas, SinClaveOSinFicheroParametrosEsExitoYNadaMarcado) {
    const struct {
        const char* strNombre;
        QString strIni;
    } kCasos[] = {
        {"sin la clave", strIni("OtraClave=x\r\n")},
        {"clave en blanco", strIni("FicheroMarcasImportacion=   \r\n")},
        {"sin fichero de parametros", strRuta(QStringLiteral("no_existe.ini"))},
    };
    for (const auto& caso : kCasos) {
        SCOPED_TRACE(caso.strNombre);
        // Added again before each load, so that every case starts with something marked and shows
        // that a load with nothing to read still empties the list.
        m_marcas.AgregarIdentificador(QStringLiteral("12345678Z"));
        EXPECT_TRUE(m_marcas.booCargarFicheroMarcas(caso.strIni));
        EXPECT_FALSE(m_marcas.booMarcado(QStringLiteral("12345678Z")));
        EXPECT_FALSE(m_marcas.booMarcado(QString()));
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Marcas, LineasRecortadasEnMayusculasUnaVezCada) {
    // Blank lines are skipped, the tab inside "x1\tz" is kept, and the last line counts although
    // it has no line break.
    ASSERT_TRUE(m_marcas.booCargarFicheroMarcas(strIniConMarcas(" abc \r\nABC\r\n\r\n  \r\nx1\tz\r\ndef")));
    EXPECT_TRUE(m_marcas.booMarcado(QStringLiteral("abc")));
    EXPECT_TRUE(m_marcas.booMarcado(QStringLiteral("  ABC ")));
    EXPECT_TRUE(m_marcas.booMarcado(QStringLiteral("X1\tZ")));
    EXPECT_TRUE(m_marcas.booMarcado(QStringLiteral("DEF")));
    EXPECT_FALSE(m_marcas.booMarcado(QStringLiteral("AB")));
    EXPECT_FALSE(m_marcas.booMarcado(QString()));
    EXPECT_EQ(m_registro->Count(), 0);
}

// The literal is split after \xF1 because a hexadecimal escape takes every hex digit that follows
// and would swallow the "a". The upper-case query also shows that case folding reaches beyond
// ASCII.
TEST_F(Marcas, LasLetrasAcentuadasSeLeenEnLaPaginaDeWindows) {
    // "peña" in the Windows code page, as the main program writes it.
    ASSERT_TRUE(
        m_marcas.booCargarFicheroMarcas(strIniConMarcas("pe\xF1"
                                                        "a\r\n")));
    EXPECT_TRUE(m_marcas.booMarcado(soporte_pruebas::strU("PEÑA")));
}

// A missing INI is a success, but an INI that names a missing marks file is an error: false and
// one information box without a title.
TEST_F(Marcas, UnFicheroDeMarcasQueFaltaDaLaCajaYFalso) {
    m_marcas.AgregarIdentificador(QStringLiteral("ANTES"));
    const QString strFalta = strRuta(QStringLiteral("no_hay_marcas.txt"));
    EXPECT_FALSE(
        m_marcas.booCargarFicheroMarcas(strIni("FicheroMarcasImportacion=" + QFile::encodeName(strFalta) + "\r\n")));
    ASSERT_EQ(m_registro->Count(), 1);
    EXPECT_EQ(m_registro->Ultimo().strTexto,
              QStringLiteral("No se puede acceder al fichero '") + strFalta + QStringLiteral("'."));
    EXPECT_EQ(m_registro->Ultimo().icono, plataforma::Icono::Informacion);
    EXPECT_EQ(m_registro->Ultimo().strTitulo, QString());
    // The earlier identifier is gone although the load failed, so a caller cannot count on the old
    // list after a false.
    EXPECT_FALSE(m_marcas.booMarcado(QStringLiteral("ANTES")));
}

TEST_F(Marcas, CargarDosVecesReemplaza) {
    ASSERT_TRUE(m_marcas.booCargarFicheroMarcas(strIniConMarcas("UNO\r\nDOS\r\n", QStringLiteral("primero.txt"))));
    m_marcas.AgregarIdentificador(QStringLiteral(" tres "));
    EXPECT_TRUE(m_marcas.booMarcado(QStringLiteral("TRES")));
    // The same INI is rewritten to name the second file. "DOS" stays marked because that file
    // lists it too, not because the lists are merged.
    ASSERT_TRUE(m_marcas.booCargarFicheroMarcas(strIniConMarcas("DOS\r\nCUATRO\r\n", QStringLiteral("segundo.txt"))));
    EXPECT_FALSE(m_marcas.booMarcado(QStringLiteral("UNO")));
    EXPECT_TRUE(m_marcas.booMarcado(QStringLiteral("DOS")));
    EXPECT_FALSE(m_marcas.booMarcado(QStringLiteral("TRES")));
    EXPECT_TRUE(m_marcas.booMarcado(QStringLiteral("cuatro")));
}

}  // namespace
