/*
 * Exercises clsCompresorZip against outside tools: the unzip program and libzip check what it
 * compresses, and archives built mostly with libzip feed what it extracts. Each test gets a
 * temporary folder of its own, a message recorder and one compressor object. colFiles() shows both
 * the queue filled by AddFile and the entry list left by booDescomprimir, so tests that reuse the
 * object for several cases depend on each call leaving that collection as expected. Several tests
 * also require that a failure is told by the return value alone, with no message recorded.
 */
#include "modimp/lib/servicios/clsCompresorZip.h"

#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

using servicios::clsCompresorZip;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;

namespace {

// unzip's own test of the archive and its entry names, one a line.
bool booUnzipTest(const QString& p_strArchivo) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-t"), p_strArchivo});
    // The wait is checked first because exit status and code mean nothing until the process has
    // ended. It also gives false when unzip cannot be started, so a machine without unzip fails
    // the test.
    return p.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList lstEntradasUnzip(const QString& p_strArchivo) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), p_strArchivo});
    // The marker keeps a failed listing from passing for an archive without entries: no expected
    // list holds it, so the comparison fails and prints the cause.
    if (!p.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || p.exitCode() != 0) return {QStringLiteral("<unzip falló>")};
    // The output ends in a line break, so a plain split of "a\nb\n" would give a third, empty
    // name.
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

struct Entrada {
    const char* strNombre;
    QByteArray bytDatos;
};

// An archive written by libzip with the names as given, traversal names too, in this order.
bool booCrearZip(const QString& p_strArchivo, const std::vector<Entrada>& p_entradas) {
    int intError = 0;
    zip_t* zip = zip_open(QFile::encodeName(p_strArchivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &intError);
    if (!zip) return false;
    for (const Entrada& e : p_entradas) {
        // With 0 as last argument libzip neither copies nor frees the buffer. It reads the bytes
        // during zip_close, so p_entradas must stay alive and unchanged until then.
        zip_source_t* fuente =
            zip_source_buffer(zip, e.bytDatos.constData(), static_cast<zip_uint64_t>(e.bytDatos.size()), 0);
        if (!fuente || zip_file_add(zip, e.strNombre, fuente, ZIP_FL_ENC_UTF_8) < 0) {
            zip_discard(zip);
            return false;
        }
    }
    // Nothing is on disk before this call: zip_close writes the archive, so its result decides
    // whether the file can be used.
    return zip_close(zip) == 0;
}

// Gives relative paths with forward slashes. Hidden files are included so that a stray one is
// noticed, while folders are not, so a tree of empty folders gives an empty list. The sort goes by
// character code: "A.TXT" comes before "c.txt".
QStringList lstFicherosBajo(const QString& p_strCarpeta) {
    QStringList lst;
    QDirIterator it(p_strCarpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) lst << QDir(p_strCarpeta).relativeFilePath(it.next());
    lst.sort();
    return lst;
}

class Zip : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("origen/Sub")));
    }
    QString strRuta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }
    // Checks with EXPECT because gtest's ASSERT macros need a function that returns void. The test
    // therefore goes on after a failed write.
    QString strFichero(const QString& p_strNombre, const QByteArray& p_byt) const {
        const QString strRutaFichero = strRuta(p_strNombre);
        EXPECT_TRUE(booEscribirFichero(strRutaFichero, p_byt));
        return strRutaFichero;
    }

    // Members are destroyed in reverse order, so the compressor goes before the folder its files
    // live in.
    QTemporaryDir m_dir;
    plataforma::RegistroMensajesEnUso m_registro;
    clsCompresorZip m_zip;
};

