#include "modimp/lib/servicios/CodificadorPDF417.h"
#include "modimp/lib/servicios/TablaPDF417.h"

#include "lector_pdf417.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace pdf = servicios::pdf417;

namespace {

QByteArray bytAzar(qsizetype p_lng, quint32 p_intSemilla) {
    QRandomGenerator gen(p_intSemilla);
    QByteArray byt(p_lng, '\0');
    for (char& c : byt) c = static_cast<char>(gen.bounded(256));
    return byt;
}

// The file id as the decoder gives it: each codeword in three digits.
QString strIdFichero(qint64 p_lngLongitud) {
    return QStringLiteral("%1%2").arg(p_lngLongitud / 900, 3, 10, QLatin1Char('0')).arg(p_lngLongitud % 900, 3, 10, QLatin1Char('0'));
}

class Codificador : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Draws the symbol into a file of its own and reads it back.
    LecturaPDF417 lecLeer(const pdf::Simbolo& p_simbolo) {
        const QString strFichero = m_dir.filePath(QStringLiteral("s%1.bmp").arg(m_intFicheros++));
        EXPECT_TRUE(pdf::booEscribirBMP(p_simbolo, strFichero));
        return lecLeerPDF417(strFichero);
    }
    QTemporaryDir m_dir;
    int m_intFicheros = 0;
};

}  // namespace

// Each codeword of each cluster has 4 bars and 4 spaces of 1 to 6 modules, 17 in all, and belongs to
// its cluster by the standard's rule; no pattern is used twice.
TEST(TablaPDF417, PatronesDeLosTresClusters) {
    std::set<quint32> setVistos;
    for (int k = 0; k < 3; ++k) {
        for (int v = 0; v < pdf::kNumPalabras; ++v) {
            SCOPED_TRACE(testing::Message() << "cluster " << 3 * k << " codeword " << v);
            const quint32 intPatron = pdf::kPatrones[k][v];
            ASSERT_EQ(intPatron >> 16, 1U);
            ASSERT_EQ(intPatron & 1U, 0U);
            std::vector<int> vecAnchos;
            int intAncho = 0;
            for (int b = 16; b >= 0; --b) {
                ++intAncho;
                if (b == 0 || ((intPatron >> b) & 1U) != ((intPatron >> (b - 1)) & 1U)) {
                    vecAnchos.push_back(intAncho);
                    intAncho = 0;
                }
            }
            ASSERT_EQ(vecAnchos.size(), 8U);
            for (const int w : vecAnchos) EXPECT_LE(w, 6);
            EXPECT_EQ((vecAnchos[0] - vecAnchos[2] + vecAnchos[4] - vecAnchos[6] + 9) % 9, 3 * k);
            EXPECT_TRUE(setVistos.insert(intPatron).second);
        }
    }
}

TEST(CodificadorPDF417, CompactacionDeBytes) {
    struct Caso { int intBytes; int intPalabras; quint16 intLatch; };
    const Caso kCasos[] = {
        {1, 2, pdf::kLatchBytes},    {5, 6, pdf::kLatchBytes},    {6, 6, pdf::kLatchBytes6},
        {7, 7, pdf::kLatchBytes},    {11, 11, pdf::kLatchBytes},  {12, 11, pdf::kLatchBytes6},
        {13, 12, pdf::kLatchBytes},  {600, 501, pdf::kLatchBytes6},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.intBytes);
        const std::vector<quint16> vec = pdf::vecCompactarBytes(bytAzar(c.intBytes, 7));
        ASSERT_EQ(static_cast<int>(vec.size()), c.intPalabras);
        EXPECT_EQ(pdf::intPalabrasBytes(c.intBytes), c.intPalabras);
        EXPECT_EQ(vec.front(), c.intLatch);
        for (size_t i = 1; i < vec.size(); ++i) EXPECT_LT(vec[i], 900);
    }
    EXPECT_TRUE(pdf::vecCompactarBytes(QByteArray()).empty());
    // A group of six bytes is their number in base 900.
    const std::vector<quint16> vecUno = pdf::vecCompactarBytes(QByteArray("\0\0\0\0\x03\x85", 6));
    EXPECT_EQ(vecUno, (std::vector<quint16>{pdf::kLatchBytes6, 0, 0, 0, 1, 1}));
}

