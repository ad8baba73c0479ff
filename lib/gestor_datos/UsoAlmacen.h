#pragma once

#include "almacen/TiposAlmacen.h"
#include "almacen/TiposDisenoBD.h"

namespace gestor_datos {

// The data layer speaks the storage interface's row and request types.
using almacen::FilaDatos;
using almacen::ListaDisenoBD;
using almacen::ListaFilas;
using almacen::ListaOpciones;
using almacen::ListaTextos;
using almacen::OpcionConsulta;
using almacen::ItemDisenoBD;
using almacen::colTextos;
using almacen::objOpcionConsulta;

}  // namespace gestor_datos
