/*
 * Collects the options of a print run or of a filing-file run, checks them and keeps them in one
 * keyed parameter set. Each showing runs Cargar, which arranges the window for the mode, fills the
 * printer list, reads the remembered values and copies them to the boxes. PAN_MEM copies the
 * controls to the parameters and MEM_PAN copies back, the marks excepted; leaving an option box
 * runs both, so the user sees the text as it will be stored. Accept goes from PAN_MEM to
 * booValidarOpciones to EscribirZRM and closes only when validation passes.
 */
#include "F_IMPRESORA.h"

#include "ImpresoraActual.h"
#include "generales/clsValFecha.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_pantallas/ConversionTwips.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/Impresora.h"
#include "plataforma/ListaImpresoras.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/Textos.h"
#include "plataforma/Variante.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_IMPRESORA.h"

#include <QKeyEvent>
#include <QTimer>

namespace gestor_presentaciones {

namespace {

// The keys tie the parameters to the controls: LOC, FEC, INT, ADM and FIN go with text boxes, IMP
// with the printer list, and APL, DEU, SUS and COM with the marks chk_0 to chk_3 in that order.
const QString kLOC = QStringLiteral("LOC");
const QString kFEC = QStringLiteral("FEC");
const QString kIMP = QStringLiteral("IMP");
const QString kINT = QStringLiteral("INT");
const QString kADM = QStringLiteral("ADM");
const QString kFIN = QStringLiteral("FIN");
const QString kAPL = QStringLiteral("APL");
const QString kDEU = QStringLiteral("DEU");
const QString kSUS = QStringLiteral("SUS");
const QString kCOM = QStringLiteral("COM");

// The height of a mark row and the gap above it.
constexpr qint32 kTwipsFilaMarcas = 390 + 50;

// A copies box holds the number its text starts with, written as text.
QString strNumeroInicial(const QString& p_strTexto) {
    const double dbl = plataforma::dblVal(p_strTexto);
    // A whole value is written without decimals: 7.0 gives "7", while 2.5 stays "2.5". The copies
    // boxes take two characters, so the value is far inside the range of qint64.
    if (dbl == static_cast<double>(static_cast<qint64>(dbl))) return QString::number(static_cast<qint64>(dbl));
    return QString::number(dbl, 'g', 15);
}

}  // namespace

const QStringList& F_IMPRESORA::lstClaves() {
    static const QStringList lst{kLOC, kFEC, kIMP, kINT, kADM, kFIN, kAPL, kDEU, kSUS, kCOM};
    return lst;
}

F_IMPRESORA::F_IMPRESORA(QWidget* p_padre)
    : QDialog(p_padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::F_IMPRESORA>()),
      m_colParametros({{kLOC, QString()}, {kFEC, QString()}, {kIMP, QString()},
                       {kINT, QStringLiteral("1")}, {kADM, QStringLiteral("1")}, {kFIN, QString()},
                       {kAPL, QStringLiteral("N")}, {kDEU, QStringLiteral("N")}, {kSUS, QStringLiteral(" ")},
                       {kCOM, QStringLiteral(" ")}}) {
    // The window's one type before its controls are made: a control with a style sheet (the output
    // file's box) keeps the type its container had when the sheet was set.
    QFont fnt = font();
    fnt.setFamily(QStringLiteral("Small Fonts"));
    fnt.setPointSizeF(6.75);
    setFont(fnt);
    m_ui->setupUi(this);
    // Taken before a load can add mark rows, since each load computes its height from this value;
    // starting from the present height would make the window grow at every showing.
    m_intAltoDiseno = height();
    for (int i = 0; i <= 3; ++i) {
        Txt(i)->installEventFilter(this);
        QCheckBox* pChk = chk(i);
        connect(pChk, &QCheckBox::toggled, this, [this, i] { chk_Click(i); });
    }
    m_ui->txtFichero->installEventFilter(this);
    connect(m_ui->cmd_0, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_ui->cmd_1, &QPushButton::clicked, this, [this] { cmd_Click(1); });
}

F_IMPRESORA::~F_IMPRESORA() = default;

QLineEdit* F_IMPRESORA::Txt(int p_intIndice) const {
    QLineEdit* const lst[] = {m_ui->Txt_0, m_ui->Txt_1, m_ui->Txt_2, m_ui->Txt_3};
    return lst[p_intIndice];
}

QCheckBox* F_IMPRESORA::chk(int p_intIndice) const {
    QCheckBox* const lst[] = {m_ui->chk_0, m_ui->chk_1, m_ui->chk_2, m_ui->chk_3};
    return lst[p_intIndice];
}

void F_IMPRESORA::MostrarModal() {
    plataforma::intMostrarModal(
        *this, [this] { m_ui->cmd_1->click(); }, QStringLiteral("Cancelar"));
}

void F_IMPRESORA::setVisible(bool p_booVisible) {
    // Hiding clears the flag, so each showing loads afresh, while a second show of a visible
    // window does not lose what was typed. The load comes before the base call so that the window
    // appears already sized and filled.
    if (p_booVisible && !m_booCargado) Cargar();
    if (!p_booVisible) m_booCargado = false;
    QDialog::setVisible(p_booVisible);
}

QString F_IMPRESORA::strMensaje(int p_intNumero) const {
    // Message 1 is at index 0; a number out of range, or any number before the first load, gives
    // an empty text.
    return p_intNumero >= 1 && p_intNumero <= m_colMensajes.size() ? m_colMensajes[p_intNumero - 1] : QString();
}

void F_IMPRESORA::Cargar() {
    m_booCargado = true;
    const bool booCas = m_strIdioma == QStringLiteral("C");
    const auto t = [booCas](const char* p_szCas, const char* p_szEus) {
        return QString::fromUtf8(booCas ? p_szCas : p_szEus);
    };
    m_ui->cmd_0->setText(t("&Aceptar", "&Onartu"));
    m_ui->cmd_1->setText(t("&Cancelar", "&Utzi"));
    m_ui->Lbl_0->setText(t("Localidad", "Herria"));
    m_ui->Lbl_1->setText(m_booAdministracion ? t("Copias Interesado", "Interesatuaren Kopiak")
                                             : t("Número de copias", "Aldakien Kopurua"));
    m_ui->Lbl_2->setText(t("Copias Administración", "Administrazioaren Kopiak"));
    m_ui->Lbl_3->setText(t("Fecha", "Data"));
    m_ui->Lbl_5->setText(t("Fichero Internet", "Interneteko Fitxategia"));
    m_ui->LblInternet->setText(t("Impresión de la Hoja Informativa de las presentaciones telemáticas",
                                 "Aurkezpen telematikoen informazio orriaren inprimaketa"));
    m_ui->Lbl_2->setVisible(m_booAdministracion);
    m_ui->Txt_2->setVisible(m_booAdministracion);
    m_ui->chk_0->setText(t("Solicitud de Aplazamiento", "Gerorapen eskabidea"));
    m_ui->chk_1->setText(t("Reconocimiento de Deuda", "Zorraren aintzatespena"));
    m_ui->chk_2->setText(t("Sustitutiva", "Ordezkoa"));
    m_ui->chk_3->setText(t("Complementaria", "Osagarria"));
    m_colMensajes = {t("Fecha incorrecta", "Data oker dago"),
                     t("El Fichero ya existe ¿Desea sobreescribirlo?",
                       "Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?"),
                     t("El número de copias no puede ser 0", "0 aldaki inprimatzeko eskatu duzu")};

    m_ui->Txt_0->setMaxLength(20);
    m_ui->Txt_1->setMaxLength(2);
    m_ui->Txt_2->setMaxLength(2);
    m_ui->Txt_3->setMaxLength(10);

    m_ui->Fra_1->move(m_ui->Fra_0->pos());
    // A window loads with its marks clear; the parameters keep what the last Accept gave them.
    for (int i = 0; i <= 3; ++i) chk(i)->setChecked(false);

    int intAlto = m_intAltoDiseno;
    // 440 twips, at 1440 to the inch, come to about 29 pixels at 96 dpi; with both mark frames
    // shown the window grows by twice that.
    const int intFila = gestor_pantallas::twips::intPixeles(*this, kTwipsFilaMarcas, false);
    if (m_booImpresion) {
        m_ui->Fra_0->setVisible(true);
        m_ui->Fra_1->setVisible(false);
        m_ui->Fra_3->setVisible(m_booHabilCompleSustit);
        m_ui->Fra_2->setVisible(m_booHabilDeudaAplaza);
        if (m_booHabilCompleSustit) intAlto += intFila;
        if (m_booHabilDeudaAplaza) intAlto += intFila;
        setWindowTitle(t("Opciones de Impresión", "Inprimatzeko aukerak"));
    } else {
        m_ui->Fra_0->setVisible(false);
        m_ui->Fra_2->setVisible(false);
        m_ui->Fra_3->setVisible(false);
        m_ui->Fra_1->setVisible(true);
        setWindowTitle(t("Obtener fichero para presentar por Internet",
                         "Eskuratu Interneten bidez aurkezteko Fitxategia"));
    }
    setFixedSize(width(), intAlto);

    QComboBox& cbo = *m_ui->cboImpresoras;
    // This is only the first choice: MEM_PAN below replaces it when the parameters name a printer
    // that is in the list. The list must therefore be filled before MEM_PAN runs.
    const QString strActual = impresora_actual::strDispositivo(strLibreria());
    // The PDF device's entry names its folder; the entries keep the device names.
    plataforma::LlenarListaImpresoras(cbo, plataforma::ProveedorImpresoras().lstImpresoras());
    if (const int intActual = plataforma::intIndiceDispositivo(cbo, strActual); intActual >= 0)
        cbo.setCurrentIndex(intActual);
    // Without a printer Accept stays disabled, in both modes.
    m_ui->cmd_0->setEnabled(cbo.count() > 0);

    // The date starts from today at each load, so one typed in an earlier showing is not offered
    // again.
    m_colParametros[kFEC] = plataforma::Hoy().toString(QStringLiteral("dd/MM/yyyy"));
    m_colParametros.LeerZRM();
    MEM_PAN();

    // Centres on a visible owner by taking half this window's size from the owner's centre: a
    // centre at (800, 500) and a window of 400 by 300 give (600, 350). It needs the final size, so
    // it follows setFixedSize.
    const QWidget* pDueno = parentWidget();
    if (pDueno && pDueno->isVisible())
        move(pDueno->mapToGlobal(pDueno->rect().center()) - QPoint(width() / 2, height() / 2));
    else
        gestor_pantallas::propiedades::CentrarVentana(this);
}

// The marks are not written back, so a call while the user is editing leaves them as they are. A
// stored printer that is missing from the list leaves the current selection alone.
void F_IMPRESORA::MEM_PAN() {
    m_ui->Txt_0->setText(m_colParametros.value(kLOC));
    m_ui->Txt_1->setText(m_colParametros.value(kINT));
    m_ui->Txt_2->setText(m_colParametros.value(kADM));
    m_ui->Txt_3->setText(m_colParametros.value(kFEC));
    m_ui->txtFichero->setText(m_colParametros.value(kFIN));
    const QString& strImpresora = m_colParametros.value(kIMP);
    if (!strImpresora.isEmpty()) {
        const int intIndice = plataforma::intIndiceDispositivo(*m_ui->cboImpresoras, strImpresora);
        if (intIndice >= 0) m_ui->cboImpresoras->setCurrentIndex(intIndice);
    }
}

// Normalises as it copies: the locality is trimmed and put in capitals, and each copies text
// becomes its leading number, so "03" is stored as "3". An unset mark is stored as N for APL and
// DEU but as a blank for SUS and COM, the same values the constructor gives.
void F_IMPRESORA::PAN_MEM() {
    m_colParametros[kLOC] = plataforma::strMayusculas(plataforma::strRecortar(m_ui->Txt_0->text()));
    m_colParametros[kINT] = strNumeroInicial(m_ui->Txt_1->text());
    m_colParametros[kADM] = strNumeroInicial(m_ui->Txt_2->text());
    m_colParametros[kFEC] = plataforma::strRecortar(m_ui->Txt_3->text());
    m_colParametros[kFIN] = plataforma::strRecortar(m_ui->txtFichero->text());
    m_colParametros[kIMP] = plataforma::strDispositivoLista(*m_ui->cboImpresoras);
    m_colParametros[kAPL] = m_ui->chk_0->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    m_colParametros[kDEU] = m_ui->chk_1->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    m_colParametros[kSUS] = m_ui->chk_2->isChecked() ? QStringLiteral("S") : QStringLiteral(" ");
    m_colParametros[kCOM] = m_ui->chk_3->isChecked() ? QStringLiteral("C") : QStringLiteral(" ");
}

// Looks at the stored parameter, which PAN_MEM has trimmed, so a box with only blanks counts as
// empty. On failure the focus goes to the control to be filled in.
bool F_IMPRESORA::booDatoObligatorio(const QString& p_strClave, QWidget* p_control) {
    if (!m_colParametros.value(p_strClave).isEmpty()) return true;
    plataforma::MsgBox(m_strIdioma == QStringLiteral("C") ? QStringLiteral("Falta dato obligatorio")
                                                          : QStringLiteral("Nahitezko datuak falta dira"),
                       plataforma::Icono::Informacion, windowTitle());
    p_control->setFocus();
    return false;
}

// Expects PAN_MEM to have run and stops at the first failure. In print mode it does more than
// check: it rewrites FEC in the parameters, while the box keeps the date as typed.
bool F_IMPRESORA::booValidarOpciones() {
    if (m_booImpresion) {
        if (!booDatoObligatorio(kLOC, m_ui->Txt_0)) return false;
        if (!booDatoObligatorio(kFEC, m_ui->Txt_3)) return false;
    } else {
        if (!booDatoObligatorio(kFIN, m_ui->txtFichero)) return false;
        // The question appears only when the file exists; No counts as a failed validation, so the
        // window stays open for another name.
        if (gestor_ficheros::BFG_FIC::booExisteFichero(m_colParametros.value(kFIN)) &&
            plataforma::MsgBox(strMensaje(2), plataforma::Icono::Informacion, windowTitle(),
                               plataforma::Botones::SiNo) == plataforma::Respuesta::No)
            return false;
    }
    if (m_booImpresion) {
        generales::clsValFecha objFecha;
        objFecha.strValor(plataforma::strRecortar(m_colParametros.value(kFEC)));
        if (!objFecha.booVal_Correcto()) {
            plataforma::MsgBox(strMensaje(1), plataforma::Icono::Informacion, windowTitle());
            m_ui->Txt_3->setFocus();
            return false;
        }
        // The run splits the date by one known form, whatever separators were typed.
        m_colParametros[kFEC] = objFecha.strFechaS_ddmmaaaa(plataforma::Variante(QStringLiteral("/")));
        // Only the sum matters: 0 and 1 pass, 0 and 0 give message 3.
        if (plataforma::dblVal(m_colParametros.value(kADM)) + plataforma::dblVal(m_colParametros.value(kINT)) == 0) {
            plataforma::MsgBox(strMensaje(3), plataforma::Icono::Informacion, windowTitle());
            m_ui->Txt_1->setFocus();
            return false;
        }
    }
    return true;
}

void F_IMPRESORA::cmd_Click(int p_intIndice) {
    // Cleared first, so a failed validation cannot leave the true of an earlier Accept.
    m_booAceptarPulsado = false;
    if (p_intIndice == 1) {
        reject();
        return;
    }
    // Chosen by its access key the button has not taken the focus: the box is left first, as a click
    // leaves it, so that its leaving does not take the options again once they are validated.
    if (m_ui->cmd_0->focusPolicy() & Qt::TabFocus) m_ui->cmd_0->setFocus(Qt::ShortcutFocusReason);
    PAN_MEM();
    if (!booValidarOpciones()) return;
    m_colParametros.EscribirZRM();
    m_booAceptarPulsado = true;
    accept();
}

void F_IMPRESORA::reject() {
    // Cancel, Esc and the close box alike: nothing accepted, nothing written.
    m_booAceptarPulsado = false;
    QDialog::reject();
}

void F_IMPRESORA::chk_Click(int p_intIndice) {
    // At most one mark, yet each can be cleared: a plain exclusive group would not allow none.
    if (!chk(p_intIndice)->isChecked()) return;
    // Each mark cleared here raises toggled and comes back into this method, where the test above
    // ends the call.
    for (int i = 0; i <= 3; ++i)
        if (i != p_intIndice) chk(i)->setChecked(false);
}

// Enter without modifiers, the keypad's included, goes to the next control instead of pressing the
// dialog's default button. Moving the focus also triggers the FocusOut step of eventFilter for the
// box that is left. Other keys go to the base class, where Esc leads to reject().
void F_IMPRESORA::keyPressEvent(QKeyEvent* p_evento) {
    if ((p_evento->key() == Qt::Key_Return || p_evento->key() == Qt::Key_Enter) &&
        !(p_evento->modifiers() & ~Qt::KeypadModifier)) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(p_evento);
}

bool F_IMPRESORA::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    auto* pTxt = qobject_cast<QLineEdit*>(p_objeto);
    if (!pTxt) return QDialog::eventFilter(p_objeto, p_evento);
    switch (p_evento->type()) {
    case QEvent::FocusIn:
        // After the click that gave the focus, which would place the caret instead.
        QTimer::singleShot(0, pTxt, [pTxt] { pTxt->selectAll(); });
        break;
    case QEvent::FocusOut:
        // Shows the box in its stored form. The file name box is left out, so leaving it rewrites
        // nothing.
        if (pTxt != m_ui->txtFichero) {
            PAN_MEM();
            MEM_PAN();
        }
        break;
    case QEvent::KeyPress: {
        if (pTxt == m_ui->txtFichero) break;
        const auto* pTecla = static_cast<QKeyEvent*>(p_evento);
        const QString strTexto = pTecla->text();
        // Keys without printable text, such as arrows or Backspace, go on to the box unchanged.
        if (strTexto.isEmpty() || !strTexto.at(0).isPrint()) break;
        const QString strMayus = plataforma::strMayusculas(strTexto);
        if (strMayus == strTexto) break;
        // insert() replaces the selection and respects the length limit, as typing would;
        // returning true keeps the small letter from being added as well. A pasted locality does
        // not pass here and gets its capitals from PAN_MEM when the box is left.
        pTxt->insert(strMayus);
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(p_objeto, p_evento);
}

}  // namespace gestor_presentaciones
