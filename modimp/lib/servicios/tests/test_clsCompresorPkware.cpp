/*
 * Tests the PKWARE compressor on real files in a temporary folder, with StormLib as a second
 * implementation in both directions. One set of sample data feeds the round trip and the reading
 * of StormLib's streams. Further tests require that damaged, cut or wrongly sized streams and
 * unusable paths fail without leaving a file. The last two check the names, place and permissions
 * of temporary files by pointing TMPDIR at a folder of their own.
 */
#include "modimp/lib/servicios/clsCompresorPkware.h"
#include "modimp/lib/servicios/clsFicTemporal.h"
#include "modimp/lib/servicios/Implode.h"

#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/implode_storm.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>


using servicios::clsCompresorPkware;
using servicios::clsFicTemporal;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;

using soporte_pruebas::bytExplodeStorm;
using soporte_pruebas::bytImplodeStorm;

namespace {

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
QByteArray bytAleatorio(qsizetype p_intBytes, quint32 p_intSemilla) {
    QRandomGenerator gen(p_intSemilla);
    QByteArray byt(p_intBytes, '\0');
    for (char& c : byt) c = static_cast<char>(gen.bounded(256));
    return byt;
}

// Lines alike but for their numbers, which gives the compressor both copies and literals. Line i =
// 1 has R050000037, period 2T and amount 1234.50.
QByteArray bytTexto(int p_intLineas) {
    QByteArray byt;
    for (int i = 0; i < p_intLineas; ++i) {
        byt += "R05" + QByteArray::number(i * 37 % 1000).rightJustified(7, '0') +
               " DECLARACION DEL EJERCICIO 2026, PERIODO " + QByteArray::number(i % 4 + 1) + "T, NIF 1234567" +
               QByteArray::number(i % 10) + "Z, IMPORTE " + QByteArray::number(i * 1234.5, 'f', 2) + "\r\n";
    }
    return byt;
}

// Two random blocks of 3000 bytes with 6000 others between them: the second copy lies beyond the
// window, so it must go as literals again.
QByteArray bytRepeticionLejana() {
    // The second block starts at 9000, its twin at 0: a distance of 9000 against a dictionary of
    // 4096. The two seeds differ so that the filler does not repeat the block.
    const QByteArray bytBloque = bytAleatorio(3000, 7);
    return bytBloque + bytAleatorio(6000, 8) + bytBloque;
}

struct CasoDatos {
    const char* strNombre;
    QByteArray byt;
};

// Small inputs test the edges of the format, random bytes the case with little to copy, and the
// long run the chaining of copies: the longest copy is 518 bytes, so 100000 equal bytes need at
// least 194 of them.
std::vector<CasoDatos> casosDatos() {
    return {
        {"vacio", QByteArray()},
        {"un byte", QByteArray("A")},
        {"dos bytes", QByteArray("\x00\xFF", 2)},
        {"texto", bytTexto(400)},
        {"binario", bytAleatorio(20000, 1)},
        {"racha larga", QByteArray(100000, 'x')},
        {"racha de ceros y texto", QByteArray(5000, '\0') + bytTexto(10) + QByteArray(700, ' ')},
        {"repeticion mas alla de la ventana", bytRepeticionLejana()},
        {"todos los bytes",
         [] {
             QByteArray b;
             // Three passes make 768 bytes: the first shows each value as new, the later ones can
             // be copied from 256 bytes back.
             for (int k = 0; k < 3; ++k)
                 for (int c = 0; c < 256; ++c) b.append(static_cast<char>(c));
             return b;
         }()},
    };
}

class Compresor : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString strRuta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }
    QString strFichero(const QString& p_strNombre, const QByteArray& p_byt) const {
        const QString strRutaFichero = strRuta(p_strNombre);
        // EXPECT and not ASSERT, which can only be used in functions that return void.
        EXPECT_TRUE(booEscribirFichero(strRutaFichero, p_byt));
        return strRutaFichero;
    }

    // GoogleTest builds a new fixture for each test, so tests share no files; the folder goes with
    // the object.
    QTemporaryDir m_dir;
    clsCompresorPkware m_compresor;
};

