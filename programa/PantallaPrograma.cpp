/*
 * Finds a screen's definition by name through the global screen manager and returns it by
 * reference, throwing instead of returning null.
 */
#include "PantallaPrograma.h"

#include "VarGlobal.h"

#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/FallosEjecucion.h"

namespace programa {

gestor_pantallas::clsDefinicionPantalla& defPantalla(const QString& p_strPantalla) {
    gestor_pantallas::clsGestorPantallas* pGestor = Globales().goGestorPantallas.get();
    if (!pGestor) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    auto* pDefinicion = pGestor->Definiciones().Item(p_strPantalla);
    // Item gives a pointer to a pointer: either level being null raises the argument error, before
    // the double dereference.
    if (!pDefinicion || !*pDefinicion) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
    return **pDefinicion;
}

}  // namespace programa
