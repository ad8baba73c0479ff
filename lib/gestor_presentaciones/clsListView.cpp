/*
 * Runs a QTreeWidget as a flat report list that sorts itself. Conectar ties the object to a
 * control; columns are then defined, and rows are filled against those definitions by position, so
 * columns must come before rows. The sort column, direction and permission are shared state:
 * OrdenarPorColumna changes them, Ordenar applies them to all rows, and intPosicionOrdenada uses
 * them to place a new one. Row keys are held both in the items and in a set that answers the
 * duplicate check. Callers count rows and columns from 1, while Qt counts from 0.
 */
#include "clsListView.h"

#include "BFG_FOR.h"
#include "gestor_pantallas/ColumnasCortadas.h"
#include "gestor_pantallas/ConversionTwips.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QCollator>
#include <QHeaderView>
#include <QItemSelection>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

using plataforma::Avisar;
using plataforma::strFallo;
namespace fallo = plataforma::fallo;

namespace gestor_presentaciones {

namespace {

const QString kTituloConectar = QStringLiteral("Conectar");
const QString kTituloAgregarFila = QStringLiteral("Agregar Fila");
const QString kTituloAgregarColumna = QStringLiteral("Agregar Columna");
const QString kTituloAlineacion = QStringLiteral("Alineacion Columna");
const QString kTituloSeleccionados = QStringLiteral("Elementos seleccionados");
const QString kTituloSeleccionarTodos = QStringLiteral("Seleccionar Todos");

// The rows sort as the pick list sorts its texts: a Spanish reader's order, without regard to case.
const QCollator& colacion() {
    static const QCollator objColacion = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return objColacion;
}

bool booAntes(const QString& p_a, const QString& p_b) {
    const int intOrden = colacion().compare(p_a, p_b);
    // Texts that differ just in case are equal to the collator, so the plain comparison breaks the
    // tie and the order stays the same from one sort to the next. Casa and casa tie, and Casa goes
    // first because capitals have lower codes.
    return intOrden != 0 ? intOrden < 0 : p_a < p_b;
}

// QTreeWidget sorts by asking its items which is less. The answer comes from booAntes, the
// comparison that intPosicionOrdenada also uses; if the two differed, a new row would land in the
// wrong place among sorted ones.
class ItemFila : public QTreeWidgetItem {
public:
    explicit ItemFila(const QStringList& p_lstTextos) : QTreeWidgetItem(p_lstTextos, QTreeWidgetItem::UserType) {}
    bool operator<(const QTreeWidgetItem& p_otro) const override {
        // An item not yet in a tree has no sort column to ask for, so the first one is taken.
        const int intColumna = treeWidget() ? treeWidget()->sortColumn() : 0;
        return booAntes(text(intColumna), p_otro.text(intColumna));
    }
};

// Draws each cell with the alignment of its column's header, and the grid lines when they are on: a
// column's alignment is one setting for all its rows, as in the list control of the original.
class DelegadoListView : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void FijarLineas(bool p_booLineas) { m_booLineas = p_booLineas; }

protected:
    void initStyleOption(QStyleOptionViewItem* p_opcion, const QModelIndex& p_indice) const override {
        QStyledItemDelegate::initStyleOption(p_opcion, p_indice);
        // The header's value also holds a vertical part, which the mask removes. A result of 0
        // means that no horizontal alignment was set, and the cell falls back to the left.
        const int intAlineacion =
            p_indice.model()->headerData(p_indice.column(), Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
            Qt::AlignHorizontal_Mask;
        p_opcion->displayAlignment =
            (intAlineacion != 0 ? Qt::Alignment(intAlineacion) : Qt::Alignment(Qt::AlignLeft)) | Qt::AlignVCenter;
    }
    void paint(QPainter* p_pintor, const QStyleOptionViewItem& p_opcion, const QModelIndex& p_indice) const override {
        QStyledItemDelegate::paint(p_pintor, p_opcion, p_indice);
        if (!m_booLineas) return;
        // The lines go over the finished cell. The painter is shared with the cells drawn
        // afterwards, so its pen is put back.
        p_pintor->save();
        p_pintor->setPen(p_opcion.palette.color(QPalette::Midlight));
        const QRect& r = p_opcion.rect;
        // Drawing the right and bottom edges is enough, as the neighbouring cells supply the other
        // two; four edges would double the lines.
        p_pintor->drawLine(r.topRight(), r.bottomRight());
        p_pintor->drawLine(r.bottomLeft(), r.bottomRight());
        p_pintor->restore();
    }

private:
    bool m_booLineas = false;
};

// An amount as "##,##0.00" with the regional separators, when the text starts with a number other than
// 0 and reads as a number as a whole; any other text as it is.
QString strFormatoImporte(const QString& p_strTexto) {
    if (plataforma::dblVal(p_strTexto) == 0) return p_strTexto;
    double dbl = 0;
    // The earlier test looks at the leading number alone, so a text such as 12 units gets past it
    // and is turned away here, because the whole text has to be a number.
    if (!plataforma::regional::booLeerNumero(p_strTexto, &dbl) || !std::isfinite(dbl)) return p_strTexto;
    // The sign is set aside so that the grouping sees digits alone. For -1234.5 the fixed text is
    // 1234.50, split into 1234 and 50; the first part is grouped, the regional decimal separator
    // joins them and the minus returns at the end. QString::number writes a point in any locale,
    // so the search below finds it.
    const QString strFijo = QString::number(std::fabs(dbl), 'f', 2);
    const qsizetype lngPunto = strFijo.indexOf(QLatin1Char('.'));
    const QString str = BFG_FOR::strIncorporarSeparadoresDeMiles(strFijo.left(lngPunto),
                                                                 QString(plataforma::regional::kSeparadorMiles)) +
                        plataforma::regional::kSeparadorDecimal + strFijo.mid(lngPunto + 1);
    return dbl < 0 ? QLatin1Char('-') + str : str;
}

}  // namespace

clsListView::clsListView(const QString& p_strLibreria) : m_strLibreria(p_strLibreria) {}
clsListView::~clsListView() = default;

// Switching it on sorts at once, because later insertions search for their place and need rows
// already in order. Switching it off leaves the rows where they are.
void clsListView::booPermitirOrdenar(bool p_booValor) {
    m_booOrdenar = p_booValor;
    if (m_booOrdenar) Ordenar();
}

void clsListView::Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar) {
    // The helper is bound to the previous control and its header, so it goes before the control is
    // replaced.
    delete m_ampliador;
    m_Control = p_Control;
    if (m_Control) m_ampliador = new gestor_pantallas::AmpliadorColumnas(*m_Control, *m_Control->header());
    m_intColumnaOrden = 0;
    m_ordenActual = Qt::AscendingOrder;
    // The keys collected so far belong to the previous control's rows; the loop below gathers
    // those of rows the new control already holds. Rows without a key are left out, since any
    // number of them may exist.
    m_setClaves.clear();
    if (!m_Control) {
        Avisar(strFallo(fallo::kObjetoNoEstablecido), kTituloConectar);
    } else {
        for (int i = 0; i < m_Control->topLevelItemCount(); ++i) {
            const QString strClave = m_Control->topLevelItem(i)->data(0, kRolClave).toString();
            if (!strClave.isEmpty()) m_setClaves.insert(plataforma::strPlegarClave(strClave));
        }
        auto* pDelegado = dynamic_cast<DelegadoListView*>(m_Control->itemDelegate());
        // Connecting to the same control again keeps its delegate instead of stacking up new ones.
        // The control is its parent and destroys it, as setItemDelegate takes no ownership.
        if (!pDelegado) {
            pDelegado = new DelegadoListView(m_Control);
            m_Control->setItemDelegate(pDelegado);
        }
        if (p_booInicializar) {
            QTreeWidget& c = *m_Control;
            // The selection stays as plain to see when the list loses the focus.
            QPalette pal = c.palette();
            for (const QPalette::ColorRole rol : {QPalette::Highlight, QPalette::HighlightedText})
                pal.setColor(QPalette::Inactive, rol, pal.color(QPalette::Active, rol));
            c.setPalette(pal);
            c.setSelectionBehavior(QAbstractItemView::SelectRows);
            c.setAllColumnsShowFocus(true);
            c.setSelectionMode(QAbstractItemView::ExtendedSelection);
            pDelegado->FijarLineas(true);
            // Report view: rows of cells under the column headers, no tree.
            c.setRootIsDecorated(false);
            c.setItemsExpandable(false);
            c.setUniformRowHeights(true);
            // The list sorts itself (OrdenarPorColumna), so a header click is only the window's event.
            // Qt's own sorting off makes the headers unclickable, so it goes first.
            c.setSortingEnabled(false);
            // The permission to sort is taken over just when the control is initialised; otherwise
            // the earlier setting stays and the parameter has no effect.
            m_booOrdenar = p_booPermitirOrdenar;
            c.header()->setSectionsClickable(true);
            c.header()->setSectionsMovable(false);
            c.header()->setStretchLastSection(false);
            c.setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
    }
    // A file name set beforehand is kept. Otherwise it is the control's object name with .INI in
    // the program's folder, so two lists whose controls share a name would share the file.
    if (strFicheroConfiguracion.isEmpty()) {
        if (!m_Control)
            Avisar(strFallo(fallo::kObjetoNoEstablecido), kTituloConectar);
        else
            strFicheroConfiguracion = plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(),
                                                                  m_Control->objectName() + QStringLiteral(".INI"));
    }
}