// Each sample is compressed, expanded by the class itself and then by StormLib. The second reader
// matters because an error made alike in compressing and expanding would cancel out in the round
// trip.
TEST_F(Compresor, IdaYVueltaYStormLibLeeLoNuestro) {
    for (const CasoDatos& caso : casosDatos()) {
        SCOPED_TRACE(caso.strNombre);
        const QString strOrigen = strFichero(QStringLiteral("origen.bin"), caso.byt);
        const QString strComprimido = strRuta(QStringLiteral("comprimido.imp"));
        const QString strVuelta = strRuta(QStringLiteral("vuelta.bin"));
        ASSERT_TRUE(m_compresor.bPKWCompress(strOrigen, strComprimido));
        const QByteArray bytComprimido = bytLeerFichero(strComprimido);
        ASSERT_GE(bytComprimido.size(), 2);
        // The header: mode 1, then 6 for the dictionary, 1024 << (6 - 4) = 4096 bytes.
        EXPECT_EQ(bytComprimido.left(2), QByteArray("\x01\x06", 2));
        ASSERT_TRUE(m_compresor.bPKWExtract(strComprimido, strVuelta));
        EXPECT_EQ(bytLeerFichero(strVuelta), caso.byt);
        // An empty input must still produce a file, which the comparison of contents alone may not
        // show.
        EXPECT_TRUE(QFileInfo::exists(strVuelta));
        // StormLib refuses any stream of four bytes or fewer, its own empty one too; that one is
        // compared byte for byte below.
        if (bytComprimido.size() > 4) {
            EXPECT_EQ(bytExplodeStorm(bytComprimido), caso.byt);
        }
    }
}

TEST_F(Compresor, LeeLoQueStormLibEscribeEnAmbosModosYLosTresDiccionarios) {
    // Both modes with each dictionary size, over nine samples: 54 streams. The compressor's own
    // output starts with 01 06, so the other five settings have to come from StormLib.
    const struct {
        unsigned int intModo;
        unsigned int intDiccionario;
    } kAjustes[] = {{1, 4096}, {0, 4096}, {1, 2048}, {0, 2048}, {1, 1024}, {0, 1024}};
    for (const CasoDatos& caso : casosDatos()) {
        for (const auto& ajuste : kAjustes) {
            SCOPED_TRACE(std::string(caso.strNombre) + " modo " + std::to_string(ajuste.intModo) + " diccionario " +
                         std::to_string(ajuste.intDiccionario));
            const QByteArray bytStream = bytImplodeStorm(caso.byt, ajuste.intModo, ajuste.intDiccionario);
            const QString strOrigen = strFichero(QStringLiteral("storm.imp"), bytStream);
            const QString strDestino = strRuta(QStringLiteral("expandido.bin"));
            ASSERT_TRUE(m_compresor.bPKWExtract(strOrigen, strDestino));
            EXPECT_EQ(bytLeerFichero(strDestino), caso.byt);
        }
    }
}

// With nothing to copy, both encoders have the same literals and end mark to write, so the bytes
// must agree. Longer inputs may be split into copies in different ways and are compared only after
// expansion.
TEST_F(Compresor, LosMismosBytesQueStormLibParaVacioYUnaLetra) {
    for (const QByteArray& byt : {QByteArray(), QByteArray("A")}) {
        SCOPED_TRACE(byt.constData());
        EXPECT_EQ(servicios::bytImplode(byt), bytImplodeStorm(byt, 1, 4096));
    }
}

