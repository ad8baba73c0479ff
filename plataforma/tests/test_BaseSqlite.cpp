/*
 * Exercises the SQLite layer on real database files in a temporary folder of each test's own. Most
 * tests build a database with crear, which closes it again, then open connections in the modes
 * under test and read back through lstFilas or strValor. Many run a table of cases in order, with
 * the case named by SCOPED_TRACE, and some rows count on what the rows before them left. The lock
 * tests watch the ".lck" file beside the database, and bring in threads or forked processes where
 * one connection after another would not show the rule.
 */
#include "plataforma/BaseSqlite.h"

#include "proceso_hijo.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <new>
#include <thread>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plataforma;
using pruebas_plataforma::lngEnHijo;

namespace {

// Each mode names just the fields it sets, and the rest keep the defaults of ModoApertura;
// kCompartido is those defaults alone.
constexpr ModoApertura kCrear{.booCrear = true};
constexpr ModoApertura kCompartido{};
constexpr ModoApertura kExclusivo{.booExclusivo = true};
constexpr ModoApertura kLectura{.booSoloLectura = true};
constexpr ModoApertura kLecturaExclusiva{.booSoloLectura = true, .booExclusivo = true};
constexpr ModoApertura kExterno{.booExterno = true};

class BaseSqlite : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps googletest from running the test's body, so no test goes on
    // without a usable folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString strRuta(const char* p_strNombre) const { return m_dir.filePath(QString::fromUtf8(p_strNombre)); }

    // A new database holding what p_strSql creates, closed again.
    static void crear(const QString& p_strRuta, const QString& p_strSql) {
        ConexionSqlite con;
        // An ASSERT in a helper leaves the helper and not the test that called it: the test is
        // marked as failed but its body continues.
        ASSERT_TRUE(con.booAbrir(p_strRuta, kCrear)) << con.strError().toStdString();
        ASSERT_TRUE(con.booEjecutar(p_strSql)) << con.strError().toStdString();
    }

    // Every row of a query, each as its columns' stored texts joined by "|".
    static QStringList lstFilas(ConexionSqlite& p_con, const QString& p_strSql) {
        SentenciaSqlite sen;
        EXPECT_TRUE(p_con.booPreparar(p_strSql, &sen)) << p_con.strError().toStdString();
        QStringList lst;
        // The loop ends in the same way at the last row and at an error; the check of booTerminada
        // after it tells the two apart.
        while (sen.booPaso()) {
            QStringList lstCampos;
            for (int i = 0; i < sen.lngColumnas(); ++i) lstCampos << sen.strTexto(i);
            lst << lstCampos.join(QLatin1Char('|'));
        }
        EXPECT_TRUE(sen.booTerminada()) << sen.strError().toStdString();
        return lst;
    }

    // First row of the query, for selects that give one value. A query without rows gives an empty
    // text, which differs from a count of "0".
    static QString strValor(ConexionSqlite& p_con, const QString& p_strSql) {
        const QStringList lst = lstFilas(p_con, p_strSql);
        return lst.isEmpty() ? QString() : lst.first();
    }

    // googletest builds a new fixture object for each test, so each gets an empty folder, deleted
    // with its files when the object goes.
    QTemporaryDir m_dir;
};

// ---------------------------------------------------------------------------------------------------

using BaseSqliteNocase = BaseSqlite;

// NOCASE columns must take keys that differ only in case as the same key, for accented letters
// too: 'ÑANDÚ' and 'Ñandú' both collide with the stored 'ñandú'.
TEST_F(BaseSqliteNocase, ClavesDuplicadasSinMayusculas) {
    const QString strBase = strRuta("claves.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (NIF TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, "
                                  "NOMBRE TEXT COLLATE NOCASE UNIQUE, EDAD INTEGER NOT NULL CHECK (EDAD >= 0));"
                                  "INSERT INTO T VALUES ('ñandú', 'Árbol', 1)"));
    struct Caso { const char* strValores; int lngCodigo; bool booDuplicada; };
    // The rows share one table, and a refused insert leaves nothing behind. That is why 'otro' can
    // be tried three times: each attempt fails for another reason and the key stays free. The two
    // accepted rows show that 'nandú' and 'ñandu' are different keys from 'ñandú'.
    const Caso kCasos[] = {
        {"'ÑANDÚ', 'x', 1", SQLITE_CONSTRAINT_PRIMARYKEY, true},
        {"'Ñandú', 'y', 1", SQLITE_CONSTRAINT_PRIMARYKEY, true},
        {"'otro', 'ÁRBOL', 1", SQLITE_CONSTRAINT_UNIQUE, true},
        {"'otro', 'z', NULL", SQLITE_CONSTRAINT_NOTNULL, false},
        {"'otro', 'z', -1", SQLITE_CONSTRAINT_CHECK, false},
        {"'nandú', 'árboles', 1", SQLITE_OK, false},  // case is folded, accents are not dropped
        {"'ñandu', 'arbol', 1", SQLITE_OK, false},
    };
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strValores);
        const bool booBien = con.booEjecutar(QStringLiteral("INSERT INTO T VALUES (%1)").arg(QString::fromUtf8(c.strValores)));
        EXPECT_EQ(booBien, c.lngCodigo == SQLITE_OK) << con.strError().toStdString();
        // The extended code is compared, since the plain SQLITE_CONSTRAINT would not tell a
        // primary key from a unique column or a check. The accepted rows come after failures, so
        // they also show that a success clears the code and the message.
        EXPECT_EQ(con.lngCodigoSqlite(), c.lngCodigo);
        EXPECT_EQ(con.booClaveDuplicada(), c.booDuplicada);
        EXPECT_EQ(con.strError().isEmpty(), booBien);
    }

    // A prepared insert reports the same on its own statement.
    SentenciaSqlite sen;
    // NOMBRE is NULL, and SQLite lets a UNIQUE column hold several NULLs, so the primary key is
    // the one rule this insert can break.
    ASSERT_TRUE(con.booPreparar(QStringLiteral("INSERT INTO T VALUES (?1, NULL, 0)"), &sen));
    ASSERT_TRUE(sen.booEnlazarTexto(1, QStringLiteral("ÑANDÚ")));
    EXPECT_EQ(sen.resPaso(), ResultadoPaso::Error);
    EXPECT_FALSE(sen.booTerminada());
    EXPECT_TRUE(sen.booClaveDuplicada());
    EXPECT_EQ(sen.lngCodigoSqlite(), SQLITE_CONSTRAINT_PRIMARYKEY);
    // Must succeed although the step before it failed: sqlite3_reset returns the error of that
    // last step, which is no failure of the reset. Binding again needs the reset first.
    ASSERT_TRUE(sen.booReiniciar());
    ASSERT_TRUE(sen.booEnlazarTexto(1, QStringLiteral("nuevo")));
    EXPECT_EQ(sen.resPaso(), ResultadoPaso::Fin);
    EXPECT_FALSE(sen.booClaveDuplicada());
    EXPECT_EQ(con.lngFilasAfectadas(), 1);
}

