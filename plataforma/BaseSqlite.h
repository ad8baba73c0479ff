#pragma once

#include "BloqueoFichero.h"
#include "Variante.h"

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace plataforma {

// How a database file is opened. An outside file (a backup being restored, a previous year's
// database) is always read-only and is read defensively: trusted_schema off, defensive flag on.
struct ModoApertura {
    bool booSoloLectura = false;
    bool booCrear = false;  // create the file when missing; ignored when read-only
    bool booExclusivo = false;
    bool booExterno = false;
};

// Why an opening failed.
enum class ErrorApertura {
    Ninguno,
    NoExiste,   // the file is missing and the mode does not create it
    Bloqueada,  // another connection holds it exclusively, or holds it at all for an exclusive opening
    NoEsBase,   // not a database, or a corrupt one
    Otro,
};

enum class ResultadoPaso { Fila, Fin, Error };

// What the regional text of a value takes from its column's declared type; defined with the reading.
enum class ClaseDeclarada : unsigned char;

// What an (extended) SQLite result code stands for, so that the layers above need not know the
// engine's codes.
enum class ClaseErrorSqlite {
    Ninguno,         // success, a row or the end of the rows
    ClaveDuplicada,  // a primary key or a unique index
    Nulo,            // NULL in a column that does not take it
    Regla,           // a CHECK rule not met
    Relacion,        // a reference to another table broken
    Restriccion,     // any other constraint
    Sql,             // SQL that does not compile
    SoloLectura,
    Bloqueada,
    NoSeAbre,
    NoEsBase,  // not a database, or a damaged one
    Disco,     // a read or write failure, or a full disk
    Tipo,      // a value of the wrong type or size
    Uso,       // a statement the operation cannot take
    Otro,
};
ClaseErrorSqlite claseErrorSqlite(int p_lngCodigoSqlite);

class SentenciaSqlite;

// One SQLite connection with the rules every database of the system follows: foreign keys on, a busy
// timeout, a NOCASE collation that folds case for every letter, and Jet's exclusive and shared opening
// through an advisory lock on "<database>.lck", which the last connection to close deletes. To be used
// from one thread at a time.
class ConexionSqlite {
public:
    // How long (ms) a statement waits for another connection's write before it fails as locked: long
    // enough for another workstation's store on a shared folder over the network.
    static constexpr int kEsperaPorDefecto = 30000;

    ConexionSqlite() = default;
    ~ConexionSqlite();
    ConexionSqlite(ConexionSqlite&& p_otra) noexcept;
    ConexionSqlite& operator=(ConexionSqlite&& p_otra) noexcept;
    ConexionSqlite(const ConexionSqlite&) = delete;
    ConexionSqlite& operator=(const ConexionSqlite&) = delete;

    // Closes any open database first. On failure nothing stays open and errApertura() says why.
    bool booAbrir(const QString& p_strRuta, ModoApertura p_modo = {});
    void cerrar();
    bool booAbierta() const { return m_db != nullptr; }
    QString strRuta() const { return m_strRuta; }
    bool booSoloLectura() const { return m_booSoloLectura; }

    // Time a statement waits for another connection's write lock before failing with SQLITE_BUSY.
    void fijarEspera(int p_lngMilisegundos);

    // From now on, statements of this connection stop (SQLITE_INTERRUPT) once p_lngMilisegundos have
    // passed; 0 or less lifts the limit. For files from outside, whose views may never end.
    void fijarPlazo(int p_lngMilisegundos);

    // Why the last opening failed; Ninguno after a successful one.
    ErrorApertura errApertura() const { return m_errApertura; }
    // Result of the last operation: SQLITE_OK (and an empty text) after a success.
    int lngCodigoSqlite() const { return m_lngCodigo; }
    QString strError() const { return m_strError; }
    // The last operation failed on a primary key or a unique index (Jet's error 3022).
    bool booClaveDuplicada() const;

    // Statements without results; several may be separated by ";".
    bool booEjecutar(const QString& p_strSql);
    qint64 lngFilasAfectadas() const;

    // BEGIN IMMEDIATE on a writable connection, so that a write never fails half-way for a lock.
    bool booComenzar();
    bool booConfirmar();
    bool booDeshacer();
    // A transaction is open on the connection (BEGIN without its COMMIT or ROLLBACK yet).
    bool booEnTransaccion() const;

    bool booPreparar(const QString& p_strSql, SentenciaSqlite* p_sen);

    // The path is bound as a parameter; the alias must be [A-Za-z_][A-Za-z0-9_]*. A missing file is
    // created only when this connection was opened with booCrear.
    bool booAdjuntar(const QString& p_strRuta, const QString& p_strAlias);
    // A file from outside (a previous year's database), attached read-only by its bound path; the
    // file must exist. The connection reads from then on under the outside-file rules (trusted_schema
    // off, defensive flag), which SQLite keeps per connection, not per attached file.
    bool booAdjuntarExterno(const QString& p_strRuta, const QString& p_strAlias);
    bool booSeparar(const QString& p_strAlias);

    // Tables and views of the main database, SQLite's own sqlite_ tables left out. Names are compared
    // without regard to case (all letters); p_strTipo, when given, receives "table" or "view".
    bool booExisteObjeto(const QString& p_strNombre, QString* p_strTipo = nullptr);
    // Column names in their order; empty when the object does not exist or cannot be read.
    QStringList lstColumnas(const QString& p_strTablaOVista);
    // Names of the tables and views, sorted without regard to case.
    QStringList lstObjetos();

    // "[name]" for the bracketed quoting the system's metadata uses; empty for a name that cannot be
    // quoted so (empty, or holding "]" or a NUL).
    static QString strIdentificador(const QString& p_strNombre);

private:
    bool booFallo(const QString& p_strTexto = QString());
    void anotarExito();
    bool booBloquear(const QString& p_strRuta, bool p_booExclusivo, bool p_booSoloLectura);
    bool booConfigurar(bool p_booExterno);
    bool booNombreGuardado(const QString& p_strNombre, QString* p_strGuardado, QString* p_strTipo);
    QStringList lstPrimeraColumna(SentenciaSqlite* p_sen);

    sqlite3* m_db = nullptr;
    BloqueoFichero m_bloqueo;
    QString m_strRuta;
    bool m_booSoloLectura = false;
    int m_lngEspera = kEsperaPorDefecto;
    // The time limit of fijarPlazo, on the heap so that the engine's pointer to it survives a move.
    std::unique_ptr<QDeadlineTimer> m_pPlazo;
    ErrorApertura m_errApertura = ErrorApertura::Ninguno;
    int m_lngCodigo = 0;
    QString m_strError;
};

// A prepared statement. Parameters are numbered from 1; named ones are written with their prefix
// (":nif"). Columns are numbered from 0. Must not outlive its connection's open database.
class SentenciaSqlite {
public:
    SentenciaSqlite() = default;
    ~SentenciaSqlite();
    SentenciaSqlite(SentenciaSqlite&& p_otra) noexcept;
    SentenciaSqlite& operator=(SentenciaSqlite&& p_otra) noexcept;
    SentenciaSqlite(const SentenciaSqlite&) = delete;
    SentenciaSqlite& operator=(const SentenciaSqlite&) = delete;

    bool booPreparada() const { return m_stmt != nullptr; }
    void finalizar();

    // A null QString binds NULL; an empty one binds ''.
    bool booEnlazarTexto(int p_lngIndice, const QString& p_str);
    bool booEnlazarEntero(int p_lngIndice, qint64 p_lng);
    bool booEnlazarReal(int p_lngIndice, double p_dbl);
    bool booEnlazarNulo(int p_lngIndice);
    // Empty and null bind NULL; integers INTEGER; single, double and currency REAL; a date the text
    // 'YYYY-MM-DD' ('YYYY-MM-DD hh:mm:ss' when it has a time); a Boolean -1 or 0, as Jet stored it.
    // An object, or a date without a valid day, is refused.
    bool booEnlazarVariante(int p_lngIndice, const Variante& p_var);
    bool booEnlazarTexto(const QString& p_strNombre, const QString& p_str);
    bool booEnlazarEntero(const QString& p_strNombre, qint64 p_lng);
    bool booEnlazarReal(const QString& p_strNombre, double p_dbl);
    bool booEnlazarNulo(const QString& p_strNombre);
    bool booEnlazarVariante(const QString& p_strNombre, const Variante& p_var);
    void limpiarEnlaces();

    ResultadoPaso resPaso();
    // True while a row is available; after false, booTerminada() tells the end from an error.
    bool booPaso() { return resPaso() == ResultadoPaso::Fila; }
    bool booTerminada() const { return m_booTerminada; }
    // Back to before the first step; the bindings stay.
    bool booReiniciar();

    int lngColumnas() const;
    QString strNombreColumna(int p_lngColumna) const;
    QString strTipoDeclarado(int p_lngColumna) const;  // empty for an expression
    bool booNulo(int p_lngColumna) const;
    QString strTexto(int p_lngColumna) const;  // as stored; a null QString for NULL
    qint64 lngEntero(int p_lngColumna) const;
    double dblReal(int p_lngColumna) const;
    // The value as text the way the original's engine gave it under the Spanish regional settings,
    // guided by the column's declared type (Boolean, currency, date).
    QString strTextoRegional(int p_lngColumna) const;
    // NULL gives a null variant; INTEGER a 32-bit integer when it fits, else a double; REAL a double;
    // TEXT and BLOB a text.
    Variante varValor(int p_lngColumna) const;

    int lngCodigoSqlite() const { return m_lngCodigo; }
    QString strError() const { return m_strError; }
    bool booClaveDuplicada() const;

private:
    friend class ConexionSqlite;
    bool booEnlace(int p_lngResultado);
    int lngIndice(const QString& p_strNombre);
    ClaseDeclarada claseColumna(int p_lngColumna) const;

    sqlite3_stmt* m_stmt = nullptr;
    bool m_booTerminada = false;
    bool m_booEnCurso = false;  // the last step gave a row
    // The class of each column's declared type, worked out at its first read in a run. SQLite prepares
    // a statement again when a run starts after a change of the schema, so each run starts afresh.
    mutable QList<ClaseDeclarada> m_lstClases;
    int m_lngCodigo = 0;
    QString m_strError;
};

}  // namespace plataforma