// A false result does not mean that no row was added. With three visible columns and four values,
// the three cells are written, the fourth value raises a box, and the row goes in although the
// result is false. A repeated key or a bad icon number, by contrast, leaves no row.
bool clsListView::booAgregarFila(const ListaValores& p_colFila, const QString& p_strKey, qint32 p_lngIcono,
                                 bool p_booBold, const QString& p_strTag, bool p_booDetectarFtoNumerico) {
    if (!m_Control) {
        Avisar(strFallo(fallo::kObjetoNoEstablecido), kTituloAgregarFila);
        return false;
    }
    bool booFallo = false;
    bool booFila = false;
    QStringList lstCeldas;
    lstCeldas.reserve(m_intColumnasVisibles);
    int i = 0;
    for (const QString& strValor : p_colFila) {
        // The position runs over all defined columns, hidden ones included, so the caller has to
        // supply their values as well. With the second of three columns hidden, the values a, b
        // and c give the cells a and c.
        const DefinicionColumna* pColumna = m_colColumnas.Item(++i);
        if (!pColumna) {
            Avisar(strFallo(fallo::kSubindice), kTituloAgregarFila);
            booFallo = true;
            continue;
        }
        // After a failure nothing more of the row is written.
        if (!pColumna->booVisible || booFallo) continue;
        QString strTexto = strValor.isEmpty() && m_booVacioComoBlanco ? QStringLiteral(" ") : strValor;
        if (p_booDetectarFtoNumerico) strTexto = strFormatoImporte(strTexto);
        // Key and icon are checked when the first visible cell is about to be written, so a
        // refused row has produced no cells yet.
        if (!booFila) {
            if (!p_strKey.isEmpty() && m_setClaves.contains(plataforma::strPlegarClave(p_strKey))) {
                Avisar(strFallo(fallo::kClaveRepetida), kTituloAgregarFila);
                booFallo = true;
                continue;
            }
            if (p_lngIcono > m_lstIconosFilas.size()) {
                Avisar(strFallo(fallo::kArgumento), kTituloAgregarFila);
                booFallo = true;
                continue;
            }
            booFila = true;
        }
        lstCeldas.append(strTexto);
    }
    // A row with no visible cell is not added; this counts as success unless something failed on
    // the way.
    if (!booFila) return !booFallo;

    auto* pItem = new ItemFila(lstCeldas);
    if (!p_strKey.isEmpty()) {
        pItem->setData(0, kRolClave, p_strKey);
        // The set holds the folded form, which the duplicate check looks up, while the item keeps
        // the key as the caller wrote it.
        m_setClaves.insert(plataforma::strPlegarClave(p_strKey));
    }
    if (!p_strTag.isEmpty()) pItem->setData(0, kRolTag, p_strTag);
    // Icon numbers start at 1; 0 or less means none. The upper limit was checked above, so the
    // access stays within the list.
    if (p_lngIcono >= 1) pItem->setIcon(0, m_lstIconosFilas.at(p_lngIcono - 1));
    if (p_booBold) {
        QFont fnt = m_Control->font();
        fnt.setBold(true);
        const QColor colAzul(0, 0, 128);
        for (int c = 0; c < m_Control->columnCount(); ++c) {
            pItem->setFont(c, fnt);
            pItem->setForeground(c, colAzul);
        }
    }
    if (m_booOrdenar)
        m_Control->insertTopLevelItem(intPosicionOrdenada(*pItem), pItem);
    else
        m_Control->addTopLevelItem(pItem);
    return !booFallo;
}

