/*
 * Builds the requirement answer's window: setupUi creates the widgets first, then the hub's
 * Preparar runs.
 */
#include "documentos/F_REQUER.h"

#include "ui_F_REQUER.h"

namespace documentos {

F_REQUER::F_REQUER(QWidget* p_padre)
    : clsHubCarta(DescripcionHub::Requerimiento(), p_padre), m_ui(std::make_unique<Ui::F_REQUER_DA>()) {
    m_ui->setupUi(this);
    Preparar();
}

F_REQUER::~F_REQUER() = default;

}  // namespace documentos
