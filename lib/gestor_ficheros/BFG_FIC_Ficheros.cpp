/*
 * Tests for, copies and creates files and folders on disk, turning paths into their local form
 * before Qt sees them. Both public copy functions run through strCopiar, whose result is a reason
 * text where empty means success; only booCopiarFichero shows that text in a box.
 * booCrearRutaCarpetas walks a path from the left and relies on booExisteCarpeta and
 * booCrearCarpeta for each level.
 */
#include "BFG_FIC.h"

#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace gestor_ficheros::BFG_FIC {

namespace {

constexpr qint64 kTamBloque = 64 * 1024;

// Copies from the current position to the end in blocks of 64 KB, so memory use does not grow with
// the file. False means the destination content is incomplete and must not replace the old file.
bool booCopiarContenido(QFile& p_ficOrigen, QIODevice& p_destino) {
    QByteArray bytBloque;
    while (!p_ficOrigen.atEnd()) {
        bytBloque = p_ficOrigen.read(kTamBloque);
        // An empty block counts as a failure only together with a file error; a short write fails
        // just below.
        if (bytBloque.isEmpty() && p_ficOrigen.error() != QFileDevice::NoError) return false;
        if (p_destino.write(bytBloque) != bytBloque.size()) return false;
    }
    return p_ficOrigen.error() == QFileDevice::NoError;
}

// The reason a copy failed; empty when it was made.
QString strCopiar(const QString& p_strOrigen, const QString& p_strDestino) {
    const QString strOrigen = plataforma::strRutaLocal(p_strOrigen);
    const QFileInfo fiOrigen(strOrigen);
    if (!fiOrigen.isFile()) return plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado);
    QFile ficOrigen(strOrigen);
    if (!ficOrigen.open(QIODevice::ReadOnly)) return plataforma::strFallo(plataforma::fallo::kAccesoFichero);
    // A copy of a file that only its owner may read (tax ids, bank accounts) stays so.
    const bool booPrivado = !(fiOrigen.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Callers read an empty result as success, so a failed replacement that gives no reason must
    // still return a text: the general access failure.
    QString strMotivo;
    if (!plataforma::booReemplazarFichero(
            plataforma::strRutaLocal(p_strDestino),
            [&ficOrigen](QIODevice& p_destino) { return booCopiarContenido(ficOrigen, p_destino); }, &strMotivo,
            booPrivado ? plataforma::PermisosFichero::SoloPropietario : plataforma::PermisosFichero::DelAnterior))
        return strMotivo.isEmpty() ? plataforma::strFallo(plataforma::fallo::kAccesoFichero) : strMotivo;
    return QString();
}

// Matches exactly one letter and a colon: "D:" is a drive, "D:x" and "DD:" are not.
bool booEsUnidad(const QString& p_strParte) {
    static const QRegularExpression kUnidad(QStringLiteral("^[A-Za-z]:$"));
    return kUnidad.match(p_strParte).hasMatch();
}

}  // namespace

QString strRutaCorta(const QString& p_strRutaLarga) {
    if (p_strRutaLarga.isEmpty()) return QString();
    const QString strLocal = plataforma::strRutaLocal(p_strRutaLarga);
    return QFileInfo::exists(strLocal) ? plataforma::strRecortar(strLocal) : QString();
}

// Trims before testing, unlike booExisteCarpeta, which takes blanks at the ends as part of the
// name. A path of blanks alone gives false.
bool booExisteFichero(const QString& p_strRuta) {
    const QString strRuta = plataforma::strRecortar(p_strRuta);
    return !strRuta.isEmpty() && QFileInfo(plataforma::strRutaLocal(strRuta)).isFile();
}

bool booExisteCarpeta(const QString& p_strRuta) {
    return !p_strRuta.isEmpty() && QFileInfo(plataforma::strRutaLocal(p_strRuta)).isDir();
}

bool booCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    QString strError;
    if (booCopiarFicheroSinAviso(p_strOrigen, p_strDestino, &strError)) return true;
    plataforma::Avisar(QStringLiteral("Origen: ") + p_strOrigen + QStringLiteral("\r\nDestino: ") + p_strDestino +
                           QStringLiteral("\r\nError: ") + strError,
                       QStringLiteral("Funciones generales de ficheros:booCopiarFichero"));
    return false;
}

// *p_strMotivo is written on success too, and is then emptied, so an old reason does not survive
// in the caller's variable.
bool booCopiarFicheroSinAviso(const QString& p_strOrigen, const QString& p_strDestino, QString* p_strMotivo) {
    const QString strError = strCopiar(p_strOrigen, p_strDestino);
    if (p_strMotivo) *p_strMotivo = strError;
    return strError.isEmpty();
}

QString strDirectorioWindows() { return plataforma::strCarpetaWindows(); }

QString strDirectorioSystem() { return plataforma::strCarpetaSistema(); }

void CrearCarpeta(const QString& p_strRuta) { booCrearCarpeta(p_strRuta); }

// mkdir makes a single level and fails when the folder exists, which is why booCrearRutaCarpetas
// tests for existence first.
bool booCrearCarpeta(const QString& p_strRuta) {
    return !p_strRuta.isEmpty() && QDir().mkdir(plataforma::strRutaLocal(p_strRuta));
}

bool booCrearRutaCarpetas(const QString& p_strRuta) {
    QString strRuta = p_strRuta;
    strRuta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (strRuta.isEmpty()) return true;
    // A walk through "x/.." would make x on the way, though the path never names it.
    strRuta = QDir::cleanPath(strRuta);
    const bool booAbsoluta = strRuta.startsWith(QLatin1Char('/'));
    const QStringList lstPartes = strRuta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The prefix grows by one part per turn: "/srv/x" is tried as "/srv" and then "/srv/x", while
    // the relative "a/b" is tried as "a" and then "a/b". Starting with "/" keeps an absolute path
    // from being made under the current folder.
    QString strPrefijo = booAbsoluta ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < lstPartes.size(); ++i) {
        if (!strPrefijo.isEmpty() && !strPrefijo.endsWith(QLatin1Char('/'))) strPrefijo += QLatin1Char('/');
        strPrefijo += lstPartes[i];
        if (booExisteCarpeta(strPrefijo)) continue;
        // Reached only when the drive was not found as a folder. Without this test a relative path
        // starting with "D:" could create a folder of that name; in "/D:/x" the same part is an
        // ordinary folder name.
        if (i == 0 && !booAbsoluta && booEsUnidad(lstPartes[i])) return false;
        if (!booCrearCarpeta(strPrefijo)) return false;
    }
    return true;
}

}  // namespace gestor_ficheros::BFG_FIC
