/*
 * Builds the rectification letter's window: setupUi creates the widgets first, then the hub's
 * Preparar runs.
 */
#include "documentos/F_RECTIF.h"

#include "ui_F_RECTIF.h"

namespace documentos {

F_RECTIF::F_RECTIF(QWidget* p_padre)
    : clsHubCarta(DescripcionHub::Rectificacion(), p_padre), m_ui(std::make_unique<Ui::F_RECTIF_DA>()) {
    m_ui->setupUi(this);
    Preparar();
}

F_RECTIF::~F_RECTIF() = default;

}  // namespace documentos
