/*
 * Creates the section forms that the hub windows ask for and hands them out through their
 * interfaces, so a hub does not depend on the concrete classes. The specialisation at the end
 * makes this factory the default of its service.
 */
#include "documentos/FabricaFormularios.h"

#include "documentos/F_ALEG_DOCU.h"
#include "documentos/F_CAB_REC.h"
#include "documentos/F_CAB_REQ.h"
#include "documentos/F_IDENTIFICACION.h"
#include "documentos/F_PERSONAS.h"
#include "documentos/F_SOL_SUSPENSION.h"

namespace documentos {

namespace {

// The library's own section forms, each modal over the hub that asks for it.
class FabricaFormulariosDocumentos : public IFabricaFormulariosDocumentos {
public:
    // The class name is qualified because inside the factory the method of the same name hides it.
    // The caller owns the form through the returned pointer.
    std::unique_ptr<IF_CAB_REQ> F_CAB_REQ(QWidget* p_padre) override {
        return std::make_unique<documentos::F_CAB_REQ>(p_padre);
    }
    std::unique_ptr<IF_CAB_REC> F_CAB_REC(QWidget* p_padre) override {
        return std::make_unique<documentos::F_CAB_REC>(p_padre);
    }
    std::unique_ptr<IF_IDENTIFICACION> F_IDENTIFICACION(QWidget* p_padre) override {
        return std::make_unique<documentos::F_IDENTIFICACION>(p_padre);
    }
    std::unique_ptr<IF_SOL_SUSPENSION> F_SOL_SUSPENSION(QWidget* p_padre) override {
        return std::make_unique<documentos::F_SOL_SUSPENSION>(p_padre);
    }
    std::unique_ptr<IF_PERSONAS> F_PERSONAS(QWidget* p_padre) override {
        return std::make_unique<documentos::F_PERSONAS>(p_padre);
    }
    std::unique_ptr<IF_ALEG_DOCU> F_ALEG_DOCU(QWidget* p_padre) override {
        return std::make_unique<documentos::F_ALEG_DOCU>(p_padre);
    }
};

}  // namespace

}  // namespace documentos

// Stands outside documentos because a member of a plataforma template can be specialised only in a
// namespace that encloses it.
template <>
std::unique_ptr<documentos::IFabricaFormulariosDocumentos>
plataforma::Servicio<documentos::IFabricaFormulariosDocumentos>::Defecto() {
    return std::make_unique<documentos::FabricaFormulariosDocumentos>();
}
