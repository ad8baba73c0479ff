/*
 * Binds the generic letter hub to the rectification class, its creating method and its heading
 * form.
 */
#pragma once

#include "documentos/FabricaVentanas.h"
#include "documentos/clsHubCarta.h"
#include "documentos/clsRectificacion.h"

#include <memory>

namespace Ui {
class F_RECTIF_DA;
}

namespace documentos {

// The hub window of the rectification letter.
class F_RECTIF : public clsHubCarta<clsRectificacion, &clsRectificacion::booNuevaRectificacion, IVentanaRectificacion, IF_CAB_REC,
                                    &IFabricaFormulariosDocumentos::F_CAB_REC> {
public:
    explicit F_RECTIF(QWidget* p_padre = nullptr);
    // Defined in the .cpp, where Ui::F_RECTIF_DA is complete, as unique_ptr needs.
    ~F_RECTIF() override;

private:
    std::unique_ptr<Ui::F_RECTIF_DA> m_ui;
};

}  // namespace documentos
