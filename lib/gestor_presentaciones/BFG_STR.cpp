#include "BFG_STR.h"

#include "gestor_pantallas/BFG_STR.h"

namespace gestor_presentaciones::BFG_STR {

plataforma::Variante varJustificar(const QString& p_strTexto, qint16 p_intAlineacion, qint32 p_lngLongitud) {
    // strJustificar reports a negative length itself; this routine reports nothing.
    if (p_lngLongitud < 0) return {};
    return plataforma::Variante(gestor_pantallas::BFG_STR::strJustificar(
        p_strTexto, gestor_pantallas::BFG_STR::kModoTexto, p_intAlineacion, p_lngLongitud));
}

}  // namespace gestor_presentaciones::BFG_STR
