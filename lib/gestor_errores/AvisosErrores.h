#pragma once

#include "plataforma/FallosEjecucion.h"

#include <QString>

// Boxes shared by the error manager, the error lists and the validation.
namespace gestor_errores::avisos {

using plataforma::Avisar;
using plataforma::strTextoExcepcion;

}  // namespace gestor_errores::avisos
