/*
 * Builds small SQLite files for tests and turns rows into plain lines that a test can compare.
 * Each BaseTemporal function opens its own connection and returns the engine's text when it fails.
 * Crear comes first, and Insertar and Ejecutar then work on the file it left.
 */
#include "ayuda_pruebas.h"

#include "plataforma/BaseSqlite.h"

#include <QFile>

namespace pruebas_gestor_datos {

::testing::AssertionResult BaseTemporal::Crear(const QString& p_strRuta, const QString& p_strScript) {
    // A table left by an earlier run would make the script's CREATE TABLE fail.
    QFile::remove(p_strRuta);
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    modo.booCrear = true;
    if (!con.booAbrir(p_strRuta, modo) || !con.booEjecutar(p_strScript))
        return ::testing::AssertionFailure() << con.strError().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BaseTemporal::Insertar(const QString& p_strRuta, const QString& p_strTabla,
                                                  const QStringList& p_lstFilas) {
    plataforma::ConexionSqlite con;
    if (!con.booAbrir(p_strRuta) || !con.booComenzar())
        return ::testing::AssertionFailure() << con.strError().toStdString();
    for (const QString& strFila : p_lstFilas) {
        // "A||\N" gives three values: A, an empty text and NULL. A value cannot contain the
        // separator itself.
        const QStringList lstValores = strFila.split(QLatin1Char('|'));
        QStringList lstMarcas;
        // Three values give ?1,?2,?3. The INSERT names no columns, so a line needs a value for
        // each column, in table order.
        for (int i = 1; i <= lstValores.size(); ++i) lstMarcas << QStringLiteral("?%1").arg(i);
        plataforma::SentenciaSqlite sen;
        if (!con.booPreparar(QStringLiteral("INSERT INTO [%1] VALUES (%2)").arg(p_strTabla, lstMarcas.join(u',')),
                             &sen))
            return ::testing::AssertionFailure() << con.strError().toStdString();
        for (int i = 0; i < lstValores.size(); ++i) {
            if (lstValores[i] == QLatin1String("\\N"))
                sen.booEnlazarNulo(i + 1);
            else
                sen.booEnlazarTexto(i + 1, lstValores[i]);
        }
        if (sen.resPaso() == plataforma::ResultadoPaso::Error)
            return ::testing::AssertionFailure() << strFila.toStdString() << ": " << sen.strError().toStdString();
    }
    // All the lines share one transaction; a return before this point leaves none of them
    // confirmed.
    if (!con.booConfirmar()) return ::testing::AssertionFailure() << con.strError().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BaseTemporal::Ejecutar(const QString& p_strRuta, const QString& p_strSQL) {
    plataforma::ConexionSqlite con;
    if (!con.booAbrir(p_strRuta) || !con.booEjecutar(p_strSQL))
        return ::testing::AssertionFailure() << con.strError().toStdString();
    return ::testing::AssertionSuccess();
}

// Joins values with the separator that Insertar splits on, so expected lines read like inserted
// ones, except that no "\N" is written.
QStringList lstFilas(const almacen::ListaFilas& p_colFilas) {
    QStringList lst;
    for (const almacen::FilaDatos& objFila : p_colFilas) {
        QStringList lstValores;
        for (const QString& str : objFila) lstValores << str;
        lst << lstValores.join(u'|');
    }
    return lst;
}

}  // namespace pruebas_gestor_datos