// Equality, DISTINCT, sorting and an index must agree on one collation; if they differed, an index
// could miss rows that a scan finds.
TEST_F(BaseSqliteNocase, IgualdadDistinctYOrden) {
    const QString strBase = strRuta("orden.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (X TEXT COLLATE NOCASE);"
                                  "INSERT INTO T VALUES ('Ñu'), ('zeta'), ('ñu'), ('Éter'), ('aB'), ('éter'), "
                                  "('Álamo'), ('alamo'), ('a_b'), ('ÑU'), ('a_ñ'), ('AÑ')"));
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase, kLectura));
    // Matches 'Ñu', 'ñu' and 'ÑU', three spellings of one value.
    EXPECT_EQ(strValor(con, QStringLiteral("SELECT count(*) FROM T WHERE X = 'ñU'")), QStringLiteral("3"));
    EXPECT_EQ(strValor(con, QStringLiteral("SELECT count(*) FROM T WHERE X = 'ÉTER'")), QStringLiteral("2"));
    // 'Álamo' is not counted, because the accent makes it another value.
    EXPECT_EQ(strValor(con, QStringLiteral("SELECT count(*) FROM T WHERE X = 'alamo'")), QStringLiteral("1"));
    // Twelve rows, less two for the three spellings of 'ñu' and one for the two of 'éter', leave
    // nine.
    EXPECT_EQ(strValor(con, QStringLiteral("SELECT count(DISTINCT X) FROM T")), QStringLiteral("9"));
    // Letters fold to lower case, so "_" sorts before every letter, and non-ASCII letters after "z".
    // Ties keep the insertion order.
    const QStringList lstOrden = lstFilas(con, QStringLiteral("SELECT X FROM T ORDER BY X, rowid"));
    // Traced on a few: 'a_b' goes before 'aB' because "_" (5F) is below "b" (62), though it is
    // above "B" (42). 'AÑ' follows 'alamo' because "ñ" is above "l". The accented initials come as
    // á, é, ñ, by their codes.
    const QStringList lstEsperado = QString::fromUtf8("a_b a_ñ aB alamo AÑ zeta Álamo Éter éter Ñu ñu ÑU").split(' ');
    EXPECT_EQ(lstOrden, lstEsperado);
    // An index in the same collation gives the same order as the sort above.
    ConexionSqlite conEscritura;
    ASSERT_TRUE(conEscritura.booAbrir(strBase));
    ASSERT_TRUE(conEscritura.booEjecutar(QStringLiteral("CREATE INDEX IX ON T (X)")));
    // INDEXED BY makes SQLite refuse the statement when it cannot use that index, so this order
    // really comes from the index and not from a second sort.
    EXPECT_EQ(lstFilas(conEscritura, QStringLiteral("SELECT X FROM T INDEXED BY IX ORDER BY X, rowid")), lstEsperado);
    // The check compares neighbouring index entries with the collation, so an inconsistent
    // comparison would show here as entries out of order.
    EXPECT_EQ(strValor(conEscritura, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

// Keys holding a byte-order mark or other default-ignorable characters: the index stays sound, every
// key is found by its own value, and what was stored reads back with every character.
TEST_F(BaseSqliteNocase, CaracteresIgnorablesEnClaves) {
    const QString strBase = strRuta("ignorables.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (K TEXT COLLATE NOCASE NOT NULL PRIMARY KEY)"));
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase));
    const QChar chrBom(0xFEFF);
    // The marks stand before, between and after the letters, doubled, and alone, so that a
    // comparison that skipped them in some positions and not in others would be caught.
    const QStringList lstClaves = {
        QStringLiteral("xx"),
        QString(chrBom) + QStringLiteral("xx"),
        QStringLiteral("x") + chrBom,
        QString(chrBom) + chrBom + QStringLiteral("x"),
        QStringLiteral("x") + QChar(0x200B) + QStringLiteral("x"),
        QChar(0x200B) + QStringLiteral("XX"),
        QChar(0x00AD) + QStringLiteral("x"),
        QStringLiteral("x") + QChar(0x2060),
        QString(chrBom),
    };
    for (const QString& strClave : lstClaves) {
        SentenciaSqlite sen;
        // A key that the collation took as equal to a stored one would be passed over, and the
        // step would still end in Fin. The lookup further down then has to find the row that was
        // kept.
        ASSERT_TRUE(con.booPreparar(QStringLiteral("INSERT OR IGNORE INTO T VALUES (?1)"), &sen));
        sen.booEnlazarTexto(1, strClave);
        ASSERT_EQ(sen.resPaso(), ResultadoPaso::Fin) << sen.strError().toStdString();
    }
    EXPECT_EQ(strValor(con, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    for (const QString& strClave : lstClaves) {
        SCOPED_TRACE(strClave.toStdString());
        SentenciaSqlite sen;
        ASSERT_TRUE(con.booPreparar(QStringLiteral("SELECT K FROM T WHERE K = ?1"), &sen));
        sen.booEnlazarTexto(1, strClave);
        ASSERT_TRUE(sen.booPaso());
        // Only case may differ. QString::compare counts the ignorable characters too, so a row
        // found under a key with one mark more or less fails here.
        EXPECT_EQ(sen.strTexto(0).compare(strClave, Qt::CaseInsensitive), 0);
    }
    // A text stored with a leading mark keeps it, through the plain and the regional reading.
    SentenciaSqlite sen;
    // Two marks at the start, compared exactly below: a reading that took the first for an
    // encoding mark would give back one instead of two.
    ASSERT_TRUE(con.booPreparar(QStringLiteral("SELECT K FROM T WHERE K = ?1"), &sen));
    sen.booEnlazarTexto(1, QString(chrBom) + chrBom + QStringLiteral("x"));
    ASSERT_TRUE(sen.booPaso());
    EXPECT_EQ(sen.strTexto(0), QString(chrBom) + chrBom + QStringLiteral("x"));
    EXPECT_EQ(sen.strTextoRegional(0), QString(chrBom) + chrBom + QStringLiteral("x"));
}

// ---------------------------------------------------------------------------------------------------

using BaseSqliteBloqueo = BaseSqlite;

// Shared and read-only openings live together, while an exclusive one, read-only or not, admits no
// other. The rule holds between two connections of the same process as well.
TEST_F(BaseSqliteBloqueo, ExclusivoYCompartidoEnUnProceso) {
    const QString strBase = strRuta("bloqueo.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (A)"));
    struct Caso { const char* strNombre; ModoApertura modoPrimero; ModoApertura modoSegundo; bool booSegundaAbre; };
    const Caso kCasos[] = {
        {"compartido y compartido", kCompartido, kCompartido, true},
        {"lectura y compartido", kLectura, kCompartido, true},
        {"compartido y exclusivo", kCompartido, kExclusivo, false},
        {"lectura y exclusivo", kLectura, kExclusivo, false},
        {"exclusivo y compartido", kExclusivo, kCompartido, false},
        {"exclusivo y lectura", kExclusivo, kLectura, false},
        {"exclusivo y exclusivo", kExclusivo, kExclusivo, false},
        {"lectura exclusiva y lectura", kLecturaExclusiva, kLectura, false},
        {"exclusivo y externo", kExclusivo, kExterno, false},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        // Both connections belong to the row and close at its end, so no lock passes on to the
        // next one.
        ConexionSqlite conPrimera;
        ConexionSqlite conSegunda;
        ASSERT_TRUE(conPrimera.booAbrir(strBase, c.modoPrimero)) << conPrimera.strError().toStdString();
        EXPECT_EQ(conSegunda.booAbrir(strBase, c.modoSegundo), c.booSegundaAbre);
        // The reason must be the lock itself, not a general failure, as a caller can try again
        // later only in that case.
        EXPECT_EQ(conSegunda.errApertura(), c.booSegundaAbre ? ErrorApertura::Ninguno : ErrorApertura::Bloqueada);
        EXPECT_EQ(conSegunda.booAbierta(), c.booSegundaAbre);
        conPrimera.cerrar();
        // With the first connection gone the same opening succeeds, on the same object that was
        // refused. In the two shared rows conSegunda is still open, so this also covers opening
        // again over an open connection.
        EXPECT_TRUE(conSegunda.booAbrir(strBase, c.modoSegundo)) << conSegunda.strError().toStdString();
    }
    // Held open during the check, because the lock file goes away with the last connection.
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(strBase + QStringLiteral(".lck")).constData(), &st), 0);
    // Every workstation's user must be able to take the lock (within the umask).
    const mode_t lngMascara = ::umask(0);
    ::umask(lngMascara);
    // umask can be read only by setting it, hence the pair of calls before this. With a mask of
    // 022 the expected mode is 0666 & ~022, that is 0644.
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~lngMascara);
}

