#pragma once

#include <QString>
#include <QtGlobal>

namespace gestor_datos {

// The error numbers the data layer reports for database failures, with their standard texts. A duplicate
// value in a primary key or a unique index keeps the number callers have always tested (3022); every
// other failure of the engine, and the few of our own, get numbers of this table:
//
//   3022  duplicate value in a primary key or unique index
//   4101  NULL in a column that does not take it        4102  a CHECK rule not met
//   4103  a reference to another table broken            4104  any other constraint
//   4110  SQL that does not compile (syntax, a missing table or column)
//   4111  writing to a database opened read-only         4112  database locked by another connection
//   4113  database file cannot be opened                 4114  not a database, or a damaged one
//   4115  disk read or write failure                      4116  a value of the wrong type or size
//   4117  a statement the operation cannot take (empty, several statements)
//   4120  no open database                               4121  a query given where an action is expected
//   4122  an action given where a query is expected      4123  a name the result does not have
//   4199  any other failure of the engine
inline constexpr qint32 kErrorClaveDuplicada = 3022;
inline constexpr qint32 kErrorBloqueada = 4112;
inline constexpr qint32 kErrorSinBaseDatos = 4120;
inline constexpr qint32 kErrorEsConsulta = 4121;
inline constexpr qint32 kErrorNoEsConsulta = 4122;
inline constexpr qint32 kErrorElementoNoEncontrado = 4123;
inline constexpr qint32 kErrorOtro = 4199;

// The number of a failure from SQLite's (extended) result code; 0 for success.
qint32 lngNumeroError(int p_lngCodigoSqlite);
// The standard text of a number of the table; a number outside it gets the text of 4199.
QString strTextoError(qint32 p_lngNumero);
// What a failure box shows: the standard text, and the engine's own detail after it when there is one.
QString strDescripcionError(qint32 p_lngNumero, const QString& p_strDetalle);

}  // namespace gestor_datos
