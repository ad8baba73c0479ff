#pragma once

#include "plataforma/Coleccion.h"
#include "plataforma/Textos.h"

#include <QString>

// Module procedures of the error library over collections.
namespace gestor_errores {

namespace BFG_COL {

// True when the collection holds an item under the key trimmed and upper-cased.
template <typename T>
bool booExisteClave(const QString& p_strClave, const plataforma::Coleccion<T>& p_col) {
    return p_col.booExiste(plataforma::strMayusculas(plataforma::strRecortar(p_strClave)));
}

}  // namespace BFG_COL

}  // namespace gestor_errores
