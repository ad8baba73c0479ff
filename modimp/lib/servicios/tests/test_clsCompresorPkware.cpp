#include "modimp/lib/servicios/clsCompresorPkware.h"
#include "modimp/lib/servicios/clsFicTemporal.h"
#include "modimp/lib/servicios/Implode.h"

#include "tests/soporte/entorno_pruebas.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <vector>

// StormLib's implode and explode, the outside writer and reader of the format (its header for them is
// not installed).
extern "C" {
unsigned int implode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param,
                     unsigned int* type, unsigned int* dsize);
unsigned int explode(unsigned int (*read_buf)(char* buf, unsigned int* size, void* param),
                     void (*write_buf)(char* buf, unsigned int* size, void* param), char* work_buf, void* param);
}

using servicios::clsCompresorPkware;
using servicios::clsFicTemporal;
using soporte_pruebas::booEscribirFichero;
using soporte_pruebas::bytLeerFichero;

namespace {

struct Flujo {
    const QByteArray* entrada;
    qsizetype pos = 0;
    QByteArray salida;
};

unsigned int LeerStorm(char* p_buf, unsigned int* p_size, void* p_param) {
    auto* f = static_cast<Flujo*>(p_param);
    const qsizetype n = std::min<qsizetype>(*p_size, f->entrada->size() - f->pos);
    std::memcpy(p_buf, f->entrada->constData() + f->pos, static_cast<std::size_t>(n));
    f->pos += n;
    return static_cast<unsigned int>(n);
}

void EscribirStorm(char* p_buf, unsigned int* p_size, void* p_param) {
    static_cast<Flujo*>(p_param)->salida.append(p_buf, *p_size);
}

// The work areas are far larger than StormLib's structures on any build.
constexpr std::size_t kTrabajo = 1 << 20;

// StormLib's implode: literal mode 0 binary / 1 ASCII, dictionary 1024, 2048 or 4096.
QByteArray bytImplodeStorm(const QByteArray& p_byt, unsigned int p_intModo, unsigned int p_intDiccionario) {
    std::vector<std::max_align_t> trabajo(kTrabajo / sizeof(std::max_align_t));
    Flujo f{&p_byt, 0, {}};
    EXPECT_EQ(
        implode(LeerStorm, EscribirStorm, reinterpret_cast<char*>(trabajo.data()), &f, &p_intModo, &p_intDiccionario),
        0u);
    return f.salida;
}

QByteArray bytExplodeStorm(const QByteArray& p_byt) {
    std::vector<std::max_align_t> trabajo(kTrabajo / sizeof(std::max_align_t));
    Flujo f{&p_byt, 0, {}};
    EXPECT_EQ(explode(LeerStorm, EscribirStorm, reinterpret_cast<char*>(trabajo.data()), &f), 0u);
    return f.salida;
}

QByteArray bytAleatorio(qsizetype p_intBytes, quint32 p_intSemilla) {
    QRandomGenerator gen(p_intSemilla);
    QByteArray byt(p_intBytes, '\0');
    for (char& c : byt) c = static_cast<char>(gen.bounded(256));
    return byt;
}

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
    const QByteArray bytBloque = bytAleatorio(3000, 7);
    return bytBloque + bytAleatorio(6000, 8) + bytBloque;
}

struct CasoDatos {
    const char* strNombre;
    QByteArray byt;
};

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
             for (int k = 0; k < 3; ++k)
                 for (int c = 0; c < 256; ++c) b.append(static_cast<char>(c));
             return b;
         }()},
    };
}

class Compresor : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString strRuta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }
    QString strFichero(const QString& p_strNombre, const QByteArray& p_byt) const {
        const QString strRutaFichero = strRuta(p_strNombre);
        EXPECT_TRUE(booEscribirFichero(strRutaFichero, p_byt));
        return strRutaFichero;
    }

    QTemporaryDir m_dir;
    clsCompresorPkware m_compresor;
};

