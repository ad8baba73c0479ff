// Reads through the storage (booRecuperarDatos) against a plain sqlite3_step loop that copies the same
// columns of the same SELECT into QStrings: 10,000 rows of 8 text columns, and 10,000 filers in the
// PERSONAS table of the data database. Each round runs both sides, in turns that swap every round; the
// best round of each side is printed with the ratio (plain time / storage time, 1 = as fast as plain).
// Run by hand on an optimised build; it is not part of the test suite.
//
//   bench_gestor_datos [data database] [rounds]

#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_datos/clsSGBD.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/bench/LecturaDirecta.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <limits>

using almacen::ListaFilas;
using almacen::ListaOpciones;
using almacen::ListaTextos;

namespace {

// Rows written to each test table, and also the count that a read must return to be accepted.
constexpr int kFilas = 10000;

using plataforma::bench::LecturaDirecta;


// One table to measure. The same column, table and order lists go to the storage and to the SELECT
// of the plain loop, so both sides do the same work.
struct Caso {
    const char* strNombre;
    QString strBase;
    ListaTextos colCampos;
    ListaTextos colTablas;
    ListaTextos colOrden;
};

bool booEjecutar(plataforma::ConexionSqlite& p_con, const QString& p_strSql) {
    if (p_con.booEjecutar(p_strSql)) return true;
    std::fprintf(stderr, "%s\n", qPrintable(p_con.strError()));
    return false;
}

// Creates the database of the first case and fills its eight text columns with made-up values that
// depend on the row number alone, so each run reads the same data.
bool booCrearTextos(const QString& p_strRuta) {
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    modo.booCrear = true;
    if (!con.booAbrir(p_strRuta, modo)) return false;
    if (!booEjecutar(con, QStringLiteral("CREATE TABLE TEXTOS (C1 TEXT COLLATE NOCASE, C2 TEXT COLLATE NOCASE, "
                                         "C3 TEXT COLLATE NOCASE, C4 TEXT COLLATE NOCASE, C5 TEXT COLLATE NOCASE, "
                                         "C6 TEXT COLLATE NOCASE, C7 TEXT COLLATE NOCASE, C8 TEXT COLLATE NOCASE)")))
        return false;
    plataforma::SentenciaSqlite sen;
    // One transaction holds the inserts; outside it SQLite would commit row by row, which is far
    // slower.
    if (!con.booComenzar() ||
        !con.booPreparar(QStringLiteral("INSERT INTO TEXTOS VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"), &sen))
        return false;
    for (int i = 0; i < kFilas; ++i) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset comes before the first binding.
        sen.booReiniciar();
        // Padded to six digits so that text order matches row order: row 42 gives "CLAVE000042".
        // This is the column the case sorts by.
        sen.booEnlazarTexto(1, QStringLiteral("CLAVE%1").arg(i, 6, 10, QLatin1Char('0')));
        sen.booEnlazarTexto(2, QStringLiteral("APELLIDO%1 NOMBRE").arg(i));
        sen.booEnlazarTexto(3, QStringLiteral("CALLE MAYOR %1").arg(i % 200));
        sen.booEnlazarTexto(4, QStringLiteral("MUNICIPIO %1").arg(i % 50));
        sen.booEnlazarTexto(5, QStringLiteral("PROVINCIA %1").arg(i % 52));
        // Runs from "01000" to "09999" and starts again at row 9000.
        sen.booEnlazarTexto(6, QStringLiteral("%1").arg(1000 + i % 9000, 5, 10, QLatin1Char('0')));
        sen.booEnlazarTexto(7, QStringLiteral("OBSERVACIONES DE LA FILA %1").arg(i));
        sen.booEnlazarTexto(8, QStringLiteral("%1").arg(i % 7));
        if (sen.resPaso() == plataforma::ResultadoPaso::Error) return false;
    }
    sen.finalizar();
    return con.booConfirmar();
}

