/*
 * Turns an SQLite result code into a sentence in Castilian or Basque with the engine's text behind
 * it. The overloads for a connection and a statement take code and text from their object and hand
 * them to the first function, which looks the code up in kTextos.
 */
#include "TextosErrorBD.h"

#include "BaseSqlite.h"
#include "Mensajes.h"

#include <sqlite3.h>

namespace plataforma {

namespace {

struct TextoComun {
    int lngCodigo;  // primary result code
    const char* szCas;
    const char* szEus;
};

// The first match ends the search, so a code needs one row; the two kinds of lock share their
// sentences.
const TextoComun kTextos[] = {
    {SQLITE_NOTADB, "El fichero no es una base de datos.", "Fitxategia ez da datu-base bat."},
    {SQLITE_CORRUPT, "La base de datos está dañada.", "Datu-basea hondatuta dago."},
    {SQLITE_FULL, "La base de datos o el disco están llenos.", "Datu-basea edo diskoa beteta dago."},
    {SQLITE_READONLY, "No se puede escribir en la base de datos: es sólo de lectura.",
     "Ezin da datu-basean idatzi: irakurtzeko soilik da."},
    {SQLITE_CANTOPEN, "No se puede abrir la base de datos.", "Ezin da datu-basea ireki."},
    {SQLITE_IOERR, "Error de lectura o escritura en el disco.", "Errorea diskoan irakurtzean edo idaztean."},
    {SQLITE_BUSY, "La base de datos está bloqueada por otro usuario.",
     "Beste erabiltzaile batek blokeatu du datu-basea."},
    {SQLITE_LOCKED, "La base de datos está bloqueada por otro usuario.",
     "Beste erabiltzaile batek blokeatu du datu-basea."},
};

}  // namespace

QString strTextoErrorBD(int p_lngCodigoSqlite, const QString& p_strMotor, const QString& p_strIdioma) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ, 266, gives 10,
    // SQLITE_IOERR, and finds that row.
    const int lngPrimario = p_lngCodigoSqlite & 0xff;
    for (const TextoComun& t : kTextos) {
        if (t.lngCodigo != lngPrimario) continue;
        const QString strTexto = QString::fromUtf8(booCodigoEuskera(p_strIdioma) ? t.szEus : t.szCas);
        return p_strMotor.isEmpty() ? strTexto : strTexto + QStringLiteral(" (") + p_strMotor + QLatin1Char(')');
    }
    // A code without a row, such as SQLITE_CONSTRAINT, gives the engine's text alone, even when it
    // is empty.
    return p_strMotor;
}

QString strTextoErrorBD(const ConexionSqlite& p_con, const QString& p_strIdioma) {
    return strTextoErrorBD(p_con.lngCodigoSqlite(), p_con.strError(), p_strIdioma);
}

QString strTextoErrorBD(const SentenciaSqlite& p_sen, const QString& p_strIdioma) {
    return strTextoErrorBD(p_sen.lngCodigoSqlite(), p_sen.strError(), p_strIdioma);
}

}  // namespace plataforma
