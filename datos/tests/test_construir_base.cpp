// The build step that turns the SQL scripts into a database file: the file in place is replaced in
// one step, or kept as it was when the build fails.

#include "ayuda_bases.h"
#include "tests/soporte/observador_carpeta.h"
#include "tests/soporte/soporte_pruebas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace pruebas_datos;
using soporte_pruebas::ObservadorCarpeta;

namespace {

int intConstruir(const QString& p_strBase, const QStringList& p_lstScripts) {
    QProcess proceso;
    proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proceso.start(QStringLiteral(CONSTRUIR_BASE), QStringList{p_strBase} + p_lstScripts);
    if (!proceso.waitForFinished(soporte_pruebas::kMsGuardaCuelgue) || proceso.exitStatus() != QProcess::NormalExit) return -1;
    return proceso.exitCode();
}

}  // namespace

TEST(ConstruirBase, SustituyeLaBaseDeUnaVezOLaDejaComoEstaba) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strScripts = dir.filePath(QStringLiteral("scripts"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("scripts")));
    struct Script { const char* strNombre; const char* strSql; };
    const Script kScripts[] = {
        {"uno.sql", "CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('uno');"},
        {"dos.sql", "CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('dos');"},
        {"mal.sql", "CREATE TABLE T (A TEXT); INSERT INTO NADA VALUES ('mal');"},
    };
    for (const Script& s : kScripts)
        ASSERT_TRUE(soporte_pruebas::booEscribirFichero(strScripts + QLatin1Char('/') + QString::fromLatin1(s.strNombre), s.strSql));

    const QString strBase = dir.filePath(QStringLiteral("BASE.MDB"));
    struct Caso { const char* strScript; int intSalida; const char* strValor; QStringList lstSucesos; };
    const Caso kCasos[] = {
        {"uno.sql", 0, "uno", {QStringLiteral("llegado")}},  // the first build
        {"dos.sql", 0, "dos", {QStringLiteral("llegado")}},  // renamed over the old one, never missing
        {"mal.sql", 1, "dos", {}},                           // a failed build leaves the old one
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strScript);
        const QByteArray bytAnterior = soporte_pruebas::bytLeerFichero(strBase);
        ObservadorCarpeta observador(dir.path(), QStringLiteral("BASE.MDB"));
        ASSERT_TRUE(observador.booValido());
        EXPECT_EQ(intConstruir(strBase, {strScripts + QLatin1Char('/') + QString::fromLatin1(c.strScript)}), c.intSalida);
        EXPECT_EQ(observador.lstSucesos(), c.lstSucesos);
        if (c.intSalida != 0) {
            EXPECT_EQ(soporte_pruebas::bytLeerFichero(strBase), bytAnterior);
        }
        // Nothing of the build is left beside it (the lock file is the reading connection's).
        QStringList lstEntradas = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        lstEntradas.removeAll(QStringLiteral("BASE.MDB.lck"));
        EXPECT_EQ(lstEntradas, QStringList({QStringLiteral("BASE.MDB"), QStringLiteral("scripts")}));
        plataforma::ConexionSqlite con;
        QString strError;
        ASSERT_TRUE(booAbrirLectura(strBase, &con, &strError)) << strError.toStdString();
        EXPECT_EQ(strValor(con, QStringLiteral("SELECT A FROM T")), QString::fromLatin1(c.strValor));
    }
}
