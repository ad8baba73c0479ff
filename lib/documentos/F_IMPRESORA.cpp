/*
 * Asks for the place, date, copies and printer of a printout and keeps them in a keyed store.
 * Showing the dialog loads the store into the controls; leaving a text field copies the controls
 * to the store and back, which tidies what was typed. Accepting copies once more, checks the
 * required texts, the date and the total of copies, and only then writes the store and sets
 * booAceptarPulsado. Language and booAdministracion must be set before showing, because the load
 * reads them.
 */
#include "documentos/F_IMPRESORA.h"

#include "documentos/ImpresoraActual.h"
#include "generales/clsValFecha.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/Impresora.h"
#include "plataforma/ListaImpresoras.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Sistema.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_IMPRESORA.h"
#include "utilidades_comun/B_Utilidades_Comun_Ventanas.h"

#include <QKeyEvent>
#include <QTimer>

namespace documentos {

namespace {

namespace utl = utilidades_comun::B_Utilidades_Comun;

const QString kLOC = QStringLiteral("LOC");
const QString kFEC = QStringLiteral("FEC");
const QString kINT = QStringLiteral("INT");
const QString kADM = QStringLiteral("ADM");
const QString kIMP = QStringLiteral("IMP");

// The number a copies field begins with, written back as text (0 when it begins with none).
QString strNumeroInicial(const QString& p_strTexto) {
    const double dbl = plataforma::dblVal(p_strTexto);
    // A whole number goes through an integer so that it is written without decimals or exponent:
    // "07" comes back as "7". The copies fields hold two characters at most, so the cast cannot
    // overflow.
    if (dbl == static_cast<double>(static_cast<qint64>(dbl))) return QString::number(static_cast<qint64>(dbl));
    return QString::number(dbl, 'g', 15);
}

// Qt reports the main key as Key_Return and the keypad one as Key_Enter.
bool booEsIntro(const QKeyEvent* p_evento) {
    return p_evento->key() == Qt::Key_Return || p_evento->key() == Qt::Key_Enter;
}

}  // namespace

F_IMPRESORA::F_IMPRESORA(ImpresoraActual* p_ImpresoraActual, QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::F_IMPRESORA_DA>()),
      m_ImpresoraActual(p_ImpresoraActual),
      m_colParametros({{kLOC, QString()}, {kFEC, QString()}, {kINT, QStringLiteral("1")},
                       {kADM, QStringLiteral("1")}, {kIMP, QString()}}) {
    // The window's one type before its controls are made: a control with a style sheet (the printer
    // list's white) keeps the type its container had when the sheet was set.
    QFont fnt = font();
    fnt.setFamily(QStringLiteral("Small Fonts"));
    fnt.setPointSizeF(6.75);
    setFont(fnt);
    m_ui->setupUi(this);
    setFixedSize(size());
    // The window sees every key before its controls.
    for (QWidget* w : {static_cast<QWidget*>(m_ui->txt_0), static_cast<QWidget*>(m_ui->txt_1),
                       static_cast<QWidget*>(m_ui->txt_2), static_cast<QWidget*>(m_ui->txt_3),
                       static_cast<QWidget*>(m_ui->cboImpresoras), static_cast<QWidget*>(m_ui->Cmd_0),
                       static_cast<QWidget*>(m_ui->Cmd_1)})
        w->installEventFilter(this);
    connect(m_ui->txt_3, &QLineEdit::textChanged, this, [this] { txtFecha_Change(); });
    connect(m_ui->Cmd_0, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_ui->Cmd_1, &QPushButton::clicked, this, [this] { reject(); });
}

F_IMPRESORA::~F_IMPRESORA() = default;

QLineEdit* F_IMPRESORA::txt(int p_intIndice) const {
    QLineEdit* const lst[] = {m_ui->txt_0, m_ui->txt_1, m_ui->txt_2, m_ui->txt_3};
    return lst[p_intIndice];
}

void F_IMPRESORA::MostrarModal() {
    plataforma::intMostrarModal(*this, [this] { m_ui->Cmd_1->click(); }, QStringLiteral("Cancelar"));
}

void F_IMPRESORA::setVisible(bool p_booVisible) {
    // Loads once per opening: a repeated show of the open window keeps what the user typed, while
    // hiding it clears the flag so that the next opening reads the store again.
    if (p_booVisible && !m_booCargado) Form_Load();
    if (!p_booVisible) m_booCargado = false;
    QDialog::setVisible(p_booVisible);
}

void F_IMPRESORA::Form_Load() {
    m_booCargado = true;
    const bool booCas = strIdioma == QStringLiteral("C");
    const auto t = [booCas](const char* p_szCas, const char* p_szEus) {
        return QString::fromUtf8(booCas ? p_szCas : p_szEus);
    };
    m_ui->Cmd_0->setText(t("&Aceptar", "&Onartu"));
    m_ui->Cmd_1->setText(t("&Cancelar", "&Ezeztatu"));
    m_ui->Lbl_3->setText(t("Fecha", "Data"));
    m_ui->Lbl_0->setText(t("Localidad", "Herria"));
    // With both counts on screen the label has to say whose copies these are; alone, it is just
    // the number of copies.
    m_ui->Lbl_1->setText(booAdministracion ? t("Copias Interesado", "Interesatuaren Kopiak")
                                           : t("Número de copias", "Aldakien Kopurua"));
    m_ui->Lbl_2->setText(t("Copias Administración", "Administrazioaren Kopiak"));
    m_ui->Lbl_2->setVisible(booAdministracion);
    m_ui->txt_2->setVisible(booAdministracion);

    colMensajes = QStringList{t("Fecha incorrecta", "Data oker dago"),
                              t("El número de copias no puede ser 0", "0 aldaki inprimatzeko eskatu duzu")};

    // The limits are set before MEM_PAN fills the fields, because QLineEdit cuts a longer text to
    // its limit. A remembered locality of 25 letters shows its first 20, and PAN_MEM then stores
    // those 20.
    m_ui->txt_0->setMaxLength(20);
    m_ui->txt_1->setMaxLength(2);
    m_ui->txt_2->setMaxLength(2);
    m_ui->txt_3->setMaxLength(10);

    setWindowTitle(t("Opciones de Impresión", "Inprimatzeko aukerak"));

    QComboBox& cbo = *m_ui->cboImpresoras;
    const QString strActual =
        m_ImpresoraActual ? m_ImpresoraActual->strDispositivo() : plataforma::ProveedorImpresoras().strPredeterminada();
    // The PDF device's entry names its folder; the entries keep the device names.
    plataforma::LlenarListaImpresoras(cbo, plataforma::ProveedorImpresoras().lstImpresoras());
    if (const int intActual = plataforma::intIndiceDispositivo(cbo, strActual); intActual >= 0)
        cbo.setCurrentIndex(intActual);
    // Without a printer nothing can be accepted by button or key; eventFilter then turns Enter
    // into a move to the next control.
    m_ui->Cmd_0->setEnabled(cbo.count() > 0);

    m_colParametros[kFEC] = plataforma::Hoy().toString(strIdioma == QStringLiteral("E") ? QStringLiteral("yyyy/MM/dd")
                                                                                         : QStringLiteral("dd/MM/yyyy"));

    // Read before MEM_PAN, so that the fields show the remembered values instead of the
    // constructor's defaults.
    m_colParametros.LeerZRM();

    MEM_PAN();

    const QWidget* pDueno = parentWidget();
    // The dialog is a window, so move takes screen coordinates: an owner centred at (500, 400)
    // puts a 300 by 200 dialog at (350, 300). A hidden owner gives no useful position.
    if (pDueno && pDueno->isVisible())
        move(pDueno->mapToGlobal(pDueno->rect().center()) - QPoint(width() / 2, height() / 2));
    else
        gestor_pantallas::propiedades::CentrarVentana(this);
}

void F_IMPRESORA::MEM_PAN() {
    m_ui->txt_0->setText(m_colParametros.value(kLOC));
    // A remembered value that is no number, or none above 0, shows one copy.
    const QString& strInteresado = m_colParametros.value(kINT);
    m_ui->txt_1->setText(plataforma::dblVal(strInteresado) > 0 ? strInteresado : QStringLiteral("1"));
    // Unlike the filer's count, this one is shown as stored, 0 included: no administration copies
    // is a valid choice.
    m_ui->txt_2->setText(m_colParametros.value(kADM));
    m_ui->txt_3->setText(m_colParametros.value(kFEC));
    // A remembered printer that is no longer in the list leaves the current selection alone. When
    // a field loses the focus, PAN_MEM has just stored the selected device, so this selects it
    // again.
    const int intIndice = plataforma::intIndiceDispositivo(*m_ui->cboImpresoras, m_colParametros.value(kIMP));
    if (intIndice >= 0) m_ui->cboImpresoras->setCurrentIndex(intIndice);
}

// Brings the controls into the store in tidy form: locality trimmed and in capitals, counts as
// plain numbers, and the printer by its device name, not by the text shown in the list.
void F_IMPRESORA::PAN_MEM() {
    m_colParametros[kLOC] = plataforma::strMayusculas(plataforma::strRecortar(m_ui->txt_0->text()));
    m_colParametros[kINT] = strNumeroInicial(m_ui->txt_1->text());
    m_colParametros[kADM] = strNumeroInicial(m_ui->txt_2->text());
    m_colParametros[kFEC] = plataforma::strRecortar(m_ui->txt_3->text());
    m_colParametros[kIMP] = plataforma::strDispositivoLista(*m_ui->cboImpresoras);
}

// Tests the store and not the field, so PAN_MEM must have run first. As that trims both texts, a
// field with only spaces counts as empty.
bool F_IMPRESORA::booDatoObligatorio(const QString& p_strClave, QLineEdit* p_txt) {
    if (!m_colParametros.value(p_strClave).isEmpty()) return true;
    plataforma::MsgBox(strIdioma == QStringLiteral("C") ? QStringLiteral("Falta dato obligatorio")
                                                        : QStringLiteral("Nahitezko datuak falta dira"),
                       plataforma::Icono::Informacion, windowTitle());
    p_txt->setFocus();
    return false;
}

void F_IMPRESORA::Aceptar() {
    // Cleared first, so that each early return below leaves the request unaccepted.
    booAceptarPulsado = false;
    PAN_MEM();
    if (!booDatoObligatorio(kLOC, m_ui->txt_0)) return;
    if (!booDatoObligatorio(kFEC, m_ui->txt_3)) return;

    generales::clsValFecha objFecha;
    // The expected order of day, month and year has to match the one Form_Load wrote for the same
    // language.
    objFecha.Formato(strIdioma == QStringLiteral("E") ? generales::tipffaaaammdd : generales::tipffDDMMAAAA);
    const QString strFecha = plataforma::strRecortar(m_ui->txt_3->text());
    objFecha.strValor(strFecha);
    if (!objFecha.booVal_Correcto()) {
        plataforma::MsgBox(colMensajes.value(0), plataforma::Icono::Informacion, windowTitle());
        m_ui->txt_3->setFocus();
        return;
    }
    m_colParametros[kFEC] = strFecha;

    // Hidden administration copies print nothing for the document: the filer copies alone count then.
    double dblCopias = plataforma::dblVal(m_colParametros.value(kINT));
    if (booAdministracion) dblCopias += plataforma::dblVal(m_colParametros.value(kADM));
    // Pressing Enter inside the filer's field with 0 in it can lead here, since no focus change
    // has turned the 0 back into 1.
    if (dblCopias == 0) {
        plataforma::MsgBox(colMensajes.value(1), plataforma::Icono::Informacion, windowTitle());
        m_ui->txt_1->setFocus();
        return;
    }

    m_colParametros.EscribirZRM();

    // Set before accept, so that code reacting to the closing already reads true.
    booAceptarPulsado = true;
    accept();
}

void F_IMPRESORA::reject() {
    // Cancelar, Escape and the close box alike: nothing accepted, nothing written.
    booAceptarPulsado = false;
    QDialog::reject();
}

// Adds the slashes while the date is typed: "05" has length 2 and becomes "05/", and "05/03" has
// length 5 and becomes "05/03/". For "E" the year comes first, so the lengths are 4 and 7. setText
// fires this handler again, but the new length matches neither case, so it stops there.
void F_IMPRESORA::txtFecha_Change() {
    const qsizetype lngLongitud = m_ui->txt_3->text().size();
    const bool booEus = strIdioma == QStringLiteral("E");
    if (lngLongitud == (booEus ? 4 : 2) || lngLongitud == (booEus ? 7 : 5)) {
        m_ui->txt_3->setText(m_ui->txt_3->text() + QLatin1Char('/'));
        m_ui->txt_3->end(false);
    }
}

bool F_IMPRESORA::booTeclaFecha(QKeyEvent* p_evento) {
    // Both keys empty the whole date. Removing only the last character of "05/" would leave "05",
    // and txtFecha_Change would put the slash straight back.
    if (p_evento->key() == Qt::Key_Backspace || p_evento->key() == Qt::Key_Delete) {
        m_ui->txt_3->clear();
        return true;
    }
    const QString strTexto = p_evento->text();
    // Arrows, Tab and control characters carry no printable text and go on to the field.
    if (strTexto.isEmpty() || !strTexto.at(0).isPrint()) return false;
    // Digits only; anything else typed is dropped.
    return !(strTexto.size() == 1 && strTexto.at(0) >= QLatin1Char('0') && strTexto.at(0) <= QLatin1Char('9'));
}

// Returning true consumes the key, so the control never sees it; whatever is not handled goes on
// to QDialog. Escape is tested first, then Enter, then the date's own rule, and last the capitals
// for the text fields.
bool F_IMPRESORA::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    auto* pTxt = qobject_cast<QLineEdit*>(p_objeto);
    if (p_evento->type() == QEvent::KeyPress) {
        auto* pTecla = static_cast<QKeyEvent*>(p_evento);
        if (pTecla->key() == Qt::Key_Escape) {
            m_ui->Cmd_1->click();
            return true;
        }
        if (booEsIntro(pTecla)) {
            // Enter on a button presses that button, so on Cancelar it cancels; elsewhere it
            // accepts.
            auto* pBoton = qobject_cast<QPushButton*>(p_objeto);
            if (pBoton) {
                if (pBoton->isEnabled()) pBoton->click();
            } else if (m_ui->Cmd_0->isEnabled()) {
                m_ui->Cmd_0->click();
            } else {
                qint16 intTecla = 13;
                utl::EnviarTecla_Tab(intTecla);
            }
            return true;
        }
        if (pTxt == m_ui->txt_3 && booTeclaFecha(pTecla)) return true;
        if (pTxt) {
            const QString strTexto = pTecla->text();
            if (!strTexto.isEmpty() && strTexto.at(0).isPrint()) {
                const QString strMayus = plataforma::strMayusculas(strTexto);
                // The typed letter is replaced by its capital through insert, which also
                // overwrites a selection and respects the length limit. Text that capitals do not
                // change, such as digits, takes the normal path.
                if (strMayus != strTexto) {
                    pTxt->insert(strMayus);
                    return true;
                }
            }
        }
    } else if (pTxt && p_evento->type() == QEvent::FocusIn) {
        // After the click that gave the focus, which would place the caret instead.
        QTimer::singleShot(0, pTxt, [pTxt] { pTxt->selectAll(); });
    } else if (pTxt && p_evento->type() == QEvent::FocusOut) {
        // Rewrites all the fields, not just the one left. An emptied count is stored as 0, which
        // shows as 1 for the filer and as 0 for the administration.
        PAN_MEM();
        MEM_PAN();
    }
    return QDialog::eventFilter(p_objeto, p_evento);
}

}  // namespace documentos
