/*
 * Picks a one-letter mark: "M" whenever ZRM is off, whatever the other arguments say; otherwise
 * "U" or "V" for origin "C" and "W" or "X" for other origins, the first of each pair for imported
 * returns.
 */
#include "clsMarcasEspeciales.h"

#include "plataforma/Textos.h"

namespace gestor_mi {

QString clsMarcasEspeciales::strMarcaEstadistica(bool p_booZRM, const QString& p_strTipoOrigen,
                                                 bool p_booImportado) const {
    if (!p_booZRM) return QStringLiteral("M");
    if (plataforma::strNombreNormalizado(p_strTipoOrigen) == QLatin1String("C"))
        return p_booImportado ? QStringLiteral("U") : QStringLiteral("V");
    return p_booImportado ? QStringLiteral("W") : QStringLiteral("X");
}

}  // namespace gestor_mi
