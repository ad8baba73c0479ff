/*
 * Opens a SQLite database under a lock file that is held while the connection lives, runs SQL on
 * it and turns the results into Qt values and regional text. A connection takes the lock, opens
 * the file, configures it and then fills statement objects through booPreparar; a statement is
 * bound, stepped, read and, for another run, reset. Connection and statement both keep the code
 * and text of their latest failure, and methods that work through a local statement copy its
 * failure to the connection before it goes. Closing runs in the opposite order to opening, with
 * the lock released after SQLite has let go of the file.
 */
#include "BaseSqlite.h"

#include "ConversionRegional.h"
#include "Moneda.h"
#include "Textos.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <sqlite3.h>

#include <limits>
#include <utility>

namespace plataforma {

namespace {

// Takings of a database's lock file; when it was held, a pause before the next one, twice as long each
// time (1 + 2 + 4 + 8 ms in all).
constexpr int kintIntentosBloqueo = 5;
constexpr unsigned long kMsPrimeraPausaBloqueo = 1;

// Case folding for every letter, not ASCII alone. The ASCII loop is only a shortcut: up to the first
// non-ASCII byte both paths see the same characters folded to lower case, so they order alike.
int compararSinMayusculas(void*, int p_lngLong1, const void* p_v1, int p_lngLong2, const void* p_v2) {
    const auto* c1 = static_cast<const unsigned char*>(p_v1);
    const auto* c2 = static_cast<const unsigned char*>(p_v2);
    const int lngComun = std::min(p_lngLong1, p_lngLong2);
    int i = 0;
    for (; i < lngComun; ++i) {
        unsigned char a = c1[i];
        unsigned char b = c2[i];
        if (a >= 0x80 || b >= 0x80) break;
        if (a >= 'A' && a <= 'Z') a += 'a' - 'A';
        if (b >= 'A' && b <= 'Z') b += 'a' - 'A';
        // Folding to lower case decides where the signs between 'Z' and 'a' fall: '_' (0x5F) sorts
        // before 'A', which is compared as 'a' (0x61).
        if (a != b) return a < b ? -1 : 1;
    }
    // The common bytes were all ASCII and equal, so the shorter text goes first: "AB" comes before
    // "ab1".
    if (i == lngComun) return p_lngLong1 == p_lngLong2 ? 0 : (p_lngLong1 < p_lngLong2 ? -1 : 1);
    // Everything before i was ASCII, so i is the start of a character in both texts and the rest
    // can be decoded by itself. "CAÑA" against "caña" leaves the loop at i = 2, and "ÑA" against
    // "ña" compares equal here.
    const QString str1 = strDeUtf8(reinterpret_cast<const char*>(c1 + i), p_lngLong1 - i);
    const QString str2 = strDeUtf8(reinterpret_cast<const char*>(c2 + i), p_lngLong2 - i);
    return QString::compare(str1, str2, Qt::CaseInsensitive);
}

// This SQLite reads "file:" names as URIs; a relative path that happens to start so stays a path.
QByteArray bytRutaSqlite(const QString& p_strRuta) {
    if (p_strRuta.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QByteArray("./") + p_strRuta.toUtf8();
    return p_strRuta.toUtf8();
}

// Needs the extended result code, which booAbrir asks for with SQLITE_OPEN_EXRESCODE. The plain
// SQLITE_CONSTRAINT doesn't say which constraint failed and gives false.
bool booDuplicado(int p_lngCodigo) {
    return p_lngCodigo == SQLITE_CONSTRAINT_PRIMARYKEY || p_lngCodigo == SQLITE_CONSTRAINT_UNIQUE;
}

}  // namespace

// PorSaber marks a column whose declared type has not been looked up yet in a statement's cache;
// claseDeclarada doesn't return it. Otra covers both an unlisted type and no type at all.
enum class ClaseDeclarada : unsigned char { PorSaber, Otra, Booleano, Moneda, Fecha };

namespace {

ClaseDeclarada claseDeclarada(const char* p_strTipo) {
    // SQLite gives no declared type for a result column that is an expression, such as count(*) or
    // a sum, so those values are shown by their stored type alone.
    if (p_strTipo == nullptr) return ClaseDeclarada::Otra;
    // Only the first word of the type counts, as in "CURRENCY(19,4)".
    QString str = QString::fromUtf8(p_strTipo).trimmed().toUpper();
    for (qsizetype i = 0; i < str.size(); ++i) {
        if (str[i] == QLatin1Char(' ') || str[i] == QLatin1Char('(')) {
            str.truncate(i);
            break;
        }
    }
    // The whole first word has to match, in upper case: "bit" is a Booleano, while a word that
    // merely begins with BIT falls through to Otra.
    static const QStringList kBooleanos{QStringLiteral("BOOLEAN"), QStringLiteral("BOOL"), QStringLiteral("BIT"),
                                        QStringLiteral("YESNO"), QStringLiteral("LOGICAL")};
    static const QStringList kMonedas{QStringLiteral("CURRENCY"), QStringLiteral("MONEY")};
    static const QStringList kFechas{QStringLiteral("DATE"), QStringLiteral("DATETIME"), QStringLiteral("TIMESTAMP")};
    if (kBooleanos.contains(str)) return ClaseDeclarada::Booleano;
    if (kMonedas.contains(str)) return ClaseDeclarada::Moneda;
    if (kFechas.contains(str)) return ClaseDeclarada::Fecha;
    return ClaseDeclarada::Otra;
}

// 'YYYY-MM-DD' or 'YYYY-MM-DD hh:mm:ss', the forms dates are stored in.
bool booLeerFechaGuardada(const QString& p_str, FechaHora* p_fec) {
    static const QRegularExpression re(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?: (\\d{2}):(\\d{2}):(\\d{2}))?$"));
    const QRegularExpressionMatch m = re.match(p_str);
    if (!m.hasMatch()) return false;
    // A date without a time counts as midnight, which matches strFechaGuardada leaving midnight
    // out when it writes.
    FechaHora fec{QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()), QTime(0, 0)};
    if (m.capturedLength(4) > 0)
        fec.timHora = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks digits, not the calendar: "2023-02-30" matches and is refused here. The
    // output parameter stays untouched on failure, and the caller then shows the stored text as it
    // is.
    if (!fec.datFecha.isValid() || !fec.timHora.isValid()) return false;
    *p_fec = fec;
    return true;
}

// A value that Moneda refuses is shown as a plain real number instead of being lost.
QString strMonedaOReal(double p_dbl) {
    Moneda cur;
    return Moneda::booDesdeDoble(p_dbl, &cur) ? regional::strMoneda(cur) : regional::strDoble(p_dbl);
}

// The text the original's engine gave a stored value under the Spanish regional settings.
QString strTextoRegionalColumna(sqlite3_stmt* p_stmt, int p_lngColumna, ClaseDeclarada p_clase) {
    // The branch follows the type of the stored value, because SQLite lets one column hold
    // different types from row to row; the declared class only refines how it is shown. NULL
    // reaches the default and gives a null string.
    switch (sqlite3_column_type(p_stmt, p_lngColumna)) {
        case SQLITE_INTEGER: {
            const qint64 lng = sqlite3_column_int64(p_stmt, p_lngColumna);
            if (p_clase == ClaseDeclarada::Booleano) return regional::strBooleano(lng != 0);
            // Whole amounts arrive here and not as reals: a column declared CURRENCY or MONEY has
            // numeric affinity, so SQLite stores 5.0 as the integer 5. Without this case 5 and 5.5
            // in the same column would be formatted differently.
            if (p_clase == ClaseDeclarada::Moneda) {
                // The largest magnitude that can be multiplied by the scale without overflowing 64
                // bits. An integer beyond it is written as plain digits below.
                constexpr qint64 kLimite = std::numeric_limits<qint64>::max() / Moneda::kEscala;
                if (lng >= -kLimite && lng <= kLimite)
                    return regional::strMoneda(Moneda::desdeEscalado(lng * Moneda::kEscala));
            }
            return QString::number(lng);
        }
        case SQLITE_FLOAT: {
            const double dbl = sqlite3_column_double(p_stmt, p_lngColumna);
            if (p_clase == ClaseDeclarada::Booleano) return regional::strBooleano(dbl != 0);
            if (p_clase == ClaseDeclarada::Moneda) return strMonedaOReal(dbl);
            return regional::strDoble(dbl);
        }
        case SQLITE_TEXT: {
            // The text is fetched before its length, so that the byte count is that of the UTF-8
            // form just produced. Passing the length keeps whatever follows an embedded zero
            // character.
            const auto* c = reinterpret_cast<const char*>(sqlite3_column_text(p_stmt, p_lngColumna));
            QString str = strDeUtf8(c, sqlite3_column_bytes(p_stmt, p_lngColumna));
            FechaHora fec;
            // Text in a date column that doesn't have one of the stored forms is not an error; it
            // comes out unchanged.
            if (p_clase == ClaseDeclarada::Fecha && booLeerFechaGuardada(str, &fec)) return regional::strFecha(fec);
            return str;
        }
        case SQLITE_BLOB: {
            const auto* c = static_cast<const char*>(sqlite3_column_blob(p_stmt, p_lngColumna));
            // Latin-1 maps each byte to the character with the same code, so no byte is lost or
            // merged as it could be when decoding UTF-8.
            return QString::fromLatin1(c, sqlite3_column_bytes(p_stmt, p_lngColumna));
        }
        default: return QString();
    }
}

// Writes the form that booLeerFechaGuardada reads back: 5 March 2024 at 14:30 becomes "2024-03-05
// 14:30:00", and at midnight, or with an invalid time, just "2024-03-05". With four-digit years
// the fixed widths make text order equal date order, so SQL can compare and sort these columns
// directly. Milliseconds are not kept. The date must be valid, which booEnlazarVariante checks
// first.
QString strFechaGuardada(const FechaHora& p_fec) {
    const QDate& d = p_fec.datFecha;
    QString str = QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
    const QTime& t = p_fec.timHora;
    if (t.isValid() && t != QTime(0, 0)) str += QString::asprintf(" %02d:%02d:%02d", t.hour(), t.minute(), t.second());
    return str;
}

// ASCII letters, digits and underscore, not starting with a digit. A name like this can stand
// before a table name in SQL without quotes, unless it is a keyword.
bool booAliasValido(const QString& p_strAlias) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(p_strAlias).hasMatch();
}

}  // namespace

