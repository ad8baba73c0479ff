/*
 * Turns a SQLite result code into the program's own error number, and that number into the Spanish
 * text shown to the user. The two steps are separate: lngNumeroError maps the platform's error
 * class to a number, and strTextoError looks that number up in one constant table, which
 * strDescripcionError then joins with the engine's detail. Both steps fall back on 4199, so that
 * entry has to stay in the table.
 */
#include "ErroresBaseDatos.h"

#include "plataforma/BaseSqlite.h"

namespace gestor_datos {

namespace {

struct TextoError {
    qint32 lngNumero;
    const char* strTexto;
};

// Searched from the top by number, so the order of the entries does not matter, but a repeated
// number would hide the later one. The texts are read back as UTF-8, so the source has to be saved
// and compiled in that encoding.
const TextoError kTextos[] = {
    {kErrorClaveDuplicada,
     "No se realizaron los cambios porque crearían valores duplicados en la clave principal "
     "o en un índice único de la tabla."},
    {4101, "Un campo que no admite valores nulos ha quedado sin valor."},
    {4102, "Un valor no cumple la regla de validación de su campo."},
    {4103, "El cambio no se puede realizar porque rompería la relación con otra tabla."},
    {4104, "El cambio no se puede realizar porque incumple una restricción de la base de datos."},
    {4110, "La instrucción SQL no es válida o nombra una tabla o un campo que no existe."},
    {4111, "No se puede actualizar la base de datos: está abierta sólo para lectura."},
    {4112, "La base de datos está bloqueada por otro usuario."},
    {4113, "No se puede abrir la base de datos."},
    {4114, "El fichero no es una base de datos o está dañado."},
    {4115, "Error de lectura o escritura en el disco."},
    {4116, "Un valor no es del tipo o del tamaño que admite su campo."},
    {4117, "La instrucción SQL está vacía o contiene más de una instrucción."},
    {kErrorSinBaseDatos, "No hay ninguna base de datos abierta."},
    {kErrorEsConsulta, "No se puede ejecutar una consulta de selección."},
    {kErrorNoEsConsulta, "La instrucción no es una consulta de selección."},
    {kErrorElementoNoEncontrado, "No se encuentra el elemento en esta colección."},
    {4199, "Error de la base de datos."},
};

}  // namespace

qint32 lngNumeroError(int p_lngCodigoSqlite) {
    using plataforma::ClaseErrorSqlite;
    switch (plataforma::claseErrorSqlite(p_lngCodigoSqlite)) {
        case ClaseErrorSqlite::Ninguno: return 0;
        case ClaseErrorSqlite::ClaveDuplicada: return kErrorClaveDuplicada;
        case ClaseErrorSqlite::Nulo: return 4101;
        case ClaseErrorSqlite::Regla: return 4102;
        case ClaseErrorSqlite::Relacion: return 4103;
        case ClaseErrorSqlite::Restriccion: return 4104;
        case ClaseErrorSqlite::Sql: return 4110;
        case ClaseErrorSqlite::SoloLectura: return 4111;
        case ClaseErrorSqlite::Bloqueada: return 4112;
        case ClaseErrorSqlite::NoSeAbre: return 4113;
        case ClaseErrorSqlite::NoEsBase: return 4114;
        case ClaseErrorSqlite::Disco: return 4115;
        case ClaseErrorSqlite::Tipo: return 4116;
        case ClaseErrorSqlite::Uso: return 4117;
        // Leaves the switch for the 4199 below, which also takes a class value that has no case
        // here.
        case ClaseErrorSqlite::Otro: break;
    }
    return 4199;
}

QString strTextoError(qint32 p_lngNumero) {
    for (const TextoError& t : kTextos) {
        if (t.lngNumero == p_lngNumero) return QString::fromUtf8(t.strTexto);
    }
    // An unlisted number, such as 5000, asks again with 4199. The recursion ends there because the
    // table holds 4199; without that entry it would not end.
    return strTextoError(4199);
}

QString strDescripcionError(qint32 p_lngNumero, const QString& p_strDetalle) {
    const QString strTexto = strTextoError(p_lngNumero);
    // Number 4112 with the detail "locked" gives "La base de datos está bloqueada por otro
    // usuario. (locked)".
    return p_strDetalle.isEmpty() ? strTexto : strTexto + QStringLiteral(" (") + p_strDetalle + QLatin1Char(')');
}

}  // namespace gestor_datos