TEST_F(Compresor, UnFlujoCorruptoNoDejaFichero) {
    // One good stream is the base of all the cases but the empty and the handmade one, so each
    // fails for its own defect. Writing to a QByteArray copy detaches it and leaves this one as it
    // was.
    const QByteArray bytBueno = servicios::bytImplode(bytTexto(50));
    QByteArray bytModo = bytBueno;
    // Modes 0 and 1 exist, so 2 is the first unknown one.
    bytModo[0] = 2;
    QByteArray bytDiccionario3 = bytBueno;
    // Dictionary bytes run from 4 to 6; 3 and 7 are the values just outside.
    bytDiccionario3[1] = 3;
    QByteArray bytDiccionario7 = bytBueno;
    bytDiccionario7[1] = 7;
    const struct {
        const char* strNombre;
        QByteArray byt;
    } kCasos[] = {
        {"modo desconocido", bytModo},
        {"diccionario de 3", bytDiccionario3},
        {"diccionario de 7", bytDiccionario7},
        {"solo la cabecera", bytBueno.left(2)},
        {"un byte", bytBueno.left(1)},
        {"vacio", QByteArray()},
        {"cortado a la mitad", bytBueno.left(bytBueno.size() / 2)},
        {"sin el ultimo byte", bytBueno.left(bytBueno.size() - 1)},
        // 01 06, then the bits 1 (a copy), 11 (length 3), 11 (distance high bits 0), 100000 (low
        // bits 1): a copy from 2 bytes back at the very start.
        {"distancia antes del principio", QByteArray("\x01\x06\x3F\x00\xFF\xFF", 6)},
    };
    for (const auto& caso : kCasos) {
        SCOPED_TRACE(caso.strNombre);
        const QString strOrigen = strFichero(QStringLiteral("corrupto.imp"), caso.byt);
        const QString strDestino = strRuta(QStringLiteral("salida.bin"));
        EXPECT_FALSE(m_compresor.bPKWExtract(strOrigen, strDestino));
        // The output name is the same for all cases and is not removed between them, so a file
        // left by one can make later ones fail too.
        EXPECT_FALSE(QFileInfo::exists(strDestino));
    }
}

// A stream from outside (a backup's blob) must give exactly the size its header names and end with
// its last byte; a blob that expands further is stopped at that size, however large it would grow.
TEST_F(Compresor, UnFlujoDeFueraDaJustoSuTamanoYTerminaConSuUltimoByte) {
    const QByteArray bytDatos = bytTexto(2000);
    const QByteArray bytBueno = servicios::bytImplode(bytDatos);
    const qint64 lngTam = bytDatos.size();
    // 4 << 20 is 4194304 zero bytes, which compress to a small stream; asking for 4096 below must
    // fail instead of returning the first 4096.
    const QByteArray bytCeros(4 << 20, '\0');
    const QByteArray bytBomba = servicios::bytImplode(bytCeros);
    const struct {
        const char* strNombre;
        QByteArray byt;
        qint64 lngTamano;
        // The one expected answer for the function's result, the class's result and the existence
        // of the output file.
        bool booBien;
    } kCasos[] = {
        {"el tamano justo", bytBueno, lngTam, true},
        {"el de StormLib, justo", bytImplodeStorm(bytDatos, 1, 4096), lngTam, true},
        {"vacio", servicios::bytImplode(QByteArray()), 0, true},
        {"un byte menos de lo que da", bytBueno, lngTam - 1, false},
        {"un byte mas de lo que da", bytBueno, lngTam + 1, false},
        {"bytes tras el final", bytBueno + QByteArray("\x00\x00", 2), lngTam, false},
        {"crece mas alla de su tamano", bytBomba, 4096, false},
        {"tamano negativo", bytBueno, -1, false},
    };
    for (const auto& caso : kCasos) {
        SCOPED_TRACE(caso.strNombre);
        QByteArray bytSalida;
        // Tried first in memory and then through files, so that both ways must judge the size
        // alike.
        EXPECT_EQ(servicios::booExplodeExacto(caso.byt, caso.lngTamano, &bytSalida), caso.booBien);
        const QString strOrigen = strFichero(QStringLiteral("fuera.imp"), caso.byt);
        const QString strDestino = strRuta(QStringLiteral("fuera.bin"));
        // A good case leaves its output behind; without this, the empty stream's file would still
        // be there when the next case expects none.
        QFile::remove(strDestino);
        EXPECT_EQ(m_compresor.bPKWExtract(strOrigen, strDestino, caso.lngTamano), caso.booBien);
        EXPECT_EQ(QFileInfo::exists(strDestino), caso.booBien);
        // Nothing is required of the buffer after a failure, so its size is checked only for the
        // good cases.
        if (caso.booBien) {
            EXPECT_EQ(bytSalida.size(), caso.lngTamano);
        }
    }
}

