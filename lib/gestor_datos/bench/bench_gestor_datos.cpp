// Reads 10,000 rows of a filer-like table through the request in parts and prints rows per second.

#include "plataforma/BaseSqlite.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kFilas = 10000;
constexpr int kVueltas = 5;

bool booCrearBase(const QString& p_strRuta) {
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    modo.booCrear = true;
    if (!con.booAbrir(p_strRuta, modo)) return false;
    if (!con.booEjecutar(QStringLiteral(
            "CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, "
            "CALLE TEXT COLLATE NOCASE, MUNICIPIO TEXT COLLATE NOCASE, PRO_COD INTEGER, CP TEXT COLLATE NOCASE, "
            "SALDO CURRENCY, FECHA TEXT)")))
        return false;
    plataforma::SentenciaSqlite sen;
    if (!con.booComenzar() ||
        !con.booPreparar(QStringLiteral("INSERT INTO PERSONAS VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"), &sen))
        return false;
    for (int i = 0; i < kFilas; ++i) {
        sen.booReiniciar();
        sen.booEnlazarTexto(1, QStringLiteral("%1A").arg(i, 8, 10, QLatin1Char('0')));
        sen.booEnlazarTexto(2, QStringLiteral("APELLIDO%1 NOMBRE").arg(i));
        sen.booEnlazarTexto(3, QStringLiteral("CALLE MAYOR %1").arg(i % 200));
        sen.booEnlazarTexto(4, QStringLiteral("MUNICIPIO %1").arg(i % 50));
        sen.booEnlazarEntero(5, 1 + i % 52);
        sen.booEnlazarTexto(6, QStringLiteral("%1").arg(1000 + i % 9000, 5, 10, QLatin1Char('0')));
        sen.booEnlazarReal(7, i * 1.25);
        sen.booEnlazarTexto(8, QStringLiteral("2006-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        if (sen.resPaso() == plataforma::ResultadoPaso::Error) return false;
    }
    sen.finalizar();
    return con.booConfirmar();
}

}  // namespace

int main() {
    QTemporaryDir dir;
    const QString strBase = dir.filePath(QStringLiteral("bench.db"));
    if (!dir.isValid() || !booCrearBase(strBase)) {
        std::fprintf(stderr, "No se pudo crear la base de pruebas\n");
        return 1;
    }
    gestor_datos::clsInterfazAlmacDAO36 objAlmacen;
    if (!objAlmacen.booConectar(strBase, false, true)) {
        std::fprintf(stderr, "No se pudo abrir la base de pruebas\n");
        return 1;
    }
    const almacen::ListaTextos colCampos =
        almacen::colTextos({"NIF", "NOMBRE", "CALLE", "MUNICIPIO", "PRO_COD", "CP", "SALDO", "FECHA"});
    const almacen::ListaTextos colTablas = almacen::colTextos({"PERSONAS"});
    const almacen::ListaTextos colOrden = almacen::colTextos({"NIF"});
    double dblMejor = 0;
    for (int v = 0; v < kVueltas; ++v) {
        almacen::ListaFilas colFilas;
        QElapsedTimer reloj;
        reloj.start();
        const bool booBien =
            objAlmacen.booRecuperarDatos(colCampos, colTablas, almacen::ListaOpciones(), colOrden, colFilas);
        const qint64 lngNs = reloj.nsecsElapsed();
        if (!booBien || colFilas.Count() != kFilas) {
            std::fprintf(stderr, "La lectura falló\n");
            return 1;
        }
        const double dblFilasSegundo = kFilas / (double(lngNs) / 1e9);
        std::printf("vuelta %d: %d filas en %.1f ms, %.0f filas/s\n", v + 1, kFilas, lngNs / 1e6, dblFilasSegundo);
        if (dblFilasSegundo > dblMejor) dblMejor = dblFilasSegundo;
    }
    std::printf("mejor: %.0f filas/s\n", dblMejor);
    return 0;
}
