// Build step: turns the SQL scripts of datos/ into one database file.
//   construir_base <output file> <script.sql> [<script.sql> ...]
// The file is built beside the output and renamed over it in one step only when every script ran, so a
// failed or interrupted build never leaves a half-made database, nor none, in the installation.

#include "plataforma/BaseSqlite.h"
#include "plataforma/EscrituraSegura.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

bool booFallo(const QString& p_strTexto) {
    std::fprintf(stderr, "construir_base: %s\n", qPrintable(p_strTexto));
    return false;
}

bool booConstruir(const QString& p_strBase, const QStringList& p_lstScripts) {
    plataforma::ConexionSqlite con;
    plataforma::ModoApertura modo;
    modo.booCrear = true;
    modo.booExclusivo = true;
    if (!con.booAbrir(p_strBase, modo)) return booFallo(con.strError());
    // Built through our own connection so that NOCASE indexes follow the collation the programs use.
    if (!con.booComenzar()) return booFallo(con.strError());
    for (const QString& strScript : p_lstScripts) {
        QFile fic(strScript);
        if (!fic.open(QIODevice::ReadOnly)) return booFallo(QStringLiteral("no se puede leer ") + strScript);
        if (!con.booEjecutar(QString::fromUtf8(fic.readAll())))
            return booFallo(strScript + QStringLiteral(": ") + con.strError());
    }
    if (!con.booConfirmar()) return booFallo(con.strError());
    plataforma::SentenciaSqlite sen;
    if (!con.booPreparar(QStringLiteral("PRAGMA integrity_check"), &sen) || !sen.booPaso() ||
        sen.strTexto(0) != QLatin1String("ok"))
        return booFallo(QStringLiteral("la base construida no pasa la comprobación de integridad"));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList lstArgs = app.arguments();
    if (lstArgs.size() < 3) {
        booFallo(QStringLiteral("uso: construir_base <base> <script.sql>..."));
        return 2;
    }
    const QString strSalida = lstArgs[1];
    const QString strTemporal = strSalida + QStringLiteral(".construyendo");
    auto limpiar = [&] {
        QFile::remove(strTemporal);
        QFile::remove(strTemporal + QStringLiteral(".lck"));
    };
    limpiar();
    const bool booOk = booConstruir(strTemporal, lstArgs.mid(2));
    QFile::remove(strTemporal + QStringLiteral(".lck"));
    if (booOk) {
        QString strMotivo;
        if (plataforma::booSustituirFichero(strTemporal, strSalida, &strMotivo)) return 0;
        booFallo(strMotivo);
    }
    limpiar();
    return 1;
}
