#include "F_CAMBIARFP.h"

#include "ui_F_CAMBIARFP.h"

#include <QCloseEvent>

namespace gestor_presentaciones {

F_CAMBIARFP::F_CAMBIARFP(QWidget* p_padre) : QDialog(p_padre), m_ui(std::make_unique<Ui::F_CAMBIARFP>()) {
    m_ui->setupUi(this);
}

F_CAMBIARFP::~F_CAMBIARFP() = default;

QString F_CAMBIARFP::strIdioma() const { return QStringLiteral("C"); }
void F_CAMBIARFP::MostrarModal() {}
void F_CAMBIARFP::setVisible(bool p_booVisible) { QDialog::setVisible(p_booVisible); }
void F_CAMBIARFP::closeEvent(QCloseEvent* p_evento) { QDialog::closeEvent(p_evento); }
void F_CAMBIARFP::reject() { QDialog::reject(); }
bool F_CAMBIARFP::eventFilter(QObject* p_objeto, QEvent* p_evento) { return QDialog::eventFilter(p_objeto, p_evento); }
void F_CAMBIARFP::Cargar() {}
void F_CAMBIARFP::MEM_PAN() {}
void F_CAMBIARFP::PAN_MEM() {}
bool F_CAMBIARFP::booValidarDatosBancarios() { return false; }
void F_CAMBIARFP::Opt_Click(int) {}
void F_CAMBIARFP::cmd_Click(int) {}
QLineEdit* F_CAMBIARFP::Txt(int) const { return nullptr; }

}  // namespace gestor_presentaciones