// Filers as the program stores them: optional parts of the address left NULL now and then.
bool booCrearPersonas(const QString& p_strVacia, const QString& p_strRuta) {
    // QFile::copy does not overwrite, so the target must not exist yet; main gives a path in a new
    // temporary directory.
    if (!QFile::copy(p_strVacia, p_strRuta)) {
        std::fprintf(stderr, "No se pudo copiar %s\n", qPrintable(p_strVacia));
        return false;
    }
    // The copy takes over the permissions of its source, and a read-only source would make the
    // inserts fail.
    QFile::setPermissions(p_strRuta, QFile::ReadOwner | QFile::WriteOwner);
    plataforma::ConexionSqlite con;
    if (!con.booAbrir(p_strRuta)) return false;
    plataforma::SentenciaSqlite sen;
    // The INSERT names no columns, so PERSONAS must have exactly fourteen, in the order bound
    // below. A change to that table has to be carried over here.
    if (!con.booComenzar() ||
        !con.booPreparar(QStringLiteral("INSERT INTO PERSONAS VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
                                        "?12, ?13, ?14)"),
                         &sen))
        return false;
    const char* const kSiglas[] = {"CL", "AV", "PZ", "PS"};
    for (int i = 0; i < kFilas; ++i) {
        // Gives a null QString when the row number is a multiple of p_intCada: with 3, rows 0, 3,
        // 6 and so on lose the value.
        const auto opcional = [i](int p_intCada, const QString& p_str) { return i % p_intCada == 0 ? QString() : p_str; };
        sen.booReiniciar();
        // The row number in eight digits keeps the value distinct and in row order under the sort
        // by NIF: row 42 gives "00000042Z".
        sen.booEnlazarTexto(1, QStringLiteral("%1Z").arg(i, 8, 10, QLatin1Char('0')));
        sen.booEnlazarTexto(2, QStringLiteral("APELLIDO%1 APELLIDO%2, NOMBRE").arg(i).arg(i % 97));
        sen.booEnlazarTexto(3, QString::fromLatin1(kSiglas[i % 4]));
        sen.booEnlazarTexto(4, QStringLiteral("CALLE MAYOR %1").arg(i % 200));
        sen.booEnlazarTexto(5, opcional(3, QString::number(1 + i % 120)));
        sen.booEnlazarTexto(6, opcional(4, QStringLiteral("B")));
        sen.booEnlazarTexto(7, opcional(5, QStringLiteral("I")));
        sen.booEnlazarTexto(8, opcional(2, QString::number(1 + i % 12)));
        sen.booEnlazarTexto(9, opcional(2, QStringLiteral("DR")));
        sen.booEnlazarTexto(10, QStringLiteral("MUNICIPIO %1").arg(i % 50));
        sen.booEnlazarTexto(11, QStringLiteral("BIZKAIA"));
        sen.booEnlazarEntero(12, 48);
        // The last three digits of the row number follow the 48, so row 1042 gives "48042".
        sen.booEnlazarTexto(13, QStringLiteral("48%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
        sen.booEnlazarTexto(14, opcional(3, QStringLiteral("94%1").arg(i, 7, 10, QLatin1Char('0'))));
        if (sen.resPaso() == plataforma::ResultadoPaso::Error) {
            std::fprintf(stderr, "%s\n", qPrintable(sen.strError()));
            return false;
        }
    }
    sen.finalizar();
    return con.booConfirmar();
}

// Both sides must have read the same values: the storage gives NULL as the empty text.
bool booIguales(const ListaFilas& p_colFilas, const QList<QStringList>& p_lstFilas) {
    // Sizes are compared first, here and for the columns, so the indexes below exist on both
    // sides.
    if (p_colFilas.Count() != p_lstFilas.size()) return false;
    for (int i = 0; i < p_lstFilas.size(); ++i) {
        // Collections count from 1 and QList from 0, hence the added 1 here and in the column
        // loop.
        const almacen::FilaDatos& objFila = *p_colFilas.Item(i + 1);
        if (objFila.Count() != p_lstFilas[i].size()) return false;
        // Qt treats a null and an empty QString as equal, so that difference does not count as a
        // mismatch.
        for (int j = 0; j < objFila.Count(); ++j)
            if (*objFila.Item(j + 1) != p_lstFilas[i][j]) return false;
    }
    return true;
}

// Opens the same file through the storage and directly, times whole reads on both sides and prints
// the best of each. A failed read, a wrong row count or differing contents ends the case without
// figures.
bool booMedir(const Caso& p_caso, int p_intVueltas) {
    gestor_datos::clsInterfazAlmacDAO36 objAlmacen;
    LecturaDirecta objDirecta;
    if (!objAlmacen.booConectar(p_caso.strBase, false, true) || !objDirecta.booAbrir(p_caso.strBase)) {
        std::fprintf(stderr, "No se pudo abrir %s\n", qPrintable(p_caso.strBase));
        return false;
    }
    gestor_datos::clsSGBD objSGBD;
    // Built before a clock starts, so the time of the plain side holds nothing but booLeer.
    const QByteArray bytSql =
        objSGBD.strConstruirSELECT(p_caso.colCampos, p_caso.colTablas, QString(), p_caso.colOrden).toUtf8();

    // Both start at the largest value so that the first measured time replaces it.
    qint64 lngMejorAlmacen = std::numeric_limits<qint64>::max();
    qint64 lngMejorDirecta = std::numeric_limits<qint64>::max();
    for (int v = 0; v < p_intVueltas; ++v) {
        for (int lado = 0; lado < 2; ++lado) {
            QElapsedTimer reloj;
            // Round 0 reads through the storage first and round 1 directly first, so neither side
            // keeps the benefit of caches warmed by the other.
            if ((lado + v) % 2 == 0) {
                // The list outlives the reading of the clock, so freeing the rows is not timed;
                // the other branch does the same.
                ListaFilas colFilas;
                reloj.start();
                const bool booBien = objAlmacen.booRecuperarDatos(p_caso.colCampos, p_caso.colTablas, ListaOpciones(),
                                                                  p_caso.colOrden, colFilas);
                const qint64 lngNs = reloj.nsecsElapsed();
                if (!booBien || colFilas.Count() != kFilas) {
                    std::fprintf(stderr, "La lectura por el almacén falló\n");
                    return false;
                }
                // One comparison is enough, since the data does not change between rounds. Its
                // extra direct read comes after the time was taken and so does not count.
                if (v == 0) {
                    QList<QStringList> lstFilas;
                    if (!objDirecta.booLeer(bytSql, &lstFilas) || !booIguales(colFilas, lstFilas)) {
                        std::fprintf(stderr, "Las dos lecturas no dan las mismas filas\n");
                        return false;
                    }
                }
                lngMejorAlmacen = std::min(lngMejorAlmacen, lngNs);
            } else {
                QList<QStringList> lstFilas;
                reloj.start();
                const bool booBien = objDirecta.booLeer(bytSql, &lstFilas);
                const qint64 lngNs = reloj.nsecsElapsed();
                if (!booBien || lstFilas.size() != kFilas) {
                    std::fprintf(stderr, "La lectura directa falló\n");
                    return false;
                }
                lngMejorDirecta = std::min(lngMejorDirecta, lngNs);
            }
        }
    }
    std::printf("%s (%d filas x %d columnas, mejor de %d vueltas)\n", p_caso.strNombre, kFilas,
                p_caso.colCampos.Count(), p_intVueltas);
    // Times are in nanoseconds: 20,000,000 print as 20.00 ms and, for 10,000 rows, 500000 rows per
    // second.
    std::printf("  booRecuperarDatos   %8.2f ms  %9.0f filas/s\n", lngMejorAlmacen / 1e6, kFilas / (lngMejorAlmacen / 1e9));
    std::printf("  bucle sqlite3_step  %8.2f ms  %9.0f filas/s\n", lngMejorDirecta / 1e6, kFilas / (lngMejorDirecta / 1e9));
    // A plain time of 10 ms against 20 ms through the storage prints 0.50.
    std::printf("  proporción almacén/directo: %.2f\n", double(lngMejorDirecta) / double(lngMejorAlmacen));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // QStringLiteral needs BASE_DATOS to expand to a string literal.
    const QString strVacia = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(BASE_DATOS);
    // atoi gives 0 for a text that is no number, and the lower bound of 1 then applies. With no
    // rounds the best times would keep their starting values.
    const int intVueltas = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    // Deletes the test databases when main returns; by then booMedir has already destroyed the
    // objects that opened them.
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    Caso casoTextos{"8 columnas de texto", dir.filePath(QStringLiteral("textos.db")),
                    almacen::colTextos({"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"}),
                    almacen::colTextos({"TEXTOS"}), almacen::colTextos({"C1"})};
    Caso casoPersonas{"Declarantes de PERSONAS", dir.filePath(QStringLiteral("QH582W05.MDB")),
                      almacen::colTextos({"NIF", "NOMBRE", "SIGLAS", "CALLE", "PORTAL", "LETRA", "ESCALERA", "PISO",
                                          "MANO", "MUNICIPIO", "PROVINCIA", "PRO_COD", "CP", "TELEFONO"}),
                      almacen::colTextos({"PERSONAS"}), almacen::colTextos({"NIF"})};
    if (!booCrearTextos(casoTextos.strBase) || !booCrearPersonas(strVacia, casoPersonas.strBase)) {
        std::fprintf(stderr, "No se pudieron crear las bases de pruebas\n");
        return 1;
    }
    // The second case runs only after the first succeeds, and the exit code is 0 when both do.
    return booMedir(casoTextos, intVueltas) && booMedir(casoPersonas, intVueltas) ? 0 : 1;
}