// Works in two passes. The exact constraint codes are matched first, since their difference is
// lost once the code is reduced; what remains is then sorted by its primary code. An extended code
// that has no case of its own therefore still lands in its family.
ClaseErrorSqlite claseErrorSqlite(int p_lngCodigoSqlite) {
    switch (p_lngCodigoSqlite) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return ClaseErrorSqlite::Ninguno;
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE: return ClaseErrorSqlite::ClaveDuplicada;
        case SQLITE_CONSTRAINT_NOTNULL: return ClaseErrorSqlite::Nulo;
        case SQLITE_CONSTRAINT_CHECK: return ClaseErrorSqlite::Regla;
        case SQLITE_CONSTRAINT_FOREIGNKEY: return ClaseErrorSqlite::Relacion;
        default: break;
    }
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517 = 5 + 2 *
    // 256, and 517 & 0xff gives 5, SQLITE_BUSY.
    switch (p_lngCodigoSqlite & 0xff) {
        case SQLITE_CONSTRAINT: return ClaseErrorSqlite::Restriccion;
        case SQLITE_ERROR: return ClaseErrorSqlite::Sql;
        case SQLITE_READONLY: return ClaseErrorSqlite::SoloLectura;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return ClaseErrorSqlite::Bloqueada;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: return ClaseErrorSqlite::NoSeAbre;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return ClaseErrorSqlite::NoEsBase;
        case SQLITE_IOERR:
        case SQLITE_FULL: return ClaseErrorSqlite::Disco;
        case SQLITE_MISMATCH:
        case SQLITE_TOOBIG:
        case SQLITE_RANGE: return ClaseErrorSqlite::Tipo;
        case SQLITE_MISUSE: return ClaseErrorSqlite::Uso;
        default: return ClaseErrorSqlite::Otro;
    }
}

// ---------------------------------------------------------------------------------------------------
// ConexionSqlite

ConexionSqlite::~ConexionSqlite() { cerrar(); }

// The source is left without a database, so its destructor doesn't close the one that moved. The
// deadline timer lives on the heap and keeps its address when its pointer moves; the progress
// handler registered in SQLite holds that address, so a timer stored directly in the object would
// break here.
ConexionSqlite::ConexionSqlite(ConexionSqlite&& p_otra) noexcept
    : m_db(std::exchange(p_otra.m_db, nullptr)),
      m_bloqueo(std::move(p_otra.m_bloqueo)),
      m_strRuta(std::move(p_otra.m_strRuta)),
      m_booSoloLectura(p_otra.m_booSoloLectura),
      m_lngEspera(p_otra.m_lngEspera),
      m_pPlazo(std::move(p_otra.m_pPlazo)),
      m_errApertura(p_otra.m_errApertura),
      m_lngCodigo(p_otra.m_lngCodigo),
      m_strError(std::move(p_otra.m_strError)) {}

