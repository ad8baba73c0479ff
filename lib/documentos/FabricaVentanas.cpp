#include "documentos/FabricaVentanas.h"

namespace documentos {

namespace {

class FabricaSinVentanas : public IFabricaVentanasDocumentos {
public:
    std::unique_ptr<IVentanaRequerimiento> F_REQUER() override { return nullptr; }
    std::unique_ptr<IVentanaRectificacion> F_RECTIF() override { return nullptr; }
    std::unique_ptr<IVentanaRecurso> F_RECURSO() override { return nullptr; }
};

}  // namespace

}  // namespace documentos

template <>
std::unique_ptr<documentos::IFabricaVentanasDocumentos> plataforma::Servicio<documentos::IFabricaVentanasDocumentos>::Defecto() {
    return std::make_unique<documentos::FabricaSinVentanas>();
}
