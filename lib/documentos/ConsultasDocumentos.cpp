/*
 * Runs a SELECT and returns its rows as text. lstFilas takes the open database from the storage
 * object, prepares the statement, binds the values and steps through the result; when one of these
 * steps fails in the database, Fallar turns the SQLite code into an ErrorEjecucion. Rows read
 * before a failure are not returned.
 */
#include "documentos/ConsultasDocumentos.h"

#include "documentos/VarGlobal.h"

#include "gestor_datos/ErroresBaseDatos.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

namespace documentos::consultas {

namespace {

constexpr qint32 kErrorOtro = 4199;

[[noreturn]] void Fallar(int p_lngCodigoSqlite, const QString& p_strDetalle) {
    // A result of 0 is no usable error number, so kErrorOtro takes its place; that value fits the
    // qint16 of the exception.
    qint32 lngNumero = gestor_datos::lngNumeroError(p_lngCodigoSqlite);
    if (lngNumero == 0) lngNumero = kErrorOtro;
    throw plataforma::ErrorEjecucion(static_cast<qint16>(lngNumero),
                                     gestor_datos::strDescripcionError(lngNumero, p_strDetalle));
}

}  // namespace

QList<QList<QString>> lstFilas(VarGlobal& p_Var, const QString& p_strSQL, const QList<plataforma::Variante>& p_lstValores) {
    const gestor_datos::BaseDatos Dtb =
        p_Var.objInterfazAlmacenamiento ? p_Var.objInterfazAlmacenamiento->Dtb() : nullptr;
    if (!Dtb || !Dtb->booAbierta()) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    plataforma::SentenciaSqlite sen;
    if (!Dtb->booPreparar(p_strSQL, &sen)) Fallar(Dtb->lngCodigoSqlite(), Dtb->strError());
    // SQLite numbers its parameters from 1, the list from 0.
    for (qsizetype i = 0; i < p_lstValores.size(); ++i)
        if (!sen.booEnlazarVariante(static_cast<int>(i) + 1, p_lstValores[i])) Fallar(sen.lngCodigoSqlite(), sen.strError());
    QList<QList<QString>> lstResultado;
    plataforma::ResultadoPaso res;
    while ((res = sen.resPaso()) == plataforma::ResultadoPaso::Fila) {
        QList<QString> lstFila;
        for (int c = 0; c < sen.lngColumnas(); ++c)
            lstFila.append(sen.booNulo(c) ? QString() : plataforma::strRecortar(sen.strTextoRegional(c)));
        lstResultado.append(lstFila);
    }
    // The loop also ends on an error, so without this test a result cut short would pass for a
    // complete one.
    if (res == plataforma::ResultadoPaso::Error) Fallar(sen.lngCodigoSqlite(), sen.strError());
    return lstResultado;
}

}  // namespace documentos::consultas