ConexionSqlite& ConexionSqlite::operator=(ConexionSqlite&& p_otra) noexcept {
    if (this != &p_otra) {
        // What this object had open is closed and unlocked before the members are overwritten. The
        // self-assignment test above keeps this call from closing the very database being moved.
        cerrar();
        m_db = std::exchange(p_otra.m_db, nullptr);
        m_bloqueo = std::move(p_otra.m_bloqueo);
        m_strRuta = std::move(p_otra.m_strRuta);
        m_booSoloLectura = p_otra.m_booSoloLectura;
        m_lngEspera = p_otra.m_lngEspera;
        m_pPlazo = std::move(p_otra.m_pPlazo);
        m_errApertura = p_otra.m_errApertura;
        m_lngCodigo = p_otra.m_lngCodigo;
        m_strError = std::move(p_otra.m_strError);
    }
    return *this;
}

// May be called on a connection that is closed or was never opened; the destructor and booAbrir
// rely on that. The error code, the error text and the opening error are left alone, so booAbrir
// can clean up after a failure and still report it. The busy wait is also kept for the next
// opening.
void ConexionSqlite::cerrar() {
    // The lock goes last, so that no other connection gets in while this one still has the file.
    if (m_db != nullptr) sqlite3_close_v2(std::exchange(m_db, nullptr));
    // The progress handler holds a raw pointer to this timer, so the database is closed before the
    // timer is freed.
    m_pPlazo.reset();
    // The last connection to the database deletes the lock file. It holds the file exclusively while it
    // does, so that nobody takes a lock on it then; one that opened the file just before finds it gone
    // once locked, and takes a new one (booBloquear).
    if (m_bloqueo.booHacerExclusivo()) m_bloqueo.booBorrarFichero();
    m_bloqueo.Soltar();
    m_strRuta.clear();
    m_booSoloLectura = false;
}

// Records a failure and returns false, so callers can end with it. A code already set by the
// caller wins; otherwise SQLite is asked, and SQLITE_ERROR is the last resort, so a failure isn't
// left with the code of a success. Without a text of the caller's own the message comes from
// SQLite, so call this before another SQLite call on the connection replaces it.
bool ConexionSqlite::booFallo(const QString& p_strTexto) {
    if (m_db != nullptr && m_lngCodigo == SQLITE_OK) m_lngCodigo = sqlite3_extended_errcode(m_db);
    if (m_lngCodigo == SQLITE_OK) m_lngCodigo = SQLITE_ERROR;
    m_strError = !p_strTexto.isEmpty() ? p_strTexto
                 : m_db != nullptr    ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                      : QString::fromUtf8(sqlite3_errstr(m_lngCodigo));
    return false;
}

// Has to run at the start of an operation: booFallo keeps any code that is not SQLITE_OK, so a
// stale one would be blamed for the next failure.
void ConexionSqlite::anotarExito() {
    m_lngCodigo = SQLITE_OK;
    m_strError.clear();
}

bool ConexionSqlite::booClaveDuplicada() const { return booDuplicado(m_lngCodigo); }

// SQLite takes its own locks only while it reads or writes, so Jet's opening modes are kept by a lock
// held for the connection's whole life.
bool ConexionSqlite::booBloquear(const QString& p_strRuta, bool p_booExclusivo, bool p_booSoloLectura) {
    // The lock file holds no data; it is readable and writable by every workstation's user (within the
    // umask) so that a database shared in a network folder can be locked by all of them.
    OpcionesBloqueo opciones;
    opciones.booCrear = true;
    opciones.intPermisos = 0666;
    const auto modo = p_booExclusivo ? BloqueoFichero::Modo::Exclusivo : BloqueoFichero::Modo::Compartido;
    const QString strFichero = p_strRuta + QStringLiteral(".lck");
    // Two situations go round this loop and share its counter: the lock was taken on a file that
    // is no longer at its path, or the lock is held by someone else. The first tries again at
    // once, the second after a pause.
    for (int intIntento = 1;; ++intIntento) {
        if (m_bloqueo.booTomar(strFichero, modo, opciones)) {
            // A lock on a file that the last connection deleted meanwhile holds nothing for anyone.
            if (m_bloqueo.booSigueEnSuRuta()) return true;
            // Letting go first makes the next booTomar open whatever file is at the path now,
            // instead of staying with the deleted one.
            m_bloqueo.Soltar();
            if (intIntento < kintIntentosBloqueo) continue;
            m_errApertura = ErrorApertura::Otro;
            m_strError =
                QStringLiteral("No se puede bloquear %1: el fichero cambia mientras se bloquea").arg(strFichero);
            return false;
        }
        // The last connection holds the file exclusively for the moment it takes to delete it.
        if (m_bloqueo.fallo() != BloqueoFichero::Fallo::Ocupado || intIntento == kintIntentosBloqueo) break;
        // Attempt 1 waits 1 << 0 = 1 ms and attempt 4 waits 1 << 3 = 8 ms; the fifth leaves the
        // loop above. A database that is really in use therefore holds up the calling thread for
        // about 15 ms before it is reported as such.
        QThread::msleep(kMsPrimeraPausaBloqueo << (intIntento - 1));
    }
    switch (m_bloqueo.fallo()) {
        case BloqueoFichero::Fallo::NoExiste:
            // A reader that cannot create the lock file finds none: nobody holds a lock, and it disturbs no one.
            if (p_booSoloLectura) return true;
            // Whoever wants to write has to hold the lock, so for a writer the missing file is an
            // opening failure like the next one.
            [[fallthrough]];
        case BloqueoFichero::Fallo::NoSeAbre:
            m_errApertura = ErrorApertura::Otro;
            m_strError = QStringLiteral("No se puede abrir el fichero de bloqueo %1: %2")
                             .arg(m_bloqueo.strRuta(), m_bloqueo.strErrorSistema());
            return false;
        case BloqueoFichero::Fallo::Ocupado:
            m_errApertura = ErrorApertura::Bloqueada;
            // The mode asked for tells who is in the way: an exclusive lock is stopped by any
            // other holder, a shared one by an exclusive holder alone.
            m_strError = p_booExclusivo ? QStringLiteral("La base de datos %1 está abierta por otra conexión")
                                        : QStringLiteral("La base de datos %1 está abierta en exclusiva por otra conexión");
            m_strError = m_strError.arg(p_strRuta);
            return false;
        default:
            m_errApertura = ErrorApertura::Otro;
            m_strError =
                QStringLiteral("No se puede bloquear %1: %2").arg(m_bloqueo.strRuta(), m_bloqueo.strErrorSistema());
            return false;
    }
}