// The lock goes with the connection through move construction and move assignment: it stays held
// throughout and is released once, by the last owner.
TEST_F(BaseSqliteBloqueo, LaConexionMovidaLlevaElBloqueo) {
    const QString strBase = strRuta("movida.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (A)"));
    ConexionSqlite conOtra;
    {
        ConexionSqlite conOrigen;
        ASSERT_TRUE(conOrigen.booAbrir(strBase, kExclusivo));
        // After this conOrigen is a closed connection that can still be asked and closed.
        ConexionSqlite conDestino(std::move(conOrigen));
        EXPECT_FALSE(conOrigen.booAbierta());
        conOrigen.cerrar();  // must not release what now belongs to conDestino
        EXPECT_FALSE(conOtra.booAbrir(strBase, kCompartido));
        EXPECT_EQ(conOtra.errApertura(), ErrorApertura::Bloqueada);
        ConexionSqlite conFinal;
        conFinal = std::move(conDestino);
        // Shows that the connection still works after two moves, and not merely that the lock is
        // held.
        EXPECT_TRUE(conFinal.booEjecutar(QStringLiteral("INSERT INTO T VALUES (1)")));
    }
    // The three objects of the inner scope are gone; an exclusive opening would fail if one of
    // them had left a lock behind.
    EXPECT_TRUE(conOtra.booAbrir(strBase, kExclusivo)) << conOtra.strError().toStdString();
}

// The same rules between two processes. The child opens the database and holds it while the parent
// tries; two pipes keep them in step, one to say that the child has opened and one to let it go.
TEST_F(BaseSqliteBloqueo, EntreProcesos) {
    const QString strBase = strRuta("procesos.db");
    const QString strBloqueo = strBase + QStringLiteral(".lck");
    crear(strBase, QStringLiteral("CREATE TABLE T (A)"));
    struct Caso { const char* strNombre; ModoApertura modoHijo; ModoApertura modoPadre; bool booPadreAbre; };
    const Caso kCasos[] = {
        {"hijo compartido, padre exclusivo", kCompartido, kExclusivo, false},
        {"hijo exclusivo, padre lectura", kExclusivo, kLectura, false},
        {"hijo lectura, padre compartido", kLectura, kCompartido, true},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        int fdAbierta[2];
        int fdSoltar[2];
        ASSERT_EQ(::pipe(fdAbierta), 0);
        ASSERT_EQ(::pipe(fdSoltar), 0);
        // Forked before the parent opens its own connection, so that the child inherits no open
        // database or lock from it in this round.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ConexionSqlite con;
            // The child reports its own result; without it, a child that failed to open would let
            // a parent's success look like proof of sharing.
            const char chr = con.booAbrir(strBase, c.modoHijo) ? 'a' : 'x';
            (void)!::write(fdAbierta[1], &chr, 1);
            // Blocks with the connection open until the parent has finished its checks. The _exit
            // that follows runs no destructors, so the connection is not closed in the ordinary
            // way.
            char chrFin = 0;
            (void)!::read(fdSoltar[0], &chrFin, 1);
            ::_exit(0);
        }
        ::close(fdAbierta[1]);
        ::close(fdSoltar[0]);
        char chr = 0;
        // Waits for the child's byte, so the parent's attempt comes after the child's opening and
        // not beside it.
        ASSERT_EQ(::read(fdAbierta[0], &chr, 1), 1);
        EXPECT_EQ(chr, 'a');
        ConexionSqlite con;
        EXPECT_EQ(con.booAbrir(strBase, c.modoPadre), c.booPadreAbre);
        EXPECT_EQ(con.errApertura(), c.booPadreAbre ? ErrorApertura::Ninguno : ErrorApertura::Bloqueada);
        con.cerrar();
        // The child's connection keeps the lock file, and its lock, whatever ours did.
        EXPECT_TRUE(QFileInfo::exists(strBloqueo));
        // Our own connection is closed by now, so what refuses this opening is the child's lock
        // alone.
        EXPECT_FALSE(con.booAbrir(strBase, kExclusivo));
        (void)!::write(fdSoltar[1], "f", 1);
        int lngEstado = 0;
        // The system releases a process's locks when it ends, so the opening after this has to
        // wait for that end.
        ASSERT_EQ(::waitpid(pid, &lngEstado, 0), pid);
        ::close(fdAbierta[0]);
        ::close(fdSoltar[1]);
        // A process that ended without closing left the file, and nothing held on it.
        EXPECT_TRUE(con.booAbrir(strBase, kExclusivo)) << con.strError().toStdString();
        con.cerrar();
        // The parent was the last one connected, so its close removes even a file that the child
        // had left.
        EXPECT_FALSE(QFileInfo::exists(strBloqueo));
    }
}

// The lock file stays while any connection to the database is open, and still keeps an exclusive
// opening out; the last one to close deletes it, and the next opening makes it again.
TEST_F(BaseSqliteBloqueo, ElFicheroDeBloqueoSeVaConLaUltimaConexion) {
    const QString strBase = strRuta("ultima.db");
    const QString strBloqueo = strBase + QStringLiteral(".lck");
    crear(strBase, QStringLiteral("CREATE TABLE T (A)"));
    // crear opened and closed a connection, and its lock file went with it.
    EXPECT_FALSE(QFileInfo::exists(strBloqueo));
    struct Caso { const char* strNombre; ModoApertura modoPrimero; ModoApertura modoSegundo; };
    const Caso kCasos[] = {
        {"compartido y compartido", kCompartido, kCompartido},
        {"lectura y compartido", kLectura, kCompartido},
        {"compartido y lectura", kCompartido, kLectura},
        {"externo y compartido", kExterno, kCompartido},
        {"lectura y lectura", kLectura, kLectura},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        ConexionSqlite conPrimera;
        ConexionSqlite conSegunda;
        ConexionSqlite conExclusiva;
        ASSERT_TRUE(conPrimera.booAbrir(strBase, c.modoPrimero)) << conPrimera.strError().toStdString();
        ASSERT_TRUE(conSegunda.booAbrir(strBase, c.modoSegundo)) << conSegunda.strError().toStdString();
        // The connection that opened first closes first, so the file has to outlast the one that
        // may have made it.
        conPrimera.cerrar();
        EXPECT_TRUE(QFileInfo::exists(strBloqueo));
        // The refused attempt must leave the file and its lock alone: conSegunda still depends on
        // both.
        EXPECT_FALSE(conExclusiva.booAbrir(strBase, kExclusivo));
        EXPECT_EQ(conExclusiva.errApertura(), ErrorApertura::Bloqueada);
        conSegunda.cerrar();
        EXPECT_FALSE(QFileInfo::exists(strBloqueo));
        ASSERT_TRUE(conExclusiva.booAbrir(strBase, kExclusivo)) << conExclusiva.strError().toStdString();
        EXPECT_TRUE(QFileInfo::exists(strBloqueo));
        // Tries again with an object that was open and closed before; a lock it had kept would
        // have stopped conExclusiva already.
        EXPECT_FALSE(conPrimera.booAbrir(strBase, c.modoPrimero));
        EXPECT_EQ(conPrimera.errApertura(), ErrorApertura::Bloqueada);
        // A connection that goes with its object closes as cerrar does.
        { ConexionSqlite conMovida(std::move(conExclusiva)); }
        EXPECT_FALSE(QFileInfo::exists(strBloqueo));
    }
}

