#include "IAvance.h"

namespace {

class FabricaAvanceNulo : public gestor_presentaciones::IFabricaAvance {
public:
    std::unique_ptr<gestor_presentaciones::IAvance> Crear() override {
        return std::make_unique<gestor_presentaciones::AvanceNulo>();
    }
};

}  // namespace

template <>
std::unique_ptr<gestor_presentaciones::IFabricaAvance>
plataforma::Servicio<gestor_presentaciones::IFabricaAvance>::Defecto() {
    return std::make_unique<FabricaAvanceNulo>();
}
