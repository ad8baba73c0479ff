#include "Impresora.h"

namespace plataforma {

std::unique_ptr<IImpresora> ProveedorImpresorasRegistro::Crear(const QString& p_strNombre) {
    m_lstPedidas.append(p_strNombre);
    return nullptr;
}

template <>
std::unique_ptr<IProveedorImpresoras> Servicio<IProveedorImpresoras>::Defecto() {
    return std::make_unique<ProveedorImpresorasRegistro>();
}

}  // namespace plataforma
