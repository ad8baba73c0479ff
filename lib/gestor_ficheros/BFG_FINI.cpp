#include "BFG_FINI.h"

#include "ErroresEjecucion.h"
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
    return plataforma::strRecortar(strValor.left(kTamBuffer - 1));
}

void EscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor) {
    QString strMotivo;
    if (plataforma::booEscribirIni(plataforma::strRutaLocal(p_strFichero), p_strSeccion, p_strClave, p_strValor, &strMotivo))
        return;
    const qint16 intFallo = plataforma::booCabeEnUnaLineaIni(p_strSeccion, p_strClave, p_strValor)
                                ? plataforma::fallo::kAccesoFichero
                                : plataforma::fallo::kArgumento;
    AvisoSimple(plataforma::strFallo(intFallo) + QLatin1Char('\n') + strMotivo);
}

}  // namespace gestor_ficheros::BFG_FINI