// Processes that open and close the database over and over, with one of them opening it exclusively
// now and then: an exclusive connection never shares the database with another, even when a lock is
// taken on a file that the last connection is deleting, and a shared opening is not refused for a
// connection that is only closing.
TEST_F(BaseSqliteBloqueo, AperturasYCierresALaVez) {
    const QString strBase = strRuta("a_la_vez.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (A)"));
    // Counters that the processes update at the same time, so they are atomic and live in shared
    // memory. lngSolapes counts an exclusive connection open beside another, and lngRechazos the
    // shared openings refused without cause; both must end at 0.
    struct Estado {
        std::atomic<int> lngAbiertas;
        std::atomic<int> lngExclusivas;
        std::atomic<int> lngSolapes;
        std::atomic<int> lngRechazos;
        // Odd while the exclusive process tries, holds or closes its connection.
        std::atomic<int> lngTurnoExclusivo;
    };
    // Mapped as shared and before the forks: ordinary memory would be copied for each child and
    // its counts would be lost to the parent.
    void* pMemoria = ::mmap(nullptr, sizeof(Estado), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pMemoria, MAP_FAILED);
    // Built in place over the mapping with its counters at 0. For the same reason it is destroyed
    // by hand before the memory is unmapped.
    auto* pEstado = new (pMemoria) Estado{};
    constexpr int kintCompartidos = 2;
    constexpr int kMsDuracion = 1500;
    QList<pid_t> lstHijos;
    // Runs for 0, 1 and 2: the first two children open shared, and the last, whose number equals
    // kintCompartidos, opens exclusively.
    for (int intHijo = 0; intHijo <= kintCompartidos; ++intHijo) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The parent notes the child and goes on to the next fork. The child falls through to its
        // work and leaves by _exit, so it does not go round this loop.
        if (pid != 0) {
            lstHijos << pid;
            continue;
        }
        const bool booExclusivo = intHijo == kintCompartidos;
        QDeadlineTimer plazo(kMsDuracion);
        while (!plazo.hasExpired()) {
            // The turn becomes odd before the attempt and even again after the connection is
            // closed or refused. With one exclusive process, odd and even cannot get mixed up.
            if (booExclusivo) ++pEstado->lngTurnoExclusivo;
            // A shared opening's refusal counts as wrong only if this turn is even and unchanged
            // afterwards. Read as 4 and still 4, no exclusive attempt touched it; read as 5, or as
            // 4 and then 5, one may have caused the refusal and it is let pass.
            const int lngTurno = pEstado->lngTurnoExclusivo.load();
            ConexionSqlite con;
            if (con.booAbrir(strBase, booExclusivo ? kExclusivo : kCompartido)) {
                (booExclusivo ? pEstado->lngExclusivas : pEstado->lngAbiertas)++;
                // Each side has raised its own counter before it looks at the other's. Of two
                // connections open together at least one therefore sees the other; looking first
                // could let both miss it.
                if (booExclusivo ? pEstado->lngAbiertas.load() > 0 : pEstado->lngExclusivas.load() > 0)
                    ++pEstado->lngSolapes;
                (booExclusivo ? pEstado->lngExclusivas : pEstado->lngAbiertas)--;
                // Closed after its counter went down. The other way round, a connection that
                // opened rightly just after the close would be counted as an overlap.
                con.cerrar();
            } else if (!booExclusivo && lngTurno % 2 == 0 && pEstado->lngTurnoExclusivo.load() == lngTurno) {
                // Refused while no exclusive connection was anywhere near.
                ++pEstado->lngRechazos;
            }
            if (booExclusivo) ++pEstado->lngTurnoExclusivo;
        }
        ::_exit(0);
    }
    for (const pid_t pid : lstHijos) {
        int lngEstado = 0;
        // The counters are read once the three children have ended, when nobody changes them.
        EXPECT_EQ(::waitpid(pid, &lngEstado, 0), pid);
        // A child that crashed would have stopped counting, and zeros from it would prove nothing.
        EXPECT_TRUE(WIFEXITED(lngEstado) && WEXITSTATUS(lngEstado) == 0);
    }
    EXPECT_EQ(pEstado->lngSolapes.load(), 0);
    EXPECT_EQ(pEstado->lngRechazos.load(), 0);
    EXPECT_FALSE(QFileInfo::exists(strBase + QStringLiteral(".lck")));
    pEstado->~Estado();
    ::munmap(pMemoria, sizeof(Estado));
}

// A thread does over and over what the last connection does when it closes: the file held exclusively,
// deleted, let go. An opening that locks a file just deleted takes the new one; so whenever it opens,
// the file at the name is the one it holds.
TEST_F(BaseSqliteBloqueo, ElBloqueoQuedaEnElFicheroDeSuNombre) {
    const QString strBase = strRuta("borrado.db");
    const QString strBloqueo = strBase + QStringLiteral(".lck");
    crear(strBase, QStringLiteral("CREATE TABLE T (A)"));
    // The thread deletes the file in its rounds, so its next lock has to be able to make it again.
    OpcionesBloqueo opcCrear;
    opcCrear.booCrear = true;
    std::atomic<bool> booFin = false;
    // The main thread raises booPausa to ask for a stop, and the worker raises booEnPausa once it
    // stands still. Two flags are needed because asking does not mean that it has stopped.
    std::atomic<bool> booPausa = false;
    std::atomic<bool> booEnPausa = false;
    std::thread hilo([&] {
        while (!booFin) {
            if (booPausa) {
                booEnPausa = true;
                while (booPausa && !booFin) std::this_thread::yield();
                booEnPausa = false;
                continue;
            }
            BloqueoFichero bloqueo;
            // Deleted while it is held exclusively; the lock is let go when bloqueo leaves its
            // scope at the end of the round.
            if (bloqueo.booTomar(strBloqueo, BloqueoFichero::Modo::Exclusivo, opcCrear)) bloqueo.booBorrarFichero();
        }
    });
    int lngAbiertas = 0;
    for (int intVuelta = 0; intVuelta < 100; ++intVuelta) {
        ConexionSqlite con;
        // Refusals are allowed: the thread holds the file exclusively much of the time.
        if (!con.booAbrir(strBase, kCompartido)) continue;
        ++lngAbiertas;
        // The worker looks at the flag between rounds, when its own lock is gone. Once it has
        // stopped, whatever holds the file below can only be con.
        booPausa = true;
        while (!booEnPausa) std::this_thread::yield();
        BloqueoFichero otro;
        // Had con locked a file that was already deleted, the name would be missing or would lead
        // to a new file that nobody holds. The first case shows in booExiste, and the second lets
        // this lock in.
        const bool booOtroEntra = otro.booTomar(strBloqueo, BloqueoFichero::Modo::Exclusivo);
        const bool booExiste = QFileInfo::exists(strBloqueo);
        // Let go before the worker starts again, so that this lock does not disturb its next
        // round.
        otro.Soltar();
        // The wait after this sees the worker leave its pause. Without it the next round could
        // find booEnPausa still raised from this one and go on while the worker runs.
        booPausa = false;
        while (booEnPausa) std::this_thread::yield();
        ASSERT_TRUE(booExiste) << intVuelta;
        ASSERT_FALSE(booOtroEntra) << intVuelta;
    }
    booFin = true;
    hilo.join();
    // If all the openings had been refused, the loop would have checked nothing.
    EXPECT_GT(lngAbiertas, 0);
}

// In a folder where no lock file can be made, a shared read still works, while openings that write
// or that ask for exclusive use are refused.
TEST_F(BaseSqliteBloqueo, CarpetaSinEscritura) {
    const QString strCarpeta = strRuta("solo_lectura");
    ASSERT_TRUE(QDir().mkdir(strCarpeta));
    const QString strBase = strCarpeta + QStringLiteral("/base.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (A); INSERT INTO T VALUES (7)"));
    QFile::remove(strBase + QStringLiteral(".lck"));
    // QTemporaryDir makes its folder for its owner alone; the child, under another user, has to be
    // able to pass through it.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    // Reading and entering remain, creating files does not. The rights are put back after the
    // child ends, since the folder's files could not be deleted otherwise.
    ASSERT_EQ(::chmod(QFile::encodeName(strCarpeta).constData(), 0555), 0);
    // Root writes anywhere, so the child gives up its rights before it tries.
    const int lngResultado = lngEnHijo([&] {
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 90;
        ConexionSqlite con;
        if (!con.booAbrir(strBase, kLectura)) return 91;
        if (con.lngCodigoSqlite() != SQLITE_OK || con.booEjecutar(QStringLiteral("SELECT * FROM T")) == false) return 92;
        con.cerrar();
        // The reason is Otro and not Bloqueada: no other connection is in the way, the lock simply
        // cannot be taken.
        if (con.booAbrir(strBase, kLecturaExclusiva) || con.errApertura() != ErrorApertura::Otro) return 93;
        if (con.booAbrir(strBase, kCompartido)) return 94;
        return 0;
    });
    ::chmod(QFile::encodeName(strCarpeta).constData(), 0755);
    EXPECT_EQ(lngResultado, 0);
    EXPECT_FALSE(QFileInfo::exists(strBase + QStringLiteral(".lck")));
}

// ---------------------------------------------------------------------------------------------------

using BaseSqliteApertura = BaseSqlite;

