#include "F_AVISOFORMAPAGO.h"

#include "ui_F_AVISOFORMAPAGO.h"

#include <QCloseEvent>

namespace gestor_presentaciones {

F_AVISOFORMAPAGO::F_AVISOFORMAPAGO(QWidget* p_padre)
    : QDialog(p_padre), m_ui(std::make_unique<Ui::F_AVISOFORMAPAGO>()) {
    m_ui->setupUi(this);
}

F_AVISOFORMAPAGO::~F_AVISOFORMAPAGO() = default;

QString F_AVISOFORMAPAGO::strIdioma() const { return QStringLiteral("C"); }
void F_AVISOFORMAPAGO::MostrarModal() {}
void F_AVISOFORMAPAGO::setVisible(bool p_booVisible) { QDialog::setVisible(p_booVisible); }
void F_AVISOFORMAPAGO::closeEvent(QCloseEvent* p_evento) { QDialog::closeEvent(p_evento); }
void F_AVISOFORMAPAGO::Cargar() {}
void F_AVISOFORMAPAGO::MEM_PAN() {}
void F_AVISOFORMAPAGO::cmd_Click(int) {}

}  // namespace gestor_presentaciones
