// The start-up metadata loads from the reference database, each against a plain SELECT * of the tables
// it reads (sqlite3_step into QStrings on a connection opened once). Each round runs every load and its
// plain read, in turns that swap every round; the best round of each is printed with the ratio (plain
// time / load time), and the total of the loads, whose best round should stay under 50 ms.
// Run by hand on an optimised build; it is not part of the test suite.
//
//   bench_arranque [reference database] [rounds]

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsFormato.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/Mensajes.h"
#include "plataforma/bench/LecturaDirecta.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Set once at the top of main. The messages and errors loads take the database by its path and
// leave their storage argument unused, so they read the path from here.
QString g_strBase;

// Every row of every table as texts, as little as a caller can do.
bool booLeerTablas(plataforma::bench::LecturaDirecta& p_lectura, const QStringList& p_lstTablas) {
    for (const QString& strTabla : p_lstTablas) {
        // A new list for each table: filling it and freeing it both fall inside the time measured
        // for the plain read.
        QList<QStringList> lstFilas;
        if (!p_lectura.booLeer((QStringLiteral("SELECT * FROM ") + strTabla).toUtf8(), &lstFilas)) return false;
    }
    return true;
}

// One line of the report: a load, the tables its plain read goes through, and the best time seen
// for each of the two.
struct Carga {
    const char* strNombre;
    QStringList lstTablas;
    // Runs the load over the storage already connected to the reference database.
    std::function<bool(gestor_datos::clsInterfazAlmacDAO36&)> fnCargar;
    // False for a load that is a part of another one. The formats are already read within the
    // screens' load, so adding them too would count them twice in the total.
    bool booEnTotal = true;
    // Starts at the largest value so that the first round's time replaces it. At least one round
    // is run, so a real time stands here when the report divides by it.
    qint64 lngMejorCarga = std::numeric_limits<qint64>::max();
    qint64 lngMejorDirecta = std::numeric_limits<qint64>::max();
};

bool booObjetos(gestor_datos::clsInterfazAlmacDAO36& p_almacen) {
    // The manager is local, as in the other loads, so each round starts from an empty one, and
    // building and destroying it are part of the measured time.
    gestor_objetos::clsgestorObjetos objGestor;
    return objGestor.booCargarGestorObjetos(&p_almacen);
}

bool booMensajes(gestor_datos::clsInterfazAlmacDAO36&) {
    gestor_datos::clsGestorMensajes objMensajes;
    return objMensajes.booInicializar(g_strBase, QStringLiteral("CON"), QStringLiteral("CON"));
}

bool booPantallas(gestor_datos::clsInterfazAlmacDAO36& p_almacen) {
    gestor_pantallas::clsGestorPantallas objGestor;
    return objGestor.booCargarGestorPantallas(&p_almacen);
}

// The formats alone, read and loaded the way the screen manager does first.
bool booFormatos(gestor_datos::clsInterfazAlmacDAO36& p_almacen) {
    gestor_pantallas::clsGestorPantallas objGestor;
    almacen::ListaFilas colFilas;
    if (!p_almacen.booRecuperarDatos(objGestor.Formatos_Campos(), objGestor.Formatos_Tablas(), almacen::ListaOpciones(),
                                     objGestor.Formatos_CamposOrdenacion(), colFilas))
        return false;
    for (const almacen::FilaDatos& objFila : colFilas) {
        plataforma::Coleccion<QString> colValores;
        // Fields and columns are numbered from 1. Each value goes in under its field's name, taken
        // from the same position j of the field list that the query was made with.
        for (int j = 1; j <= objGestor.Formatos_Campos().Count(); ++j)
            colValores.Add(*objFila.Item(j), *objGestor.Formatos_Campos().Item(j));
        auto objFormato = std::make_shared<gestor_pantallas::clsFormato>();
        objFormato->booCargar(colValores);
        // The key is the format's own name, which it has only once booCargar has taken the values,
        // so the loading must come before this Add.
        if (!objGestor.Formatos().Add(objFormato, objFormato->strFormato())) return false;
    }
    return true;
}

