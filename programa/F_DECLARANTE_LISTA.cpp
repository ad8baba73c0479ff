#include "F_DECLARANTE_LISTA.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace programa {

F_DECLARANTE_LISTA::F_DECLARANTE_LISTA(QWidget* p_padre) : QWidget(p_padre) {
    setObjectName(QStringLiteral("F_DECLARANTE_LISTA"));
}

F_DECLARANTE_LISTA::~F_DECLARANTE_LISTA() = default;

void F_DECLARANTE_LISTA::showEvent(QShowEvent* p_evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        booActivo = true;
    }
    QWidget::showEvent(p_evento);
}

void F_DECLARANTE_LISTA::closeEvent(QCloseEvent* p_evento) {
    booActivo = false;
    p_evento->accept();
}

}  // namespace programa
