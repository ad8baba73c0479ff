/*
 * Normalises an error type in the caller's own string before comparing it, so a rejected text also
 * comes back changed.
 */
#include "clsDefError.h"

#include "plataforma/Textos.h"
#include "TiposErrores.h"

namespace gestor_errores {

bool clsDefError::booValidarTipoError(QString& p_strTipo) const {
    p_strTipo = plataforma::strMayusculas(plataforma::strRecortar(p_strTipo));
    return p_strTipo == kTipoGrave || p_strTipo == kTipoAviso || p_strTipo == kTipoMensaje;
}

}  // namespace gestor_errores