bool booListas(gestor_datos::clsInterfazAlmacDAO36& p_almacen) {
    struct Lista {
        const char* strNombre;
        bool booNumerica;
        const char* strCas;
        const char* strEus;
        const char* strTabla;
    };
    // Each row gives the list's name, whether its code is numeric, its two text columns and its
    // table. LISTA_PERIODOS names its text columns without the underscore the other four have, so
    // the names cannot be shared.
    const Lista kListas[] = {
        {"SIGLAS", false, "TXT_CAS", "TXT_EUS", "LISTA_SIGLAS"},
        {"PROVINCIAS", true, "TXT_CAS", "TXT_EUS", "LISTA_PROVINCIAS"},
        {"ERRORES", false, "TXT_CAS", "TXT_EUS", "LISTA_ERRORES"},
        {"PERIODOS", false, "TXTCAS", "TXTEUS", "LISTA_PERIODOS"},
        {"MESES", false, "TXT_CAS", "TXT_EUS", "LISTA_MESES"},
    };
    // Local to the call, so that every round adds the five lists to an empty collection instead of
    // meeting the names of the round before.
    gestor_datos::ColeccionListas colListas;
    for (const Lista& l : kListas) {
        if (!p_almacen.booAgregarLista(QString::fromUtf8(l.strNombre), QStringLiteral("CODIGO"), l.booNumerica,
                                       QString::fromUtf8(l.strCas), QString::fromUtf8(l.strEus),
                                       QStringLiteral("CODIGO"), QString::fromUtf8(l.strTabla), colListas))
            return false;
    }
    return true;
}

bool booErrores(gestor_datos::clsInterfazAlmacDAO36&) {
    gestor_errores::clsGestorErrores objGestor;
    // The table names and the database path are set first because booInicializar takes no
    // arguments and has to find them already in the manager.
    objGestor.strTablaErrores(QStringLiteral("LISTA_ERRORES"));
    objGestor.strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
    objGestor.strTablaObjetos(QStringLiteral("MAESTRO_CAMPOS"));
    objGestor.strBDL(g_strBase);
    return objGestor.booInicializar();
}

bool booConexiones(gestor_datos::clsInterfazAlmacDAO36& p_almacen) {
    gestor_datos::clsGestorConexSQL objGestor;
    return objGestor.booCargarConexiones(&p_almacen);
}

}  // namespace

