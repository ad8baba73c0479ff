// Encodes the same byte stream as PDF417 with our encoder and with zint and prints the times per symbol
// and their ratio: the encoder alone (to the symbol's module rows) and the encoder with its bitmap (the
// same module size and quiet zone; ours a 1-bit BMP, zint's its 24-bit raster). zint's symbol is created
// once and cleared between encodings, as our encoder keeps nothing between calls. The sides take turns
// over several rounds and the best round of each counts. What each side made in its last round is read
// back by zxing, which must give the stream on both sides, so that neither is timed for less than a
// readable symbol of these bytes. Run by hand on an optimised build; it is not part of the test suite.
#include "modimp/lib/servicios/CodificadorPDF417.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>

#include <zint.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace pdf = servicios::pdf417;

namespace {

constexpr int kFilas = 24;
constexpr int kVueltas = 7;
constexpr int kSimbolosVuelta = 400;

volatile qsizetype g_lngSumidero = 0;

double dblMejor(auto&& p_fn) {
    double dblMejor = std::numeric_limits<double>::max();
    for (int v = 0; v < kVueltas; ++v) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kSimbolosVuelta; ++i) p_fn();
        dblMejor = std::min(dblMejor, static_cast<double>(t.nsecsElapsed()) / kSimbolosVuelta / 1000.0);
    }
    return dblMejor;
}

QByteArray bytLeer(const ZXing::ImageView& p_imagen) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    const ZXing::Result res = ZXing::ReadBarcode(p_imagen, hints);
    if (!res.isValid()) return {};
    return QByteArray(reinterpret_cast<const char*>(res.bytes().data()), static_cast<qsizetype>(res.bytes().size()));
}

// Our bitmap, as a reader sees it.
QByteArray bytLeerNuestro(const QByteArray& p_bytBMP) {
    const QImage img = QImage::fromData(p_bytBMP, "BMP").convertToFormat(QImage::Format_Grayscale8);
    if (img.isNull()) return {};
    return bytLeer(ZXing::ImageView(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(img.bytesPerLine())));
}

// zint's symbol, drawn into its raster anew.
QByteArray bytLeerZint(zint_symbol* p_z) {
    if (ZBarcode_Buffer(p_z, 0) >= ZINT_ERROR || !p_z->bitmap) return {};
    return bytLeer(ZXing::ImageView(p_z->bitmap, p_z->bitmap_width, p_z->bitmap_height, ZXing::ImageFormat::RGB,
                                    p_z->bitmap_width * 3));
}

}  // namespace

int main(int p_intArgs, char** p_szArgs) {
    // Compressed data looks random; the default is about the most one symbol of 24 rows holds.
    const qsizetype lngBytes = p_intArgs > 1 ? std::atoi(p_szArgs[1]) : 700;
    QRandomGenerator gen(417);
    QByteArray byt(lngBytes, '\0');
    for (char& c : byt) c = static_cast<char>(gen.bounded(256));

    const std::vector<pdf::Simbolo> vecNuestro = pdf::vecSecuencia(byt, kFilas);
    if (vecNuestro.size() != 1) {
        std::fprintf(stderr, "%lld bytes do not fit one symbol of %d rows\n", static_cast<long long>(lngBytes), kFilas);
        return 1;
    }
    const pdf::Simbolo& s = vecNuestro.front();

    // zint with the same rows, columns and level, bytes as bytes, modules of our size and our quiet zone.
    zint_symbol* z = ZBarcode_Create();
    const auto Preparar = [&] {
        ZBarcode_Clear(z);
        z->symbology = BARCODE_PDF417;
        z->input_mode = DATA_MODE;
        z->option_1 = s.intNivelCorreccion;
        z->option_2 = s.intColumnas;
        z->option_3 = kFilas;
        z->scale = pdf::kPixelesModulo / 2.0f;
        z->whitespace_width = pdf::kModulosSilencio;
        z->whitespace_height = pdf::kModulosSilencio;
    };
    const auto Zint = [&](bool p_booMapa) {
        Preparar();
        const auto* pDatos = reinterpret_cast<const unsigned char*>(byt.constData());
        const int r = p_booMapa ? ZBarcode_Encode_and_Buffer(z, pDatos, static_cast<int>(byt.size()), 0)
                                : ZBarcode_Encode(z, pDatos, static_cast<int>(byt.size()));
        if (r >= ZINT_ERROR) {
            std::fprintf(stderr, "zint: %s\n", z->errtxt);
            std::exit(1);
        }
        g_lngSumidero = g_lngSumidero + z->rows + z->width;
    };
    std::vector<pdf::Simbolo> vecUltimo;
    QByteArray bytUltimoBMP;
    const auto Nuestro = [&](bool p_booMapa) {
        vecUltimo = pdf::vecSecuencia(byt, kFilas);
        if (p_booMapa) {
            bytUltimoBMP = pdf::bytBMP(vecUltimo.front());
            g_lngSumidero = g_lngSumidero + bytUltimoBMP.size();
        } else {
            g_lngSumidero = g_lngSumidero + static_cast<qsizetype>(pdf::vecModulos(vecUltimo.front()).size());
        }
    };

    std::printf("stream %lld bytes: one symbol of %d rows x %d columns, level %d\n", static_cast<long long>(lngBytes),
                kFilas, s.intColumnas, s.intNivelCorreccion);
    int intCodigo = 0;
    for (const bool booMapa : {false, true}) {
        double dblNuestro = std::numeric_limits<double>::max();
        double dblZint = std::numeric_limits<double>::max();
        for (int i = 0; i < 3; ++i) {
            dblNuestro = std::min(dblNuestro, dblMejor([&] { Nuestro(booMapa); }));
            dblZint = std::min(dblZint, dblMejor([&] { Zint(booMapa); }));
        }
        // What the last round of each side made, read back: our symbol through its bitmap, zint's
        // through its raster (drawn here when the round made none).
        const QByteArray bytNuestro = bytLeerNuestro(booMapa ? bytUltimoBMP : pdf::bytBMP(vecUltimo.front()));
        const QByteArray bytZint = bytLeerZint(z);
        const bool booLeidos = bytNuestro == byt && bytZint == byt;
        if (!booLeidos) intCodigo = 1;
        std::printf("%-28s ours %8.1f us   zint %8.1f us   zint/ours %.2f   zxing: ours %s, zint %s\n",
                    booMapa ? "symbol and bitmap:" : "symbol (module rows):", dblNuestro, dblZint, dblZint / dblNuestro,
                    bytNuestro == byt ? "read" : "NOT READ", bytZint == byt ? "read" : "NOT READ");
    }
    ZBarcode_Delete(z);
    return intCodigo;
}
