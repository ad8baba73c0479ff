/*
 * Lets the user choose between direct debit, with a bank account in four boxes, and a payment
 * letter, and saves that choice before closing. The opener fills the fields and calls
 * MostrarModal; each showing runs Cargar, which copies the fields to the controls. Accept copies
 * them back, checks the account, hands everything to the manager's saver and closes only if the
 * save succeeds. The fields are overwritten before those checks, so after a Cancel they may hold
 * typed values, and the opener must look at booAceptar first.
 */
#include "F_CAMBIARFP.h"

#include "IGrabarDatosBanco.h"
#include "clsGesPresentacion.h"
#include "generales/clsValBanco.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_CAMBIARFP.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace gestor_presentaciones {

namespace {

const QString kTituloAutoridad = QStringLiteral("Zarviako Tenru Oltandia");

// Without a colour group setColor sets the active, inactive and disabled groups together, so the
// palette holds the same two colours whatever state the box is in.
void ColorearCaja(QLineEdit* p_txt, bool p_booEnfocada) {
    QPalette pal = p_txt->palette();
    pal.setColor(QPalette::Base, p_booEnfocada ? QColor(Qt::blue) : QColor(Qt::white));
    pal.setColor(QPalette::Text, p_booEnfocada ? QColor(Qt::white) : QColor(Qt::black));
    p_txt->setPalette(pal);
}

}  // namespace

F_CAMBIARFP::F_CAMBIARFP(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::F_CAMBIARFP>()) {
    m_ui->setupUi(this);
    // The layout is made for the system's 8-point dialog font.
    QFont fnt = font();
    fnt.setFamily(QStringLiteral("MS Sans Serif"));
    fnt.setPointSizeF(8.25);
    setFont(fnt);
    setFixedSize(size());
    // Entity, branch, control digits and account number, in the order of Txt(): 4 + 4 + 2 + 10
    // makes the 20 digits of a Spanish bank account code.
    const int intLongitudes[] = {4, 4, 2, 10};
    for (int i = 0; i <= 3; ++i) {
        QLineEdit* txt = Txt(i);
        txt->setMaxLength(intLongitudes[i]);
        // Digits only, typed or pasted.
        txt->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txt));
        txt->installEventFilter(this);
        ColorearCaja(txt, false);
    }
    connect(m_ui->Opt_0, &QRadioButton::toggled, this, [this](bool p_boo) {
        if (p_boo) Opt_Click(0);
    });
    connect(m_ui->Opt_1, &QRadioButton::toggled, this, [this](bool p_boo) {
        if (p_boo) Opt_Click(1);
    });
    connect(m_ui->cmd_0, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_ui->cmd_1, &QPushButton::clicked, this, [this] { cmd_Click(1); });
}

F_CAMBIARFP::~F_CAMBIARFP() = default;

// Takes 0 to 3 without a check; the order must match the lengths set in the constructor.
QLineEdit* F_CAMBIARFP::Txt(int p_intIndice) const {
    QLineEdit* const lst[] = {m_ui->Txt_0, m_ui->Txt_1, m_ui->Txt_2, m_ui->Txt_3};
    return lst[p_intIndice];
}

QString F_CAMBIARFP::strIdioma() const {
    return m_objGesPresentacion ? m_objGesPresentacion->strIdioma() : QStringLiteral("C");
}

// The answer is a click on Cancel because reject() is empty here; the click goes through
// cmd_Click(1), which calls the base class.
void F_CAMBIARFP::MostrarModal() {
    plataforma::intMostrarModal(
        *this, [this] { m_ui->cmd_1->click(); }, QStringLiteral("Cancelar"));
}

void F_CAMBIARFP::setVisible(bool p_booVisible) {
    // Loads on each change from hidden to shown, so a reused window shows the current fields; a
    // repeated show while visible leaves typed text alone.
    if (p_booVisible && !isVisible()) Cargar();
    QDialog::setVisible(p_booVisible);
}

void F_CAMBIARFP::Cargar() {
    const bool booCas = strIdioma() == QStringLiteral("C");
    const auto t = [booCas](const char* p_szCas, const char* p_szEus) {
        return QString::fromUtf8(booCas ? p_szCas : p_szEus);
    };
    setWindowTitle(t("Forma de Pago", "Ordainketa Mota"));
    m_ui->cmd_0->setText(t("&Aceptar", "&Onartu"));
    m_ui->cmd_1->setText(t("&Cancelar", "&Ezeztatu"));
    m_ui->Opt_0->setText(t("Domiciliación", "Helbideratxea"));
    m_ui->Opt_1->setText(t("Carta de Pago", "Ordain gutuna"));
    m_ui->Lbl_0->setText(t("Entidad", "Entitatea"));
    m_ui->Lbl_1->setText(t("Sucursal", "Bulegoa"));
    m_ui->Lbl_2->setText(t("D.C.", "K.D."));
    m_ui->Lbl_3->setText(t("Numero de Cuenta", "Kontuaren Zenbakia"));

    const int intOpcion = m_booDomiciliacion ? 0 : 1;
    (intOpcion == 0 ? m_ui->Opt_0 : m_ui->Opt_1)->setChecked(true);
    // setChecked raises toggled only when the state changes, so the boxes are set directly as
    // well. MEM_PAN has to come later, since option 1 empties the boxes.
    Opt_Click(intOpcion);
    m_ui->Fra->setEnabled(!m_BooDeshabilitado);
    m_ui->cmd_0->setEnabled(!m_BooDeshabilitado);
    MEM_PAN();
    gestor_pantallas::propiedades::CentrarVentana(this);
}

