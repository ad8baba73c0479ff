#include "F_ZARVINET.h"

#include "ui_F_ZARVINET.h"

#include <QCloseEvent>

namespace gestor_presentaciones {

QString F_ZARVINET::strDireccionCastellanoDefecto() { return {}; }
QString F_ZARVINET::strDireccionEuskeraDefecto() { return {}; }

F_ZARVINET::F_ZARVINET(QWidget* p_padre) : QDialog(p_padre), m_ui(std::make_unique<Ui::F_ZARVINET>()) {
    m_ui->setupUi(this);
}

F_ZARVINET::~F_ZARVINET() = default;

bool F_ZARVINET::booConectarZarvinet(const QString&, const QString&, const QString&, const QString&, const QString&) {
    return false;
}

void F_ZARVINET::closeEvent(QCloseEvent* p_evento) { QDialog::closeEvent(p_evento); }
bool F_ZARVINET::eventFilter(QObject* p_objeto, QEvent* p_evento) { return QDialog::eventFilter(p_objeto, p_evento); }
void F_ZARVINET::Cargar() {}
void F_ZARVINET::cmd_Click(int) {}
void F_ZARVINET::Descargar() {}
bool F_ZARVINET::booAbrirDireccion(const QString&) { return false; }

}  // namespace gestor_presentaciones
