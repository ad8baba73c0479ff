/*
 * Asks for the installation type and stores whether opt_1 was checked when the continue button
 * closes the dialog; the empty reject() blocks other ways out, so booRed() is to be read after
 * intMostrar returns.
 */
#include "F_RED.h"

#include "plataforma/VentanasModales.h"
#include "ui_F_RED.h"

namespace programa {

F_RED::F_RED(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::F_RED>()) {
    m_ui->setupUi(this);
    connect(m_ui->cmdContinuar, &QPushButton::clicked, this, &F_RED::cmdContinuar_Click);
}

F_RED::~F_RED() = default;

int F_RED::intMostrar() {
    return plataforma::intMostrarModal(
        *this, [this]() { m_ui->cmdContinuar->click(); }, QStringLiteral("Continuar"));
}

void F_RED::reject() {}

void F_RED::cmdContinuar_Click() {
    m_booRed = m_ui->opt_1->isChecked();
    accept();
}

}  // namespace programa
