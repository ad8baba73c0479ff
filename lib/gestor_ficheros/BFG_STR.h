#pragma once

#include <QString>

namespace gestor_ficheros::BFG_STR {

// The 1-based position of the last occurrence of the first character of p_strCaracter in p_strTexto;
// 0 when it does not occur or p_strCaracter is empty. Characters compare exactly.
qint32 strBurcarCaracterDesdeElFinal(const QString& p_strTexto, const QString& p_strCaracter);

// Every character is one of "0" to "9"; true for the empty text.
bool booTodoDigitos(const QString& p_strTexto);

}  // namespace gestor_ficheros::BFG_STR