// Runs once, on the freshly opened handle, before any other SQL. Foreign keys are switched on here
// because SQLite keeps that setting per connection, not in the file, and ignores the change inside
// a transaction. A false result makes booAbrir close everything again.
bool ConexionSqlite::booConfigurar(bool p_booExterno) {
    // Set before the first SQL, so that the schema read below also waits when another process is
    // writing.
    sqlite3_busy_timeout(m_db, m_lngEspera);
    // Replaces SQLite's built-in NOCASE for this connection. Indexes declared with NOCASE are
    // stored in this function's order, so changing how it compares means rebuilding them;
    // otherwise searches can miss rows that are there.
    if (sqlite3_create_collation_v2(m_db, "NOCASE", SQLITE_UTF8, nullptr, compararSinMayusculas, nullptr) !=
        SQLITE_OK)
        return booFallo();
    if (p_booExterno) {
        // A file from outside may have been crafted: no functions with side effects from its views or
        // triggers, and no writes to its schema or pages by SQL.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        // cell_size_check makes SQLite check the cells of a page as it loads it, so a damaged page
        // is reported early.
        if (!booEjecutar(QStringLiteral("PRAGMA trusted_schema=OFF; PRAGMA cell_size_check=ON"))) return false;
    }
    // SQLite opens lazily: reading the schema here tells a foreign or damaged file apart now.
    return booEjecutar(QStringLiteral("PRAGMA foreign_keys=ON; SELECT count(*) FROM sqlite_master"));
}

// Checks the path, takes the lock, opens the file and configures it, in that order. On failure the
// connection ends closed and unlocked, with m_errApertura, the code and the text telling why. A
// connection that was already open is closed first, even if the new opening then fails.
bool ConexionSqlite::booAbrir(const QString& p_strRuta, ModoApertura p_modo) {
    cerrar();
    anotarExito();
    m_errApertura = ErrorApertura::Ninguno;
    // An external file is opened read-only whatever else was asked, and read-only in turn cancels
    // creation: asking for booExterno and booCrear on a missing path ends in NoExiste.
    const bool booSoloLectura = p_modo.booSoloLectura || p_modo.booExterno;
    const bool booCrear = p_modo.booCrear && !booSoloLectura;
    if (p_strRuta.isEmpty()) {
        m_errApertura = ErrorApertura::NoExiste;
        m_lngCodigo = SQLITE_CANTOPEN;
        m_strError = QStringLiteral("Falta el nombre de la base de datos");
        return false;
    }
    // Checked before locking, because taking the lock may create the ".lck" file and would leave
    // one beside a database that doesn't exist.
    if (!booCrear && !QFileInfo::exists(p_strRuta)) {
        m_errApertura = ErrorApertura::NoExiste;
        m_lngCodigo = SQLITE_CANTOPEN;
        m_strError = QStringLiteral("No existe la base de datos %1").arg(p_strRuta);
        return false;
    }
    if (!booBloquear(p_strRuta, p_modo.booExclusivo, booSoloLectura)) {
        // booBloquear sets the opening error and the text but no SQLite code, so one of the
        // matching kind is chosen here.
        m_lngCodigo = m_errApertura == ErrorApertura::Bloqueada ? SQLITE_BUSY : SQLITE_CANTOPEN;
        return false;
    }
    // URIs are read on every build of SQLite, so that a file from outside can be attached read-only.
    int lngFlags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_URI;
    lngFlags |= booSoloLectura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (booCrear) lngFlags |= SQLITE_OPEN_CREATE;
    const int lngRc = sqlite3_open_v2(bytRutaSqlite(p_strRuta).constData(), &m_db, lngFlags, nullptr);
    m_strRuta = p_strRuta;
    m_booSoloLectura = booSoloLectura;
    bool booBien = lngRc == SQLITE_OK;
    if (!booBien) {
        // sqlite3_open_v2 usually returns a handle even when it fails. It holds the detailed
        // error, and it still has to be closed, which the cerrar below does.
        m_lngCodigo = m_db != nullptr ? sqlite3_extended_errcode(m_db) : lngRc;
        booFallo();
    } else {
        booBien = booConfigurar(p_modo.booExterno);
    }
    if (booBien) return true;
    // The error is classified before cerrar, from the code that either the opening or
    // booConfigurar left behind. The low byte is enough here, as the families don't need their
    // extended variants.
    switch (m_lngCodigo & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: m_errApertura = ErrorApertura::NoEsBase; break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: m_errApertura = ErrorApertura::Bloqueada; break;
        default:
            // Asked again after the failure: a file that could not be created, for instance
            // because its folder is missing, counts as NoExiste.
            m_errApertura = QFileInfo::exists(p_strRuta) ? ErrorApertura::Otro : ErrorApertura::NoExiste;
    }
    cerrar();
    return false;
}

// Sets one deadline for the connection, counted from this call and not from the start of each
// statement. Once it has passed, running SQL is interrupted with SQLITE_INTERRUPT, and so are
// later statements long enough to reach the check, until a new deadline is set or zero removes it.
// It needs an open connection and is lost on closing.
void ConexionSqlite::fijarPlazo(int p_lngMilisegundos) {
    if (m_db == nullptr) return;
    if (p_lngMilisegundos <= 0) {
        // The handler is removed before the timer it points to is freed.
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
        m_pPlazo.reset();
        return;
    }
    // This frees the previous timer while the old handler still points to it; the registration
    // that follows replaces the handler before any SQL can run, so keep the two together.
    m_pPlazo = std::make_unique<QDeadlineTimer>(p_lngMilisegundos);
    sqlite3_progress_handler(
        m_db, 1000, [](void* p_plazo) { return static_cast<QDeadlineTimer*>(p_plazo)->hasExpired() ? 1 : 0; },
        m_pPlazo.get());
}

