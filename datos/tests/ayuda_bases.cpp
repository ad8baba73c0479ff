/*
 * Gives the data tests their access to the built databases: a built file is opened read-only in
 * place, or copied first when a test needs to write. lstFilas does the reading for any query, and
 * strValor is a shortcut over it that drops the error text.
 */
#include "ayuda_bases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pruebas_datos {

QString strBaseReferencia() { return QStringLiteral(BASE_REFERENCIA); }
QString strBaseDatos() { return QStringLiteral(BASE_DATOS); }
QString strBaseRed() { return QStringLiteral(BASE_RED); }

bool booAbrirLectura(const QString& p_strBase, plataforma::ConexionSqlite* p_con, QString* p_strError) {
    plataforma::ModoApertura modo;
    modo.booSoloLectura = true;
    if (p_con->booAbrir(p_strBase, modo)) return true;
    *p_strError = p_strBase + QStringLiteral(": ") + p_con->strError();
    return false;
}

QList<QStringList> lstFilas(plataforma::ConexionSqlite& p_con, const QString& p_strSql, QString* p_strError) {
    QList<QStringList> lstResultado;
    plataforma::SentenciaSqlite sen;
    if (!p_con.booPreparar(p_strSql, &sen)) {
        if (p_strError != nullptr) *p_strError = p_con.strError();
        return lstResultado;
    }
    while (sen.booPaso()) {
        QStringList lstFila;
        // SQL NULL becomes an empty but non-null text.
        for (int i = 0; i < sen.lngColumnas(); ++i) lstFila << (sen.booNulo(i) ? QStringLiteral("") : sen.strTexto(i));
        lstResultado << lstFila;
    }
    // booPaso also returns false on an error, so booTerminada tells a finished query from a broken
    // one. On success *p_strError is left as it was.
    if (!sen.booTerminada() && p_strError != nullptr) *p_strError = sen.strError();
    return lstResultado;
}

QString strValor(plataforma::ConexionSqlite& p_con, const QString& p_strSql) {
    const QList<QStringList> lst = lstFilas(p_con, p_strSql);
    return lst.isEmpty() || lst.first().isEmpty() ? QString() : lst.first().first();
}

bool booAbrirCopia(const QString& p_strBase, const QString& p_strCarpeta, plataforma::ConexionSqlite* p_con) {
    const QString strCopia = QDir(p_strCarpeta).filePath(QFileInfo(p_strBase).fileName());
    // QFile::copy refuses to overwrite, so a copy left by an earlier run goes first.
    QFile::remove(strCopia);
    if (!QFile::copy(p_strBase, strCopia)) return false;
    // The copy inherits the source's permissions, and a read-only one could not be opened for
    // writing.
    QFile::setPermissions(strCopia, QFile::ReadOwner | QFile::WriteOwner);
    return p_con->booAbrir(strCopia);
}

}  // namespace pruebas_datos
