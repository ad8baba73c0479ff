/*
 * Reads and writes single INI keys, and uses them to find another program's data folder and to
 * copy an origin mark between files. Reads go through strLeerINI, which applies the length limit
 * and the trimming. strCarpetaDatosPrograma chains its reads: ZRM.INI leads to a folder, and the
 * INI in that folder may redirect to another.
 */
#include "BFG_FINI.h"

#include "BFG_FIC.h"
#include "ErroresEjecucion.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Ini.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

namespace gestor_ficheros::BFG_FINI {

namespace {
constexpr int kTamBuffer = 256;
}

QString strLeerINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                   const QString& p_strDefecto) {
    const QString strValor = plataforma::strLeerIni(plataforma::strRutaLocal(p_strFichero), p_strSeccion, p_strClave,
                                                    p_strDefecto, kTamBuffer);
    // Cuts to 255 characters before trimming, so blanks at the start count towards the limit.
    return plataforma::strRecortar(strValor.left(kTamBuffer - 1));
}

void EscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor) {
    QString strMotivo;
    if (plataforma::booEscribirIni(plataforma::strRutaLocal(p_strFichero), p_strSeccion, p_strClave, p_strValor, &strMotivo))
        return;
    // The kind of failure is worked out afterwards: texts that do not fit on one INI line are an
    // argument failure, anything else is a file access failure.
    const qint16 intFallo = plataforma::booCabeEnUnaLineaIni(p_strSeccion, p_strClave, p_strValor)
                                ? plataforma::fallo::kAccesoFichero
                                : plataforma::fallo::kArgumento;
    AvisoSimple(plataforma::strFallo(intFallo) + QLatin1Char('\n') + strMotivo);
}

QString strCarpetaDatosPrograma(const QString& p_strClave, const QString& p_strFicheroINI) {
    const QString strZrm = BFG_FIC::strComponerRuta(BFG_FIC::strDirectorioWindows(), QStringLiteral("ZRM.INI"));
    const QString strRegistrado = strLeerINI(strZrm, QStringLiteral("PROGRAMAS DE AYUDA"), p_strClave, QString());
    if (strRegistrado.isEmpty()) return QString();
    // The registered value is the path of that program's executable or of any file beside it.
    const QString strCarpeta = BFG_FIC::strExtraerRuta(strRegistrado);
    const QString strIni = BFG_FIC::strComponerRuta(strCarpeta, p_strFicheroINI);
    const QString strTipo = strLeerINI(strIni, QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"), QString());
    // Letter case does not matter, so "Red" counts too. CarpetaRed is returned as read, empty when
    // missing and with no separator added, whereas the local folder below keeps its final one.
    if (strTipo.toUpper() == QLatin1String("RED"))
        return strLeerINI(strIni, QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"), QString());
    return strCarpeta;
}

void GrabarMarcaOrigenPrograma(const QString& p_strFicheroParametros) {
    const QString strInstal = BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(), QStringLiteral("Instal.ini"));
    const QString strOrigen = strLeerINI(strInstal, QStringLiteral("Opciones"), QStringLiteral("TIPO_ORIGEN"), QStringLiteral("I"));
    QString strMotivo;
    // Writes directly instead of through EscribirINI, so that a failure appears under this
    // function's title.
    if (!plataforma::booEscribirIni(plataforma::strRutaLocal(p_strFicheroParametros), QStringLiteral("Parametros"),
                                    QStringLiteral("TIPO_ORIGEN"), strOrigen, &strMotivo))
        plataforma::Avisar(strMotivo, QStringLiteral("GrabarMarcaOrigenPrograma"));
}

}  // namespace gestor_ficheros::BFG_FINI
