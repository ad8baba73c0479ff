/*
 * Holds the program's one VarGlobal in a function-local static, built on first use; Globales lends
 * a reference to it, and ReiniciarGlobales replaces the set, which ends every reference taken
 * before.
 */
#include "VarGlobal.h"

#include "clsGestorRed.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsGesVal582.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsGestorPantallas.h"

namespace programa {

namespace {

std::unique_ptr<VarGlobal>& ranura() {
    static std::unique_ptr<VarGlobal> objGlobales = std::make_unique<VarGlobal>();
    return objGlobales;
}

}  // namespace

// Defined here because destroying the unique_ptr members needs the complete manager types.
VarGlobal::VarGlobal() = default;
VarGlobal::~VarGlobal() = default;

VarGlobal& Globales() { return *ranura(); }

void ReiniciarGlobales() { ranura() = std::make_unique<VarGlobal>(); }

}  // namespace programa
