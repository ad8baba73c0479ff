#include "documentos/FabricaFormularios.h"

namespace documentos {

namespace {

// Stands until the section forms' own factory replaces it.
class FabricaSinFormularios : public IFabricaFormulariosDocumentos {
public:
    std::unique_ptr<IF_CAB_REQ> F_CAB_REQ(QWidget*) override { return nullptr; }
    std::unique_ptr<IF_CAB_REC> F_CAB_REC(QWidget*) override { return nullptr; }
    std::unique_ptr<IF_IDENTIFICACION> F_IDENTIFICACION(QWidget*) override { return nullptr; }
    std::unique_ptr<IF_SOL_SUSPENSION> F_SOL_SUSPENSION(QWidget*) override { return nullptr; }
    std::unique_ptr<IF_PERSONAS> F_PERSONAS(QWidget*) override { return nullptr; }
    std::unique_ptr<IF_ALEG_DOCU> F_ALEG_DOCU(QWidget*) override { return nullptr; }
};

}  // namespace

}  // namespace documentos

template <>
std::unique_ptr<documentos::IFabricaFormulariosDocumentos>
plataforma::Servicio<documentos::IFabricaFormulariosDocumentos>::Defecto() {
    return std::make_unique<documentos::FabricaSinFormularios>();
}