// A failed opening gives its reason, leaves the connection closed with a message, and creates or
// changes no file.
TEST_F(BaseSqliteApertura, MotivosDeFallo) {
    const QString strAjena = strRuta("ajena.db");
    // 2048 bytes of "x" have no SQLite header, so the file exists and can be read but is no
    // database.
    ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strAjena, QByteArray(2048, 'x')));
    ASSERT_TRUE(QDir().mkdir(strRuta("carpeta")));
    struct Caso { const char* strNombre; ModoApertura modo; ErrorApertura err; };
    // The fourth row asks for read-only and creation together: read-only wins, so the missing file
    // is still an error and is not made. The rows for one name run one after another, so a lock
    // left by a failed opening would change the next reason.
    const Caso kCasos[] = {
        {"falta.db", kLectura, ErrorApertura::NoExiste},
        {"falta.db", kCompartido, ErrorApertura::NoExiste},
        {"falta.db", kExterno, ErrorApertura::NoExiste},
        {"falta.db", {.booSoloLectura = true, .booCrear = true}, ErrorApertura::NoExiste},
        {"ajena.db", kCompartido, ErrorApertura::NoEsBase},
        {"ajena.db", kExclusivo, ErrorApertura::NoEsBase},  // the failed opening above left no lock
        {"ajena.db", kExterno, ErrorApertura::NoEsBase},
        {"carpeta", kCompartido, ErrorApertura::Otro},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        ConexionSqlite con;
        EXPECT_FALSE(con.booAbrir(strRuta(c.strNombre), c.modo));
        EXPECT_EQ(con.errApertura(), c.err);
        EXPECT_FALSE(con.booAbierta());
        EXPECT_FALSE(con.strError().isEmpty());
    }
    // Looks for leftovers of the failed openings: neither the missing database nor a lock file for
    // either name may be there.
    EXPECT_FALSE(QFileInfo::exists(strRuta("falta.db")));
    EXPECT_FALSE(QFileInfo::exists(strRuta("falta.db.lck")));
    EXPECT_FALSE(QFileInfo::exists(strRuta("ajena.db.lck")));
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strAjena), QByteArray(2048, 'x'));
}

// The settings an ordinary connection has from its opening: a rollback journal, a trusted schema
// and foreign keys in force.
TEST_F(BaseSqliteApertura, ReglasDeCadaConexion) {
    const QString strBase = strRuta("reglas.db");
    crear(strBase, QStringLiteral("CREATE TABLE P (ID TEXT COLLATE NOCASE NOT NULL PRIMARY KEY);"
                                  "CREATE TABLE H (N INTEGER PRIMARY KEY, ID TEXT REFERENCES P (ID) ON UPDATE CASCADE);"
                                  "INSERT INTO P VALUES ('a'); INSERT INTO H VALUES (1, 'a'), (2, 'a')"));
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase));
    EXPECT_EQ(strValor(con, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    EXPECT_EQ(strValor(con, QStringLiteral("PRAGMA trusted_schema")), QStringLiteral("1"));
    // SQLite applies foreign keys only on connections that turn them on. With them off, this
    // update would leave both rows of H pointing to 'a'.
    ASSERT_TRUE(con.booEjecutar(QStringLiteral("UPDATE P SET ID = 'b'")));
    EXPECT_EQ(lstFilas(con, QStringLiteral("SELECT ID FROM H ORDER BY N")), QStringList({"b", "b"}));
    EXPECT_FALSE(con.booEjecutar(QStringLiteral("INSERT INTO H VALUES (3, 'zz')")));
    EXPECT_EQ(con.lngCodigoSqlite(), SQLITE_CONSTRAINT_FOREIGNKEY);
    // A missing parent is a constraint failure too, but must not be reported as a duplicate key.
    EXPECT_FALSE(con.booClaveDuplicada());
}

TEST_F(BaseSqliteApertura, FicheroDeFueraSoloLecturaYSinConfianza) {
    const QString strBase = strRuta("copia.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (A); INSERT INTO T VALUES (1)"));
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase, kExterno)) << con.strError().toStdString();
    // kExterno does not ask for read-only; being an outside file is enough to get it.
    EXPECT_TRUE(con.booSoloLectura());
    // The opposite of an ordinary connection, which has 1 here: functions and virtual tables with
    // side effects are not run on behalf of an outside file's schema.
    EXPECT_EQ(strValor(con, QStringLiteral("PRAGMA trusted_schema")), QStringLiteral("0"));
    EXPECT_EQ(strValor(con, QStringLiteral("PRAGMA foreign_keys")), QStringLiteral("1"));
    // The defensive flag refuses to run without a journal.
    EXPECT_EQ(strValor(con, QStringLiteral("PRAGMA journal_mode=OFF")), QStringLiteral("delete"));
    EXPECT_FALSE(con.booEjecutar(QStringLiteral("INSERT INTO T VALUES (2)")));
    // The low byte is the primary code; the higher ones hold the extended detail, which does not
    // matter here.
    EXPECT_EQ(con.lngCodigoSqlite() & 0xff, SQLITE_READONLY);
    EXPECT_EQ(strValor(con, QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("1"));
}

// ---------------------------------------------------------------------------------------------------

using BaseSqliteSentencias = BaseSqlite;

// strTextoRegional writes a value by the type its column declares and by the stored value: decimal
// comma, Verdadero or Falso, and day/month/year.
TEST_F(BaseSqliteSentencias, TextoRegionalSegunTipoDeclarado) {
    struct Caso { const char* strTipo; const char* strValor; const char* strEsperado; };
    // A value that does not fit its declared type is given as stored: 'Sí' in a BOOLEAN, the
    // impossible 2006-02-30, or a date with "T" before the time. A size after the type is ignored,
    // so CURRENCY(19,4) gives 7,25. A DATETIME or TIMESTAMP at midnight shows the date alone. Text
    // that looks like a number keeps its point in a TEXT column. The blob's bytes 41 E1 42 are not
    // valid UTF-8 and come out one character each, "AáB".
    const Caso kCasos[] = {
        {"INTEGER", "5", "5"},
        {"INTEGER", "-1234567890123", "-1234567890123"},
        {"INTEGER", "2.5", "2,5"},
        {"REAL", "2.5", "2,5"},
        {"DOUBLE", "1e20", "1E+20"},
        {"REAL", "-0.0", "0"},
        {"CURRENCY", "12.5", "12,5"},
        {"CURRENCY", "12", "12"},
        {"CURRENCY", "0.1", "0,1"},
        {"MONEY", "1234567.8901", "1234567,8901"},
        {"BOOLEAN", "1", "Verdadero"},
        {"BOOLEAN", "-1", "Verdadero"},
        {"BOOLEAN", "0", "Falso"},
        {"BIT", "1", "Verdadero"},
        {"LOGICAL", "1", "Verdadero"},
        {"CURRENCY(19,4)", "7.25", "7,25"},
        {"YESNO", "0", "Falso"},
        {"BOOLEAN", "'Sí'", "Sí"},
        {"DATE", "'2006-03-31'", "31/03/2006"},
        {"DATETIME", "'2006-03-31 14:05:09'", "31/03/2006 14:05:09"},
        {"TIMESTAMP", "'2006-03-31 00:00:00'", "31/03/2006"},
        {"DATE", "'2006-02-30'", "2006-02-30"},
        {"DATE", "'31/03/2006'", "31/03/2006"},
        {"DATE", "'2006-03-31T10:00:00'", "2006-03-31T10:00:00"},
        {"TEXT", "'2006-03-31'", "2006-03-31"},
        {"TEXT", "NULL", ""},
        {"CURRENCY", "NULL", ""},
        {"TEXT", "'  con blancos  '", "  con blancos  "},
        {"VARCHAR(10)", "'ñandú'", "ñandú"},
        {"TEXT", "'12.5'", "12.5"},
        {"BLOB", "x'41E142'", "A\u00e1B"},
    };
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strRuta("regional.db"), kCrear));
    int lngCaso = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.strTipo) + " " + c.strValor);
        // A table of its own for each case, C1, C2 and so on, with a view WC1, WC2 over it.
        const QString strTabla = QStringLiteral("C%1").arg(++lngCaso);
        // The three texts go in through one call of arg, which does not look for markers inside
        // the values it has just put in, as chained calls would.
        ASSERT_TRUE(con.booEjecutar(QStringLiteral("CREATE TABLE %1 (V %2); INSERT INTO %1 VALUES (%3);"
                                                   "CREATE VIEW W%1 AS SELECT V AS VV FROM %1")
                                        .arg(strTabla, QString::fromUtf8(c.strTipo), QString::fromUtf8(c.strValor))))
            << con.strError().toStdString();
        // The view passes the declared type through, so it converts as its table does.
        for (const QString& strOrigen : {strTabla, QStringLiteral("W") + strTabla}) {
            SentenciaSqlite sen;
            ASSERT_TRUE(con.booPreparar(QStringLiteral("SELECT * FROM ") + strOrigen, &sen));
            ASSERT_TRUE(sen.booPaso());
            // The view renames the column to VV, and the type is still that of the table's column
            // V.
            EXPECT_EQ(sen.strTipoDeclarado(0), QString::fromUtf8(c.strTipo));
            EXPECT_EQ(sen.strTextoRegional(0), QString::fromUtf8(c.strEsperado));
        }
    }
    // An expression has no declared type: numbers convert by their storage class alone.
    SentenciaSqlite sen;
    ASSERT_TRUE(con.booPreparar(QStringLiteral("SELECT 1.5 AS A, CAST(1 AS BOOLEAN) AS B, '2006-03-31' AS C"), &sen));
    ASSERT_TRUE(sen.booPaso());
    EXPECT_EQ(sen.strNombreColumna(1), QStringLiteral("B"));
    EXPECT_EQ(sen.strTipoDeclarado(1), QString());
    EXPECT_EQ(sen.strTextoRegional(0), QStringLiteral("1,5"));
    // "1" and not "Verdadero": BOOLEAN inside a CAST is no declared type of a column.
    EXPECT_EQ(sen.strTextoRegional(1), QStringLiteral("1"));
    EXPECT_EQ(sen.strTextoRegional(2), QStringLiteral("2006-03-31"));
}