TEST_F(Compresor, IdaYVueltaYStormLibLeeLoNuestro) {
    for (const CasoDatos& caso : casosDatos()) {
        SCOPED_TRACE(caso.strNombre);
        const QString strOrigen = strFichero(QStringLiteral("origen.bin"), caso.byt);
        const QString strComprimido = strRuta(QStringLiteral("comprimido.imp"));
        const QString strVuelta = strRuta(QStringLiteral("vuelta.bin"));
        ASSERT_TRUE(m_compresor.bPKWCompress(strOrigen, strComprimido));
        const QByteArray bytComprimido = bytLeerFichero(strComprimido);
        ASSERT_GE(bytComprimido.size(), 2);
        EXPECT_EQ(bytComprimido.left(2), QByteArray("\x01\x06", 2));
        ASSERT_TRUE(m_compresor.bPKWExtract(strComprimido, strVuelta));
        EXPECT_EQ(bytLeerFichero(strVuelta), caso.byt);
        EXPECT_TRUE(QFileInfo::exists(strVuelta));
        // StormLib refuses any stream of four bytes or fewer, its own empty one too; that one is
        // compared byte for byte below.
        if (bytComprimido.size() > 4) {
            EXPECT_EQ(bytExplodeStorm(bytComprimido), caso.byt);
        }
    }
}

TEST_F(Compresor, LeeLoQueStormLibEscribeEnAmbosModosYLosTresDiccionarios) {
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

TEST_F(Compresor, LosMismosBytesQueStormLibParaVacioYUnaLetra) {
    for (const QByteArray& byt : {QByteArray(), QByteArray("A")}) {
        SCOPED_TRACE(byt.constData());
        EXPECT_EQ(servicios::bytImplode(byt), bytImplodeStorm(byt, 1, 4096));
    }
}

TEST_F(Compresor, UnFlujoCorruptoNoDejaFichero) {
    const QByteArray bytBueno = servicios::bytImplode(bytTexto(50));
    QByteArray bytModo = bytBueno;
    bytModo[0] = 2;
    QByteArray bytDiccionario3 = bytBueno;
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
        EXPECT_FALSE(QFileInfo::exists(strDestino));
    }
}

TEST_F(Compresor, SinCarpetaDeDestinoNiOrigenNoHayFichero) {
    const QString strOrigen = strFichero(QStringLiteral("origen.txt"), "texto");
    const QString strSinCarpeta = strRuta(QStringLiteral("no_existe/destino.imp"));
    EXPECT_FALSE(m_compresor.bPKWCompress(strOrigen, strSinCarpeta));
    EXPECT_FALSE(QFileInfo::exists(strSinCarpeta));

    const QString strDestino = strRuta(QStringLiteral("destino.imp"));
    EXPECT_FALSE(m_compresor.bPKWCompress(strRuta(QStringLiteral("no_hay.txt")), strDestino));
    EXPECT_FALSE(m_compresor.bPKWExtract(strRuta(QStringLiteral("no_hay.imp")), strDestino));
    EXPECT_FALSE(QFileInfo::exists(strDestino));

    ASSERT_TRUE(m_compresor.bPKWCompress(strOrigen, strDestino));
    EXPECT_FALSE(m_compresor.bPKWExtract(strDestino, strSinCarpeta));
    EXPECT_FALSE(QFileInfo::exists(strSinCarpeta));
}

TEST_F(Compresor, ComprimirReemplazaElDestino) {
    const QString strOrigen = strFichero(QStringLiteral("origen.txt"), "texto");
    const QString strDestino = strFichero(QStringLiteral("destino.imp"), QByteArray(10000, 'z'));
    ASSERT_TRUE(m_compresor.bPKWCompress(strOrigen, strDestino));
    EXPECT_EQ(bytLeerFichero(strDestino), servicios::bytImplode("texto"));
}

TEST(FicTemporal, DosNombresDosFicherosVaciosDelUsuario) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EntornoEnUso tmp("TMPDIR", dir.path());
    clsFicTemporal fic;
    EXPECT_EQ(QDir(fic.strGetTempPath()).canonicalPath(), QDir(dir.path()).canonicalPath());
    const QString strPrimero = fic.strCrear();
    const QString strSegundo = clsFicTemporal().strCrear();
    ASSERT_FALSE(strPrimero.isEmpty());
    ASSERT_FALSE(strSegundo.isEmpty());
    EXPECT_NE(strPrimero, strSegundo);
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
    EXPECT_EQ(clsFicTemporal().strCrear(), QString());
}

}  // namespace
