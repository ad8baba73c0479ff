#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_impresion {

// The print texts of one page keyed "K_" and a field's counter.
using Mascara = plataforma::Coleccion<QString>;
// The rows of a listing, one mask each, and the items of an annex page (each a collection of the texts
// "K_PX", "K_PY", "K_ALIN", "K_VALOR", "K_LON" and "K_TIP"): printing takes them off the front.
using ListaFilas = plataforma::Coleccion<Mascara>;
using ListaAnexo = plataforma::Coleccion<Mascara>;
// The items of one layout line, item 1 first.
using ColTextos = plataforma::Coleccion<QString>;

}  // namespace gestor_impresion
