// The boxes' texts for failures of the database engine: ours in the box's language, the engine's after
// them.
#include "plataforma/TextosErrorBD.h"

#include "plataforma/BaseSqlite.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace plataforma;
using soporte_pruebas::strU;

namespace {

struct CasoTexto {
    // May be an extended SQLite code, whose low byte is the primary one: SQLITE_CORRUPT_INDEX is
    // 779 = 3 * 256 + 11, and 11 is SQLITE_CORRUPT. That is why both rows expect the same text.
    int lngCodigo;
    const char* szCas;  // nullptr: the engine's text stays alone
    const char* szEus;
};

const CasoTexto kCasos[] = {
    {SQLITE_NOTADB, "El fichero no es una base de datos.", "Fitxategia ez da datu-base bat."},
    {SQLITE_CORRUPT, "La base de datos está dañada.", "Datu-basea hondatuta dago."},
    {SQLITE_CORRUPT_INDEX, "La base de datos está dañada.", "Datu-basea hondatuta dago."},
    {SQLITE_FULL, "La base de datos o el disco están llenos.", "Datu-basea edo diskoa beteta dago."},
    {SQLITE_READONLY, "No se puede escribir en la base de datos: es sólo de lectura.",
     "Ezin da datu-basean idatzi: irakurtzeko soilik da."},
    {SQLITE_CANTOPEN, "No se puede abrir la base de datos.", "Ezin da datu-basea ireki."},
    {SQLITE_IOERR_WRITE, "Error de lectura o escritura en el disco.", "Errorea diskoan irakurtzean edo idaztean."},
    {SQLITE_BUSY, "La base de datos está bloqueada por otro usuario.",
     "Beste erabiltzaile batek blokeatu du datu-basea."},
    {SQLITE_LOCKED, "La base de datos está bloqueada por otro usuario.",
     "Beste erabiltzaile batek blokeatu du datu-basea."},
    // What support alone can read stays as it is.
    {SQLITE_ERROR, nullptr, nullptr},
    {SQLITE_CONSTRAINT_CHECK, nullptr, nullptr},
};

}  // namespace

// Runs each code through every language value and builds the expected text as our sentence
// followed by the engine's in brackets, or the engine's alone where the table has none.
TEST(TextosErrorBD, ComunesEnElIdiomaDeLaCajaConElTextoDelMotorDetras) {
    for (const CasoTexto& c : kCasos) {
        const QString strMotor = QString::fromUtf8(sqlite3_errstr(c.lngCodigo));
        SCOPED_TRACE(strMotor.toStdString());
        // The language is compared without surrounding blanks or case, so " e " counts as E; an
        // unknown one such as X falls back to Spanish.
        for (const char* szIdioma : {"C", "E", " e ", "X"}) {
            SCOPED_TRACE(szIdioma);
            const bool booEus = strU(szIdioma).trimmed().toUpper() == strU("E");
            const char* szTexto = booEus ? c.szEus : c.szCas;
            const QString strEsperado = szTexto ? strU(szTexto) + strU(" (") + strMotor + u')' : strMotor;
            EXPECT_EQ(strTextoErrorBD(c.lngCodigo, strMotor, strU(szIdioma)), strEsperado);
        }
        if (c.szCas) {
            // With no engine text there are no empty brackets after the sentence.
            EXPECT_EQ(strTextoErrorBD(c.lngCodigo, QString(), strU("C")), strU(c.szCas));
        }
    }
}

// Failures the engine really gives, as a connection or a statement reports them.
TEST(TextosErrorBD, FallosDelMotor) {
    // Declared before the connections, so it is destroyed after them and the files are removed
    // once they are closed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strBase = dir.filePath(strU("datos.db"));
    {
        // The inner scope closes this connection before the file is opened again below.
        ConexionSqlite con;
        ASSERT_TRUE(con.booAbrir(strBase, {.booCrear = true}));
        ASSERT_TRUE(con.booEjecutar(strU("CREATE TABLE T (X INTEGER)")));
    }
    const QString strOtro = dir.filePath(strU("texto.db"));
    {
        // Leaving the scope closes the file, which writes out its buffer before SQLite reads it.
        QFile f(strOtro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content must not be empty: SQLite takes an empty file for a new database, whereas
        // these bytes lack its header.
        f.write(QByteArray(4096, 'x'));
    }

    // Not a database.
    ConexionSqlite conOtro;
    // Opening fails, yet the connection still holds the error, which the next line reads from it.
    ASSERT_FALSE(conOtro.booAbrir(strOtro));
    EXPECT_EQ(strTextoErrorBD(conOtro, strU("E")),
              strU("Fitxategia ez da datu-base bat. (") + conOtro.strError() + u')');
    EXPECT_TRUE(conOtro.strError().contains(strU("not a database"))) << conOtro.strError().toStdString();

    // A write through a read-only connection.
    ConexionSqlite conLectura;
    ASSERT_TRUE(conLectura.booAbrir(strBase, {.booSoloLectura = true}));
    // Opening read-only succeeds; it is the write that fails.
    ASSERT_FALSE(conLectura.booEjecutar(strU("INSERT INTO T VALUES (1)")));
    EXPECT_EQ(strTextoErrorBD(conLectura, strU("C")),
              strU("No se puede escribir en la base de datos: es sólo de lectura. (") + conLectura.strError() + u')');

    // A write while another connection holds the write lock.
    ConexionSqlite conA, conB;
    ASSERT_TRUE(conA.booAbrir(strBase));
    ASSERT_TRUE(conB.booAbrir(strBase));
    // With no waiting time the locked write fails at once instead of holding up the test.
    conB.fijarEspera(0);
    // The transaction must already hold the write lock here, before any write, or the insert
    // through conB would succeed.
    ASSERT_TRUE(conA.booComenzar());
    SentenciaSqlite sen;
    // Compiling needs no write lock, so it succeeds and the failure comes at the step. The error
    // is therefore read from the statement and not from the connection.
    ASSERT_TRUE(conB.booPreparar(strU("INSERT INTO T VALUES (2)"), &sen));
    EXPECT_EQ(sen.resPaso(), ResultadoPaso::Error);
    EXPECT_EQ(strTextoErrorBD(sen, strU("E")),
              strU("Beste erabiltzaile batek blokeatu du datu-basea. (") + sen.strError() + u')');
    // Releases the lock, leaving conA free for the last case.
    EXPECT_TRUE(conA.booDeshacer());

    // A statement that does not compile keeps the engine's words alone.
    SentenciaSqlite senMala;
    // Compilation itself fails, so the error is taken from the connection. An unknown table gives
    // the general SQLITE_ERROR, one of the codes without a sentence of ours.
    ASSERT_FALSE(conA.booPreparar(strU("SELECT * FROM NO_EXISTE"), &senMala));
    EXPECT_EQ(strTextoErrorBD(conA, strU("C")), conA.strError());
}
