/*
 * Prepares and shows the contact window. intMostrar loads the texts for strIdioma and then, when
 * booModoLV is set, shortens the opening hours of both help desks before the window appears. Both
 * properties must therefore be set before intMostrar is called.
 */
#include "F_ATTCON.h"

#include "PantallaPrograma.h"

#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_ATTCON.h"

#include <QIcon>

namespace programa {

F_ATTCON::F_ATTCON(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::F_ATTCON>()) {
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/programa/icono.png")));
}

F_ATTCON::~F_ATTCON() = default;

int F_ATTCON::intMostrar() {
    Cargar();
    return plataforma::intMostrarModal(
        *this, [this] { reject(); }, QStringLiteral("Cerrar"));
}

// Texts and layout have separate traps, so a failure in the screen definition is shown and the
// lines are still rearranged.
void F_ATTCON::Cargar() {
    const QString strTitulo = QStringLiteral("Form load");
    try {
        defPantalla(QStringLiteral("F_ATTCON")).booInicializarPantalla(this, strIdioma, true);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, strTitulo);
    }
    try {
        if (booModoLV) {
            // The label numbers do not follow the order on screen; what counts is the role of each
            // argument.
            UnaLineaDeHorario(m_ui->Lbl_5, m_ui->Lbl_6, m_ui->LblDat_1, m_ui->Lbl_2, m_ui->LblDat_2, m_ui->Lbl_3,
                              m_ui->LblDat_3);
            UnaLineaDeHorario(m_ui->Lbl_9, m_ui->Lbl_8, m_ui->LblDat_5, m_ui->Lbl_11, m_ui->LblDat_6, m_ui->Lbl_10,
                              m_ui->LblDat_7);
        }
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, strTitulo);
    }
}

void F_ATTCON::UnaLineaDeHorario(QLabel* p_lblLunes, QLabel* p_lblViernes, QLabel* p_datViernes, QLabel* p_lblTelefono,
                                 QLabel* p_datTelefono, QLabel* p_lblEmail, QLabel* p_datEmail) {
    p_lblViernes->setVisible(false);
    p_datViernes->setVisible(false);
    // Each line takes the top of the line above it, read before that one moves.
    auto Subir = [](QLabel* p_lbl, QLabel* p_dat, int p_intTop) {
        p_lbl->move(p_lbl->x(), p_intTop);
        p_dat->move(p_dat->x(), p_intTop);
    };
    // The order runs from the bottom line upwards. With Monday, Friday, telephone and e-mail at
    // 100, 120, 140 and 160, the e-mail goes to 140, the telephone to 120 and the hidden Friday
    // line to 100. Moving the telephone first would send the e-mail to 120 as well, on top of it.
    Subir(p_lblEmail, p_datEmail, p_lblTelefono->y());
    Subir(p_lblTelefono, p_datTelefono, p_lblViernes->y());
    Subir(p_lblViernes, p_datViernes, p_lblLunes->y());
}

}  // namespace programa
