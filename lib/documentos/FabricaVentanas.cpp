/*
 * Supplies the default maker of the three hub windows: each call builds a fresh window and passes
 * its ownership to the caller.
 */
#include "documentos/FabricaVentanas.h"

#include "documentos/F_RECTIF.h"
#include "documentos/F_RECURSO.h"
#include "documentos/F_REQUER.h"

namespace documentos {

namespace {

// The library's own hub windows, modal over the application.
class FabricaHubs : public IFabricaVentanasDocumentos {
public:
    std::unique_ptr<IVentanaRequerimiento> F_REQUER() override { return std::make_unique<documentos::F_REQUER>(); }
    std::unique_ptr<IVentanaRectificacion> F_RECTIF() override { return std::make_unique<documentos::F_RECTIF>(); }
    std::unique_ptr<IVentanaRecurso> F_RECURSO() override { return std::make_unique<documentos::F_RECURSO>(); }
};

}  // namespace

}  // namespace documentos

// Written at global scope because a member of a plataforma template cannot be specialised from
// inside documentos.
template <>
std::unique_ptr<documentos::IFabricaVentanasDocumentos> plataforma::Servicio<documentos::IFabricaVentanasDocumentos>::Defecto() {
    return std::make_unique<documentos::FabricaHubs>();
}