// 10 % of the codewords before correction, rounded up, and the smallest 2^(L+1) that reaches it.
TEST(CodificadorPDF417, NivelDeCorreccion) {
    const std::array<std::pair<int, int>, 14> kCasos{{{1, 0},    {20, 0},   {21, 1},   {40, 1},  {41, 2},
                                                      {80, 2},   {81, 3},   {160, 3},  {161, 4}, {320, 4},
                                                      {321, 5},  {640, 5},  {641, 6},  {928, 6}}};
    for (const auto& [intPalabras, intNivel] : kCasos) {
        SCOPED_TRACE(intPalabras);
        EXPECT_EQ(pdf::intNivelCorreccion(intPalabras), intNivel);
    }
}

// Data and correction together are a multiple of the generator: the symbol vanishes at 3, 3^2 ... 3^k.
TEST(CodificadorPDF417, CorreccionSeAnulaEnLasRaices) {
    QRandomGenerator gen(929);
    for (int intNivel = 0; intNivel <= pdf::kMaxNivel; ++intNivel) {
        SCOPED_TRACE(intNivel);
        std::vector<quint16> vec(static_cast<size_t>(gen.bounded(1, 400)));
        for (quint16& w : vec) w = static_cast<quint16>(gen.bounded(929));
        const std::vector<quint16> vecEC = pdf::vecCorreccion(vec, intNivel);
        ASSERT_EQ(static_cast<int>(vecEC.size()), 2 << intNivel);
        vec.insert(vec.end(), vecEC.begin(), vecEC.end());
        int intRaiz = 1;
        for (int i = 1; i <= (2 << intNivel); ++i) {
            intRaiz = intRaiz * 3 % 929;
            int intValor = 0;
            for (const quint16 w : vec) intValor = (intValor * intRaiz + w) % 929;
            EXPECT_EQ(intValor, 0) << "root 3^" << i;
        }
    }
}

// The first symbol's control block: segment index 0 (100000 in numeric compaction), the file id, the
// count field of one segment and the terminator; a middle segment has no terminator.
TEST(CodificadorPDF417, BloqueDeControl) {
    EXPECT_EQ(pdf::vecBloqueMacro(0, 1, 417), (std::vector<quint16>{928, 111, 100, 0, 417, 923, 1, 11, 922}));
    EXPECT_EQ(pdf::vecBloqueMacro(1, 3, 900 * 5 + 7), (std::vector<quint16>{928, 111, 101, 5, 7, 923, 1, 13}));
    EXPECT_EQ(pdf::vecBloqueMacro(119, 120, 1), (std::vector<quint16>{928, 111, 219, 0, 1, 923, 1, 1, 220, 922}));
}

TEST(CodificadorPDF417, FilasFueraDeMargen) {
    const QByteArray byt = bytAzar(50, 1);
    EXPECT_TRUE(pdf::vecSecuencia(byt, 2).empty());
    EXPECT_TRUE(pdf::vecSecuencia(byt, 91).empty());
    EXPECT_EQ(pdf::vecSecuencia(byt, 3).size(), 1U);
    EXPECT_EQ(pdf::vecSecuencia(byt, 90).size(), 1U);
    // The file id must fit in two base-900 codewords.
    EXPECT_TRUE(pdf::vecSecuencia(QByteArray(900 * 900, 'x'), 90).empty());
}

