/*
 * Runs a query and turns its result into a list of rows whose values are keyed by trimmed,
 * upper-case column names. Failures show a notice and return false; rows added before a failure
 * part way stay in the list.
 */
#include "BFG_BAS.h"

#include "AvisosDatos.h"
#include "plataforma/BaseSqlite.h"
#include "ErroresBaseDatos.h"
#include "plataforma/Textos.h"

using plataforma::ResultadoPaso;
using plataforma::SentenciaSqlite;

namespace gestor_datos::BFG_BAS {

bool booBAS_CargarColeccion(const BaseDatos& p_Dtb, ListaFilas& p_Col, const QString& p_strSQL, qint32 p_lngMaximo) {
    const QString strTitulo = QStringLiteral("booBAS_CargarColeccion");
    // Emptied before the checks, so a call that fails early leaves no rows from a previous load.
    BFG_COL::VaciarColeccion(p_Col);
    if (!p_Dtb || !p_Dtb->booAbierta()) {
        avisos::Avisar(strTextoError(kErrorSinBaseDatos), strTitulo);
        return false;
    }
    SentenciaSqlite sen;
    if (!p_Dtb->booPreparar(p_strSQL, &sen)) {
        avisos::Avisar(strDescripcionError(lngNumeroError(p_Dtb->lngCodigoSqlite()), p_Dtb->strError()), strTitulo);
        return false;
    }
    // A statement without result columns, such as an UPDATE, is refused before the first step and
    // so never runs.
    if (sen.lngColumnas() == 0) {
        avisos::Avisar(strTextoError(kErrorNoEsConsulta), strTitulo);
        return false;
    }
    QStringList lstClaves;
    for (int i = 0; i < sen.lngColumnas(); ++i)
        lstClaves << plataforma::strMayusculas(plataforma::strRecortar(sen.strNombreColumna(i)));
    // With keys that all go in, every row starts as a copy of one empty row, which allocates its list
    // once and shares the keys; otherwise the first row stops at the repeated key.
    FilaDatos objModelo;
    // Names differing only in case or outer spaces collide here. The repeated key is reported when
    // a row is read, so an empty result still returns true.
    bool booModelo = true;
    for (const QString& strClave : lstClaves) booModelo = booModelo && objModelo.Add(QStringLiteral(""), strClave);
    for (;;) {
        const ResultadoPaso res = sen.resPaso();
        if (res == ResultadoPaso::Fin) break;
        if (res == ResultadoPaso::Error) {
            avisos::Avisar(strDescripcionError(lngNumeroError(sen.lngCodigoSqlite()), sen.strError()), strTitulo);
            return false;
        }
        FilaDatos objFila;
        if (booModelo) {
            objFila = objModelo;
            for (int i = 0; i < lstClaves.size(); ++i) {
                QString str = sen.strTextoRegional(i);
                // A NULL column keeps the model's empty text. Items count from 1 and columns from
                // 0, hence i + 1.
                if (!str.isNull()) *objFila.Item(i + 1) = std::move(str);
            }
        } else {
            for (int i = 0; i < lstClaves.size(); ++i) {
                const QString str = sen.strTextoRegional(i);
                if (!objFila.Add(str.isNull() ? QStringLiteral("") : str, lstClaves[i])) {
                    avisos::Avisar(avisos::strClaveRepetida(lstClaves[i]), strTitulo);
                    return false;
                }
            }
        }
        p_Col.Add(std::move(objFila));
        // Zero or a negative maximum means no limit; with 3, reading stops right after the third
        // row is added.
        if (p_lngMaximo > 0 && p_Col.Count() >= p_lngMaximo) break;
    }
    return true;
}

}  // namespace gestor_datos::BFG_BAS