// A run reads the columns as the schema stands when it starts: SQLite prepares the statement again
// after a change, whether the run starts after a reset, after the end of the previous run or on a
// statement that has been moved.
TEST_F(BaseSqliteSentencias, TextoRegionalTrasCambiarElEsquema) {
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strRuta("esquema.db"), kCrear));
    ASSERT_TRUE(con.booEjecutar(QStringLiteral("CREATE TABLE T (V BOOLEAN); INSERT INTO T VALUES (1)")));
    SentenciaSqlite sen;
    ASSERT_TRUE(con.booPreparar(QStringLiteral("SELECT * FROM T"), &sen));
    ASSERT_TRUE(sen.booPaso());
    EXPECT_EQ(sen.strTextoRegional(0), QStringLiteral("Verdadero"));

    // SQLite refuses to drop a table while a statement of the same connection is still reading it,
    // so the run has to end before the change.
    ASSERT_TRUE(sen.booReiniciar());
    ASSERT_TRUE(con.booEjecutar(QStringLiteral(
        "DROP TABLE T; CREATE TABLE T (V INTEGER, F DATE); INSERT INTO T VALUES (1, '2006-03-31')")));
    ASSERT_TRUE(sen.booPaso());
    // The star is expanded again when the statement is prepared anew, so the one column has become
    // two.
    ASSERT_EQ(sen.lngColumnas(), 2);
    EXPECT_EQ(sen.strTextoRegional(0), QStringLiteral("1"));
    EXPECT_EQ(sen.strTextoRegional(1), QStringLiteral("31/03/2006"));
    // Reaching the end also finishes the run, so the next DROP TABLE works without a reset.
    EXPECT_FALSE(sen.booPaso());
    ASSERT_TRUE(sen.booTerminada());

    ASSERT_TRUE(con.booEjecutar(QStringLiteral(
        "DROP TABLE T; CREATE TABLE T (V CURRENCY, F TEXT); INSERT INTO T VALUES (2.5, '2006-03-31')")));
    ASSERT_TRUE(sen.booPaso());
    EXPECT_EQ(sen.strTextoRegional(1), QStringLiteral("2006-03-31"));
    // Moved in the middle of a row. Column 0 of this run is read for the first time through the
    // new object, so both the row and the types read for it must have come along.
    SentenciaSqlite senMovida(std::move(sen));
    EXPECT_EQ(senMovida.strTextoRegional(0), QStringLiteral("2,5"));
    EXPECT_EQ(senMovida.strTextoRegional(1), QStringLiteral("2006-03-31"));

    // The third start is on the moved statement, after another change of both types.
    ASSERT_TRUE(senMovida.booReiniciar());
    ASSERT_TRUE(con.booEjecutar(QStringLiteral(
        "DROP TABLE T; CREATE TABLE T (V YESNO, F DATETIME); INSERT INTO T VALUES (0, '2006-03-31 10:00:00')")));
    ASSERT_TRUE(senMovida.booPaso());
    EXPECT_EQ(senMovida.strTextoRegional(0), QStringLiteral("Falso"));
    EXPECT_EQ(senMovida.strTextoRegional(1), QStringLiteral("31/03/2006 10:00:00"));
}

// Binds a variant, reads it back, and compares both the value and its text. The tag may change on
// the way, since SQLite stores fewer types than a variant has.
TEST_F(BaseSqliteSentencias, VarianteDeIdaYVuelta) {
    struct Caso { const char* strNombre; Variante var; const char* strTipo; Variante varLeida; const char* strRegional; };
    // varLeida is what comes back. Empty and null both read as null; a 16-bit integer returns as
    // 32-bit and a single as a double; True is stored as -1. Currency 123456 is 12.3456 with its
    // four decimals and returns as a double, but a whole 3 returns as an integer. Dates return as
    // ISO text, a time alone with the day 1899-12-30, which the regional text leaves out. A
    // variant with a null QString is stored as text, not as NULL.
    const Caso kCasos[] = {
        {"vacío", Variante(), "TEXT", Variante::nulo(), ""},
        {"nulo", Variante::nulo(), "INTEGER", Variante::nulo(), ""},
        {"entero 16", Variante(qint16(-7)), "INTEGER", Variante(qint32(-7)), "-7"},
        {"entero 32", Variante(qint32(2000000000)), "INTEGER", Variante(qint32(2000000000)), "2000000000"},
        {"simple", Variante(0.5f), "REAL", Variante(0.5), "0,5"},
        {"doble", Variante(2.25), "DOUBLE", Variante(2.25), "2,25"},
        {"moneda", Variante(Moneda::desdeEscalado(123456)), "CURRENCY", Variante(12.3456), "12,3456"},
        {"moneda entera", Variante(Moneda::desdeEntero(3)), "CURRENCY", Variante(qint32(3)), "3"},
        {"verdadero", Variante(true), "BOOLEAN", Variante(qint32(-1)), "Verdadero"},
        {"falso", Variante(false), "BOOLEAN", Variante(qint32(0)), "Falso"},
        {"fecha", Variante(QDate(2006, 3, 31)), "DATE", Variante(QStringLiteral("2006-03-31")), "31/03/2006"},
        {"fecha y hora", Variante(FechaHora{QDate(2006, 3, 31), QTime(14, 5, 9)}), "DATETIME",
         Variante(QStringLiteral("2006-03-31 14:05:09")), "31/03/2006 14:05:09"},
        {"hora", Variante(FechaHora{QDate(1899, 12, 30), QTime(8, 0)}), "DATETIME",
         Variante(QStringLiteral("1899-12-30 08:00:00")), "8:00:00"},
        {"texto", Variante(QString::fromUtf8(" Ñandú ")), "TEXT", Variante(QString::fromUtf8(" Ñandú ")), " Ñandú "},
        {"texto vacío", Variante(QString()), "TEXT", Variante(QString()), ""},
    };
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strRuta("variante.db"), kCrear));
    int lngCaso = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        const QString strTabla = QStringLiteral("V%1").arg(++lngCaso);
        ASSERT_TRUE(con.booEjecutar(QStringLiteral("CREATE TABLE %1 (V %2)").arg(strTabla, QString::fromUtf8(c.strTipo))));
        SentenciaSqlite sen;
        ASSERT_TRUE(con.booPreparar(QStringLiteral("INSERT INTO %1 VALUES (:valor)").arg(strTabla), &sen));
        ASSERT_TRUE(sen.booEnlazarVariante(QStringLiteral(":valor"), c.var)) << sen.strError().toStdString();
        ASSERT_EQ(sen.resPaso(), ResultadoPaso::Fin) << sen.strError().toStdString();
        // The finished insert's object is prepared again for the select, so the one statement is
        // replaced by the other.
        ASSERT_TRUE(con.booPreparar(QStringLiteral("SELECT V FROM ") + strTabla, &sen));
        ASSERT_TRUE(sen.booPaso());
        EXPECT_EQ(sen.booNulo(0), c.varLeida.booNulo());
        // Checked apart from the value so that a failure says whether the tag or the content
        // differs; the comparison of variants covers both.
        EXPECT_EQ(sen.varValor(0).tipo(), c.varLeida.tipo());
        EXPECT_TRUE(sen.varValor(0) == c.varLeida) << sen.strTexto(0).toStdString();
        EXPECT_EQ(sen.strTextoRegional(0), QString::fromUtf8(c.strRegional));
    }
}

