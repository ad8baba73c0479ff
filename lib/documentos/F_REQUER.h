/*
 * Binds the generic letter hub to the requirement class, its creating method and its heading form.
 */
#pragma once

#include "documentos/FabricaVentanas.h"
#include "documentos/clsHubCarta.h"
#include "documentos/clsRequerimiento.h"

#include <memory>

namespace Ui {
class F_REQUER_DA;
}

namespace documentos {

// The hub window of the answer to a requirement.
class F_REQUER : public clsHubCarta<clsRequerimiento, &clsRequerimiento::booNuevoRequerimiento, IVentanaRequerimiento, IF_CAB_REQ,
                                    &IFabricaFormulariosDocumentos::F_CAB_REQ> {
public:
    explicit F_REQUER(QWidget* p_padre = nullptr);
    // Defined in the .cpp, where Ui::F_REQUER_DA is complete, as unique_ptr needs.
    ~F_REQUER() override;

private:
    std::unique_ptr<Ui::F_REQUER_DA> m_ui;
};

}  // namespace documentos