TEST_F(Compresor, SinCarpetaDeDestinoNiOrigenNoHayFichero) {
    const QString strOrigen = strFichero(QStringLiteral("origen.txt"), "texto");
    const QString strSinCarpeta = strRuta(QStringLiteral("no_existe/destino.imp"));
    EXPECT_FALSE(m_compresor.bPKWCompress(strOrigen, strSinCarpeta));
    EXPECT_FALSE(QFileInfo::exists(strSinCarpeta));

    // The source is missing here while the folder exists, the reverse of the case above.
    const QString strDestino = strRuta(QStringLiteral("destino.imp"));
    EXPECT_FALSE(m_compresor.bPKWCompress(strRuta(QStringLiteral("no_hay.txt")), strDestino));
    EXPECT_FALSE(m_compresor.bPKWExtract(strRuta(QStringLiteral("no_hay.imp")), strDestino));
    EXPECT_FALSE(QFileInfo::exists(strDestino));

    // Makes a valid stream first, so that the extraction below can fail only for its missing
    // folder.
    ASSERT_TRUE(m_compresor.bPKWCompress(strOrigen, strDestino));
    EXPECT_FALSE(m_compresor.bPKWExtract(strDestino, strSinCarpeta));
    EXPECT_FALSE(QFileInfo::exists(strSinCarpeta));
}

TEST_F(Compresor, ComprimirReemplazaElDestino) {
    const QString strOrigen = strFichero(QStringLiteral("origen.txt"), "texto");
    // The old target is far longer than the new stream; if it were overwritten without being cut,
    // the rest of the z's would break the comparison.
    const QString strDestino = strFichero(QStringLiteral("destino.imp"), QByteArray(10000, 'z'));
    ASSERT_TRUE(m_compresor.bPKWCompress(strOrigen, strDestino));
    EXPECT_EQ(bytLeerFichero(strDestino), servicios::bytImplode("texto"));
}

TEST(FicTemporal, DosNombresDosFicherosVaciosDelUsuario) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EntornoEnUso tmp("TMPDIR", dir.path());
    clsFicTemporal fic;
    // Canonical paths on both sides, since the temporary folder may be reached through a symbolic
    // link or written with a final slash.
    EXPECT_EQ(QDir(fic.strGetTempPath()).canonicalPath(), QDir(dir.path()).canonicalPath());
    const QString strPrimero = fic.strCrear();
    // A separate object, so that the names must differ without any state shared between calls on
    // one object.
    const QString strSegundo = clsFicTemporal().strCrear();
    ASSERT_FALSE(strPrimero.isEmpty());
    ASSERT_FALSE(strSegundo.isEmpty());
    EXPECT_NE(strPrimero, strSegundo);
    // Upper-case digits only: ZRM1A2B.TMP matches, ZRM1a2b.TMP does not.
    const QRegularExpression reNombre(QStringLiteral("^ZRM[0-9A-F]+\\.TMP$"));
    for (const QString& strFic : {strPrimero, strSegundo}) {
        SCOPED_TRACE(strFic.toStdString());
        const QFileInfo info(strFic);
        EXPECT_TRUE(reNombre.match(info.fileName()).hasMatch());
        EXPECT_EQ(QDir(info.absolutePath()).canonicalPath(), QDir(dir.path()).canonicalPath());
        ASSERT_TRUE(info.exists());
        EXPECT_EQ(info.size(), 0);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(strFic).constData(), &st), 0);
        // The mask drops the file type bits; 0600 lets only the owner read and write.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST(FicTemporal, SinCarpetaTemporalUsableDaVacio) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A temporary folder that is a file cannot hold the new file.
    const QString strFichero = dir.filePath(QStringLiteral("fichero"));
    ASSERT_TRUE(booEscribirFichero(strFichero, "x"));
    EntornoEnUso tmp("TMPDIR", strFichero);
    // An empty name is the failure signal; the file must not be made in some other folder instead.
    EXPECT_EQ(clsFicTemporal().strCrear(), QString());
}

}  // namespace