// May be called before opening: the value is remembered and booConfigurar applies it. Zero or less
// makes SQLite report a busy database at once instead of waiting.
void ConexionSqlite::fijarEspera(int p_lngMilisegundos) {
    m_lngEspera = p_lngMilisegundos;
    if (m_db != nullptr) sqlite3_busy_timeout(m_db, m_lngEspera);
}

// Accepts several statements separated by semicolons, drops any rows and stops at the first
// failure. Outside a transaction the statements before the failing one stay done.
bool ConexionSqlite::booEjecutar(const QString& p_strSql) {
    anotarExito();
    if (m_db == nullptr) {
        m_lngCodigo = SQLITE_MISUSE;
        return booFallo(QStringLiteral("La base de datos no está abierta"));
    }
    char* strMensaje = nullptr;
    const int lngRc = sqlite3_exec(m_db, p_strSql.toUtf8().constData(), nullptr, nullptr, &strMensaje);
    if (lngRc == SQLITE_OK) return true;
    m_lngCodigo = lngRc;
    const QString strTexto = QString::fromUtf8(strMensaje);
    // SQLite allocated the message, so its own function must free it, after the text has been
    // converted.
    sqlite3_free(strMensaje);
    return booFallo(strTexto);
}

// Counts the rows of the latest INSERT, UPDATE or DELETE, without those changed by triggers. Other
// statements don't set it back to zero, so read it right after the change it belongs to.
qint64 ConexionSqlite::lngFilasAfectadas() const { return m_db != nullptr ? sqlite3_changes64(m_db) : 0; }

bool ConexionSqlite::booComenzar() {
    // IMMEDIATE takes the write lock at the start, so a competing writer is met here, where
    // nothing has been done yet, and not halfway through. A read-only connection has nothing to
    // write and starts with a plain BEGIN.
    return booEjecutar(m_booSoloLectura ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
}

// When this fails because the database is busy, the transaction stays open: it can be tried again
// or undone with booDeshacer.
bool ConexionSqlite::booConfirmar() { return booEjecutar(QStringLiteral("COMMIT")); }

bool ConexionSqlite::booDeshacer() { return booEjecutar(QStringLiteral("ROLLBACK")); }

// SQLite leaves autocommit mode while a transaction is open. After serious errors such as a full
// disk it may roll back by itself, so ask here before calling booDeshacer, which fails without a
// transaction.
bool ConexionSqlite::booEnTransaccion() const { return m_db && sqlite3_get_autocommit(m_db) == 0; }

// Compiles one statement and hands it to p_sen, which then owns it. Whatever p_sen held is
// finalized first, so after a failure it is empty and not left with the old statement.
bool ConexionSqlite::booPreparar(const QString& p_strSql, SentenciaSqlite* p_sen) {
    anotarExito();
    p_sen->finalizar();
    if (m_db == nullptr) {
        m_lngCodigo = SQLITE_MISUSE;
        return booFallo(QStringLiteral("La base de datos no está abierta"));
    }
    const QByteArray bytSql = p_strSql.toUtf8();
    const char* strResto = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // The length includes the final zero, which spares SQLite a copy of the text. strResto will
    // point into bytSql, so that array has to outlive the check below.
    const int lngRc = sqlite3_prepare_v2(m_db, bytSql.constData(), int(bytSql.size()) + 1, &stmt, &strResto);
    if (lngRc != SQLITE_OK) {
        m_lngCodigo = lngRc;
        return booFallo();
    }
    // What follows the first statement would be silently dropped; refuse it instead.
    const QByteArray bytResto = strResto != nullptr ? QByteArray(strResto).trimmed() : QByteArray();
    // "SELECT 1;" leaves nothing and "SELECT 1;;" leaves ";", so both pass; "SELECT 1; SELECT 2"
    // is refused, and so is a comment after the semicolon. Empty text, or a comment alone,
    // compiles without error but gives no statement.
    if (stmt == nullptr || !(bytResto.isEmpty() || bytResto == ";")) {
        sqlite3_finalize(stmt);
        m_lngCodigo = SQLITE_MISUSE;
        return booFallo(stmt == nullptr ? QStringLiteral("La sentencia está vacía")
                                        : QStringLiteral("La sentencia contiene más de una instrucción"));
    }
    p_sen->m_stmt = stmt;
    return true;
}

// Attaches a file with the same access as the connection itself, so it is writable when the main
// database is. The lock file of booBloquear is not involved: it covers the main database alone.
bool ConexionSqlite::booAdjuntar(const QString& p_strRuta, const QString& p_strAlias) {
    if (!booAliasValido(p_strAlias)) {
        m_lngCodigo = SQLITE_MISUSE;
        return booFallo(QStringLiteral("Alias de base de datos no válido: %1").arg(p_strAlias));
    }
    SentenciaSqlite sen;
    if (!booPreparar(QStringLiteral("ATTACH DATABASE ?1 AS ?2"), &sen)) return false;
    sen.booEnlazarTexto(1, QString::fromUtf8(bytRutaSqlite(p_strRuta)));
    sen.booEnlazarTexto(2, p_strAlias);
    // ATTACH returns no rows, so a single step does all the work, and anything but Error means
    // that it is done.
    if (sen.resPaso() != ResultadoPaso::Error) return true;
    m_lngCodigo = sen.lngCodigoSqlite();
    return booFallo(sen.strError());
}

bool ConexionSqlite::booAdjuntarExterno(const QString& p_strRuta, const QString& p_strAlias) {
    if (m_db == nullptr) {
        m_lngCodigo = SQLITE_MISUSE;
        return booFallo(QStringLiteral("La base de datos no está abierta"));
    }
    if (!booAliasValido(p_strAlias)) {
        m_lngCodigo = SQLITE_MISUSE;
        return booFallo(QStringLiteral("Alias de base de datos no válido: %1").arg(p_strAlias));
    }
    // A folder also exists as a path, so the test is for a regular file.
    if (!QFileInfo(p_strRuta).isFile()) {
        m_lngCodigo = SQLITE_CANTOPEN;
        return booFallo(QStringLiteral("No existe la base de datos %1").arg(p_strRuta));
    }
    // The settings hold for the whole connection: a schema from outside may have been crafted, and the
    // attached file is read under the same rules as one opened as outside.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Nothing here turns these settings back, so they stay in force after booSeparar until the
    // connection is closed.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    if (!booEjecutar(QStringLiteral("PRAGMA trusted_schema=OFF"))) return false;
    // mode=ro is the one way to make a single attached file read-only; every character that a URI
    // reads as markup ('?', '#', '%') is escaped, so the path stays one name.
    const QByteArray bytUri = QByteArray("file://") +
                              QUrl::toPercentEncoding(QFileInfo(p_strRuta).absoluteFilePath(), "/") +
                              QByteArray("?mode=ro");
    SentenciaSqlite sen;
    if (!booPreparar(QStringLiteral("ATTACH DATABASE ?1 AS ?2"), &sen)) return false;
    sen.booEnlazarTexto(1, QString::fromUtf8(bytUri));
    sen.booEnlazarTexto(2, p_strAlias);
    if (sen.resPaso() != ResultadoPaso::Error) return true;
    m_lngCodigo = sen.lngCodigoSqlite();
    return booFallo(sen.strError());
}

// SQLite refuses to detach a database that a statement is still reading, so finish or reset those
// statements first.
bool ConexionSqlite::booSeparar(const QString& p_strAlias) {
    if (!booAliasValido(p_strAlias)) {
        m_lngCodigo = SQLITE_MISUSE;
        return booFallo(QStringLiteral("Alias de base de datos no válido: %1").arg(p_strAlias));
    }
    SentenciaSqlite sen;
    if (!booPreparar(QStringLiteral("DETACH DATABASE ?1"), &sen)) return false;
    sen.booEnlazarTexto(1, p_strAlias);
    if (sen.resPaso() != ResultadoPaso::Error) return true;
    m_lngCodigo = sen.lngCodigoSqlite();
    return booFallo(sen.strError());
}

// SQLite's own name lookup folds ASCII only; this finds the name as stored with the full folding.
bool ConexionSqlite::booNombreGuardado(const QString& p_strNombre, QString* p_strGuardado, QString* p_strTipo) {
    // Two names that differ only in the case of a letter such as Ñ can live side by side in
    // SQLite. Sorting by the exact comparison, where true is 1 and goes first, makes "AÑO" find
    // "AÑO" even if "Año" is there too. SQLite's own tables, whose names begin with "sqlite_", are
    // left out.
    SentenciaSqlite sen;
    if (!booPreparar(QStringLiteral("SELECT name, type FROM main.sqlite_master WHERE type IN ('table', 'view') "
                                    "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name = ?1 COLLATE NOCASE "
                                    "ORDER BY name = ?1 DESC LIMIT 1"),
                     &sen))
        return false;
    sen.booEnlazarTexto(1, p_strNombre);
    if (sen.booPaso()) {
        *p_strGuardado = sen.strTexto(0);
        if (p_strTipo != nullptr) *p_strTipo = sen.strTexto(1);
        return true;
    }
    // False has two meanings: with the code still SQLITE_OK no such object exists, otherwise the
    // search itself failed. Callers that need the difference must look at the code.
    if (!sen.booTerminada()) {
        m_lngCodigo = sen.lngCodigoSqlite();
        booFallo(sen.strError());
    }
    return false;
}

bool ConexionSqlite::booExisteObjeto(const QString& p_strNombre, QString* p_strTipo) {
    QString strGuardado;
    return booNombreGuardado(p_strNombre, &strGuardado, p_strTipo);
}

// All or nothing: if a step fails, the names read so far are dropped and the failure passes to the
// connection. An empty list with the code SQLITE_OK means that there were no rows.
QStringList ConexionSqlite::lstPrimeraColumna(SentenciaSqlite* p_sen) {
    QStringList lst;
    while (p_sen->booPaso()) lst << p_sen->strTexto(0);
    if (p_sen->booTerminada()) return lst;
    m_lngCodigo = p_sen->lngCodigoSqlite();
    booFallo(p_sen->strError());
    return {};
}

QStringList ConexionSqlite::lstColumnas(const QString& p_strTablaOVista) {
    QString strGuardado;
    if (!booNombreGuardado(p_strTablaOVista, &strGuardado, nullptr)) return {};
    // The name goes in as a value; hidden columns of virtual tables are not columns of the design.
    SentenciaSqlite sen;
    // table_xinfo also lists generated columns, which table_info leaves out; they have hidden
    // values 2 and 3 and pass the filter. Sorting by cid keeps the order of the table's
    // definition.
    if (!booPreparar(QStringLiteral("SELECT name FROM pragma_table_xinfo(?1, 'main') WHERE hidden <> 1 ORDER BY cid"),
                     &sen))
        return {};
    sen.booEnlazarTexto(1, strGuardado);
    return lstPrimeraColumna(&sen);
}

// Lists the main database alone, not attached ones, in the order of the connection's own NOCASE,
// so upper and lower case mix for accented letters too.
QStringList ConexionSqlite::lstObjetos() {
    SentenciaSqlite sen;
    if (!booPreparar(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type IN ('table', 'view') "
                                    "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name COLLATE NOCASE"),
                     &sen))
        return {};
    return lstPrimeraColumna(&sen);
}

