#pragma once

#include "almacen/TiposAlmacen.h"

namespace gestor_pantallas {

// One binding of a screen (a row of INTERFACES_PAN), eight texts by position.
using EnlaceControl = almacen::FilaDatos;
inline constexpr int kEnlacePantalla = 1;
inline constexpr int kEnlaceObjeto = 2;
inline constexpr int kEnlacePropiedad = 3;
inline constexpr int kEnlaceControl = 4;
inline constexpr int kEnlaceIndice = 5;
inline constexpr int kEnlaceTipoControl = 6;
inline constexpr int kEnlaceFormato = 7;
inline constexpr int kEnlaceAlineacion = 8;

// One caption row of a screen (a row of DEFINICIONES_PAN), six texts by position.
using DefinicionControl = almacen::FilaDatos;
inline constexpr int kDefPantalla = 1;
inline constexpr int kDefControl = 2;
inline constexpr int kDefIndice = 3;
inline constexpr int kDefDesCas = 4;
inline constexpr int kDefDesEus = 5;
inline constexpr int kDefTipoControl = 6;

// The directions in which a screen moves values, numbered as the transfer takes them.
enum class TipoTransferencia : int { PAN_INI = 0, MEM_PAN = 1, PAN_MEM = 2, MEM_GRID = 3, MEM_LIST = 4 };

// Texts collected by a listing, one per binding.
using ListaValoresListado = plataforma::Coleccion<QString>;

}  // namespace gestor_pantallas