TEST_F(BaseSqliteSentencias, EnlacesYPasos) {
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strRuta("pasos.db"), kCrear));
    ASSERT_TRUE(con.booEjecutar(QStringLiteral("CREATE TABLE T (N INTEGER, R REAL, X TEXT)")));
    SentenciaSqlite sen;
    ASSERT_TRUE(con.booPreparar(QStringLiteral("INSERT INTO T VALUES (:n, :r, :x)"), &sen));
    // A name that the statement does not have is an error with SQLITE_RANGE, not a binding that is
    // quietly passed over.
    EXPECT_FALSE(sen.booEnlazarTexto(QStringLiteral(":falta"), QStringLiteral("a")));
    EXPECT_EQ(sen.lngCodigoSqlite(), SQLITE_RANGE);
    // Parameters count from 1 and there are three, so 4 is out of range.
    EXPECT_FALSE(sen.booEnlazarEntero(4, 1));
    // An object has no form in the database and a FechaHora{} holds no valid day or time; both are
    // refused instead of being stored as NULL.
    EXPECT_FALSE(sen.booEnlazarVariante(1, Variante(std::shared_ptr<ObjetoBase>())));
    EXPECT_FALSE(sen.booEnlazarVariante(1, Variante(FechaHora{})));
    // One statement, reset and bound again for each row.
    const qint64 kGrande = qint64(1) << 40;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(sen.booReiniciar());
        ASSERT_TRUE(sen.booEnlazarEntero(QStringLiteral(":n"), i == 2 ? kGrande : i));
        // The middle row gets NULL and the others 0.5 and 2.5, to tell a NULL from a real number
        // when they are read.
        ASSERT_TRUE(i == 1 ? sen.booEnlazarNulo(QStringLiteral(":r")) : sen.booEnlazarReal(QStringLiteral(":r"), i + 0.5));
        // Parameter 3 is :x. Here a null QString is stored as NULL and an empty one as an empty
        // text, unlike a text bound inside a variant.
        ASSERT_TRUE(sen.booEnlazarTexto(3, i == 0 ? QString() : QStringLiteral("")));
        ASSERT_EQ(sen.resPaso(), ResultadoPaso::Fin);
    }
    ASSERT_TRUE(con.booPreparar(QStringLiteral("SELECT N, R, X, X IS NULL FROM T ORDER BY N"), &sen));
    EXPECT_EQ(sen.lngColumnas(), 4);
    EXPECT_EQ(sen.strNombreColumna(2), QStringLiteral("X"));
    EXPECT_EQ(sen.strTipoDeclarado(1), QStringLiteral("REAL"));
    QStringList lst;
    while (sen.booPaso())
        lst << QStringLiteral("%1 %2 %3 %4").arg(sen.lngEntero(0)).arg(sen.dblReal(1)).arg(sen.booNulo(1)).arg(sen.lngEntero(3));
    EXPECT_TRUE(sen.booTerminada());
    // The middle row reads "1 0 1 0": dblReal gives 0 for a NULL, so booNulo has to be asked to
    // tell it from a stored zero. 1099511627776 is 2 to the power of 40, read whole by lngEntero.
    EXPECT_EQ(lst, QStringList({"0 0.5 0 1", "1 0 1 0", "1099511627776 2.5 0 0"}));
    ASSERT_TRUE(sen.booReiniciar());
    ASSERT_TRUE(sen.booPaso() && sen.booPaso() && sen.booPaso());
    // An integer beyond 32 bits has no integer tag in a variant, so it comes as a double, which
    // holds 2 to the power of 40 exactly.
    EXPECT_TRUE(sen.varValor(0) == Variante(double(kGrande)));

    // One statement per preparation: text after the first is refused, and so is blank text, while
    // a closing semicolon is accepted. The failure also leaves sen unprepared, without the query
    // it had before.
    EXPECT_FALSE(con.booPreparar(QStringLiteral("SELECT 1; SELECT 2"), &sen));
    EXPECT_FALSE(sen.booPreparada());
    EXPECT_FALSE(con.booPreparar(QStringLiteral("   "), &sen));
    EXPECT_FALSE(con.booPreparar(QStringLiteral("SELECT FROM"), &sen));
    EXPECT_EQ(con.lngCodigoSqlite(), SQLITE_ERROR);
    EXPECT_TRUE(con.booPreparar(QStringLiteral("SELECT 1;"), &sen));

    EXPECT_TRUE(con.booEjecutar(QStringLiteral("UPDATE T SET X = 'b' WHERE N > 0")));
    // Two of the three rows have N above 0.
    EXPECT_EQ(con.lngFilasAfectadas(), 2);
}

// Two connections to one file show when a transaction shuts out another writer and when its rows
// can be seen.
TEST_F(BaseSqliteSentencias, Transacciones) {
    const QString strBase = strRuta("transacciones.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (A)"));
    ConexionSqlite con;
    ConexionSqlite conOtra;
    ASSERT_TRUE(con.booAbrir(strBase));
    ASSERT_TRUE(conOtra.booAbrir(strBase));
    // A short wait, so that the refusal expected below comes soon.
    conOtra.fijarEspera(50);
    ASSERT_TRUE(con.booComenzar());
    ASSERT_TRUE(con.booEjecutar(QStringLiteral("INSERT INTO T VALUES (1)")));
    // The write lock is taken at the start, so a second writer is turned away before it writes anything.
    EXPECT_FALSE(conOtra.booComenzar());
    EXPECT_EQ(conOtra.lngCodigoSqlite() & 0xff, SQLITE_BUSY);
    ASSERT_TRUE(con.booDeshacer());
    // The undone insert is not there, and the other connection can read again.
    EXPECT_EQ(strValor(conOtra, QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("0"));
    ASSERT_TRUE(con.booComenzar());
    ASSERT_TRUE(con.booEjecutar(QStringLiteral("INSERT INTO T VALUES (1)")));
    ASSERT_TRUE(con.booConfirmar());
    EXPECT_EQ(strValor(conOtra, QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("1"));
    // There is no transaction left to confirm, and that is reported as a failure.
    EXPECT_FALSE(con.booConfirmar());

    ConexionSqlite conLectura;
    ASSERT_TRUE(conLectura.booAbrir(strBase, kLectura));
    // A read-only connection cannot write, yet the pair of calls has to work there too, so that
    // reads can be grouped in the same way.
    EXPECT_TRUE(conLectura.booComenzar());
    EXPECT_TRUE(conLectura.booConfirmar());
}

// ---------------------------------------------------------------------------------------------------

using BaseSqliteEsquema = BaseSqlite;

// The path may hold anything a file name can, while the alias must be a plain identifier.
TEST_F(BaseSqliteEsquema, AdjuntarConComillasEnLaRuta) {
    const QString strBase = strRuta("principal.db");
    const QString strOtra = strRuta("o'tra \"base\"; DROP.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (A); INSERT INTO T VALUES (1), (2)"));
    crear(strOtra, QStringLiteral("CREATE TABLE T (A)"));
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase));
    // Refused: an empty alias, one that starts with a digit, and those with a hyphen, a space,
    // other SQL or a letter outside ASCII. The "_Otra1" used below shows what passes: letters,
    // digits and an underscore.
    for (const char* strAlias : {"", "1a", "a-b", "x; DROP TABLE T", "a b", "ñ"}) {
        SCOPED_TRACE(strAlias);
        EXPECT_FALSE(con.booAdjuntar(strOtra, QString::fromUtf8(strAlias)));
    }
    ASSERT_TRUE(con.booAdjuntar(strOtra, QStringLiteral("_Otra1"))) << con.strError().toStdString();
    // The T without a prefix is the main database's, which SQLite looks in before the attached
    // ones.
    ASSERT_TRUE(con.booEjecutar(QStringLiteral("INSERT INTO _Otra1.T SELECT * FROM T")));
    // The alias is taken until it is detached, and detaching it twice fails the second time.
    EXPECT_FALSE(con.booAdjuntar(strOtra, QStringLiteral("_Otra1")));
    ASSERT_TRUE(con.booSeparar(QStringLiteral("_Otra1")));
    EXPECT_FALSE(con.booSeparar(QStringLiteral("_Otra1")));
    EXPECT_FALSE(con.booAdjuntar(strRuta("no_existe.db"), QStringLiteral("nada")));
    // Attaching a missing file fails without making an empty one.
    EXPECT_FALSE(QFileInfo::exists(strRuta("no_existe.db")));

    ConexionSqlite conOtra;
    ASSERT_TRUE(conOtra.booAbrir(strOtra, kLectura));
    // Read through a connection of its own, the rows prove that they went into the file with the
    // quotes in its name.
    EXPECT_EQ(lstFilas(conOtra, QStringLiteral("SELECT A FROM T ORDER BY A")), QStringList({"1", "2"}));
    EXPECT_EQ(strValor(con, QStringLiteral("SELECT count(*) FROM T")), QStringLiteral("2"));
}

