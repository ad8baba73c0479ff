/*
 * Builds a parameter dialog at run time, with a row for each template entry whose field 9 asks for
 * one, and keeps the answers in a temporary INI. The caller sets colPlantillaForm and booValdef,
 * calls booCrearControles and shows the dialog only if that succeeds; afterwards booAceptar and
 * strFicheroINI carry the outcome. Two links hold a row together: the Tag property names the
 * template entry of a value control, and the row number in the object names leads a browse button
 * to its text box. Accepting writes the values to the INI, from which the next dialog is filled.
 */
#include "frmCargarParametros.h"

#include "ui_frmCargarParametros.h"

#include "generales/FuncionesBasicas.h"
#include "gestor_pantallas/ConversionTwips.h"
#include "plataforma/DialogosFicheros.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVariant>

#include <limits>

namespace gestor_mi {

namespace {

namespace FB = generales::FuncionesBasicas;
namespace tw = gestor_pantallas::twips;

// These measures are in twips and pass through tw::intPixeles before they reach a widget.
constexpr qint32 kAnchoVentana = 10035;
constexpr qint32 kTopPrimeraFila = 200;
constexpr qint32 kAltoFila = 500;
constexpr qint32 kIzquierdaBotones = 8640;
// The tab index the original gave each control, kept on it for whoever reads the layout back.
const char* const kPropiedadTabIndex = "TabIndex";
// The parameter name a value control stands for.
const char* const kPropiedadTag = "Tag";

QString strNombreElemento(const QString& p_strArray, int p_intIndice) {
    return p_strArray + QLatin1Char('_') + QString::number(p_intIndice);
}

}  // namespace

frmCargarParametros::frmCargarParametros(QWidget* p_padre)
    : QDialog(p_padre), m_ui(std::make_unique<Ui::frmCargarParametros>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    strFicheroINI = plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(),
                                                QString::fromLatin1(kFicheroParametrosDialogo));
    connect(m_ui->cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(m_ui->cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

// Defined here because unique_ptr can destroy only a complete type, and the ui include above
// completes Ui::frmCargarParametros.
frmCargarParametros::~frmCargarParametros() = default;

// Takes the left edge and size from a model control of the form, so that only the top differs from
// row to row. The false passed to intPixeles goes with vertical measures throughout.
void frmCargarParametros::Colocar(QWidget* p_control, QWidget* p_modelo, qint32 p_lngTop, int p_intTabIndex) {
    const QRect rctModelo = p_modelo->geometry();
    p_control->setGeometry(rctModelo.x(), tw::intPixeles(*this, p_lngTop, false), rctModelo.width(),
                           rctModelo.height());
    p_control->setProperty(kPropiedadTabIndex, p_intTabIndex);
    // A child added to a dialog counts as hidden until it is shown, and booGrabarValores skips
    // hidden controls.
    p_control->setVisible(true);
}

bool frmCargarParametros::booCrearControles() {
    QLabel* const lblModelo = m_ui->lblEntradaTexto_0;
    QLineEdit* const txtModelo = m_ui->txtEntradaParametro_0;
    QPushButton* const cmdModelo = m_ui->cmdEscogerFichero_0;
    QComboBox* const cboModelo = m_ui->cboLista_0;
    // The four model controls only lend their geometry, font and caption. Hiding them also keeps
    // them out of booGrabarValores, where they would match no template entry.
    lblModelo->setVisible(false);
    txtModelo->setVisible(false);
    cmdModelo->setVisible(false);
    cboModelo->setVisible(false);

    // Row numbers start at 1 because the models carry 0. The tab index t advances by 2 a row, or 3
    // with a browse button: rows TXT, SFC and PRI take 0-1, 2-4 and 5-6, leaving 7 and 8 for
    // Aceptar and Cancelar.
    int i = 1;
    qint32 lngTop = kTopPrimeraFila;
    int t = 0;
    qint32 n = 0;
    QList<QWidget*> lstOrden;
    for (const EntradaPlantilla& entrada : colPlantillaForm) {
        const QString strTipo = strCampoPlantilla(entrada, 9);
        const bool booTexto = strTipo == QLatin1String("TXT") || strTipo == QLatin1String("SFC");
        const bool booImpresora = strTipo == QLatin1String("PRI");
        // Other entries take no row and are not written on accepting; their values come from what
        // the INI holds or from the template default.
        if (!booTexto && !booImpresora) continue;
        if (lngTop > std::numeric_limits<qint16>::max()) {
            plataforma::MsgBox(plataforma::strTextoFallo({plataforma::fallo::kDesbordamiento,
                                                          plataforma::strFallo(plataforma::fallo::kDesbordamiento)}),
                               plataforma::Icono::Ninguno, QStringLiteral("booCrearControles"),
                               plataforma::Botones::AceptarCancelar);
            return false;
        }
        const QString strSeccion = strCampoPlantilla(entrada, 3);
        const QString strClave = strCampoPlantilla(entrada, 4);
        const QString strNombre = strCampoPlantilla(entrada, 5);

        auto* lbl = new QLabel(this);
        lbl->setObjectName(strNombreElemento(QStringLiteral("lblEntradaTexto"), i));
        lbl->setFont(lblModelo->font());
        lbl->setText(strClave + QLatin1Char(':'));
        Colocar(lbl, lblModelo, lngTop + 50, t);

        // The temporary INI still holds the answers saved last time, so they come back as the
        // starting values.
        QString strValor = FB::INI_strLeerString(strFicheroINI, strSeccion, strClave, QString());
        if (booTexto) {
            // The default is used only on request and only over a blank value, and the template
            // text is shown as it stands, without turning "$(PRINTER)" into a name. Printer rows
            // get no default at all.
            if (booValdef && plataforma::strRecortar(strValor).isEmpty()) strValor = strCampoPlantilla(entrada, 8);
            auto* txt = new QLineEdit(this);
            txt->setObjectName(strNombreElemento(QStringLiteral("txtEntradaParametro"), i));
            txt->setProperty(kPropiedadTag, strNombre);
            txt->setText(strValor);
            Colocar(txt, txtModelo, lngTop, t + 1);
            lstOrden.append(txt);
            if (strTipo == QLatin1String("SFC")) {
                auto* cmd = new QPushButton(cmdModelo->text(), this);
                cmd->setObjectName(strNombreElemento(QStringLiteral("cmdEscogerFichero"), i));
                // Push buttons in a QDialog are auto-default, so without this Enter in a text box
                // could open the file dialog.
                cmd->setAutoDefault(false);
                Colocar(cmd, cmdModelo, lngTop, t + 2);
                lstOrden.append(cmd);
                // The handler needs this row's number, and i moves on before any click, so a copy
                // is captured.
                const int intIndice = i;
                connect(cmd, &QPushButton::clicked, this, [this, intIndice] { cmdEscogerFichero_Click(intIndice); });
                t += 1;
            }
        } else {
            auto* cbo = new QComboBox(this);
            cbo->setObjectName(strNombreElemento(QStringLiteral("cboLista"), i));
            // Editable so that a printer missing from the list can still be shown and typed;
            // NoInsert keeps Enter from adding the typed text to the list.
            cbo->setEditable(true);
            cbo->setInsertPolicy(QComboBox::NoInsert);
            cbo->setProperty(kPropiedadTag, strNombre);
            cbo->addItems(plataforma::ProveedorImpresoras().lstImpresoras());
            cbo->setEditText(strValor);
            Colocar(cbo, cboModelo, lngTop, t + 1);
            lstOrden.append(cbo);
        }
        i += 1;
        lngTop += kAltoFila;
        t += 2;
        n += 1;
    }

    // Three rows give 2200, with Aceptar at 750 and Cancelar at 1200. This limit is met before the
    // one on lngTop: 64 rows give 32700 and pass, 65 give 33200 and fail.
    const qint32 lngAlto = kAltoFila * n + 700;
    if (lngAlto > std::numeric_limits<qint16>::max()) {
        plataforma::MsgBox(plataforma::strTextoFallo({plataforma::fallo::kDesbordamiento,
                                                      plataforma::strFallo(plataforma::fallo::kDesbordamiento)}),
                           plataforma::Icono::Ninguno, QStringLiteral("booCrearControles"),
                           plataforma::Botones::AceptarCancelar);
        return false;
    }
    m_ui->cmdAceptar->move(tw::intPixeles(*this, kIzquierdaBotones), tw::intPixeles(*this, lngAlto - 1450, false));
    m_ui->cmdCancelar->move(tw::intPixeles(*this, kIzquierdaBotones), tw::intPixeles(*this, lngAlto - 1000, false));
    m_ui->cmdAceptar->setProperty(kPropiedadTabIndex, t);
    m_ui->cmdCancelar->setProperty(kPropiedadTabIndex, t + 1);
    lstOrden.append(m_ui->cmdAceptar);
    lstOrden.append(m_ui->cmdCancelar);
    // The TabIndex properties are a mere record; the real focus order comes from these pairs,
    // which must be set from first to last. Labels are left out as they take no focus.
    for (qsizetype k = 1; k < lstOrden.size(); ++k) QWidget::setTabOrder(lstOrden[k - 1], lstOrden[k]);
    setFixedSize(tw::intPixeles(*this, kAnchoVentana), tw::intPixeles(*this, lngAlto, false));
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect rctPantalla = pantalla->availableGeometry();
        move(rctPantalla.x() + (rctPantalla.width() - width()) / 2, rctPantalla.y() + (rctPantalla.height() - height()) / 2);
    }
    if (!lstOrden.isEmpty()) lstOrden.first()->setFocus();
    return true;
}

// Collects the visible values by parameter name and writes each one to the INI as it goes, so when
// a later control fails the earlier ones are already in the file.
bool frmCargarParametros::booGrabarValores() {
    colValores.Clear();
    // Direct children only: an editable combo box holds a line edit of its own, which a deeper
    // search would take for a value control without a Tag.
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isHidden()) continue;
        QString strTexto;
        if (auto* txt = qobject_cast<QLineEdit*>(control)) {
            strTexto = txt->text();
        } else if (auto* cbo = qobject_cast<QComboBox*>(control)) {
            strTexto = cbo->currentText();
        } else {
            continue;
        }
        const QString strNombre = control->property(kPropiedadTag).toString();
        const EntradaPlantilla* pEntrada = colPlantillaForm.Item(strNombre);
        if (!pEntrada || !colValores.Add(strTexto, strNombre)) return false;
        FB::INI_intEscribirString(strFicheroINI, strCampoPlantilla(*pEntrada, 3), strCampoPlantilla(*pEntrada, 4),
                                  strTexto);
    }
    return true;
}

