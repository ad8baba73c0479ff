// Start-up of a document run: the six managers on the installed DA.MDB, best of ten, in milliseconds.
// Run by hand from an optimised tree (offscreen): bench_arranque_documentos
#include "entorno_documentos.h"

#include "documentos/PRINCIPAL.h"
#include "documentos/VarGlobal.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const pruebas_documentos::Instalacion inst;
    if (!inst.booValida()) {
        std::fprintf(stderr, "No se pudo preparar la instalación de pruebas.\n");
        return 1;
    }
    qint64 lngMejor = -1;
    for (int i = 0; i < 10; ++i) {
        documentos::VarGlobal v;
        QElapsedTimer t;
        t.start();
        if (!pruebas_documentos::booIniciar(v, inst)) {
            std::fprintf(stderr, "El arranque falló.\n");
            return 1;
        }
        const qint64 lng = t.elapsed();
        documentos::PRINCIPAL::LiberarObjetosGlobales(v);
        if (lngMejor < 0 || lng < lngMejor) lngMejor = lng;
    }
    std::printf("Arranque de los seis gestores: %lld ms (mejor de 10)\n", static_cast<long long>(lngMejor));
    return 0;
}