// Brackets have no way to escape a ']' inside them, and a zero character would cut the SQL text
// short, so such names give a null string, as an empty name does. Check for it before building
// SQL. "Año 1" becomes "[Año 1]".
QString ConexionSqlite::strIdentificador(const QString& p_strNombre) {
    if (p_strNombre.isEmpty() || p_strNombre.contains(QLatin1Char(']')) || p_strNombre.contains(QChar(0)))
        return QString();
    return QLatin1Char('[') + p_strNombre + QLatin1Char(']');
}

// ---------------------------------------------------------------------------------------------------
// SentenciaSqlite

SentenciaSqlite::~SentenciaSqlite() { finalizar(); }

// The statement moves together with its run state and column cache, which only make sense with it.
// The source is left with no statement and no run in progress.
SentenciaSqlite::SentenciaSqlite(SentenciaSqlite&& p_otra) noexcept
    : m_stmt(std::exchange(p_otra.m_stmt, nullptr)),
      m_booTerminada(p_otra.m_booTerminada),
      m_booEnCurso(std::exchange(p_otra.m_booEnCurso, false)),
      m_lstClases(std::move(p_otra.m_lstClases)),
      m_lngCodigo(p_otra.m_lngCodigo),
      m_strError(std::move(p_otra.m_strError)) {}

SentenciaSqlite& SentenciaSqlite::operator=(SentenciaSqlite&& p_otra) noexcept {
    if (this != &p_otra) {
        finalizar();
        m_stmt = std::exchange(p_otra.m_stmt, nullptr);
        m_booTerminada = p_otra.m_booTerminada;
        m_booEnCurso = std::exchange(p_otra.m_booEnCurso, false);
        m_lstClases = std::move(p_otra.m_lstClases);
        m_lngCodigo = p_otra.m_lngCodigo;
        m_strError = std::move(p_otra.m_strError);
    }
    return *this;
}