// A stream from a few bytes up to the most one symbol of 24 rows holds: the decoder reads the bytes,
// segment 0 of 1, the length as file id and the level of the 10 % rule; the columns are the fewest.
TEST_F(Codificador, UnSimboloDe24FilasSeLeeEntero) {
    qsizetype lngMaximo = 0;
    while (pdf::vecSecuencia(bytAzar(lngMaximo + 1, 3), 24).size() == 1) ++lngMaximo;
    ASSERT_GT(lngMaximo, 500);
    EXPECT_EQ(pdf::vecSecuencia(bytAzar(lngMaximo + 1, 3), 24).size(), 2U);

    for (const qsizetype lng : {qsizetype(1), qsizetype(5), qsizetype(6), qsizetype(7), qsizetype(100), qsizetype(417),
                                 qsizetype(600), lngMaximo - 1, lngMaximo}) {
        SCOPED_TRACE(lng);
        const QByteArray byt = bytAzar(lng, static_cast<quint32>(lng));
        const std::vector<pdf::Simbolo> vec = pdf::vecSecuencia(byt, 24);
        ASSERT_EQ(vec.size(), 1U);
        const pdf::Simbolo& s = vec.front();
        EXPECT_EQ(s.intFilas, 24);
        const int intAntes = 1 + pdf::intPalabrasBytes(lng) + 9;
        const int intNivel = pdf::intNivelCorreccion(intAntes);
        EXPECT_EQ(s.intNivelCorreccion, intNivel);
        EXPECT_LT(24 * (s.intColumnas - 1), intAntes + (2 << intNivel));
        EXPECT_GE(24 * s.intColumnas, intAntes + (2 << intNivel));

        const LecturaPDF417 lec = lecLeer(s);
        ASSERT_TRUE(lec.booLeido);
        EXPECT_EQ(lec.bytDatos, byt);
        EXPECT_EQ(lec.intIndice, 0);
        EXPECT_EQ(lec.intSegmentos, 1);
        EXPECT_EQ(lec.strIdFichero, strIdFichero(lng));
        EXPECT_EQ(lec.strNivel, QString::number(intNivel));
    }
    EXPECT_EQ(strIdFichero(417), QStringLiteral("000417"));
}

// Data beyond one symbol goes into a sequence: each symbol reads as its segment, all with the count
// and the file id, and their bytes in order give the stream back.
TEST_F(Codificador, SecuenciaDeVariosSimbolos) {
    for (const int intFilas : {3, 10, 90}) {
        SCOPED_TRACE(intFilas);
        const QByteArray byt = bytAzar(intFilas == 90 ? 2500 : 700, 11);
        const std::vector<pdf::Simbolo> vec = pdf::vecSecuencia(byt, intFilas);
        ASSERT_GT(vec.size(), 1U);
        QByteArray bytLeidos;
        for (size_t i = 0; i < vec.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(vec[i].intFilas, intFilas);
            EXPECT_LE(vec[i].intColumnas * intFilas, pdf::kMaxPalabrasSimbolo);
            // Fewest symbols: all but the last are as wide as the rows allow.
            if (i + 1 < vec.size()) {
                EXPECT_EQ(vec[i].intColumnas, std::min(30, pdf::kMaxPalabrasSimbolo / intFilas));
            }
            const LecturaPDF417 lec = lecLeer(vec[i]);
            ASSERT_TRUE(lec.booLeido);
            EXPECT_EQ(lec.intIndice, static_cast<int>(i));
            EXPECT_EQ(lec.intSegmentos, static_cast<int>(vec.size()));
            EXPECT_EQ(lec.strIdFichero, strIdFichero(byt.size()));
            bytLeidos += lec.bytDatos;
        }
        EXPECT_EQ(bytLeidos, byt);
    }
}

// A 1-bit bitmap at 300 dpi: modules of 3 pixels, rows of 3 modules, 2 modules of quiet zone.
TEST_F(Codificador, MapaDeBits) {
    const std::vector<pdf::Simbolo> vec = pdf::vecSecuencia(bytAzar(200, 5), 24);
    ASSERT_EQ(vec.size(), 1U);
    const pdf::Simbolo& s = vec.front();
    const QString strFichero = m_dir.filePath(QStringLiteral("mapa.TMP"));
    ASSERT_TRUE(pdf::booEscribirBMP(s, strFichero));
    const QByteArray byt = soporte_pruebas::bytLeerFichero(strFichero);
    ASSERT_GE(byt.size(), 62);
    EXPECT_EQ(byt.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<quint8>(byt[28]), 1);  // bits per pixel

    const QImage img(strFichero, "BMP");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.depth(), 1);
    EXPECT_EQ(img.dotsPerMeterX(), 11811);
    EXPECT_EQ(img.dotsPerMeterY(), 11811);
    EXPECT_EQ(img.width(), (17 * s.intColumnas + 69 + 4) * 3);
    EXPECT_EQ(img.height(), (24 * 3 + 4) * 3);
    const auto booNegro = [&img](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    for (int y = 0; y < img.height(); ++y) {
        for (const int x : {0, 5, img.width() - 6, img.width() - 1}) EXPECT_FALSE(booNegro(x, y));
    }
    for (int x = 0; x < img.width(); ++x) {
        EXPECT_FALSE(booNegro(x, 5));
        EXPECT_FALSE(booNegro(x, img.height() - 6));
    }
    // The start pattern begins with 8 dark modules right after the quiet zone, on every pixel row.
    for (int y = 6; y < img.height() - 6; ++y) {
        EXPECT_TRUE(booNegro(6, y));
        EXPECT_TRUE(booNegro(6 + 8 * 3 - 1, y));
        EXPECT_FALSE(booNegro(6 + 8 * 3, y));
    }
}

