/*
 * Builds INI paths, reads and writes single INI keys, starts programs and adds the version to a
 * caption, leaving the system work to the plataforma layer. Reads and writes by folder both take
 * their path from strRutaINI, so the same folder and name lead to the same file. A write or launch
 * that fails comes back as a reason text, which is shown through plataforma::Avisar. No state is
 * kept between calls.
 */
#include "B_Utilidades_Comun.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Ini.h"
#include "plataforma/Rutas.h"
#include "plataforma/Version.h"

#include <QDir>

namespace utilidades_comun::B_Utilidades_Comun {

namespace {

constexpr int kTamBuffer = 1024;

bool booTerminaEnSeparador(const QString& p_str) {
    return p_str.endsWith(QLatin1Char('\\')) || p_str.endsWith(QLatin1Char('/'));
}

// Both public writers end here, so a failed write is reported in one way. Callers get no result
// back; the box is the only sign of the failure.
void EscribirINI(const QString& p_strRuta, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor) {
    QString strMotivo;
    if (!plataforma::booEscribirIni(plataforma::strRutaLocal(p_strRuta), p_strSeccion, p_strClave, p_strValor, &strMotivo))
        plataforma::Avisar(strMotivo, QStringLiteral("Leer INI"));
}

}  // namespace

QString strRutaINI(const QString& p_strCarpeta, const QString& p_strFichero) {
    QString strCarpeta = p_strCarpeta;
    // Only the comparison is trimmed: " ($windir) " matches, while "($WINDIR)\X" is a different
    // text and stays an ordinary folder.
    if (strCarpeta.trimmed().compare(QString::fromUtf16(kCarpetaWindows), Qt::CaseInsensitive) == 0)
        strCarpeta = strCarpetaWindows();
    // QDir::currentPath() writes its path with "/", so the step below closes it with "/" as well.
    if (strCarpeta.isEmpty()) strCarpeta = QDir::currentPath();
    // "\" as the system writes its folders, unless the folder is written with "/" alone.
    if (!strCarpeta.isEmpty() && !booTerminaEnSeparador(strCarpeta)) {
        // "/opt/zrm" takes "/" and "C:\ZRM" takes "\"; a folder with both kinds, or with neither,
        // such as "datos", takes "\".
        const bool booSoloBarras = strCarpeta.contains(QLatin1Char('/')) && !strCarpeta.contains(QLatin1Char('\\'));
        strCarpeta += booSoloBarras ? QLatin1Char('/') : QLatin1Char('\\');
    }
    // The name is trimmed before joining so that no blank is left between the separator and the
    // name: "C:\ZRM\" and " a.ini " give "C:\ZRM\a.ini".
    return (strCarpeta.trimmed() + p_strFichero.trimmed()).trimmed();
}

QString strCarpetaWindows() { return plataforma::strCarpetaWindows(); }

QString strRecortarBuffer(const QString& p_strBuffer, qint32 p_lngLongitud) {
    // QString::left gives the whole text for a negative length, so -3 has to be caught before it
    // gets there.
    if (p_lngLongitud <= 0) return QString();
    return p_strBuffer.left(p_lngLongitud);
}

QString strLeerINI_Carpeta(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                           const QString& p_strClave, const QString& p_strDefecto) {
    const QString strRuta = plataforma::strRutaLocal(strRutaINI(p_strCarpeta, p_strFichero));
    return plataforma::strLeerIni(strRuta, p_strSeccion, p_strClave, p_strDefecto, kTamBuffer);
}

void EscribirINI_Carpeta(const QString& p_strCarpeta, const QString& p_strFichero, const QString& p_strSeccion,
                         const QString& p_strClave, const QString& p_strValor) {
    EscribirINI(strRutaINI(p_strCarpeta, p_strFichero), p_strSeccion, p_strClave, p_strValor);
}

void EscribirINI_Fichero(const QString& p_strRuta, const QString& p_strSeccion, const QString& p_strClave,
                         const QString& p_strValor) {
    EscribirINI(p_strRuta, p_strSeccion, p_strClave, p_strValor);
}

bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_lstArgumentos, bool p_booEsperar,
                      plataforma::FinProceso* p_fin) {
    // Cleared before the first return, so a blank program or a failed start does not leave the
    // ending of an earlier call in *p_fin.
    if (p_fin) *p_fin = plataforma::FinProceso();
    const QString strPrograma = p_strPrograma.trimmed();
    if (strPrograma.isEmpty()) return true;
    QString strError;
    if (plataforma::booLanzarProceso(strPrograma, p_lstArgumentos, p_booEsperar, &strError, nullptr, p_fin))
        return true;
    plataforma::Avisar(strError, QStringLiteral("booLanzarProceso"));
    return false;
}

void AgregarVersionTitulo(QString& p_strTitulo) {
    const QString strVersion = QString::number(plataforma::intVersionMayor()) + QLatin1Char('.') +
                               QString::number(plataforma::intVersionMenor());
    // The revision alone chooses the form: 12, 40, 0 gives " (v12.40)" and 2, 5, 107 gives " (Test
    // v2.5.107)".
    if (plataforma::intVersionRevision() == 0)
        p_strTitulo += QStringLiteral(" (v") + strVersion + QLatin1Char(')');
    else
        p_strTitulo += QStringLiteral(" (Test v") + strVersion + QLatin1Char('.') +
                       QString::number(plataforma::intVersionRevision()) + QLatin1Char(')');
}

}  // namespace utilidades_comun::B_Utilidades_Comun