void F_CAMBIARFP::MEM_PAN() {
    m_ui->Txt_0->setText(m_strEntidad);
    m_ui->Txt_1->setText(m_strSucursal);
    m_ui->Txt_2->setText(m_strDC);
    m_ui->Txt_3->setText(m_strCuenta);
}

// For a payment letter the boxes are ignored and the four texts emptied, so the saver does not
// receive a leftover account.
void F_CAMBIARFP::PAN_MEM() {
    if (m_ui->Opt_0->isChecked()) {
        m_strCuenta = plataforma::strRecortar(m_ui->Txt_3->text());
        m_strDC = plataforma::strRecortar(m_ui->Txt_2->text());
        m_strSucursal = plataforma::strRecortar(m_ui->Txt_1->text());
        m_strEntidad = plataforma::strRecortar(m_ui->Txt_0->text());
        m_booDomiciliacion = true;
    } else {
        m_strCuenta.clear();
        m_strDC.clear();
        m_strSucursal.clear();
        m_strEntidad.clear();
        m_booDomiciliacion = false;
    }
}

void F_CAMBIARFP::Opt_Click(int p_intIndice) {
    for (int i = 0; i <= 3; ++i) {
        if (p_intIndice == 1) Txt(i)->clear();
        Txt(i)->setEnabled(p_intIndice == 0);
    }
}

// Checks the fields and not the boxes, so PAN_MEM must have run before.
bool F_CAMBIARFP::booValidarDatosBancarios() {
    generales::clsValBanco objBanco;
    objBanco.strCuenta(m_strCuenta);
    objBanco.strDC(m_strDC);
    objBanco.strSucursal(m_strSucursal);
    objBanco.strEntidad(m_strEntidad);
    if (objBanco.booValidar()) return true;
    plataforma::MsgBox(strIdioma() == QStringLiteral("C") ? QStringLiteral("Datos Bancarios Incorrectos")
                                                          : QStringLiteral("Banku-Datuak oker daude"),
                       plataforma::Icono::Informacion, kTituloAutoridad);
    return false;
}

void F_CAMBIARFP::cmd_Click(int p_intIndice) {
    // The focus leaving a box is handled first.
    QCoreApplication::processEvents();
    if (p_intIndice == 1) {
        m_booAceptar = false;
        // The override of reject() does nothing, so the base version is named to close the window.
        QDialog::reject();
        return;
    }
    m_booAceptar = true;
    PAN_MEM();
    // A payment letter has no account to check. After a failed check the window stays open with
    // the typed text, ready for correction.
    if (m_booDomiciliacion && !booValidarDatosBancarios()) {
        m_booAceptar = false;
        return;
    }
    IGrabarDatosBanco* objGrabar = m_objGesPresentacion ? m_objGesPresentacion->objGrabDatosBanco() : nullptr;
    if (!objGrabar) {
        plataforma::MsgBox(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido), plataforma::Icono::Informacion,
                           QStringLiteral("Clik Botón"));
        m_booAceptar = false;
        return;
    }
    objGrabar->strNif(m_strNif);
    objGrabar->strCuenta(m_strCuenta);
    objGrabar->strDC(m_strDC);
    objGrabar->strEntidad(m_strEntidad);
    objGrabar->strSucursal(m_strSucursal);
    objGrabar->strIdioma(strIdioma());
    if (!objGrabar->booMEM_BAS()) {
        m_booAceptar = false;
        return;
    }
    accept();
}

// No close box and no cancel button: Esc and a close request do nothing; only the buttons close it.
void F_CAMBIARFP::reject() {}

void F_CAMBIARFP::closeEvent(QCloseEvent* p_evento) { p_evento->ignore(); }

bool F_CAMBIARFP::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    auto* txt = qobject_cast<QLineEdit*>(p_objeto);
    if (txt && p_evento->type() == QEvent::FocusIn) {
        ColorearCaja(txt, true);
        // Selecting waits until the event that gave the focus is finished, as a mouse click would
        // otherwise place the caret and drop the selection. By then the focus may have moved on,
        // hence the test; with txt as context the call is dropped if the box is destroyed.
        QTimer::singleShot(0, txt, [txt] {
            if (txt->hasFocus()) txt->selectAll();
        });
    } else if (txt && p_evento->type() == QEvent::FocusOut) {
        txt->deselect();
        txt->setCursorPosition(0);
        ColorearCaja(txt, false);
    }
    return QDialog::eventFilter(p_objeto, p_evento);
}

}  // namespace gestor_presentaciones