// Symbols of 30 × 30 whose codewords run through 0-899 in each of the three clusters, every value at
// least twice in a row of its cluster, so that a wrong pattern is more than the lowest level corrects:
// the decoder must read every group of six bytes back.
TEST_F(Codificador, TodasLasPalabrasEnLosTresClusters) {
    constexpr int kColumnas = 30;
    constexpr int kFilas = 30;
    constexpr int kDatos = 896;  // latch and 179 groups; one pad and two correction codewords follow
    std::array<int, 3> intSiguiente{0, 0, 0};
    std::array<std::array<int, 900>, 3> intVistas{};
    int intSimbolos = 0;
    while (intSiguiente[0] < 900 || intSiguiente[1] < 900 || intSiguiente[2] < 900) {
        ASSERT_LT(++intSimbolos, 20);
        std::vector<quint16> vecDatos{pdf::kLatchBytes6};
        for (int intFila = 0; intFila < kFilas; ++intFila) {
            const int k = intFila % 3;
            // Positions of this row among the data (the descriptor is position 0).
            std::vector<int> vecLibres;
            for (int p = std::max(2, intFila * kColumnas); p < (intFila + 1) * kColumnas && p <= kDatos; ++p) {
                if ((p - 2) % 5 != 0) vecLibres.push_back(p);
            }
            std::vector<quint16> vecFila(kColumnas, 0);
            for (size_t i = 0; i + 1 < vecLibres.size(); i += 2) {
                const int v = intSiguiente[k] < 900 ? intSiguiente[k]++ : 0;
                vecFila[vecLibres[i] % kColumnas] = static_cast<quint16>(v);
                vecFila[vecLibres[i + 1] % kColumnas] = static_cast<quint16>(v);
                intVistas[k][v] += 2;
            }
            for (int p = std::max(2, intFila * kColumnas); p < (intFila + 1) * kColumnas && p <= kDatos; ++p) {
                vecDatos.push_back(vecFila[p % kColumnas]);
            }
        }
        ASSERT_EQ(vecDatos.size(), static_cast<size_t>(kDatos));
        QByteArray bytEsperados;
        for (size_t g = 1; g + 5 <= vecDatos.size(); g += 5) {
            quint64 lngValor = 0;
            for (size_t j = 0; j < 5; ++j) lngValor = lngValor * 900 + vecDatos[g + j];
            for (int j = 5; j >= 0; --j) bytEsperados.append(static_cast<char>((lngValor >> (8 * j)) & 0xFF));
        }
        pdf::Simbolo s;
        ASSERT_TRUE(pdf::booComponerSimbolo(vecDatos, {}, kFilas, 0, s));
        ASSERT_EQ(s.intColumnas, kColumnas);
        const LecturaPDF417 lec = lecLeer(s);
        ASSERT_TRUE(lec.booLeido) << "symbol " << intSimbolos;
        EXPECT_EQ(lec.bytDatos, bytEsperados) << "symbol " << intSimbolos;
    }
    for (int k = 0; k < 3; ++k) {
        for (int v = 0; v < 900; ++v) ASSERT_GE(intVistas[k][v], 2) << "cluster " << 3 * k << " codeword " << v;
    }
}
