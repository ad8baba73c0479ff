// Opens the selection window over a data database of many returns and times, on each round, a full
// reload of its list: from the selection query (booCargarDeclaraciones) to the list filled and painted.
// Prints the first opening and the best reload.
//
//   bench_seleccion <QH582R05.MDB> <QH582W05.MDB> [vueltas] [declaraciones]   (default: 5 of 10000)

#include "gestor_presentaciones/F_SELECCION.h"
#include "gestor_presentaciones/clsGesPresentacion.h"

#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <limits>

using gestor_presentaciones::clsGesPresentacion;
using gestor_presentaciones::F_SELECCION;

namespace {

// Inserts the filers with their account rows and then the returns, all in one transaction, so that
// thousands of inserts do not each pay for a commit. The first statement that fails ends it with
// false, before the confirmation.
bool booLlenar(const QString& p_strDatos, int p_lngDeclaraciones) {
    plataforma::ConexionSqlite con;
    if (!con.booAbrir(p_strDatos) || !con.booComenzar()) return false;
    // 10000 returns give 2500 filers with four returns each; fewer than four returns still give
    // one filer, which keeps the divisions and remainders below from dividing by zero.
    const int intDeclarantes = std::max(1, p_lngDeclaraciones / 4);
    for (int i = 0; i < intDeclarantes; ++i) {
        const QString strNif = QStringLiteral("'%1Z'").arg(i, 8, 10, QLatin1Char('0'));
        // The multiplier scatters the surnames, so that name order differs from insertion order:
        // with 2500 filers, filer 1 gets APELLIDO419.
        if (!con.booEjecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (%1, 'APELLIDO%2 SEGUNDO, NOMBRE')")
                                 .arg(strNif)
                                 .arg((i * 7919) % intDeclarantes)) ||
            !con.booEjecutar(QStringLiteral("INSERT INTO DECLARANTES (NIF, ENTIDAD, SUCURSAL, DC, CUENTA) VALUES "
                                            "(%1, '2095', '0001', '81', '0123456789')")
                                 .arg(strNif)))
            return false;
    }
    const QString strPeriodos[] = {QStringLiteral("1T"), QStringLiteral("2T"), QStringLiteral("3T"), QStringLiteral("4T")};
    for (int i = 0; i < p_lngDeclaraciones; ++i) {
        // The filer number turns fastest, then the quarter, then the year, so no filer has two
        // returns for one period. With 2500 filers, return 2500 is filer 0 again, in 2T of 2005,
        // and return 10000 would be that filer's 1T of 2006. The .5 after the fifth marker is
        // literal text: return 1 gets the amount 13.5.
        if (!con.booEjecutar(QStringLiteral("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR, GP10_TOTAL, "
                                            "GP10_RECARGO, GP10_DEMORA) VALUES ('%1Z', %2, '%3', %4, %5.5, 0, 0)")
                                 .arg(i % intDeclarantes, 8, 10, QLatin1Char('0'))
                                 .arg(2005 + (i / intDeclarantes) / 4)
                                 .arg(strPeriodos[(i / intDeclarantes) % 4])
                                 .arg(i + 1)
                                 .arg(i * 13 % 100000)))
            return false;
    }
    return con.booConfirmar();
}

}  // namespace

// Ends with 2 when the two databases are not given, with 1 when a preparation step fails or the
// list has an unexpected number of rows, and with 0 after a full run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "bench_seleccion <QH582R05.MDB> <QH582W05.MDB> [vueltas] [declaraciones]\n");
        return 2;
    }
    // Text that is not a number becomes 0 in atoi and is raised to 1, so at least one round runs
    // and dblMejor receives a measured time.
    const int intVueltas = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    const int lngDeclaraciones = argc > 4 ? std::max(1, atoi(argv[4])) : 10000;
    QTemporaryDir dir;
    const QString strReferencia = dir.filePath(QStringLiteral("QH582R05.MDB"));
    const QString strDatos = dir.filePath(QStringLiteral("QH582W05.MDB"));
    // The inserts go into copies in a temporary folder, which is deleted with dir, so the
    // databases given as arguments stay as they were.
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), strReferencia) || !QFile::copy(QString::fromLocal8Bit(argv[2]), strDatos)) return 1;
    // QFile::copy carries the permissions over, so a read-only source would leave a copy that
    // cannot be written.
    QFile::setPermissions(strDatos, QFile::ReadOwner | QFile::WriteOwner);
    if (!booLlenar(strDatos, lngDeclaraciones)) return 1;

    plataforma::RegistroMensajesEnUso registro;
    clsGesPresentacion obj;
    obj.strBD(strDatos);
    obj.strConsulta(QStringLiteral("LST03"));
    obj.strFicConfiguracion(dir.filePath(QStringLiteral("QH582_2005.INI")));
    if (!obj.booCargarConfiguracion(strReferencia)) return 1;

    F_SELECCION frm;
    frm.objGesPresentacion(&obj);
    QElapsedTimer reloj;
    reloj.start();
    frm.show();
    // Showing a window leaves its painting to the event queue; handling the events here brings
    // that work into the measured opening.
    QApplication::processEvents();
    const double dblApertura = reloj.nsecsElapsed() / 1e9;
    auto* lst = frm.findChild<QTreeWidget*>(QStringLiteral("lstPresentacion"));
    auto* cbo = frm.findChild<QComboBox*>(QStringLiteral("cboSeleccion_0"));
    if (!lst || !cbo || lst->topLevelItemCount() != lngDeclaraciones) return 1;

    // Each change of the year filter between "all" and one year reloads the list; the reload to "all"
    // is the one timed.
    double dblMejor = std::numeric_limits<double>::max();
    for (int v = 0; v < intVueltas; ++v) {
        // Choosing the index that is already current emits no change signal, so the filter first
        // moves away from 0. The events of that move are handled before the clock restarts and
        // stay out of the time.
        cbo->setCurrentIndex(1);
        QApplication::processEvents();
        reloj.restart();
        cbo->setCurrentIndex(0);
        // Paints at once instead of queuing an update, so the time includes the painted rows.
        lst->viewport()->repaint();
        QApplication::processEvents();
        dblMejor = std::min(dblMejor, reloj.nsecsElapsed() / 1e9);
        if (lst->topLevelItemCount() != lngDeclaraciones) return 1;
    }
    reloj.restart();
    obj.booCargarDeclaraciones();
    const double dblConsulta = reloj.nsecsElapsed() / 1e9;
    std::printf("consulta sola %.3f s\n", dblConsulta);
    std::printf("%d declaraciones: apertura %.3f s, recarga mejor de %d %.3f s (%d cajas)\n", lngDeclaraciones,
                dblApertura, intVueltas, dblMejor, registro->Count());
    frm.close();
    return 0;
}
