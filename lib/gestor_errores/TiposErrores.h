#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

#include <memory>

namespace gestor_errores {

class clsDefError;
class clsDefObjeto;
class clsDefCampo;
class clsRegError;

// Error definitions keyed by the code as decimal text.
using ColeccionDefErrores = plataforma::Coleccion<std::shared_ptr<clsDefError>>;
// Objects keyed by name, and the fields of one object keyed by name.
using ColeccionDefObjetos = plataforma::Coleccion<std::shared_ptr<clsDefObjeto>>;
using ColeccionDefCampos = plataforma::Coleccion<std::shared_ptr<clsDefCampo>>;
// The records of an error list, without keys, in the order they were added.
using ColeccionRegErrores = plataforma::Coleccion<std::shared_ptr<clsRegError>>;

// Pseudo-fields of an error record: the object as a whole, and a warning on the object as a whole.
inline const QString kCampoGeneral = QStringLiteral("$GENERAL");
inline const QString kCampoAviso = QStringLiteral("$AVISO");

// Error types as the searches compare them.
inline const QString kTipoGrave = QStringLiteral("GRAVE");
inline const QString kTipoAviso = QStringLiteral("AVISO");
inline const QString kTipoMensaje = QStringLiteral("MENSAJE");

}  // namespace gestor_errores