// The local text hides the function of the same name, so the function is called with its
// namespace. An empty control or a column out of range is caught before the header is touched.
void clsListView::AlineacionColumna(qint32 p_lngColumna, qint32 p_lngAlineacion) {
    QString strFallo;
    if (!m_Control)
        strFallo = plataforma::strFallo(fallo::kObjetoNoEstablecido);
    else if (p_lngColumna < 1 || p_lngColumna > m_Control->columnCount())
        strFallo = plataforma::strFallo(fallo::kSubindice);
    else if (booFijarAlineacion(p_lngColumna - 1, p_lngAlineacion, &strFallo))
        return;
    Avisar(strFallo, kTituloAlineacion);
}

void clsListView::AnchoColumna(qint32 p_lngColumna, qint32 p_lngAncho) {
    QString strFallo;
    if (!m_Control)
        strFallo = plataforma::strFallo(fallo::kObjetoNoEstablecido);
    else if (p_lngColumna < 1 || p_lngColumna > m_Control->columnCount())
        strFallo = plataforma::strFallo(fallo::kSubindice);
    else if (booFijarAncho(p_lngColumna - 1, p_lngAncho, &strFallo))
        return;
    Avisar(strFallo, kTituloAlineacion);
}

// A wrong alignment, width or icon is reported and makes the result false, but the column is still
// created and recorded. Otherwise the values of later rows would shift by one place.
bool clsListView::booAgregarColumna(const QString& p_strTitulo, qint32 p_lngAncho, qint32 p_lngAlineacion,
                                    bool p_booVisible, qint32 p_lngIcono) {
    const QString strKey = QStringLiteral("K_") + QString::number(m_lngContadorClaves++);
    bool booBien = true;
    const auto Fallar = [&](const QString& p_strFallo) {
        Avisar(p_strFallo, kTituloAgregarColumna);
        booBien = false;
    };
    if (p_booVisible) {
        if (!m_Control) {
            Fallar(strFallo(fallo::kObjetoNoEstablecido));
        } else {
            // The index in the control counts visible columns alone, so it falls behind the
            // position in the definitions once a hidden column has been added.
            const int intColumna = m_intColumnasVisibles++;
            m_Control->setColumnCount(intColumna + 1);
            QTreeWidgetItem& cabecera = *m_Control->headerItem();
            cabecera.setText(intColumna, p_strTitulo);
            cabecera.setData(intColumna, kRolClave, strKey);
            cabecera.setTextAlignment(intColumna, Qt::AlignLeft | Qt::AlignVCenter);
            QString strFallo;
            // The first column of the list is always left-aligned.
            if (p_lngAlineacion != -1 &&
                !booFijarAlineacion(intColumna, intColumna == 0 ? kAlineacionIzquierda : p_lngAlineacion, &strFallo))
                Fallar(strFallo);
            if (p_lngAncho != -1 && !booFijarAncho(intColumna, p_lngAncho, &strFallo)) Fallar(strFallo);
            // This comes after the requested width, since that would undo it. A width too small
            // for the title is therefore raised.
            AmpliarACabecera(intColumna);
            if (p_lngIcono != 0) {
                if (p_lngIcono < 0 || p_lngIcono > m_lstIconosCabecera.size())
                    Fallar(plataforma::strFallo(fallo::kArgumento));
                else
                    cabecera.setIcon(intColumna, m_lstIconosCabecera.at(p_lngIcono - 1));
            }
        }
    }
    // Hidden columns are recorded too, so that row values keep their positions. The key is what
    // links a header cell to its definition, as their numbers may differ.
    m_colColumnas.Add(DefinicionColumna{p_strTitulo, p_booVisible, strKey}, strKey);
    return booBien;
}

