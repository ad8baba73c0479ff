#include "documentos/ImpresoraActual.h"

#include "plataforma/Impresora.h"

namespace documentos {

QString ImpresoraActual::strDispositivo() const {
    return m_strDispositivo.isEmpty() ? plataforma::ProveedorImpresoras().strPredeterminada() : m_strDispositivo;
}

}  // namespace documentos
