// Fills the filer list's grid (LISTA_DECLARANTES into LST01_ITEM, from the built reference database)
// in a shown window, from the query to the filled and painted grid, and prints the best time of each size.
//
//   bench_gestor_pantallas [vueltas] [filas ...]     (default: 5 vueltas of 2500, 5000 and 10000 filas)

#include "plataforma/BaseSqlite.h"
#include "plataforma/Mensajes.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsControladorGrid.h"
#include "gestor_pantallas/clsGestorPantallas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kVueltas = 5;
const int kFilas[] = {2500, 5000, 10000};

// The time this thread has run, which a busy machine stretches less than the elapsed time.
double dblSegundosCpu() {
    // Only the difference between two readings on the same thread means anything; work done on
    // other threads is not counted.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// Eight digits padded with zeros and a fixed letter: 12 gives "00000012Z". Distinct numbers give
// distinct keys, which also sort in numeric order.
QString strNif(int p_i) { return QStringLiteral("%1Z").arg(p_i, 8, 10, QLatin1Char('0')); }

// A copy of the built data database with p_lngFilas filers, inserted out of name order.
bool booCrearDatos(const QString& p_strRuta, int p_lngFilas) {
    // QFile::copy does not overwrite, so an existing file at p_strRuta makes this fail.
    if (!QFile::copy(QStringLiteral(BASE_DATOS), p_strRuta)) return false;
    // The copy inherits the permissions of its source, so a read-only database would otherwise
    // refuse the inserts.
    QFile::setPermissions(p_strRuta, QFile::ReadOwner | QFile::WriteOwner);
    plataforma::ConexionSqlite con;
    // All the inserts go in one transaction, as committing each row apart would make the
    // preparation very slow.
    if (!con.booAbrir(p_strRuta) || !con.booComenzar()) return false;
    plataforma::SentenciaSqlite senPersona, senDeclarante;
    if (!con.booPreparar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?1, ?2)"), &senPersona) ||
        !con.booPreparar(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES (?1)"), &senDeclarante))
        return false;
    for (int i = 0; i < p_lngFilas; ++i) {
        // Scatters the names: with 2500 rows, i = 1 gives 7919 % 2500 = 419 and i = 2 gives 838.
        // As 7919 is prime, each k comes up once unless the row count is a multiple of it.
        const int k = (i * 7919) % p_lngFilas;
        // A statement that has been stepped must be reset before it takes new values.
        senPersona.booReiniciar();
        senPersona.booEnlazarTexto(1, strNif(i));
        senPersona.booEnlazarTexto(2, QStringLiteral("APELLIDO%1 SEGUNDO, NOMBRE %2").arg(k, 5, 10, QLatin1Char('0')).arg(i % 97));
        if (senPersona.resPaso() == plataforma::ResultadoPaso::Error) return false;
        senDeclarante.booReiniciar();
        senDeclarante.booEnlazarTexto(1, strNif(i));
        if (senDeclarante.resPaso() == plataforma::ResultadoPaso::Error) return false;
    }
    // Both statements are closed before the commit so that none is still under way when the
    // transaction ends.
    senPersona.finalizar();
    senDeclarante.finalizar();
    return con.booConfirmar();
}

// The filer list's window: its grid of the two list columns.
class VentanaLista : public QWidget {
public:
    VentanaLista() {
        resize(640, 420);
        grdLista = new QTableWidget(1, 2, this);
        grdLista->setObjectName(QStringLiteral("grdLista"));
        grdLista->setGeometry(5, 5, 630, 360);
        grdLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // Owned by the window as its Qt parent, and valid only while the window lives.
    QTableWidget* grdLista;
};

}  // namespace

int main(int argc, char** argv) {
    // Must run before QApplication is built, which is when Qt picks its platform. A value already
    // set is respected, so the bench can also run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int intVueltas = kVueltas;
    std::vector<int> lstFilas(std::begin(kFilas), std::end(kFilas));
    // Text that is not a number reads as 0 and is raised to 1, so at least one round runs.
    if (argc > 1) intVueltas = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());
    if (argc > 2) {
        // Sizes given on the command line replace the default ones rather than adding to them.
        lstFilas.clear();
        for (int i = 2; i < argc; ++i) lstFilas.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    }

    // Lives through the whole run to collect the messages raised, which each round checks after
    // its load.
    plataforma::RegistroMensajesEnUso registro;
    gestor_datos::clsInterfazAlmacDAO36 objReferencia;
    gestor_objetos::clsgestorObjetos objObjetos;
    gestor_datos::clsGestorConexSQL objConexiones;
    gestor_pantallas::clsGestorPantallas objPantallas;
    // The connection has to come first, since the three loaders read from it; the first failure
    // skips the rest.
    if (!objReferencia.booConectar(QStringLiteral(BASE_REFERENCIA), false, true) ||
        !objObjetos.booCargarGestorObjetos(&objReferencia) || !objConexiones.booCargarConexiones(&objReferencia) ||
        !objPantallas.booCargarGestorPantallas(&objReferencia)) {
        std::fprintf(stderr, "No se pudo cargar la base de referencia %s\n", BASE_REFERENCIA);
        return 1;
    }
    gestor_datos::ListaCamposOrden colOrden;
    colOrden.Add(plataforma::Variante(QStringLiteral("C020_NOMBRE")));

    QTemporaryDir dir;
    for (const int lngFilas : lstFilas) {
        // One file per size, in a folder removed at the end. As booCrearDatos does not overwrite,
        // a size can be given only once.
        const QString strDatos = dir.filePath(QStringLiteral("QH582W05_%1.MDB").arg(lngFilas));
        gestor_datos::clsInterfazAlmacDAO36 objDatos;
        if (!dir.isValid() || !booCrearDatos(strDatos, lngFilas) || !objDatos.booConectar(strDatos, false, true)) {
            std::fprintf(stderr, "No se pudo crear la base de datos de %d declarantes\n", lngFilas);
            return 1;
        }
        double dblMejor = 0;
        double dblMejorCpu = 0;
        for (int v = 0; v < intVueltas; ++v) {
            // A new window each round, so that every load starts from the same unfilled grid. It
            // is declared before the controller that uses its grid, and so outlives it.
            VentanaLista frm;
            frm.show();
            // Waiting for the window keeps its opening out of the measured time.
            if (!QTest::qWaitForWindowExposed(&frm)) {
                std::fprintf(stderr, "La ventana no llegó a mostrarse\n");
                return 1;
            }
            gestor_pantallas::clsControladorGrid ctl;
            // The filer list reselects the filer it showed, here one from the middle of the list.
            ctl.AddCampoSeleccion(1);
            // With 2500 rows this is "00001250Z", a key that booCrearDatos inserted.
            ctl.ValoresSeleccion_ADD(plataforma::Variante(strNif(lngFilas / 2)));
            ctl.Inicializar(&objPantallas, &objConexiones, &objDatos, &objObjetos, &frm,
                            QStringLiteral("LISTA_DECLARANTES"), QStringLiteral("LST01_ITEM"), QStringLiteral("C"),
                            frm.grdLista);
            QElapsedTimer reloj;
            // The processor time is read outside the elapsed clock at both ends, so that reading
            // it does not add to the elapsed figure.
            const double dblCpuAntes = dblSegundosCpu();
            reloj.start();
            ctl.CargarGrid(colOrden, true);
            // The paint of the filled grid counts too.
            QCoreApplication::processEvents();
            const double dblSegundos = reloj.nsecsElapsed() / 1e9;
            const double dblCpu = dblSegundosCpu() - dblCpuAntes;
            // A load that raised a message may not have done its full work, so its time is not
            // reported.
            if (registro->Count() > 0) {
                std::fprintf(stderr, "Aviso durante la carga: %s\n", qPrintable(registro->Ultimo().strTexto));
                return 1;
            }
            // The controller's count and the grid's own must both match, or a partial load would
            // pass for a fast one.
            if (ctl.lngFilas() != lngFilas || frm.grdLista->rowCount() != lngFilas) {
                std::fprintf(stderr, "La rejilla tiene %d filas de %d\n", frm.grdLista->rowCount(), lngFilas);
                return 1;
            }
            std::printf("%6d filas, vuelta %d: %.3f s (cpu %.3f s)\n", lngFilas, v + 1, dblSegundos, dblCpu);
            std::fflush(stdout);
            // The first round seeds the best time. The minimum is kept because other activity on
            // the machine can only lengthen a round.
            if (v == 0 || dblSegundos < dblMejor) dblMejor = dblSegundos;
            if (v == 0 || dblCpu < dblMejorCpu) dblMejorCpu = dblCpu;
        }
        // Seconds become microseconds per row: 0.050 s for 2500 rows prints 20.0. The two best
        // times may come from different rounds.
        std::printf("%6d filas, ventana visible: mejor %.3f s, %.1f us por fila (cpu: mejor %.3f s)\n", lngFilas,
                    dblMejor, dblMejor * 1e6 / lngFilas, dblMejorCpu);
        std::fflush(stdout);
    }
    return 0;
}
