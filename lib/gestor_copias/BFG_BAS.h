#pragma once

#include <QString>
#include <QStringList>

namespace plataforma {
class ConexionSqlite;
}

// The backup's database checks. A database from a backup is opened as a file from outside:
// read-only, defensive, its schema not trusted; a file that is no database shows when it is read.
namespace gestor_copias::BFG_BAS {

inline constexpr qint32 kTipoTabla = 1;
inline constexpr qint32 kTipoConsulta = 2;

// Whether the database holds a table (1) or a query (2, a view) of that name; a database that cannot
// be opened or read shows its failure in a box titled "Comprobar Base de Datos", in the language given.
bool booComprobarBaseDatos(const QString& p_strBD, const qint32& p_lngTipo, const QString& p_strNombre,
                           const QString& p_strIdioma = QStringLiteral("C"));
bool booExisteConsulta(plataforma::ConexionSqlite& p_Dtb, const QString& p_strNombre);
bool booExisteTabla(plataforma::ConexionSqlite& p_Dtb, const QString& p_strNombre);
// The tables of a database, SQLite's own sqlite_ tables left out, in the engine's order; false when
// they cannot be read.
bool booListarTablas(plataforma::ConexionSqlite& p_Dtb, QStringList& p_lstTablas);

}  // namespace gestor_copias::BFG_BAS
