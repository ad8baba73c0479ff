#include "Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <mutex>

#include <dirent.h>

namespace plataforma {

namespace {

QString strUnir(const QString& p_strCarpeta, const QString& p_strNombre) {
    return p_strCarpeta.endsWith(QLatin1Char('/')) ? p_strCarpeta + p_strNombre
                                                   : p_strCarpeta + QLatin1Char('/') + p_strNombre;
}

// The entry of the folder that the name denotes: the name itself when it exists as written, else the
// first entry (in QDir name order) that equals it without regard to case; empty when none does.
QString strBuscarEntrada(const QString& p_strCarpeta, const QString& p_strNombre) {
    const QFileInfo fi(strUnir(p_strCarpeta, p_strNombre));
    // A dangling link is still an entry with that name.
    if (fi.exists() || fi.isSymLink()) return p_strNombre;
    // Read the folder once, without building and sorting a file record per entry: new files are looked
    // up here too (a name is free only when no entry matches it), and a folder of a print run can hold
    // thousands of them. Among several matches the first in QDir's name order wins, as before.
    DIR* pDir = ::opendir(QFile::encodeName(p_strCarpeta.isEmpty() ? QStringLiteral(".") : p_strCarpeta).constData());
    if (pDir == nullptr) return {};
    QString strMejor;
    while (const dirent* pEntrada = ::readdir(pDir)) {
        const char* szNombre = pEntrada->d_name;
        if (szNombre[0] == '.' && (szNombre[1] == '\0' || (szNombre[1] == '.' && szNombre[2] == '\0'))) continue;
        const QString strEntrada = QFile::decodeName(szNombre);
        if (strEntrada.compare(p_strNombre, Qt::CaseInsensitive) != 0) continue;
        if (strMejor.isEmpty() || strEntrada.compare(strMejor, Qt::CaseSensitive) < 0) strMejor = strEntrada;
    }
    ::closedir(pDir);
    return strMejor;
}

// A folder the system takes for granted: absolute, local, ending with "/", and there.
QString strCarpetaAsegurada(const QString& p_strCarpeta) {
    QString strCarpeta = p_strCarpeta;
    strCarpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A relative setting would move with the current folder.
    if (QDir::isRelativePath(strCarpeta)) strCarpeta = QDir::current().absoluteFilePath(strCarpeta);
    strCarpeta = strRutaLocal(strCarpeta);
    if (!strCarpeta.endsWith(QLatin1Char('/'))) strCarpeta += QLatin1Char('/');
    QDir().mkpath(strCarpeta);
    return strCarpeta;
}

QString strConfiguracion(const char* p_szSubcarpeta) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zrm/") +
           QLatin1String(p_szSubcarpeta);
}

std::mutex& mtxPrograma() {
    static std::mutex mtx;
    return mtx;
}

QString& strProgramaFijado() {
    static QString str;
    return str;
}

QString strCarpetaEjecutable() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before (or without) an application object Qt cannot tell; the kernel can.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

}  // namespace

QString strRutaLocal(const QString& p_strRuta) {
    if (p_strRuta.isEmpty()) return {};
    QString strRuta = p_strRuta;
    strRuta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool booAbsoluta = strRuta.startsWith(QLatin1Char('/'));
    const bool booTerminador = strRuta.endsWith(QLatin1Char('/'));
    const QStringList lstPartes = strRuta.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    // The folder being looked in follows "." and ".." logically, while the text keeps them.
    QString strBusqueda = booAbsoluta ? QStringLiteral("/") : QDir::currentPath();
    bool booBuscando = true;
    QStringList lstSalida;
    lstSalida.reserve(lstPartes.size());
    for (const QString& strParte : lstPartes) {
        if (!booBuscando || strParte == QLatin1String(".")) {
            lstSalida.append(strParte);
        } else if (strParte == QLatin1String("..")) {
            strBusqueda = QDir::cleanPath(strUnir(strBusqueda, strParte));
            lstSalida.append(strParte);
        } else {
            const QString strEntrada = strBuscarEntrada(strBusqueda, strParte);
            if (strEntrada.isEmpty()) {
                booBuscando = false;
                lstSalida.append(strParte);
            } else {
                strBusqueda = strUnir(strBusqueda, strEntrada);
                lstSalida.append(strEntrada);
            }
        }
    }

    QString strSalida = lstSalida.join(QLatin1Char('/'));
    if (booAbsoluta) strSalida.prepend(QLatin1Char('/'));
    if (booTerminador && !lstSalida.isEmpty()) strSalida += QLatin1Char('/');
    return strSalida;
}

QString strCombinarRuta(const QString& p_strCarpeta, const QString& p_strNombre) {
    if (p_strCarpeta.isEmpty()) return strRutaLocal(p_strNombre);
    // The separators that meet in the middle collapse in the local form.
    return strRutaLocal(p_strCarpeta + QLatin1Char('/') + p_strNombre);
}

QString strCarpetaWindows() {
    const QString strEntorno = qEnvironmentVariable("ZRM_WINDIR");
    return strCarpetaAsegurada(strEntorno.isEmpty() ? strConfiguracion("windows") : strEntorno);
}

QString strCarpetaSistema() {
    const QString strEntorno = qEnvironmentVariable("ZRM_SYSDIR");
    return strCarpetaAsegurada(strEntorno.isEmpty() ? strConfiguracion("system") : strEntorno);
}

QString strCarpetaTemporal() {
    // Qt answers nothing for a TMPDIR that does not exist yet; the system creates it like the others.
    QString strCarpeta = QDir::tempPath();
    if (strCarpeta.isEmpty()) strCarpeta = qEnvironmentVariable("TMPDIR");
    if (strCarpeta.isEmpty()) strCarpeta = QStringLiteral("/tmp");
    return strCarpetaAsegurada(strCarpeta);
}

QString strCarpetaPrograma() {
    QString strCarpeta;
    {
        const std::lock_guard<std::mutex> bloqueo(mtxPrograma());
        strCarpeta = strProgramaFijado();
    }
    if (strCarpeta.isEmpty()) strCarpeta = qEnvironmentVariable("ZRM_APPDIR");
    if (strCarpeta.isEmpty()) strCarpeta = strCarpetaEjecutable();
    return strCarpetaAsegurada(strCarpeta);
}

void FijarCarpetaPrograma(const QString& p_strCarpeta) {
    const std::lock_guard<std::mutex> bloqueo(mtxPrograma());
    strProgramaFijado() = p_strCarpeta;
}

QString strRutaCorta(const QString& p_strRuta) { return strRutaLocal(p_strRuta); }

bool booExisteRuta(const QString& p_strRuta) {
    if (p_strRuta.trimmed().isEmpty()) return false;
    return QFileInfo::exists(strRutaLocal(p_strRuta));
}

}  // namespace plataforma
