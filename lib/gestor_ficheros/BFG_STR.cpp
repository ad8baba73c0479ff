#include "BFG_STR.h"

namespace gestor_ficheros::BFG_STR {

qint32 strBurcarCaracterDesdeElFinal(const QString& p_strTexto, const QString& p_strCaracter) {
    if (p_strCaracter.isEmpty()) return 0;
    return static_cast<qint32>(p_strTexto.lastIndexOf(p_strCaracter.front()) + 1);
}

}  // namespace gestor_ficheros::BFG_STR
