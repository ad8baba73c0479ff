/*
 * Two stateless text helpers, a search from the end and a digits-only test.
 */
#include "BFG_STR.h"

namespace gestor_ficheros::BFG_STR {

qint32 strBurcarCaracterDesdeElFinal(const QString& p_strTexto, const QString& p_strCaracter) {
    if (p_strCaracter.isEmpty()) return 0;
    // No match gives -1 + 1 = 0; "a" in "abca" gives 3 + 1 = 4.
    return static_cast<qint32>(p_strTexto.lastIndexOf(p_strCaracter.front()) + 1);
}

bool booTodoDigitos(const QString& p_strTexto) {
    for (const QChar chr : p_strTexto)
        if (chr < QLatin1Char('0') || chr > QLatin1Char('9')) return false;
    return true;
}

}  // namespace gestor_ficheros::BFG_STR
