#include "documentos/VarGlobal.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsGestorPantallas.h"

namespace documentos {

VarGlobal::VarGlobal() = default;
VarGlobal::~VarGlobal() = default;

}  // namespace documentos
