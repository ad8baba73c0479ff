/*
 * Shows a list of codes and descriptions as a dialog and keeps the row the user accepts. The first
 * show runs Cargar, which fills, sizes and sorts the grid, so the list, the language, the captions
 * and the size have to be set before it. Buttons, double click and reject all end in cmd_Click,
 * which stores the result and then closes through done. Keys typed in the grid pass through the
 * event filter, which moves the selection to the first row that matches.
 */
#include "F_LISTA.h"

#include "AvisosPantallas.h"
#include "plataforma/ConversionRegional.h"
#include "ConversionTwips.h"
#include "PropiedadesControl.h"
#include "plataforma/Textos.h"
#include "clsAdaptadorRejilla.h"
#include "ui_F_LISTA.h"

#include "plataforma/VentanasModales.h"

#include <QApplication>
#include <QCollator>
#include <QFontMetricsF>
#include <QKeyEvent>

#include <algorithm>
#include <utility>
#include <vector>

using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_pantallas {

namespace {

// Widths in twips: at 96 dots per inch 1000 become 67 pixels and 3500 become 233.
constexpr qint32 kAnchoCodigo = 1000;
constexpr qint32 kAnchoDescripcionMinimo = 3500;
constexpr qint32 kCentradoArriba = 3;
constexpr qint32 kIzquierdaArriba = 0;

// Texts sort as a Spanish reader expects: accents and case do not put a word out of its place.
const QCollator& colacion() {
    // Built at the first comparison and kept, since a sort compares many times.
    static const QCollator objColacion = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return objColacion;
}

// Cells that read as numbers compare as numbers and come before the others, which compare as texts.
bool booAntes(const QString& p_a, const QString& p_b) {
    // So "9" comes before "10", and "10" before "A1".
    double dblA = 0, dblB = 0;
    const bool booNumA = plataforma::regional::booLeerNumero(p_a, &dblA);
    const bool booNumB = plataforma::regional::booLeerNumero(p_b, &dblB);
    if (booNumA && booNumB) return dblA < dblB;
    if (booNumA != booNumB) return booNumA;
    const int intOrden = colacion().compare(p_a, p_b);
    // Texts that the collator holds equal, such as "Casa" and "casa", are told apart by their
    // character codes, so the order does not depend on how the rows came in.
    return intOrden != 0 ? intOrden < 0 : p_a < p_b;
}

// The form in which a typed beginning meets a row's text: no case and no accents, ñ kept apart from n.
QString strPlegado(const QString& p_str) {
    QString strPlegado;
    strPlegado.reserve(p_str.size());
    for (const QChar c : p_str) {
        const QChar cMinuscula = c.toLower();
        if (cMinuscula == QChar(u'ñ')) {
            strPlegado += cMinuscula;
            continue;
        }
        // Decomposing splits an accented letter into its base and its accent, and the base is
        // kept: "Árbol" becomes "arbol", while "Año" becomes "año". Each character gives exactly
        // one, so a beginning stays a beginning after folding.
        const QString strDescompuesto = QString(cMinuscula).normalized(QString::NormalizationForm_D);
        strPlegado += strDescompuesto.isEmpty() ? cMinuscula : strDescompuesto.at(0);
    }
    return strPlegado;
}

}  // namespace

F_LISTA::F_LISTA(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::F_LISTA>()) {
    m_ui->setupUi(this);
    QFont fntOpcion;
    fntOpcion.setFamilies({QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans")});
    fntOpcion.setPointSizeF(6.75);
    for (QRadioButton* pOpcion : {m_ui->opt_0, m_ui->opt_1}) pOpcion->setFont(fntOpcion);

    connect(m_ui->cmd_0, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_ui->cmd_1, &QPushButton::clicked, this, [this] { cmd_Click(1); });
    connect(m_ui->opt_0, &QRadioButton::clicked, this, [this] { opt_Click(0); });
    connect(m_ui->opt_1, &QRadioButton::clicked, this, [this] { opt_Click(1); });
    connect(m_ui->grdLista, &QTableWidget::cellDoubleClicked, this, [this] { cmd_Click(0); });
    // The filter sees the keys before the table does, so its own handling of Home, End and letters
    // can be replaced.
    m_ui->grdLista->installEventFilter(this);
}

F_LISTA::~F_LISTA() = default;

// Through the program's modal service: a run without a user answers with "Cancelar".
void F_LISTA::MostrarModal() {
    plataforma::intMostrarModal(*this, [this] { m_ui->cmd_1->click(); }, m_ui->cmd_1->text());
}

void F_LISTA::showEvent(QShowEvent* p_evento) {
    // Loaded before the base class handles the event, so the dialog appears filled, sized and
    // centred.
    Cargar();
    QDialog::showEvent(p_evento);
}

void F_LISTA::resizeEvent(QResizeEvent* p_evento) {
    QDialog::resizeEvent(p_evento);
    m_objManejador.Resize(this);
}

bool F_LISTA::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    if (p_objeto != m_ui->grdLista || p_evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(p_objeto, p_evento);
    const auto* pTecla = static_cast<QKeyEvent*>(p_evento);
    // The keypad flag is dropped so that Home and End on the keypad count like the others.
    const Qt::KeyboardModifiers modificadores = pTecla->modifiers() & ~Qt::KeypadModifier;
    // A table's own Home and End move across the columns of a row; a list of rows goes to its ends.
    if ((pTecla->key() == Qt::Key_Home || pTecla->key() == Qt::Key_End) &&
        (modificadores == Qt::NoModifier || modificadores == Qt::ControlModifier)) {
        // The jump ends the beginning typed so far; the next letter starts a new one.
        m_strBusqueda.clear();
        // In an empty grid End asks for row -1, which IrAFila refuses.
        IrAFila(pTecla->key() == Qt::Key_Home ? 0 : m_ui->grdLista->rowCount() - 1);
        return true;
    }
    // Combinations with Ctrl, Alt or the like are left to the grid.
    if (modificadores & ~Qt::ShiftModifier) return false;
    return booBuscarTecleado(pTecla->text());
}

bool F_LISTA::booBuscarTecleado(const QString& p_strTecla) {
    // Arrow keys carry no text, and Enter or Escape carry a control character; returning false
    // leaves them their usual effect.
    if (p_strTecla.isEmpty() || !p_strTecla.at(0).isPrint()) return false;
    // Keys typed close together make one beginning, as in any desktop list.
    const bool booSeguida =
        m_relojBusqueda.isValid() && !m_relojBusqueda.hasExpired(QApplication::keyboardInputInterval());
    // "a" and then "r" within the system's key interval search for "ar"; after a longer pause "r"
    // is searched alone.
    if (!booSeguida) m_strBusqueda.clear();
    // A blank that starts nothing keeps its usual meaning.
    if (m_strBusqueda.isEmpty() && p_strTecla.at(0).isSpace()) return false;
    m_strBusqueda += p_strTecla;
    m_relojBusqueda.start();
    const QString strBuscado = strPlegado(m_strBusqueda);
    const QTableWidget& grd = *m_ui->grdLista;
    // All the descriptions are tried before any code, so a typed "1" goes to a description that
    // starts with 1 even if a code higher up does too.
    for (const int intColumna : {1, 0}) {
        for (int i = 0; i < grd.rowCount(); ++i) {
            const QTableWidgetItem* pItem = grd.item(i, intColumna);
            if (pItem && strPlegado(pItem->text()).startsWith(strBuscado)) {
                IrAFila(i);
                return true;
            }
        }
    }
    // A beginning without a match is consumed as well, so the table's own search does not act on
    // it. The text is kept, and further keys within the interval extend it.
    return true;
}

void F_LISTA::IrAFila(int p_intFila) {
    QTableWidget& grd = *m_ui->grdLista;
    if (p_intFila < 0 || p_intFila >= grd.rowCount()) return;
    // The current column is kept; without a current cell it reads -1, and the first column is
    // taken.
    grd.setCurrentCell(p_intFila, std::max(grd.currentColumn(), 0));
    grd.selectRow(p_intFila);
    grd.scrollTo(grd.model()->index(p_intFila, 0));
}

// In twips: 300 pixels at 96 dots per inch give 4500. The text is measured trimmed and in capitals
// while the cells show it as it came, which usually leaves some slack.
qint32 F_LISTA::lngAnchoDescripcion(const QString& p_strDescripcion) const {
    const QFontMetricsF fm(m_ui->grdLista->font());
    return twips::lngTwips(*m_ui->grdLista, fm.horizontalAdvance(strMayusculas(strRecortar(p_strDescripcion))));
}

void F_LISTA::Cargar() {
    // Loads once in the life of the window; a later show keeps the rows and the captions, whatever
    // was set in between.
    if (m_booCargado) return;
    m_booCargado = true;
    const QString strTitulo = QStringLiteral("Load");
    QTableWidget& grd = *m_ui->grdLista;

    setWindowTitle(QLatin1Char(' ') + m_strTitulo);
    const bool booEuskera = m_strIdioma == QLatin1String("E");
    m_ui->cmd_0->setText(booEuskera ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    m_ui->cmd_1->setText(booEuskera ? QStringLiteral("&Utzi") : QStringLiteral("&Cancelar"));
    const QString strOpcion1 = booEuskera ? QStringLiteral("Ordenatu kodearen arabera") : QStringLiteral("Ordenar por código");
    const QString strOpcion2 =
        booEuskera ? QStringLiteral("Ordenatu deskripzioaren arabera") : QStringLiteral("Ordenar por descripción");
    m_strCampoDescripcion = booEuskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
    // A caption made only of blanks counts as none and gives way to the default of the language.
    m_ui->opt_0->setText(strRecortar(m_strDescripcionOption1).isEmpty() ? strOpcion1 : m_strDescripcionOption1);
    m_ui->opt_1->setText(strRecortar(m_strDescripcionOption2).isEmpty() ? strOpcion2 : m_strDescripcionOption2);

    // The description column is as wide as the widest description, and 3500 twips at least.
    qint32 lngAncho = kAnchoDescripcionMinimo;
    bool booFaltaTexto = false;
    // A key missing from a row gives an empty text. The warning comes once for the whole load,
    // because measuring and filling share the flag; otherwise a long list would warn at each row.
    const auto strTexto = [&](const almacen::FilaDatos& p_Item, const QString& p_strClave) {
        if (const QString* p = p_Item.Item(p_strClave)) return *p;
        if (!booFaltaTexto) avisos::Avisar(avisos::strClaveNoEncontrada(p_strClave), strTitulo);
        booFaltaTexto = true;
        return QString();
    };
    for (const almacen::FilaDatos& objItem : m_Lista)
        lngAncho = std::max(lngAncho, lngAnchoDescripcion(strTexto(objItem, m_strCampoDescripcion)));
    clsAdaptadorRejilla objRejilla(&grd);
    grd.setWordWrap(true);
    // The widths have to be set before the first sort, which ends by fitting the row heights to
    // the wrapped texts.
    objRejilla.booFijarColWidth(0, kAnchoCodigo);
    objRejilla.booFijarColAlignment(0, kCentradoArriba);
    objRejilla.booFijarColWidth(1, lngAncho);
    objRejilla.booFijarColAlignment(1, kIzquierdaArriba);

    int intFila = 0;
    for (const almacen::FilaDatos& objItem : m_Lista) {
        const QString strCodigo = strTexto(objItem, QStringLiteral("CODIGO"));
        const QString strDescripcion = strTexto(objItem, m_strCampoDescripcion);
        grd.insertRow(intFila);
        for (const auto& [intColumna, str] : {std::pair{0, strCodigo}, std::pair{1, strDescripcion}}) {
            auto* pItem = new QTableWidgetItem(str);
            // Without the editable flag the cells can be selected but not changed.
            pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            pItem->setTextAlignment(
                clsAdaptadorRejilla::alineacion(intColumna == 0 ? kCentradoArriba : kIzquierdaArriba, str));
            grd.setItem(intFila, intColumna, pItem);
        }
        ++intFila;
    }
    // The designed empty row ends last; an empty list keeps it, with nothing to accept.
    if (m_Lista.booVacia()) {
        m_ui->cmd_0->setEnabled(false);
        grd.setEnabled(false);
    } else {
        grd.removeRow(grd.rowCount() - 1);
    }

    // This hides only the choice of order; the list is sorted by code in either case.
    m_ui->opt_0->setVisible(m_booOrdenable);
    m_ui->opt_1->setVisible(m_booOrdenable);
    m_ui->opt_0->setChecked(true);
    // setChecked does not emit clicked, so the first sort and the selection of the first row are
    // asked for here.
    opt_Click(0);

    // The controls are registered while the window has its designed size; the resize further down
    // then reaches the manager through resizeEvent.
    m_objManejador.InicializarFormularioNormal(this);
    m_objManejador.AsignarControlAdaptable(&grd, true, true, false, false, 1, 1);
    for (QWidget* pOpcion : {static_cast<QWidget*>(m_ui->opt_0), static_cast<QWidget*>(m_ui->opt_1)})
        m_objManejador.AsignarControlAdaptable(pOpcion, false, false, false, true, 1, 1);
    for (QWidget* pBoton : {static_cast<QWidget*>(m_ui->cmd_0), static_cast<QWidget*>(m_ui->cmd_1)})
        m_objManejador.AsignarControlAdaptable(pBoton, false, false, true, true, 1, 1);

    QSize tam = size();
    // A size of 0 keeps the designed one; 7500 twips at 96 dots per inch become 500 pixels.
    if (m_lngAncho != 0) tam.setWidth(twips::intPixeles(*this, m_lngAncho, true));
    if (m_lngAlto != 0) tam.setHeight(twips::intPixeles(*this, m_lngAlto, false));
    resize(tam);
    // Comes after the resize, because the centre depends on the final size.
    propiedades::CentrarVentana(this);
}

// Each change of order puts the selection back on the first row; the row chosen before is not
// followed to its new place.
void F_LISTA::opt_Click(int p_intIndex) {
    Ordenar(p_intIndex);
    QTableWidget& grd = *m_ui->grdLista;
    if (grd.rowCount() > 0) {
        grd.setCurrentCell(0, 0);
        grd.selectRow(0);
    }
    grd.viewport()->update();
}

// Reads the texts out, sorts them in pairs and writes them back. The items stay in their rows and
// only the texts move, so a code and its description must travel together.
void F_LISTA::Ordenar(int p_intColumna) {
    QTableWidget& grd = *m_ui->grdLista;
    std::vector<std::pair<QString, QString>> vecFilas;
    for (int i = 0; i < grd.rowCount(); ++i) {
        const QTableWidgetItem* pCodigo = grd.item(i, 0);
        const QTableWidgetItem* pDescripcion = grd.item(i, 1);
        vecFilas.emplace_back(pCodigo ? pCodigo->text() : QString(), pDescripcion ? pDescripcion->text() : QString());
    }
    // A stable sort keeps equal rows in their earlier order: when the list was by code, rows with
    // the same description stay by code after sorting by description.
    std::stable_sort(vecFilas.begin(), vecFilas.end(), [p_intColumna](const auto& p_a, const auto& p_b) {
        return p_intColumna == 0 ? booAntes(p_a.first, p_b.first) : booAntes(p_a.second, p_b.second);
    });
    for (int i = 0; i < static_cast<int>(vecFilas.size()); ++i) {
        if (QTableWidgetItem* p = grd.item(i, 0)) p->setText(vecFilas[i].first);
        if (QTableWidgetItem* p = grd.item(i, 1)) p->setText(vecFilas[i].second);
    }
    // Heights belong to the rows and not to the texts, so they are fitted again once the texts
    // have moved.
    grd.resizeRowsToContents();
}

void F_LISTA::cmd_Click(int p_intIndex) {
    // Cleared first, so a cancelled dialog leaves no code or description from an earlier choice.
    m_booAceptar = false;
    m_strCodigo.clear();
    m_strDescripcion.clear();
    if (p_intIndex == 0) {
        const QTableWidget& grd = *m_ui->grdLista;
        const int intFila = grd.currentRow();
        if (const QTableWidgetItem* p = grd.item(intFila, 0)) m_strCodigo = p->text();
        if (const QTableWidgetItem* p = grd.item(intFila, 1)) m_strDescripcion = p->text();
        // The result is complete before accept, which closes the dialog and lets the caller go on
        // to read it.
        m_booAceptar = true;
        QDialog::accept();
    } else {
        QDialog::reject();
    }
}

// Escape and the title bar's close button arrive here, so they clear the result like Cancelar.
// cmd_Click calls QDialog::reject by its full name; a plain reject would come back here endlessly.
void F_LISTA::reject() { cmd_Click(1); }

// Accepting and rejecting both pass through done, so the controls' memory is saved on either way
// out, before the dialog closes.
void F_LISTA::done(int p_intResultado) {
    m_objManejador.GuardarControlesConMemoria(this);
    QDialog::done(p_intResultado);
}

}  // namespace gestor_pantallas

template <>
std::unique_ptr<gestor_pantallas::IFabricaListasDescripciones>
plataforma::Servicio<gestor_pantallas::IFabricaListasDescripciones>::Defecto() {
    class FabricaF_LISTA : public gestor_pantallas::IFabricaListasDescripciones {
    public:
        std::unique_ptr<gestor_pantallas::IListaDescripciones> Crear() override {
            // Each call makes a new window without a parent, owned by the caller, so every list
            // starts unloaded and takes the texts set on it.
            return std::make_unique<gestor_pantallas::F_LISTA>();
        }
    };
    return std::make_unique<FabricaF_LISTA>();
}
