#pragma once

#include "TiposAlmacen.h"

#include <QString>

namespace almacen {

// One item of a design check: a table or stored query and the columns it must have. Names may come
// in square brackets, as the SQL generator lists them.
struct ItemDisenoBD {
    QString strTabla;
    ListaTextos colCampos;
};
// The items of a design check, in order; the check consumes them.
using ListaDisenoBD = plataforma::Coleccion<ItemDisenoBD>;

}  // namespace almacen
