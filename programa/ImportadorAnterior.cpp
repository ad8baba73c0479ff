/*
 * Supplies FabricaClsImportador as the default behind the IFabricaImportador service.
 */
#include "ImportadorAnterior.h"

#include "ClsImportador.h"

template <>
std::unique_ptr<programa::IFabricaImportador> plataforma::Servicio<programa::IFabricaImportador>::Defecto() {
    return std::make_unique<programa::FabricaClsImportador>();
}
