#pragma once

#include "plataforma/BaseSqlite.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pruebas_datos {

// The databases the build made (paths from CMake).
QString strBaseReferencia();
QString strBaseDatos();
QString strBaseRed();

// Opens a built database read-only; false (with the reason in *p_strError) when it cannot.
bool booAbrirLectura(const QString& p_strBase, plataforma::ConexionSqlite* p_con, QString* p_strError);

// Every row of a query as texts the way the storage reads them (NULL as the empty text). A failing
// query gives no rows and its error in *p_strError when given.
QList<QStringList> lstFilas(plataforma::ConexionSqlite& p_con, const QString& p_strSql,
                            QString* p_strError = nullptr);

// The first value of the first row, or a null text.
QString strValor(plataforma::ConexionSqlite& p_con, const QString& p_strSql);

// Copies a built database into p_strCarpeta and opens the copy read-write.
bool booAbrirCopia(const QString& p_strBase, const QString& p_strCarpeta, plataforma::ConexionSqlite* p_con);

}  // namespace pruebas_datos