void frmCargarParametros::cmdAceptar_Click() {
    booAceptar = true;
    if (!booGrabarValores()) {
        // Left open without a box: the user can try again or cancel.
        booAceptar = false;
        return;
    }
    accept();
}

void frmCargarParametros::cmdCancelar_Click() { reject(); }

// Cancelar, Escape and the window's close button all arrive here, so the flag is cleared however
// the dialog is dismissed.
void frmCargarParametros::reject() {
    booAceptar = false;
    QDialog::reject();
}

void frmCargarParametros::cmdEscogerFichero_Click(int p_intIndice) {
    plataforma::PeticionAbrirFichero peticion;
    peticion.strTitulo = QStringLiteral("Seleccione un Archivo");
    peticion.lstFiltros = {plataforma::FiltroFichero{QStringLiteral("*.*"), {QStringLiteral("*.*")}}};
    QString strRuta;
    if (!plataforma::booAbrirFichero(this, peticion, strRuta) || strRuta.isEmpty()) return;
    // The path only replaces the text in the same row's box; it reaches the INI when the dialog is
    // accepted.
    if (auto* txt = findChild<QLineEdit*>(strNombreElemento(QStringLiteral("txtEntradaParametro"), p_intIndice)))
        txt->setText(strRuta);
}

}  // namespace gestor_mi
