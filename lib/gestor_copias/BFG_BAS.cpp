/*
 * Answers whether a database file holds a table or a view of a given name. The check opens its own
 * connection, reads the table list and then looks the name up, in that order; a failure in the
 * first two steps shows a box, while an absent name just gives false.
 */
#include "BFG_BAS.h"

#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextosErrorBD.h"

namespace gestor_copias::BFG_BAS {

bool booListarTablas(plataforma::ConexionSqlite& p_Dtb, QStringList& p_lstTablas) {
    p_lstTablas.clear();
    plataforma::SentenciaSqlite sen;
    // In LIKE a bare underscore matches any character, so it is escaped; otherwise a table called
    // sqlite2024 would be left out too.
    if (!p_Dtb.booPreparar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"),
                           &sen))
        return false;
    while (sen.booPaso()) p_lstTablas << sen.strTexto(0);
    // The loop can end because the rows ran out or because a read failed; on false the list may be
    // partial.
    return sen.booTerminada();
}

bool booExisteTabla(plataforma::ConexionSqlite& p_Dtb, const QString& p_strNombre) {
    QString strTipo;
    return p_Dtb.booExisteObjeto(p_strNombre, &strTipo) && strTipo == QStringLiteral("table");
}

bool booExisteConsulta(plataforma::ConexionSqlite& p_Dtb, const QString& p_strNombre) {
    QString strTipo;
    return p_Dtb.booExisteObjeto(p_strNombre, &strTipo) && strTipo == QStringLiteral("view");
}

bool booComprobarBaseDatos(const QString& p_strBD, const qint32& p_lngTipo, const QString& p_strNombre,
                           const QString& p_strIdioma) {
    plataforma::ConexionSqlite dtb;
    const QString strRuta = plataforma::strRutaLocal(p_strBD.trimmed());
    if (!dtb.booAbrir(strRuta, {.booSoloLectura = true, .booExclusivo = true, .booExterno = true})) {
        plataforma::Avisar(dtb.strError().isEmpty() ? plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado)
                                                    : plataforma::strTextoErrorBD(dtb, p_strIdioma),
                           QStringLiteral("Comprobar Base de Datos"));
        return false;
    }
    // Reading the schema tells a file that is no database.
    QStringList lstTablas;
    if (!booListarTablas(dtb, lstTablas)) {
        plataforma::Avisar(plataforma::strTextoErrorBD(dtb, p_strIdioma), QStringLiteral("Comprobar Base de Datos"));
        return false;
    }
    if (p_lngTipo == kTipoTabla) return booExisteTabla(dtb, p_strNombre);
    if (p_lngTipo == kTipoConsulta) return booExisteConsulta(dtb, p_strNombre);
    // A type other than 1 or 2 gives false with no box, after the database has been opened and
    // read.
    return false;
}

}  // namespace gestor_copias::BFG_BAS
