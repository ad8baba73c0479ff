// The filer list filled with 10,000 filers: from the list's query to the filled grid, on the program's
// managers loaded by the start-up from a copy of the installation folder. Each round opens a new list
// window and waits until its grid holds every row; the best and the median round are printed. The
// figure to stay under is 0.2 s. Run by hand on an optimised build; it is not part of the test suite.
//
//   bench_lista_declarantes [installation folder] [filers] [rounds]

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/BaseSqlite.h"
#include "InstalacionBench.h"

#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "programa/F_DECLARANTE_LISTA.h"
#include "programa/QH582_MAIN.h"
#include "programa/VarGlobal.h"
#include "programa/VentanaPrincipal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Filers with names in no particular order, so that the list's order has work to do.
bool booAltaDeclarantes(const QString& p_strBase, int p_intCantidad) {
    plataforma::ConexionSqlite db;
    if (!db.booAbrir(p_strBase) || !db.booComenzar()) return false;
    for (int i = 0; i < p_intCantidad; ++i) {
        const QString strNif = QStringLiteral("%1A").arg(i, 8, 10, QLatin1Char('0'));
        const QString strNombre = QStringLiteral("DECLARANTE %1").arg((i * 7919) % p_intCantidad, 6, 10, QLatin1Char('0'));
        if (!db.booEjecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, CALLE, MUNICIPIO) VALUES ('%1', '%2', "
                                           "'KALE NAGUSIA', 'ZARVIA')").arg(strNif, strNombre)) ||
            !db.booEjecutar(QStringLiteral("INSERT INTO DECLARANTES (NIF, ACTIVIDAD) VALUES ('%1', 'COMERCIO')").arg(strNif)))
            return false;
    }
    return db.booConfirmar();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString strOrigen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(CARPETA_INSTALACION);
    const int intFilas = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
    const int intVueltas = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;

    QTemporaryDir dir;
    const QString strPrograma = bench_programa::strPrepararInstalacion(dir, strOrigen);
    if (strPrograma.isEmpty()) {
        std::fprintf(stderr, "No se pudo copiar %s\n", qPrintable(strOrigen));
        return 1;
    }
    if (!booAltaDeclarantes(strPrograma + QStringLiteral("/QH582W05.MDB"), intFilas)) {
        std::fprintf(stderr, "No se pudieron dar de alta los declarantes\n");
        return 1;
    }

    plataforma::RegistroMensajesEnUso registro;
    plataforma::ServicioEnUso<programa::IFabricaVentanaPrincipal, bench_programa::FabricaOculta> fabrica;
    if (!programa::QH582_MAIN::Main()) {
        std::fprintf(stderr, "El arranque falló\n");
        return 1;
    }
    std::vector<qint64> vecNs;
    for (int v = 0; v <= intVueltas; ++v) {
        auto frm = std::make_unique<programa::F_DECLARANTE_LISTA>();
        frm->Datos.Add(std::make_shared<gestor_objetos::ObjetoMemoria>(), QStringLiteral("DECLARANTE"));
        frm->resize(800, 600);
        auto* grd = frm->findChild<QTableWidget*>(QStringLiteral("grdDeclarantes"));
        QElapsedTimer reloj;
        reloj.start();
        frm->show();
        while (grd->rowCount() < intFilas && reloj.elapsed() < 60000) QCoreApplication::processEvents();
        const qint64 lngNs = reloj.nsecsElapsed();
        if (grd->rowCount() != intFilas || registro->Count() > 0) {
            std::fprintf(stderr, "La lista no se llenó: %d filas\n", grd->rowCount());
            for (const plataforma::Mensaje& m : registro->Mensajes())
                std::fprintf(stderr, "  %s: %s\n", qPrintable(m.strTitulo), qPrintable(m.strTexto));
            return 1;
        }
        if (v > 0) vecNs.push_back(lngNs);
    }
    programa::QH582_MAIN::LiberarObjetosGlobales();
    std::sort(vecNs.begin(), vecNs.end());
    std::printf("Lista de declarantes con %d declarantes, de la consulta a la rejilla llena (%d vueltas)\n", intFilas,
                intVueltas);
    std::printf("  mejor   %8.1f ms\n", vecNs.front() / 1e6);
    std::printf("  mediana %8.1f ms\n", vecNs[vecNs.size() / 2] / 1e6);
    return 0;
}
