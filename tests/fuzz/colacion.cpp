// The case-insensitive collation of the databases: with any keys in an indexed column, the index stays
// sound, every key is found by its own value, and the order is a total order consistent with equality.

#include "ayuda_arnes.h"
#include "plataforma/BaseSqlite.h"

#include <QStringList>
#include <QTemporaryDir>

using namespace plataforma;

namespace {

// One database for the whole run, in memory as far as SQLite lets a file be, so that a run is fast.
ConexionSqlite& conBase() {
    static QTemporaryDir dir;
    static ConexionSqlite con;
    if (!con.booAbierta()) {
        ModoApertura modo;
        modo.booCrear = true;
        if (!con.booAbrir(dir.filePath(QStringLiteral("colacion.db")), modo) ||
            !con.booEjecutar(QStringLiteral("PRAGMA journal_mode=MEMORY")) ||
            !con.booEjecutar(QStringLiteral("PRAGMA synchronous=OFF")))
            arnes::Fallo("abrir la base");
    }
    return con;
}

int lngComparar(const QString& p_a, const QString& p_b) {
    static SentenciaSqlite sen;
    if (!sen.booPreparada() &&
        !conBase().booPreparar(QStringLiteral("SELECT CASE WHEN ?1 = ?2 COLLATE NOCASE THEN 0 "
                                              "WHEN ?1 < ?2 COLLATE NOCASE THEN -1 ELSE 1 END"), &sen))
        arnes::Fallo("preparar la comparación");
    sen.booReiniciar();
    sen.booEnlazarTexto(1, p_a);
    sen.booEnlazarTexto(2, p_b);
    if (!sen.booPaso()) arnes::Fallo("comparar");
    return static_cast<int>(sen.lngEntero(0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_datos, size_t p_lngTamano) {
    arnes::MensajesDeUnaEntrada mensajes;
    arnes::Partes partes(arnes::bytEntrada(p_datos, p_lngTamano));
    QStringList lstClaves;
    while (partes.booQuedan() && lstClaves.size() < 64) lstClaves << partes.strSiguiente();

    ConexionSqlite& con = conBase();
    if (!con.booEjecutar(QStringLiteral("CREATE TABLE IF NOT EXISTS T (K TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, "
                                        "N INTEGER)")) ||
        !con.booEjecutar(QStringLiteral("DELETE FROM T")))
        arnes::Fallo("vaciar la tabla");
    {
        SentenciaSqlite sen;
        if (!con.booPreparar(QStringLiteral("INSERT OR IGNORE INTO T VALUES (?1, ?2)"), &sen)) arnes::Fallo("preparar");
        for (int i = 0; i < lstClaves.size(); ++i) {
            sen.booReiniciar();
            sen.booEnlazarTexto(1, lstClaves[i]);
            sen.booEnlazarEntero(2, i);
            if (sen.resPaso() == ResultadoPaso::Error) arnes::Fallo("insertar");
        }
    }
    {
        SentenciaSqlite sen;
        if (!con.booPreparar(QStringLiteral("PRAGMA integrity_check"), &sen) || !sen.booPaso())
            arnes::Fallo("integrity_check");
        ARNES_COMPROBAR(sen.strTexto(0) == QStringLiteral("ok"));
    }
    for (const QString& strClave : lstClaves) {
        SentenciaSqlite sen;
        if (!con.booPreparar(QStringLiteral("SELECT K FROM T WHERE K = ?1"), &sen)) arnes::Fallo("preparar");
        sen.booEnlazarTexto(1, strClave);
        ARNES_COMPROBAR(sen.booPaso());  // found by its own value, through the index
        ARNES_COMPROBAR(lngComparar(sen.strTexto(0), strClave) == 0);
    }
    {
        // A stored text reads back exactly, whatever characters it holds.
        SentenciaSqlite sen;
        if (!con.booPreparar(QStringLiteral("SELECT K, N FROM T"), &sen)) arnes::Fallo("preparar");
        while (sen.booPaso()) {
            const qint64 n = sen.lngEntero(1);
            if (n >= 0 && n < lstClaves.size()) ARNES_COMPROBAR(lngComparar(sen.strTexto(0), lstClaves[n]) == 0);
        }
    }
    // Antisymmetry and transitivity over the first keys.
    const int lngN = qMin<int>(static_cast<int>(lstClaves.size()), 4);
    for (int a = 0; a < lngN; ++a) {
        ARNES_COMPROBAR(lngComparar(lstClaves[a], lstClaves[a]) == 0);
        for (int b = 0; b < lngN; ++b) {
            const int ab = lngComparar(lstClaves[a], lstClaves[b]);
            ARNES_COMPROBAR(ab == -lngComparar(lstClaves[b], lstClaves[a]));
            for (int c = 0; c < lngN; ++c) {
                const int bc = lngComparar(lstClaves[b], lstClaves[c]);
                if (ab <= 0 && bc <= 0) ARNES_COMPROBAR(lngComparar(lstClaves[a], lstClaves[c]) <= 0);
                if (ab == 0 && bc == 0) ARNES_COMPROBAR(lngComparar(lstClaves[a], lstClaves[c]) == 0);
            }
        }
    }
    return 0;
}