// A file from outside is read, never written, whatever its path holds; the connection's own database
// stays writable.
TEST_F(BaseSqliteEsquema, AdjuntarExternoSoloLectura) {
    const QString strBase = strRuta("propia.db");
    crear(strBase, QStringLiteral("CREATE TABLE T (A)"));
    // The folder's name holds the characters that have a meaning in a SQLite file URI, %, #, ? and
    // &, and even a mode=rw that would ask for writing.
    ASSERT_TRUE(QDir().mkpath(strRuta("año 50% #1?x=y&mode=rw")));
    const QString strFuera = strRuta("año 50% #1?x=y&mode=rw/d'e \"fuera\".db");
    crear(strFuera, QStringLiteral("CREATE TABLE T (A); INSERT INTO T VALUES ('ñ'), ('b')"));
    // Kept to compare byte by byte at the end, as a refused write could still touch the file.
    const QByteArray bytAntes = soporte_pruebas::bytLeerFichero(strFuera);

    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase));
    EXPECT_FALSE(con.booAdjuntarExterno(strFuera, QStringLiteral("x; DROP TABLE T")));
    EXPECT_FALSE(con.booAdjuntarExterno(strRuta("falta.db"), QStringLiteral("falta")));
    EXPECT_FALSE(QFileInfo::exists(strRuta("falta.db")));
    ASSERT_TRUE(con.booAdjuntarExterno(strFuera, QStringLiteral("FUERA"))) << con.strError().toStdString();
    // The setting belongs to the whole connection, so attaching an outside file takes trust away
    // from the connection's own schema as well.
    EXPECT_EQ(strValor(con, QStringLiteral("PRAGMA trusted_schema")), QStringLiteral("0"));
    EXPECT_EQ(lstFilas(con, QStringLiteral("SELECT A FROM FUERA.T ORDER BY A")), QStringList({"b", "ñ"}));
    // Changing rows, deleting them, dropping a table and creating one must each fail because the
    // file is read-only, not for another reason.
    for (const char* szSql : {"INSERT INTO FUERA.T VALUES (3)", "DELETE FROM FUERA.T", "DROP TABLE FUERA.T",
                              "CREATE TABLE FUERA.N (B)"}) {
        SCOPED_TRACE(szSql);
        EXPECT_FALSE(con.booEjecutar(QString::fromUtf8(szSql)));
        EXPECT_EQ(con.lngCodigoSqlite() & 0xff, SQLITE_READONLY) << con.strError().toStdString();
    }
    // Copying from the outside file into the own one is the use this allows: reading one and
    // writing the other in a single statement.
    ASSERT_TRUE(con.booEjecutar(QStringLiteral("INSERT INTO main.T SELECT A FROM FUERA.T")));
    EXPECT_EQ(strValor(con, QStringLiteral("SELECT count(*) FROM main.T")), QStringLiteral("2"));
    ASSERT_TRUE(con.booSeparar(QStringLiteral("FUERA")));
    con.cerrar();
    EXPECT_EQ(soporte_pruebas::bytLeerFichero(strFuera), bytAntes);
    // The escaped path named the file itself: nothing was made at a shorter name (and the lock file went
    // with the connection).
    EXPECT_EQ(QDir(strRuta("")).entryList(QDir::Files), QStringList({"propia.db"}));
}

TEST_F(BaseSqliteEsquema, ObjetosYColumnas) {
    const QString strBase = strRuta("esquema.db");
    crear(strBase, QStringLiteral("CREATE TABLE [DECLARACION 582] (NIF TEXT, [AÑO FISCAL] INTEGER, "
                                  "DOBLE INTEGER GENERATED ALWAYS AS ([AÑO FISCAL] * 2));"
                                  "CREATE TABLE AÑO (N INTEGER PRIMARY KEY AUTOINCREMENT, B);"
                                  "CREATE TABLE \"raro]\" (Z);"
                                  "CREATE VIEW v_Lista AS SELECT NIF, [AÑO FISCAL] AS ANIO FROM [DECLARACION 582];"
                                  "CREATE INDEX IX_NIF ON [DECLARACION 582] (NIF);"
                                  "INSERT INTO AÑO (B) VALUES (1)"));
    ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(strBase, kExterno));
    // Tables and views together, sorted without regard to case, so v_Lista comes last; the index
    // and SQLite's own table are left out.
    EXPECT_EQ(con.lstObjetos(), QString::fromUtf8("AÑO|DECLARACION 582|raro]|v_Lista").split('|'));

    struct Caso { const char* strNombre; const char* strTipo; const char* strColumnas; };
    const Caso kCasos[] = {
        {"declaracion 582", "table", "NIF|AÑO FISCAL|DOBLE"},
        {"año", "table", "N|B"},  // SQLite alone would not match Ñ with ñ
        {"V_LISTA", "view", "NIF|ANIO"},
        {"raro]", "table", "Z"},
        {"IX_NIF", nullptr, ""},
        {"sqlite_sequence", nullptr, ""},
        {"nada", nullptr, ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        // A starting text that no type could be, to show that the output is left alone when the
        // object is not found.
        QString strTipo = QStringLiteral("sin tocar");
        EXPECT_EQ(con.booExisteObjeto(QString::fromUtf8(c.strNombre), &strTipo), c.strTipo != nullptr);
        EXPECT_EQ(strTipo, c.strTipo != nullptr ? QString::fromUtf8(c.strTipo) : QStringLiteral("sin tocar"));
        // A name that is not a table or view gives no columns, which join to an empty text.
        EXPECT_EQ(con.lstColumnas(QString::fromUtf8(c.strNombre)).join(QLatin1Char('|')), QString::fromUtf8(c.strColumnas));
    }
}

// Needs no database or folder, so it does without the fixture.
TEST(BaseSqliteIdentificador, Corchetes) {
    struct Caso { const char* strNombre; const char* strEsperado; };
    // Inside brackets a double quote is an ordinary character, but SQLite has no way to escape
    // "]", so such a name gives an empty text instead of an identifier that ends early.
    const Caso kCasos[] = {
        {"DECLARACION 582", "[DECLARACION 582]"},
        {"AÑO \"x\"", "[AÑO \"x\"]"},
        {"a]b", ""},
        {"", ""},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        EXPECT_EQ(ConexionSqlite::strIdentificador(QString::fromUtf8(c.strNombre)), QString::fromUtf8(c.strEsperado));
    }
    // Tested apart from the table, because a zero character would end the C string that a row
    // holds.
    EXPECT_EQ(ConexionSqlite::strIdentificador(QString(QChar(0))), QString());
}

}  // namespace
