#pragma once

#include <QString>

namespace plataforma {

class ConexionSqlite;
class SentenciaSqlite;

// What a box says of a failure of the database engine, in the box's language ("E" Basque, any other
// code Castilian): for the common failures (not a database, damaged, full, read-only, cannot be opened,
// disk read or write, locked) a sentence of ours, followed by the engine's own text in brackets, which
// support reads; any other failure keeps the engine's text alone.
QString strTextoErrorBD(int p_lngCodigoSqlite, const QString& p_strMotor, const QString& p_strIdioma);
// The same for the last failure of a connection or of a statement.
QString strTextoErrorBD(const ConexionSqlite& p_con, const QString& p_strIdioma);
QString strTextoErrorBD(const SentenciaSqlite& p_sen, const QString& p_strIdioma);

}  // namespace plataforma
