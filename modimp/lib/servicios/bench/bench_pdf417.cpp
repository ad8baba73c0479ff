// Encodes the same byte stream as PDF417 with our encoder and with zint, each to the symbol's module
// rows and then to a bitmap, and prints the times per symbol and their ratio. The sides take turns over
// several rounds and the best round of each counts. Run by hand on an optimised build; it is not part of
// the test suite.
#include "modimp/lib/servicios/CodificadorPDF417.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <zint.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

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

    // zint with the same rows, columns and level, bytes as bytes.
    const auto Zint = [&](bool p_booMapa) {
        zint_symbol* z = ZBarcode_Create();
        z->symbology = BARCODE_PDF417;
        z->input_mode = DATA_MODE;
        z->option_1 = s.intNivelCorreccion;
        z->option_2 = s.intColumnas;
        z->option_3 = kFilas;
        const int r = p_booMapa ? ZBarcode_Encode_and_Buffer(z, reinterpret_cast<const unsigned char*>(byt.constData()),
                                                             static_cast<int>(byt.size()), 0)
                                : ZBarcode_Encode(z, reinterpret_cast<const unsigned char*>(byt.constData()),
                                                  static_cast<int>(byt.size()));
        if (r >= ZINT_ERROR) {
            std::fprintf(stderr, "zint: %s\n", z->errtxt);
            std::exit(1);
        }
        g_lngSumidero = g_lngSumidero + z->rows + z->width;
        ZBarcode_Delete(z);
    };
    const auto Nuestro = [&](bool p_booMapa) {
        const std::vector<pdf::Simbolo> vec = pdf::vecSecuencia(byt, kFilas);
        if (p_booMapa) {
            g_lngSumidero = g_lngSumidero + pdf::bytBMP(vec.front()).size();
        } else {
            g_lngSumidero = g_lngSumidero + static_cast<qsizetype>(pdf::vecModulos(vec.front()).size());
        }
    };

    std::printf("stream %lld bytes: one symbol of %d rows x %d columns, level %d\n", static_cast<long long>(lngBytes),
                kFilas, s.intColumnas, s.intNivelCorreccion);
    for (const bool booMapa : {false, true}) {
        double dblNuestro = std::numeric_limits<double>::max();
        double dblZint = std::numeric_limits<double>::max();
        for (int i = 0; i < 3; ++i) {
            dblNuestro = std::min(dblNuestro, dblMejor([&] { Nuestro(booMapa); }));
            dblZint = std::min(dblZint, dblMejor([&] { Zint(booMapa); }));
        }
        std::printf("%-28s ours %8.1f us   zint %8.1f us   zint/ours %.2f\n",
                    booMapa ? "symbol and bitmap:" : "symbol (module rows):", dblNuestro, dblZint, dblZint / dblNuestro);
    }
    return 0;
}
