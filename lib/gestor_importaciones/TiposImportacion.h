#pragma once

#include "gestor_ficheros/TiposFicheros.h"
#include "plataforma/Coleccion.h"

#include <QString>

#include <memory>

namespace gestor_importaciones {

class clsDatoImp;
class clsEntidad;
class clsFtoImportacion;

// A record's field values keyed "K_" and the field's counter. The held record and the collections
// handed to the host share one object.
using ValoresRegistro = gestor_ficheros::Mascara;
using PtrValores = std::shared_ptr<ValoresRegistro>;
// A record and its ancestors' values, keyed by entity name: what the host validates and imports.
using ColDatos = plataforma::Coleccion<PtrValores>;
// Texts without keys: error messages.
using ColTextos = gestor_ficheros::ColTextos;
// The engine's corrections: items keyed ERROR_DESCRIPCION, CAMPO_DESCRIPCION and CAMPO_VALOR.
using ColModificaciones = gestor_ficheros::ColPares;

using ColEntidades = plataforma::Coleccion<std::shared_ptr<clsEntidad>>;
using ColFormatos = plataforma::Coleccion<std::shared_ptr<clsFtoImportacion>>;
// The accepted records of a run, keyed by their strClave, in file order.
using ColDatosImportar = plataforma::Coleccion<std::shared_ptr<clsDatoImp>>;

}  // namespace gestor_importaciones