// Returns the object to its empty state and may be called repeatedly. The result of
// sqlite3_finalize is ignored because it repeats the failure of the last step, which was reported
// when it happened.
void SentenciaSqlite::finalizar() {
    if (m_stmt != nullptr) sqlite3_finalize(std::exchange(m_stmt, nullptr));
    m_booTerminada = false;
    m_booEnCurso = false;
    m_lstClases.clear();
    m_lngCodigo = SQLITE_OK;
    m_strError.clear();
}

bool SentenciaSqlite::booClaveDuplicada() const { return booDuplicado(m_lngCodigo); }

// Every bind result passes through here and replaces the previous one, so a good bind clears the
// failure of an earlier one: check each call, not just the last. SQLite also refuses to bind while
// a run is under way; call booReiniciar first.
bool SentenciaSqlite::booEnlace(int p_lngResultado) {
    m_lngCodigo = p_lngResultado;
    if (p_lngResultado == SQLITE_OK) {
        m_strError.clear();
        return true;
    }
    m_strError = m_stmt != nullptr ? QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt)))
                                   : QString::fromUtf8(sqlite3_errstr(p_lngResultado));
    return false;
}

// The name has to include its prefix, as in ":codigo". SQLite numbers parameters from 1, so 0 is
// free to mean that the name was not found.
int SentenciaSqlite::lngIndice(const QString& p_strNombre) {
    const int lng = m_stmt != nullptr ? sqlite3_bind_parameter_index(m_stmt, p_strNombre.toUtf8().constData()) : 0;
    if (lng == 0) {
        m_lngCodigo = SQLITE_RANGE;
        m_strError = QStringLiteral("La sentencia no tiene el parámetro %1").arg(p_strNombre);
    }
    return lng;
}