// Qt's section number starts at 0. Asking for inversion makes a second click on the same header
// turn the order round.
void clsListView::ColumnClick(int p_intSeccion) { OrdenarPorColumna(p_intSeccion + 1, true); }

void clsListView::OrdenarPorColumna(qint32 p_lngColumna, bool p_booInvertirOrden) {
    if (!m_Control || p_lngColumna < 1 || p_lngColumna > m_Control->columnCount()) return;
    // Moving to another column keeps the direction: after a descending sort on column 1, a click
    // on column 2 sorts that one descending too. The direction turns when the same column is
    // chosen again.
    if (m_intColumnaOrden != p_lngColumna - 1)
        m_intColumnaOrden = p_lngColumna - 1;
    else if (p_booInvertirOrden)
        m_ordenActual = m_ordenActual == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Without permission to sort, the choice is still remembered and applies as soon as sorting is
    // switched on.
    if (!m_booOrdenar) return;
    QTreeWidgetItem& cabecera = *m_Control->headerItem();
    const QString strMarca = m_ordenActual == Qt::AscendingOrder ? QStringLiteral(" +") : QStringLiteral(" -");
    for (int c = 0; c < m_Control->columnCount(); ++c) {
        const DefinicionColumna* pColumna = m_colColumnas.Item(cabecera.data(c, kRolClave).toString());
        if (!pColumna) continue;
        // The caption is rebuilt from the recorded title, so the mark of the previous sort
        // disappears and marks do not pile up.
        cabecera.setText(c, c == m_intColumnaOrden ? pColumna->strTitulo + strMarca : pColumna->strTitulo);
    }
    Ordenar();
}