TEST_F(Zip, UnaEntradaPorFicheroConSuNombreSinCarpetaDesinflada) {
    // 500 copies of 7 bytes make 3500 very repetitive bytes, so the deflated size is sure to be
    // below the original, as the last checks need.
    const QByteArray bytXml = QByteArray("<ENVIO>").repeated(500);
    const QString strXml = strFichero(QStringLiteral("origen/Sub/Envio.Xml"), bytXml);
    const QString strArchivo = strRuta(QStringLiteral("ENVIO.582"));
    m_zip.AddFile(strXml);
    ASSERT_TRUE(m_zip.booComprimir(strArchivo));
    // A successful run empties the queue; the next archive on the same object starts from nothing.
    EXPECT_EQ(m_zip.colFiles().Count(), 0);
    EXPECT_TRUE(booUnzipTest(strArchivo));
    EXPECT_EQ(lstEntradasUnzip(strArchivo), QStringList{QStringLiteral("Envio.Xml")});

    int intError = 0;
    zip_t* zip = zip_open(QFile::encodeName(strArchivo).constData(), ZIP_RDONLY, &intError);
    ASSERT_NE(zip, nullptr);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(zip, 0, 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    EXPECT_LT(st.comp_size, st.size);
    // Closes the archive without trying to write it back, which suits a read-only opening.
    zip_discard(zip);
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Zip, ZipSobreUnArchivoExistenteLoReemplazaYLosBlancosNoLlegan) {
    const QString strArchivo = strRuta(QStringLiteral("envio.zip"));
    m_zip.AddFile(strFichero(QStringLiteral("origen/primero.txt"), "uno"));
    ASSERT_TRUE(m_zip.booComprimir(strArchivo));

    m_zip.AddFile(QString());
    m_zip.AddFile(QStringLiteral("   "));
    m_zip.AddFile(strFichero(QStringLiteral("origen/segundo.txt"), "dos"));
    m_zip.AddFile(QStringLiteral("\t"));
    // The path has a blank on each side and the file must still be found, so AddFile or the run
    // has to trim it. Of the five calls since the first archive two names remain, in the order
    // they were queued.
    m_zip.AddFile(QStringLiteral(" ") + strFichero(QStringLiteral("origen/Sub/Tercero.TXT"), "tres") +
                  QStringLiteral(" "));
    ASSERT_TRUE(m_zip.booComprimir(strArchivo));
    EXPECT_TRUE(booUnzipTest(strArchivo));
    EXPECT_EQ(lstEntradasUnzip(strArchivo),
              (QStringList{QStringLiteral("segundo.txt"), QStringLiteral("Tercero.TXT")}));
}

TEST_F(Zip, SinNadaQueComprimirNoQuedaArchivo) {
    const struct {
        const char* strNombre;
        QStringList lstCola;
    } kCasos[] = {
        {"cola vacia", {}},
        {"solo blancos", {QString(), QStringLiteral("  ")}},
        {"un fichero que no existe", {QStringLiteral("no_existe.txt")}},
    };
    const QString strArchivo = strRuta(QStringLiteral("envio.zip"));
    for (const auto& caso : kCasos) {
        SCOPED_TRACE(caso.strNombre);
        // The old archive goes first, whatever the outcome.
        ASSERT_TRUE(booEscribirFichero(strArchivo, "archivo anterior"));
        // Blank names go in as they are, because joining them to the folder would turn them into a
        // path that is not blank. Other names get the test folder in front.
        for (const QString& str : caso.lstCola)
            m_zip.AddFile(str.isEmpty() || str.trimmed().isEmpty() ? str : strRuta(str));
        EXPECT_FALSE(m_zip.booComprimir(strArchivo));
        EXPECT_FALSE(QFileInfo::exists(strArchivo));
        // The queue is emptied after a failure too. Otherwise the names of one case would still be
        // waiting in the next.
        EXPECT_EQ(m_zip.colFiles().Count(), 0);
    }
    m_zip.AddFile(strFichero(QStringLiteral("origen/a.txt"), "a"));
    // Here the source exists and the target folder does not: the run fails and must not create the
    // folder.
    EXPECT_FALSE(m_zip.booComprimir(strRuta(QStringLiteral("no_hay_carpeta/envio.zip"))));
    EXPECT_FALSE(QFileInfo::exists(strRuta(QStringLiteral("no_hay_carpeta"))));
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Zip, DescomprimirListaEnOrdenYExtraeTodo) {
    const QString strArchivo = strRuta(QStringLiteral("tres.zip"));
    // The order is neither alphabetical nor by folder, so the checks on Item show that the list
    // follows the archive.
    ASSERT_TRUE(booCrearZip(strArchivo, {{"c.txt", "ce"}, {"A.TXT", "a"}, {"sub/b.txt", "be"}}));
    const QString strDestino = strRuta(QStringLiteral("destino"));
    ASSERT_TRUE(m_zip.booDescomprimir(strArchivo, strDestino));
    ASSERT_EQ(m_zip.colFiles().Count(), 3);
    EXPECT_EQ(*m_zip.colFiles().Item(1), QStringLiteral("c.txt"));
    EXPECT_EQ(*m_zip.colFiles().Item(2), QStringLiteral("A.TXT"));
    EXPECT_EQ(*m_zip.colFiles().Item(3), QStringLiteral("sub/b.txt"));
    EXPECT_EQ(bytLeerFichero(m_zip.strArchivo(1)), QByteArray("ce"));
    EXPECT_EQ(bytLeerFichero(m_zip.strArchivo(2)), QByteArray("a"));
    EXPECT_EQ(bytLeerFichero(m_zip.strArchivo(3)), QByteArray("be"));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which gives one file two spellings.
    EXPECT_EQ(QFileInfo(m_zip.strArchivo(2)).canonicalFilePath(),
              QFileInfo(strRuta(QStringLiteral("destino/A.TXT"))).canonicalFilePath());
    // Positions run from 1 to Count. With three entries, 0 and 4 both lie outside and give an
    // empty string instead of failing.
    EXPECT_EQ(m_zip.strArchivo(0), QString());
    EXPECT_EQ(m_zip.strArchivo(4), QString());
    EXPECT_EQ(lstFicherosBajo(strDestino),
              (QStringList{QStringLiteral("A.TXT"), QStringLiteral("c.txt"), QStringLiteral("sub/b.txt")}));
}

// An archive without entries counts as success with an empty list, unlike the damaged files of the
// next test. Its 4 + 18 = 22 bytes are written by hand because zip_close, by default, leaves no
// file for an empty archive.
TEST_F(Zip, UnArchivoVacioDescomprimeSinEntradas) {
    // The end record alone: an archive without entries.
    const QString strArchivo =
        strFichero(QStringLiteral("vacio.zip"), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    ASSERT_TRUE(m_zip.booDescomprimir(strArchivo, strRuta(QStringLiteral("destino"))));
    EXPECT_EQ(m_zip.colFiles().Count(), 0);
    EXPECT_EQ(m_zip.strArchivo(1), QString());
}

TEST_F(Zip, UnArchivoMaloNoSeDescomprime) {
    const QString strBueno = strRuta(QStringLiteral("bueno.zip"));
    ASSERT_TRUE(booCrearZip(strBueno, {{"a.txt", "a"}}));
    const QString strDestino = strRuta(QStringLiteral("destino"));
    // A good extraction comes first, so that the first bad archive finds an entry in the list and
    // has to clear it.
    ASSERT_TRUE(m_zip.booDescomprimir(strBueno, strDestino));
    ASSERT_EQ(m_zip.strArchivo(1), plataforma::strCombinarRuta(strDestino, QStringLiteral("a.txt")));

    // The file cut to 40 bytes keeps the start of a real archive but loses the end record, from
    // which a reader finds the entries.
    const QString kCasos[] = {
        strFichero(QStringLiteral("texto.zip"), "esto no es un zip"),
        strRuta(QStringLiteral("no_existe.zip")),
        strFichero(QStringLiteral("cortado.zip"), bytLeerFichero(strBueno).left(40)),
    };
    for (const QString& strArchivo : kCasos) {
        SCOPED_TRACE(strArchivo.toStdString());
        EXPECT_FALSE(m_zip.booDescomprimir(strArchivo, strDestino));
        EXPECT_EQ(m_zip.colFiles().Count(), 0);
        EXPECT_EQ(m_zip.strArchivo(1), QString());
    }
    EXPECT_EQ(m_registro->Count(), 0);
}

TEST_F(Zip, UnaEntradaQueSaleDeLaCarpetaRechazaElArchivo) {
    // The destination lies one level down, so an entry that climbs out of it lands in "caja",
    // where the final listing sees it: from caja/destino, "sub/../../fuera.txt" resolves to
    // caja/fuera.txt. The absolute name points into "caja" as well.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("caja/destino")));
    const QString strDestino = strRuta(QStringLiteral("caja/destino"));
    const QString strAbsoluto = strRuta(QStringLiteral("caja/absoluto.txt"));
    // Names with a backslash or a drive letter are plain file names on Unix, yet they must be
    // refused like the ones with a slash.
    const QByteArray kNombres[] = {
        "../fuera.txt",   "sub/../../fuera.txt", "..", "..\\fuera.txt", QFile::encodeName(strAbsoluto),
        "\\absoluto.txt", "C:\\fuera.txt",
    };
    for (const QByteArray& bytNombre : kNombres) {
        SCOPED_TRACE(bytNombre.constData());
        const QString strArchivo = strRuta(QStringLiteral("malo.zip"));
        // A sound entry ahead of the bad one is not written either.
        ASSERT_TRUE(booCrearZip(strArchivo, {{"bueno.txt", "b"}, {bytNombre.constData(), "fuera"}}));
        EXPECT_FALSE(m_zip.booDescomprimir(strArchivo, strDestino));
        EXPECT_EQ(m_zip.colFiles().Count(), 0);
        EXPECT_EQ(m_zip.strArchivo(1), QString());
        EXPECT_EQ(lstFicherosBajo(strRuta(QStringLiteral("caja"))), QStringList());
    }
}

}  // namespace
