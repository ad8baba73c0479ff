/*
 * Runs SQL text with bound values on the database of goBDEscritura, looked up afresh on each call.
 * Both public functions prepare and bind through booPreparar and translate SQLite codes through
 * lngError, but they report differently. booHayFila raises its failures, so it needs a trap around
 * it, while booEjecutar reduces them to a number, shows a box and returns false.
 */
#include "ConsultasEnlazadas.h"

#include "VarGlobal.h"

#include "gestor_datos/ErroresBaseDatos.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"

namespace programa::consultas {

namespace {

// A missing storage object, a missing database and a closed one all raise the same error, so the
// caller can use the result without checking it.
gestor_datos::BaseDatos dtbDatos() {
    const auto& objAlmacen = Globales().goBDEscritura;
    gestor_datos::BaseDatos Dtb = objAlmacen ? objAlmacen->Dtb() : nullptr;
    if (!Dtb || !Dtb->booAbierta()) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return Dtb;
}

// Never zero, because booEjecutar takes zero to mean success. A failure without a code of its own
// would otherwise pass unnoticed.
constexpr qint32 kErrorOtro = 4199;

// The failure of the last operation as the data layer numbers it; a refused binding leaves no code.
qint32 lngError(int p_lngCodigoSqlite) {
    const qint32 lngNumero = gestor_datos::lngNumeroError(p_lngCodigoSqlite);
    return lngNumero != 0 ? lngNumero : kErrorOtro;
}

[[noreturn]] void Fallar(int p_lngCodigoSqlite, const QString& p_strDetalle) {
    const qint32 lngNumero = lngError(p_lngCodigoSqlite);
    throw plataforma::ErrorEjecucion(static_cast<qint16>(lngNumero),
                                     gestor_datos::strDescripcionError(lngNumero, p_strDetalle));
}

// SQLite numbers parameters from 1 and the list starts at 0, so element 0 goes to parameter 1.
// After a false result, booPreparada tells which step failed: if the statement was prepared, a
// binding was refused and the error is read from the statement, otherwise from the connection.
bool booPreparar(plataforma::ConexionSqlite& p_Dtb, const QString& p_strSQL,
                 const QList<plataforma::Variante>& p_lstValores, plataforma::SentenciaSqlite& p_sen) {
    if (!p_Dtb.booPreparar(p_strSQL, &p_sen)) return false;
    for (qsizetype i = 0; i < p_lstValores.size(); ++i)
        if (!p_sen.booEnlazarVariante(static_cast<int>(i) + 1, p_lstValores[i])) return false;
    return true;
}

}  // namespace

bool booHayFila(const QString& p_strSQL, const QList<plataforma::Variante>& p_lstValores) {
    const gestor_datos::BaseDatos Dtb = dtbDatos();
    plataforma::SentenciaSqlite sen;
    if (!booPreparar(*Dtb, p_strSQL, p_lstValores, sen)) {
        if (sen.booPreparada()) Fallar(sen.lngCodigoSqlite(), sen.strError());
        Fallar(Dtb->lngCodigoSqlite(), Dtb->strError());
    }
    // A single step is enough to know whether there is a row; its contents are not read.
    const plataforma::ResultadoPaso res = sen.resPaso();
    if (res == plataforma::ResultadoPaso::Error) Fallar(sen.lngCodigoSqlite(), sen.strError());
    return res == plataforma::ResultadoPaso::Fila;
}

bool booEjecutar(const QString& p_strSQL, const QList<plataforma::Variante>& p_lstValores) {
    qint32 lngNumero = 0;
    const auto& objAlmacen = Globales().goBDEscritura;
    const gestor_datos::BaseDatos Dtb = objAlmacen ? objAlmacen->Dtb() : nullptr;
    if (!Dtb || !Dtb->booAbierta()) {
        lngNumero = gestor_datos::kErrorSinBaseDatos;
    } else {
        plataforma::SentenciaSqlite sen;
        if (!booPreparar(*Dtb, p_strSQL, p_lstValores, sen)) {
            // The code is taken from whichever object failed, as in booHayFila.
            lngNumero = lngError(sen.booPreparada() ? sen.lngCodigoSqlite() : Dtb->lngCodigoSqlite());
        } else if (sen.lngColumnas() > 0) {
            // A statement with result columns is a query. It is refused before its first step, so
            // nothing of it has run.
            lngNumero = gestor_datos::kErrorEsConsulta;
        } else {
            plataforma::ResultadoPaso res;
            // Stepping is what carries the statement out, so it goes on until SQLite reports the
            // end or an error.
            while ((res = sen.resPaso()) == plataforma::ResultadoPaso::Fila) {
            }
            if (res == plataforma::ResultadoPaso::Error) lngNumero = lngError(sen.lngCodigoSqlite());
        }
    }
    if (lngNumero == 0) return true;
    // The box the storage object shows for its own statements.
    plataforma::Avisar(gestor_datos::strTextoError(lngNumero) + QStringLiteral("\r\n\r\n") + p_strSQL,
                       QStringLiteral("Error de grabación en Base de Datos "));
    return false;
}

}  // namespace programa::consultas
