/*
 * Turns one request into a single SELECT, runs it on the connection it borrows and copies the rows
 * into the caller's list. The statement is recorded before it is prepared, so a test can read it
 * even when the database refuses it. A false result can leave rows already added, so callers must
 * look at the result before the rows.
 */
#include "clsAlmacenSqlitePrueba.h"

#include "Textos.h"

namespace pruebas_datos {

namespace {

// Names are trimmed before quoting, since a blank inside the quotes would count as part of the
// name.
QString strLista(const gestor_datos::ListaTextos& p_col) {
    QStringList lst;
    for (const QString& str : p_col) lst << plataforma::ConexionSqlite::strIdentificador(str.trimmed());
    return lst.join(QStringLiteral(", "));
}

}  // namespace

bool clsAlmacenSqlitePrueba::booRecuperarDatos(const gestor_datos::ListaTextos& p_Campos,
                                               const gestor_datos::ListaTextos& p_Tablas,
                                               const gestor_datos::ListaOpciones& p_Opciones,
                                               const gestor_datos::ListaTextos& p_CamposOrdenacion,
                                               gestor_datos::ListaFilas& p_Datos) {
    p_Datos.Clear();
    QString strSql = QStringLiteral("SELECT DISTINCT ") + strLista(p_Campos) + QStringLiteral(" FROM ") + strLista(p_Tablas);
    QStringList lstCondiciones;
    for (const gestor_datos::OpcionConsulta& op : p_Opciones) {
        const QString* pCampo = op.Item(QStringLiteral("CAMPO"));
        const QString* pTipo = op.Item(QStringLiteral("TIPO"));
        const QString* pValor = op.Item(QStringLiteral("VALOR"));
        // An incomplete condition refuses the whole request, because dropping it would widen the
        // result; nothing is recorded then.
        if (pCampo == nullptr || pTipo == nullptr || pValor == nullptr) return false;
        QString strValor = *pValor;
        // O'NEILL becomes 'O''NEILL'; a NUMERICO value goes in as it stands.
        if (*pTipo != QLatin1String("NUMERICO"))
            strValor = u'\'' + strValor.replace(u'\'', QStringLiteral("''")) + u'\'';
        lstCondiciones << plataforma::ConexionSqlite::strIdentificador(*pCampo) + u'=' + strValor;
    }
    if (!lstCondiciones.isEmpty()) strSql += QStringLiteral(" WHERE ") + lstCondiciones.join(QStringLiteral(" AND "));
    if (!p_CamposOrdenacion.booVacia()) strSql += QStringLiteral(" ORDER BY ") + strLista(p_CamposOrdenacion);
    m_lstSentencias << strSql;

    plataforma::SentenciaSqlite sen;
    if (!m_con.booPreparar(strSql, &sen)) return false;
    while (sen.booPaso()) {
        gestor_datos::FilaDatos fila;
        for (int i = 0; i < sen.lngColumnas(); ++i) fila.Add(sen.booNulo(i) ? QString() : plataforma::strRecortar(sen.strTexto(i)));
        p_Datos.Add(std::move(fila));
    }
    // Finding no rows is not in itself a failure.
    return sen.booTerminada();
}

}  // namespace pruebas_datos
