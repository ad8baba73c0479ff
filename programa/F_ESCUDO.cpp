/*
 * Fills a fixed bilingual title window from its public strings and shows it modally until its
 * button is pressed.
 */
#include "F_ESCUDO.h"

#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_ESCUDO.h"

#include <QPixmap>

namespace programa {

// CustomizeWindowHint without a title or close hint leaves out the title bar.
F_ESCUDO::F_ESCUDO(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::F_ESCUDO>()) {
    m_ui->setupUi(this);
    m_ui->imgFondo->setPixmap(QPixmap(QStringLiteral(":/programa/fondo_escudo.png")));
    connect(m_ui->cmd, &QPushButton::clicked, this, &QDialog::accept);
}

F_ESCUDO::~F_ESCUDO() = default;

// Runs at each showing, so texts the caller changes after construction still appear.
void F_ESCUDO::Cargar() {
    try {
        m_ui->lblTitulo_0->setText(strTituloEus);
        m_ui->lblMsg_0->setText(strMsgEus1);
        m_ui->lblMsg_1->setText(strMsgEus2);
        m_ui->lblTitulo_1->setText(strTituloCas);
        m_ui->lblMsg_2->setText(strMsgCas1);
        m_ui->lblMsg_3->setText(strMsgCas2);
    } catch (...) {
    }
}

int F_ESCUDO::intMostrar() {
    Cargar();
    gestor_pantallas::propiedades::CentrarVentana(this);
    // The callback stands for the user's press when the dialog runs unattended.
    return plataforma::intMostrarModal(
        *this, [this] { m_ui->cmd->click(); }, QStringLiteral("Onartu/Aceptar"));
}

}  // namespace programa
