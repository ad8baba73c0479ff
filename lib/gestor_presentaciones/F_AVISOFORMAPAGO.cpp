/*
 * Tells the user, in Spanish or Basque, which payment method a declaration will be submitted with,
 * and lets them accept it, change it or cancel. Each show runs Cargar, which sets the captions and
 * calls MEM_PAN to draw the current method. The buttons meet in cmd_Click: changing the method
 * opens F_CAMBIARFP, copies its values back if accepted and redraws, while the other two close the
 * dialog and leave the answer in m_booAceptar.
 */
#include "F_AVISOFORMAPAGO.h"

#include "F_CAMBIARFP.h"
#include "ImagenesAvisos.h"
#include "clsGesPresentacion.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_AVISOFORMAPAGO.h"

#include <QCloseEvent>
#include <QPixmap>

namespace gestor_presentaciones {

F_AVISOFORMAPAGO::F_AVISOFORMAPAGO(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::F_AVISOFORMAPAGO>()) {
    m_ui->setupUi(this);
    // The layout is made for the system's 8-point dialog font.
    QFont fnt = font();
    fnt.setFamily(QStringLiteral("MS Sans Serif"));
    fnt.setPointSizeF(8.25);
    setFont(fnt);
    setFixedSize(size());
    m_ui->Image1->setPixmap(QPixmap::fromImage(ImagenesPresentaciones::imgFormaPago(32)));
    // The index passed here is what cmd_Click switches on: 0 accepts, 1 changes the method and 2
    // cancels.
    connect(m_ui->cmd_0, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_ui->cmd_1, &QPushButton::clicked, this, [this] { cmd_Click(1); });
    connect(m_ui->cmd_2, &QPushButton::clicked, this, [this] { cmd_Click(2); });
}

F_AVISOFORMAPAGO::~F_AVISOFORMAPAGO() = default;

QString F_AVISOFORMAPAGO::strIdioma() const {
    return m_objGesPresentacion ? m_objGesPresentacion->strIdioma() : QStringLiteral("C");
}

void F_AVISOFORMAPAGO::MostrarModal() {
    // The callback presses the cancel button, so this answer takes the same path as a user's and
    // leaves m_booAceptar false.
    plataforma::intMostrarModal(
        *this, [this] { m_ui->cmd_2->click(); }, QStringLiteral("Cancelar"));
}

void F_AVISOFORMAPAGO::setVisible(bool p_booVisible) {
    // Reloading at each new show picks up values and language set since the last one; a show while
    // already visible changes nothing.
    if (p_booVisible && !isVisible()) Cargar();
    QDialog::setVisible(p_booVisible);
}

void F_AVISOFORMAPAGO::Cargar() {
    // Any language code other than "C" gives the Basque texts.
    const bool booCas = strIdioma() == QStringLiteral("C");
    const auto t = [booCas](const char* p_szCas, const char* p_szEus) {
        return QString::fromUtf8(booCas ? p_szCas : p_szEus);
    };
    setWindowTitle(t("Forma de Pago", "Ordainketa Mota"));
    m_ui->cmd_0->setText(t("&Aceptar", "&Onartu"));
    m_ui->cmd_1->setText(t("Cambiar &Forma de Pago", "&Aldatu Ordainketa Mota"));
    m_ui->cmd_2->setText(t("&Cancelar", "&Ezeztatu"));
    m_ui->Lbl_0->setText(t("La Declaración será tramitada con la siguiente forma de pago",
                           "Aitorpena ordainbide honen bidez bideratuko dute"));
    m_ui->cmd_1->setEnabled(!m_booNoCambiarFP);
    MEM_PAN();
    gestor_pantallas::propiedades::CentrarVentana(this);
}

void F_AVISOFORMAPAGO::MEM_PAN() {
    const bool booCas = strIdioma() == QStringLiteral("C");
    const auto t = [booCas](const char* p_szCas, const char* p_szEus) {
        return QString::fromUtf8(booCas ? p_szCas : p_szEus);
    };
    if (m_booDomiciliacion) {
        m_ui->Lbl_1->setText(t("Domiciliación", "Banku Helbideraketa"));
        const QString strGuion = QStringLiteral("-");
        // Entity 1234, branch 5678, check digits 90 and account 0123456789 read as
        // 1234-5678-90-0123456789. Only the text is trimmed; the members keep their values.
        m_ui->Lbl_2->setText(plataforma::strRecortar(m_strEntidad) + strGuion + plataforma::strRecortar(m_strSucursal) +
                             strGuion + plataforma::strRecortar(m_strDC) + strGuion +
                             plataforma::strRecortar(m_strCuenta));
        // Each branch sets both labels because MEM_PAN runs again after a change of method, when
        // the other branch's label may be showing.
        m_ui->Lbl_3->setVisible(false);
        m_ui->Lbl_2->setVisible(true);
    } else {
        m_ui->Lbl_1->setText(t("Carta de Pago", "Ordain gutuna"));
        m_ui->Lbl_3->setText(
            t("NOTA: Las declaraciones con Carta de Pago, una vez transmitidas, no podrán anularse ni "
              "solicitar aplazamiento telemático.",
              "OHARRA: Ordain-gutuna duten aitorpenak, behin bidaliz gero ezin dira ez ezeztatu, ez "
              "gerorapen telematikoa eskatu."));
        m_ui->Lbl_2->setVisible(false);
        m_ui->Lbl_3->setVisible(true);
    }
}

void F_AVISOFORMAPAGO::cmd_Click(int p_intIndice) {
    // Cleared on each click so that an acceptance from an earlier show can't survive a later
    // cancel.
    m_booAceptar = false;
    switch (p_intIndice) {
    case 0:
        m_booAceptar = true;
        accept();
        break;
    case 1: {
        // The current method and account are the starting values of the change dialog, and nothing
        // is taken back unless it was accepted. This dialog stays open afterwards, so the new
        // method still has to be confirmed.
        F_CAMBIARFP frm(this);
        frm.booDomiciliacion(m_booDomiciliacion);
        frm.strCuenta(m_strCuenta);
        frm.strEntidad(m_strEntidad);
        frm.strDC(m_strDC);
        frm.strSucursal(m_strSucursal);
        frm.strNif(m_strNif);
        frm.objGesPresentacion(m_objGesPresentacion);
        frm.MostrarModal();
        if (frm.booAceptar()) {
            // Set on acceptance without comparing, even if the same values come back.
            m_booModificado = true;
            m_strCuenta = frm.strCuenta();
            m_strEntidad = frm.strEntidad();
            m_strSucursal = frm.strSucursal();
            m_strDC = frm.strDC();
            m_booDomiciliacion = frm.booDomiciliacion();
            MEM_PAN();
        }
        break;
    }
    default:
        // The base version is named because this class's own reject() is empty and would leave the
        // dialog open.
        QDialog::reject();
        break;
    }
}

// No close box and no cancel button: only the three buttons answer.
void F_AVISOFORMAPAGO::reject() {}

// Ignoring the event keeps the dialog open when the window system asks it to close, just as the
// empty reject() does for Escape.
void F_AVISOFORMAPAGO::closeEvent(QCloseEvent* p_evento) { p_evento->ignore(); }

}  // namespace gestor_presentaciones
