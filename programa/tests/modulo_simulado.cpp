// Stands in for the print module in the filing run's tests. It takes the parameter file as its one
// argument and does what the scenario file named by ZRM_SIMULACION asks: its first line is the way it
// ends ("normal", "abortar" after writing, "sin_fichero" for a filing that leaves no file), the other
// lines go into the errors file as they stand. Beside the scenario it leaves its arguments (".llamada")
// and the parameter and marks files as it found them (".par", ".mar").
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdlib>

namespace {

QByteArray bytLeer(const QString& p_strFichero) {
    QFile f(p_strFichero);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString& p_strFichero, const QByteArray& p_byt) {
    QFile f(p_strFichero);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(p_byt);
}

// The value of a key of the parameter file, any section, case ignored.
QString strClave(const QByteArray& p_bytIni, const char* p_szClave) {
    for (QByteArray lin : p_bytIni.split('\n')) {
        lin = lin.trimmed();
        const qsizetype i = lin.indexOf('=');
        if (i > 0 && lin.left(i).trimmed().toUpper() == QByteArray(p_szClave)) return QString::fromLatin1(lin.mid(i + 1).trimmed());
    }
    return QString();
}

}  // namespace

int main(int argc, char** argv) {
    const QString strEscenario = QString::fromLocal8Bit(qgetenv("ZRM_SIMULACION"));
    if (strEscenario.isEmpty() || argc < 2) return 2;
    QByteArray bytLlamada;
    for (int i = 1; i < argc; ++i) bytLlamada += QByteArray(argv[i]) + '\n';
    Escribir(strEscenario + QStringLiteral(".llamada"), bytLlamada);

    const QString strParametros = QString::fromLocal8Bit(argv[1]);
    const QByteArray bytIni = bytLeer(strParametros);
    Escribir(strEscenario + QStringLiteral(".par"), bytIni);
    Escribir(strEscenario + QStringLiteral(".mar"), bytLeer(strClave(bytIni, "FICHEROMARCASIMPORTACION")));
    Escribir(strEscenario + QStringLiteral(".dat"), bytLeer(strClave(bytIni, "FICHERODATOS")));

    QList<QByteArray> lstLineas = bytLeer(strEscenario).split('\n');
    const QByteArray bytFin = lstLineas.isEmpty() ? QByteArray("normal") : lstLineas.takeFirst().trimmed();
    QByteArray bytErrores;
    for (const QByteArray& lin : lstLineas) bytErrores += lin + "\r\n";
    if (!lstLineas.isEmpty() && lstLineas.last().isEmpty()) bytErrores.chop(2);
    Escribir(strClave(bytIni, "FICHEROERRORES"), bytErrores);
    const QString strInternet = strClave(bytIni, "FICHEROINTERNET");
    if (!strInternet.isEmpty() && bytFin != "sin_fichero") Escribir(strInternet, QByteArray("PK\x03\x04", 4));
    if (bytFin == "abortar") std::abort();
    return 0;
}
