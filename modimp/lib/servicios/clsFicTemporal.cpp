/*
 * Both methods turn an exception into an empty string, and strCrear takes its folder from
 * strGetTempPath, giving up before creating anything when that is empty.
 */
#include "modimp/lib/servicios/clsFicTemporal.h"

#include "generales/clsFicheroTemporal.h"
#include "plataforma/Rutas.h"

namespace servicios {

QString clsFicTemporal::strGetTempPath() {
    try {
        return plataforma::strCarpetaTemporal();
    } catch (...) {
        return {};
    }
}

QString clsFicTemporal::strCrear() {
    try {
        const QString strCarpeta = strGetTempPath();
        if (strCarpeta.isEmpty()) return {};
        generales::clsFicheroTemporal fic;
        return fic.strCrear(strCarpeta, plataforma::Variante(QStringLiteral("ZRM"))).trimmed();
    } catch (...) {
        return {};
    }
}

}  // namespace servicios