int main(int argc, char** argv) {
    g_strBase = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(BASE_REFERENCIA);
    // atoi gives 0 for a text that is no number, and the lower bound turns that, or a negative
    // count, into one round: "abc" and "-3" both run once.
    const int intVueltas = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    // A load that complains would show a box; here it is recorded and ends the run.
    plataforma::RegistroMensajesEnUso registro;
    gestor_datos::clsInterfazAlmacDAO36 objAlmacen;
    plataforma::bench::LecturaDirecta objDirecta;
    // Both connections are opened before any clock starts, so their opening is in no measured
    // time.
    if (!objAlmacen.booConectar(g_strBase, false, true) || !objDirecta.booAbrir(g_strBase)) {
        std::fprintf(stderr, "No se pudo abrir %s\n", qPrintable(g_strBase));
        return 1;
    }
    // A row that stops at its function keeps booEnTotal true and the starting times. The formats
    // row gives false and is indented under the screens' load it belongs to.
    std::vector<Carga> vecCargas{
        {"objetos (clsgestorObjetos)", {"OBJETOS"}, booObjetos},
        {"mensajes (clsGestorMensajes)", {"MENSAJES"}, booMensajes},
        {"pantallas (clsGestorPantallas)", {"INTERFACES_PAN_FORMATOS", "INTERFACES_PAN", "DEFINICIONES_PAN"},
         booPantallas},
        {"  de ello, formatos", {"INTERFACES_PAN_FORMATOS"}, booFormatos, false},
        {"listas de códigos", {"LISTA_SIGLAS", "LISTA_PROVINCIAS", "LISTA_ERRORES", "LISTA_PERIODOS", "LISTA_MESES"},
         booListas},
        {"errores (clsGestorErrores)", {"LISTA_ERRORES", "MAESTRO_OBJETOS", "MAESTRO_CAMPOS"}, booErrores},
        {"conexiones SQL (clsGestorConexSQL)", {"INTERFACES_BAS"}, booConexiones},
    };
    // The best total is that of one whole round, not the sum of each load's best. With two loads
    // taking 10 and 5 ms in one round and 8 and 9 in the next, it is 15, while the bests add up to
    // 13.
    qint64 lngMejorTotal = std::numeric_limits<qint64>::max();
    qint64 lngMejorTotalDirecta = std::numeric_limits<qint64>::max();
    for (int v = 0; v < intVueltas; ++v) {
        qint64 lngTotal = 0;
        qint64 lngTotalDirecta = 0;
        for (Carga& c : vecCargas) {
            for (int lado = 0; lado < 2; ++lado) {
                QElapsedTimer reloj;
                reloj.start();
                // In even rounds the load goes first and in odd rounds the plain read does, so
                // neither side is the one that always finds the pages already cached by the other.
                const bool booCarga = (lado + v) % 2 == 0;
                const bool booBien = booCarga ? c.fnCargar(objAlmacen) : booLeerTablas(objDirecta, c.lstTablas);
                // The clock is read before the checks below, which therefore cost nothing to
                // either side.
                const qint64 lngNs = reloj.nsecsElapsed();
                // A load can return true and still have left a message, so the record is looked at
                // as well. It is empty before each step, because a single message ends the run.
                if (!booBien || registro->Count() > 0) {
                    std::fprintf(stderr, "%s: %s falló\n", c.strNombre, booCarga ? "la carga" : "la lectura directa");
                    for (const plataforma::Mensaje& m : registro->Mensajes())
                        std::fprintf(stderr, "  %s: %s\n", qPrintable(m.strTitulo), qPrintable(m.strTexto));
                    return 1;
                }
                qint64& lngMejor = booCarga ? c.lngMejorCarga : c.lngMejorDirecta;
                lngMejor = std::min(lngMejor, lngNs);
                // The conditional yields the variable itself, so the time is added to the total of
                // the side that has just run.
                if (c.booEnTotal) (booCarga ? lngTotal : lngTotalDirecta) += lngNs;
            }
        }
        lngMejorTotal = std::min(lngMejorTotal, lngTotal);
        lngMejorTotalDirecta = std::min(lngMejorTotalDirecta, lngTotalDirecta);
    }
    std::printf("Carga de arranque desde %s (mejor de %d vueltas)\n", qPrintable(g_strBase), intVueltas);
    std::printf("  %-36s %10s %12s %11s\n", "", "carga ms", "SELECT * ms", "proporción");
    // The times are kept in nanoseconds and printed in milliseconds. A plain read of 3 ms against
    // a load of 2 ms prints 1.50, so a ratio above 1 means the load was the faster.
    for (const Carga& c : vecCargas)
        std::printf("  %-36s %10.2f %12.2f %11.2f\n", c.strNombre, c.lngMejorCarga / 1e6, c.lngMejorDirecta / 1e6,
                    double(c.lngMejorDirecta) / double(c.lngMejorCarga));
    // The two best totals may come from different rounds, so this ratio need not be that of any
    // single round.
    std::printf("  %-36s %10.2f %12.2f %11.2f\n", "total", lngMejorTotal / 1e6, lngMejorTotalDirecta / 1e6,
                double(lngMejorTotalDirecta) / double(lngMejorTotal));
    return 0;
}
