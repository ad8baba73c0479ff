// Fills a shown list view through the list-view utility, as the selection window fills it (sorting
// off), from Clear to the painted list, and prints the best time of each round.
//
//   bench_listview [vueltas] [filas] [columnas]     (default: 5 vueltas of 10000 filas of 12 columnas)

#include "gestor_presentaciones/clsListView.h"
#include "plataforma/Mensajes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

using gestor_presentaciones::clsListView;

namespace {

// Rows as the selection query gives them: NIF, name, dates, period, amounts as screen texts.
std::vector<clsListView::ListaValores> Filas(int p_lngFilas, int p_intColumnas) {
    std::vector<clsListView::ListaValores> vec(p_lngFilas);
    for (int i = 0; i < p_lngFilas; ++i) {
        for (int c = 0; c < p_intColumnas; ++c) {
            QString str;
            switch (c % 4) {
                case 0: str = QStringLiteral("%1Z").arg(i, 8, 10, QLatin1Char('0')); break;
                case 1: str = QStringLiteral("APELLIDO%1 SEGUNDO, NOMBRE %2").arg((i * 7919) % p_lngFilas).arg(i % 97); break;
                case 2: str = QStringLiteral("%1/%2/2006").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12); break;
                default: str = QStringLiteral("%1,%2").arg(i * 13 % 100000).arg(i % 100, 2, 10, QLatin1Char('0')); break;
            }
            vec[i].Add(str);
        }
    }
    return vec;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int intVueltas = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int lngFilas = argc > 2 ? std::max(1, atoi(argv[2])) : 10000;
    const int intColumnas = argc > 3 ? std::max(1, atoi(argv[3])) : 12;

    QTreeWidget lst;
    lst.setObjectName(QStringLiteral("lstPresentacion"));
    lst.resize(1000, 600);
    lst.show();
    clsListView lvw;
    lvw.strFicheroConfiguracion = QStringLiteral("/dev/null");
    lvw.Conectar(&lst, true, false);
    for (int c = 0; c < intColumnas; ++c)
        lvw.booAgregarColumna(QStringLiteral("Columna %1").arg(c + 1), 1200, c % 4 == 3 ? 1 : -1, true);
    const std::vector<clsListView::ListaValores> vecFilas = Filas(lngFilas, intColumnas);

    double dblMejor = std::numeric_limits<double>::max();
    for (int v = 0; v < intVueltas; ++v) {
        QElapsedTimer t;
        t.start();
        lvw.Clear();
        int i = 0;
        for (const clsListView::ListaValores& colFila : vecFilas) lvw.booAgregarFila(colFila, QStringLiteral("K%1").arg(++i));
        lst.repaint();
        QCoreApplication::processEvents();
        const double dbl = t.nsecsElapsed() / 1e9;
        dblMejor = std::min(dblMejor, dbl);
        std::printf("vuelta %d: %d filas de %d columnas en %.3f s\n", v + 1, lngFilas, intColumnas, dbl);
    }
    std::printf("mejor: %.3f s (%d filas)\n", dblMejor, lvw.lngElementos());
    return 0;
}