// Row numbers are added to whatever the caller's list already holds, from top to bottom.
bool clsListView::booElementosSeleccionados(ListaNumeros& p_colElementos) {
    if (!m_Control) {
        Avisar(strFallo(fallo::kObjetoNoEstablecido), kTituloSeleccionados);
        return false;
    }
    for (int i = 0; i < m_Control->topLevelItemCount(); ++i) {
        if (m_Control->topLevelItem(i)->isSelected()) p_colElementos.Add(i + 1);
    }
    return true;
}

void clsListView::SeleccionarTodos() {
    if (!m_Control) {
        Avisar(strFallo(fallo::kObjetoNoEstablecido), kTituloSeleccionarTodos);
        return;
    }
    const int intFilas = m_Control->topLevelItemCount();
    // An empty list has no valid last row to build the range from.
    if (intFilas == 0) return;
    const QAbstractItemModel& modelo = *m_Control->model();
    // One range covering the first column is enough, because the Rows flag extends it across the
    // others. The selection thus changes once, not row by row.
    m_Control->selectionModel()->select(QItemSelection(modelo.index(0, 0), modelo.index(intFilas - 1, 0)),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void clsListView::Clear() {
    if (!m_Control) return;
    m_Control->clear();
    // The keys go together with the rows; if they stayed, adding the same rows again would be
    // refused as repeated. Columns and sort order are kept.
    m_setClaves.clear();
}

void clsListView::SeleccionarFila(qint32 p_lngFila) {
    if (!m_Control) return;
    QTreeWidgetItem* pItem = m_Control->topLevelItem(p_lngFila - 1);
    // topLevelItem gives null for a number outside the list, so such a row is ignored without a
    // box.
    if (!pItem) return;
    pItem->setSelected(true);
    m_Control->scrollToItem(pItem);
}

qint32 clsListView::lngElementoSeleccionado() {
    if (!m_Control) return 0;
    ListaNumeros colElementos;
    booElementosSeleccionados(colElementos);
    // With several rows selected this is the topmost; 0 stands for no selection, which is possible
    // because row numbers start at 1.
    return colElementos.booVacia() ? 0 : *colElementos.Item(1);
}

qint32 clsListView::lngElementos() { return m_Control ? m_Control->topLevelItemCount() : 0; }

// Widths arrive in twips and the header works in pixels, so they are converted for this control. A
// negative width is refused before the header changes.
bool clsListView::booFijarAncho(int p_intColumna, qint32 p_lngAncho, QString* p_strFallo) {
    if (p_lngAncho < 0) {
        *p_strFallo = strFallo(fallo::kArgumento);
        return false;
    }
    m_Control->header()->resizeSection(p_intColumna, gestor_pantallas::twips::intPixeles(*m_Control, p_lngAncho));
    return true;
}

int clsListView::intAnchoGuardado(int p_intColumna) const {
    return m_ampliador ? m_ampliador->intAnchoPropio(p_intColumna) : m_Control->header()->sectionSize(p_intColumna);
}

void clsListView::AmpliarACabecera(int p_intColumna) {
    QHeaderView* pCabecera = m_Control->header();
    const int intAncho = gestor_pantallas::intAnchoCabecera(*pCabecera, p_intColumna);
    // This widens and does not narrow: if the title needs 80 pixels, a section of 60 grows to 80
    // and one of 120 stays.
    if (pCabecera->sectionSize(p_intColumna) < intAncho) pCabecera->resizeSection(p_intColumna, intAncho);
}

bool clsListView::booFijarAlineacion(int p_intColumna, qint32 p_lngAlineacion, QString* p_strFallo) {
    Qt::Alignment alineacion;
    switch (p_lngAlineacion) {
        case kAlineacionIzquierda: alineacion = Qt::AlignLeft; break;
        case kAlineacionDerecha: alineacion = Qt::AlignRight; break;
        case kAlineacionCentro: alineacion = Qt::AlignHCenter; break;
        default: *p_strFallo = strFallo(fallo::kArgumento); return false;
    }
    // The first column accepts left alignment alone. Both checks come before the header is
    // changed, so a refused call leaves the old alignment in place.
    if (p_intColumna == 0 && p_lngAlineacion != kAlineacionIzquierda) {
        *p_strFallo = strFallo(fallo::kArgumento);
        return false;
    }
    m_Control->headerItem()->setTextAlignment(p_intColumna, alineacion | Qt::AlignVCenter);
    // The cells read their alignment from the header while they are painted, so the rows follow
    // the change when they are drawn again.
    m_Control->viewport()->update();
    return true;
}

// The reverse of booFijarAlineacion; a header without a horizontal setting reads as left, which is
// also how its cells are drawn.
qint32 clsListView::lngAlineacion(int p_intColumna) const {
    const int intAlineacion = m_Control->headerItem()->textAlignment(p_intColumna) & Qt::AlignHorizontal_Mask;
    if (intAlineacion & Qt::AlignRight) return kAlineacionDerecha;
    if (intAlineacion & Qt::AlignHCenter) return kAlineacionCentro;
    return kAlineacionIzquierda;
}

void clsListView::Ordenar() {
    // A list that has no columns yet stops here, as the sort column starts at 0 and is not below a
    // count of 0.
    if (!m_Control || m_intColumnaOrden >= m_Control->columnCount()) return;
    m_Control->sortItems(m_intColumnaOrden, m_ordenActual);
}

// Where a new row goes among rows already sorted: after those it does not come before.
int clsListView::intPosicionOrdenada(const QTreeWidgetItem& p_item) const {
    const QString strNuevo = p_item.text(m_intColumnaOrden);
    const bool booAscendente = m_ordenActual == Qt::AscendingOrder;
    int intDesde = 0;
    int intHasta = m_Control->topLevelItemCount();
    // Rows before intDesde stay ahead of the new one and rows from intHasta on go behind it. For a
    // new C among A, C, C, E in ascending order, the middle is the second C, which moves the start
    // to 3; E then moves the end to 3, and the new row lands after its equals.
    while (intDesde < intHasta) {
        const int intMedio = intDesde + (intHasta - intDesde) / 2;
        const QString strMedio = m_Control->topLevelItem(intMedio)->text(m_intColumnaOrden);
        // Descending order swaps the operands instead of negating the test. An equal row thus
        // gives true in both directions, and equal rows keep the order in which they were added.
        const bool booDespues = booAscendente ? !booAntes(strNuevo, strMedio) : !booAntes(strMedio, strNuevo);
        if (booDespues)
            intDesde = intMedio + 1;
        else
            intHasta = intMedio;
    }
    return intDesde;
}

}  // namespace gestor_presentaciones
