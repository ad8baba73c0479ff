// The main program's start-up, from its first step to the main window with every manager loaded, on a
// copy of the installation folder with the authored databases (not a first run: no installation
// question). Each round starts from a fresh set of managers and runs the whole sequence, the companion
// tool and the splash window included; the best and the median round are printed. The figure to stay
// under is 0.5 s. Run by hand on an optimised build; it is not part of the test suite.
//
//   bench_arranque_programa [installation folder] [rounds]

#include "InstalacionBench.h"

#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"
#include "programa/VentanaPrincipal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString strOrigen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(CARPETA_INSTALACION);
    const int intVueltas = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

    QTemporaryDir dir;
    const QString strPrograma = bench_programa::strPrepararInstalacion(dir, strOrigen);
    if (strPrograma.isEmpty()) {
        std::fprintf(stderr, "No se pudo copiar %s\n", qPrintable(strOrigen));
        return 1;
    }

    plataforma::RegistroMensajesEnUso registro;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, bench_programa::FabricaOculta> fabrica;
    std::vector<qint64> vecNs;
    for (int v = 0; v <= intVueltas; ++v) {
        programa::ReiniciarGlobales();
        QElapsedTimer reloj;
        reloj.start();
        QWidget* frm = programa::QH582_MAIN::Main();
        const qint64 lngNs = reloj.nsecsElapsed();
        if (!frm || registro->Count() > 0) {
            std::fprintf(stderr, "El arranque falló\n");
            for (const plataforma::Mensaje& m : registro->Mensajes())
                std::fprintf(stderr, "  %s: %s\n", qPrintable(m.strTitulo), qPrintable(m.strTexto));
            return 1;
        }
        programa::QH582_MAIN::LiberarObjetosGlobales();
        fabrica->m_frm.reset();
        if (v > 0) vecNs.push_back(lngNs);  // the first round warms the file cache
    }
    std::sort(vecNs.begin(), vecNs.end());
    std::printf("Arranque del programa principal hasta la ventana principal (%d vueltas)\n", intVueltas);
    std::printf("  mejor   %8.1f ms\n", vecNs.front() / 1e6);
    std::printf("  mediana %8.1f ms\n", vecNs[vecNs.size() / 2] / 1e6);
    std::printf("  peor    %8.1f ms\n", vecNs.back() / 1e6);
    return 0;
}