bool SentenciaSqlite::booEnlazarTexto(int p_lngIndice, const QString& p_str) {
    // A null QString is stored as NULL and an empty one as '', a difference that SQL conditions
    // notice.
    if (p_str.isNull()) return booEnlazarNulo(p_lngIndice);
    const QByteArray byt = p_str.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, needed because byt is destroyed on return
    // while the statement may run much later.
    return booEnlace(sqlite3_bind_text64(m_stmt, p_lngIndice, byt.constData(), sqlite3_uint64(byt.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SentenciaSqlite::booEnlazarEntero(int p_lngIndice, qint64 p_lng) {
    return booEnlace(sqlite3_bind_int64(m_stmt, p_lngIndice, p_lng));
}

// SQLite turns a NaN into NULL when it is bound.
bool SentenciaSqlite::booEnlazarReal(int p_lngIndice, double p_dbl) {
    return booEnlace(sqlite3_bind_double(m_stmt, p_lngIndice, p_dbl));
}

bool SentenciaSqlite::booEnlazarNulo(int p_lngIndice) { return booEnlace(sqlite3_bind_null(m_stmt, p_lngIndice)); }

// Picks the storage form from the variant's type, in the forms that the reading methods and
// strTextoRegionalColumna understand. A type that can't be stored fails without calling SQLite, so
// the parameter keeps the value it had.
bool SentenciaSqlite::booEnlazarVariante(int p_lngIndice, const Variante& p_var) {
    switch (p_var.tipo()) {
        case TipoVariante::Vacio:
        case TipoVariante::Nulo: return booEnlazarNulo(p_lngIndice);
        case TipoVariante::Entero16: return booEnlazarEntero(p_lngIndice, p_var.intValor());
        case TipoVariante::Entero32: return booEnlazarEntero(p_lngIndice, p_var.lngValor());
        case TipoVariante::Simple:
        case TipoVariante::Doble: return booEnlazarReal(p_lngIndice, p_var.dblValor());
        // Four decimals survive the double up to about 900,000 million, far above any amount here;
        // the reading side rounds back to four decimals.
        case TipoVariante::Moneda: return booEnlazarReal(p_lngIndice, p_var.curValor().dblValor());
        // True is stored as -1, so conditions in SQL should test for <> 0 and not for = 1; reading
        // takes any nonzero value as true.
        case TipoVariante::Booleano: return booEnlazarEntero(p_lngIndice, p_var.booValor() ? -1 : 0);
        // A text variant is never NULL, even when it holds a null QString.
        case TipoVariante::Texto:
            return p_var.strValor().isNull() ? booEnlace(sqlite3_bind_text(m_stmt, p_lngIndice, "", 0, SQLITE_STATIC))
                                             : booEnlazarTexto(p_lngIndice, p_var.strValor());
        case TipoVariante::Fecha:
            // An invalid date is refused with SQLITE_MISMATCH below instead of being written as
            // malformed text.
            if (p_var.fecValor().datFecha.isValid())
                return booEnlazarTexto(p_lngIndice, strFechaGuardada(p_var.fecValor()));
            break;
        case TipoVariante::Objeto: break;
    }
    m_lngCodigo = SQLITE_MISMATCH;
    m_strError = QStringLiteral("Un valor de tipo %1 no se puede guardar en la base de datos").arg(p_var.intTipo());
    return false;
}

// This and the other overloads by name look the index up and pass on to the overload by number. An
// unknown name stops before binding, with SQLITE_RANGE and the name in the message.
bool SentenciaSqlite::booEnlazarTexto(const QString& p_strNombre, const QString& p_str) {
    const int lng = lngIndice(p_strNombre);
    return lng > 0 && booEnlazarTexto(lng, p_str);
}

bool SentenciaSqlite::booEnlazarEntero(const QString& p_strNombre, qint64 p_lng) {
    const int lng = lngIndice(p_strNombre);
    return lng > 0 && booEnlazarEntero(lng, p_lng);
}

bool SentenciaSqlite::booEnlazarReal(const QString& p_strNombre, double p_dbl) {
    const int lng = lngIndice(p_strNombre);
    return lng > 0 && booEnlazarReal(lng, p_dbl);
}

bool SentenciaSqlite::booEnlazarNulo(const QString& p_strNombre) {
    const int lng = lngIndice(p_strNombre);
    return lng > 0 && booEnlazarNulo(lng);
}

bool SentenciaSqlite::booEnlazarVariante(const QString& p_strNombre, const Variante& p_var) {
    const int lng = lngIndice(p_strNombre);
    return lng > 0 && booEnlazarVariante(lng, p_var);
}

// Sets all parameters back to NULL. booReiniciar doesn't do this, so without it a parameter that
// is not bound again repeats its value from the previous run.
void SentenciaSqlite::limpiarEnlaces() {
    if (m_stmt != nullptr) sqlite3_clear_bindings(m_stmt);
}

ResultadoPaso SentenciaSqlite::resPaso() {
    // Cleared before anything can fail, so that booTerminada tells a normal end from an error when
    // a reading loop stops.
    m_booTerminada = false;
    if (m_stmt == nullptr) {
        m_lngCodigo = SQLITE_MISUSE;
        m_strError = QStringLiteral("La sentencia no está preparada");
        return ResultadoPaso::Error;
    }
    const int lngRc = sqlite3_step(m_stmt);
    // The first row of a run: the columns are those of the statement as it is prepared now.
    if (lngRc == SQLITE_ROW && !m_booEnCurso)
        m_lstClases.fill(ClaseDeclarada::PorSaber, sqlite3_column_count(m_stmt));
    // Remembers whether the statement stands on a row. The next row then keeps the column cache,
    // while the end or an error empties it, so a new run starts with fresh classes.
    m_booEnCurso = lngRc == SQLITE_ROW;
    if (!m_booEnCurso) m_lstClases.clear();
    if (lngRc == SQLITE_ROW || lngRc == SQLITE_DONE) {
        m_lngCodigo = SQLITE_OK;
        m_strError.clear();
        m_booTerminada = lngRc == SQLITE_DONE;
        return m_booTerminada ? ResultadoPaso::Fin : ResultadoPaso::Fila;
    }
    m_lngCodigo = lngRc;
    m_strError = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
    return ResultadoPaso::Error;
}

// Makes the statement ready to run again with the same bindings. It also ends a read left halfway,
// which would otherwise keep its lock on the database. False means that there is no statement.
bool SentenciaSqlite::booReiniciar() {
    if (m_stmt == nullptr) return false;
    // The code reset returns is the last step's failure, already recorded; the reset itself succeeds.
    sqlite3_reset(m_stmt);
    m_booTerminada = false;
    m_booEnCurso = false;
    m_lstClases.clear();
    m_lngCodigo = SQLITE_OK;
    m_strError.clear();
    return true;
}

int SentenciaSqlite::lngColumnas() const { return m_stmt != nullptr ? sqlite3_column_count(m_stmt) : 0; }

// Columns count from 0, unlike parameters. A number out of range gives a null string.
QString SentenciaSqlite::strNombreColumna(int p_lngColumna) const {
    return m_stmt != nullptr ? QString::fromUtf8(sqlite3_column_name(m_stmt, p_lngColumna)) : QString();
}

// Null for a column that is an expression and not taken directly from a table.
QString SentenciaSqlite::strTipoDeclarado(int p_lngColumna) const {
    return m_stmt != nullptr ? QString::fromUtf8(sqlite3_column_decltype(m_stmt, p_lngColumna)) : QString();
}

bool SentenciaSqlite::booNulo(int p_lngColumna) const {
    return m_stmt == nullptr || sqlite3_column_type(m_stmt, p_lngColumna) == SQLITE_NULL;
}

QString SentenciaSqlite::strTexto(int p_lngColumna) const {
    // NULL is tested before asking for text, because that call may convert the value, after which
    // SQLite no longer guarantees its type. A number comes out in SQLite's own format with a
    // decimal point; strTextoRegional gives the regional one.
    if (booNulo(p_lngColumna)) return QString();
    const auto* c = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, p_lngColumna));
    return strDeUtf8(c, sqlite3_column_bytes(m_stmt, p_lngColumna));
}

// NULL and text that is not a number also read as 0; use booNulo where the difference matters.
qint64 SentenciaSqlite::lngEntero(int p_lngColumna) const {
    return m_stmt != nullptr ? sqlite3_column_int64(m_stmt, p_lngColumna) : 0;
}

double SentenciaSqlite::dblReal(int p_lngColumna) const {
    return m_stmt != nullptr ? sqlite3_column_double(m_stmt, p_lngColumna) : 0.0;
}

ClaseDeclarada SentenciaSqlite::claseColumna(int p_lngColumna) const {
    // Outside a run the cache is empty, so the class is worked out directly and not kept.
    if (p_lngColumna < 0 || p_lngColumna >= m_lstClases.size())
        return claseDeclarada(sqlite3_column_decltype(m_stmt, p_lngColumna));
    ClaseDeclarada& clase = m_lstClases[p_lngColumna];
    // Looked up the first time the column is needed and kept for the rest of the run: 1000 rows of
    // 5 columns cost 5 lookups, not 5000.
    if (clase == ClaseDeclarada::PorSaber) clase = claseDeclarada(sqlite3_column_decltype(m_stmt, p_lngColumna));
    return clase;
}

QString SentenciaSqlite::strTextoRegional(int p_lngColumna) const {
    return m_stmt != nullptr ? strTextoRegionalColumna(m_stmt, p_lngColumna, claseColumna(p_lngColumna)) : QString();
}

// Goes by the stored type and ignores the declared one, unlike strTextoRegional: a boolean column
// gives its number, a currency column an integer or a double, and a date its stored text.
Variante SentenciaSqlite::varValor(int p_lngColumna) const {
    if (m_stmt == nullptr) return Variante::nulo();
    switch (sqlite3_column_type(m_stmt, p_lngColumna)) {
        case SQLITE_INTEGER: {
            const qint64 lng = sqlite3_column_int64(m_stmt, p_lngColumna);
            // Integers that don't fit in 32 bits become doubles: 2147483647 stays an integer and
            // 2147483648 does not. A double is exact up to 2^53, and larger values may lose their
            // last digits.
            if (lng >= std::numeric_limits<qint32>::min() && lng <= std::numeric_limits<qint32>::max())
                return Variante(qint32(lng));
            return Variante(double(lng));
        }
        case SQLITE_FLOAT: return Variante(sqlite3_column_double(m_stmt, p_lngColumna));
        case SQLITE_TEXT: return Variante(strTexto(p_lngColumna));
        // A BLOB reads the same whatever its declared type.
        case SQLITE_BLOB: return Variante(strTextoRegionalColumna(m_stmt, p_lngColumna, ClaseDeclarada::Otra));
        default: return Variante::nulo();
    }
}

}  // namespace plataforma
