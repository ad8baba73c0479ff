/*
 * Translates between a grid numbering that counts the header as row 0 and the zero-based items of
 * a QTableWidget. Row and column arguments pass through booFilaDatos and booColumna, which record
 * a reason through booFallo, and only then is lngFixedRows() subtracted to reach the table.
 * Alignment codes travel as a dynamic property of the table, so they are read from it again
 * whenever a cell is written. Calls that select, insert, fill or remove rows hold a
 * SinDesplazamiento while they work. To fill many rows, booInsertarFilas has to come first,
 * because booFijarFila accepts only rows that already exist.
 */
#include "clsAdaptadorRejilla.h"

#include "plataforma/ConversionRegional.h"
#include "ConversionTwips.h"
#include "plataforma/Textos.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QScrollBar>
#include <QVariantList>

#include <algorithm>

namespace gestor_pantallas {

namespace {

// The column alignment codes of a grid travel with the table itself.
const char* const kPropiedadAlineaciones = "zrmAlineacionesColumnas";
// Serves both as the highest code booFijarColAlignment accepts and as the answer for a column
// whose code was never set.
constexpr qint32 kAlineacionGeneral = 9;

const QString kFilaNoValida = QStringLiteral("Valor de fila no válido");
const QString kColumnaNoValida = QStringLiteral("Valor de columna no válido");

// The original grid scrolls only when told to: adding, removing and selecting rows leave the view alone.
class SinDesplazamiento {
public:
    // Needs a live table. The setting is read before it is switched off, so nested guards, or a
    // grid that already had it off, get back what they had.
    explicit SinDesplazamiento(QTableWidget* p_Grid) : m_Grid(p_Grid), m_booAntes(p_Grid->hasAutoScroll()) {
        m_Grid->setAutoScroll(false);
    }
    ~SinDesplazamiento() {
        // The QPointer is null if the table was destroyed while the guard was alive, for instance
        // by a slot reacting to the selection; then there is nothing to restore.
        if (m_Grid) m_Grid->setAutoScroll(m_booAntes);
    }
    // A copy would restore the setting a second time, at the end of its own life.
    SinDesplazamiento(const SinDesplazamiento&) = delete;
    SinDesplazamiento& operator=(const SinDesplazamiento&) = delete;

private:
    QPointer<QTableWidget> m_Grid;
    bool m_booAntes;
};

// A Latin letter other than the exponent's: the text is no number. Most cells of a list are names and
// codes, and this spares them the full reading of a number, once a cell.
bool booLetraNoNumerica(const QString& p_strTexto) {
    // The exponent's letter passes, so "1E5" still reaches the full reading, while "Peso" stops at
    // its first letter. False means only that the text may be a number: signs, blanks and accented
    // letters pass too.
    for (const QChar c : p_strTexto) {
        const char16_t u = c.unicode();
        if (((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')) && u != u'e' && u != u'E') return true;
    }
    return false;
}

}  // namespace

clsAdaptadorRejilla::clsAdaptadorRejilla(QTableWidget* p_Grid) : m_Grid(p_Grid) {}

// Returns false so that a check can end with it. It is const, writing to a mutable field, because
// the readers report failures too. Success does not clear the text, so it is meaningful only right
// after a call that returned false.
bool clsAdaptadorRejilla::booFallo(const QString& p_strTexto) const {
    m_strUltimoError = p_strTexto;
    return false;
}

bool clsAdaptadorRejilla::booGrid() const {
    return m_Grid ? true : booFallo(QStringLiteral("No hay ninguna rejilla."));
}

// With 3 table rows lngRows() is 4, so rows 1 to 3 pass. Row 0 is refused here, which is why the
// text members deal with the header before calling this.
bool clsAdaptadorRejilla::booFilaDatos(qint32 p_lngFila) const {
    if (!booGrid()) return false;
    return p_lngFila >= lngFixedRows() && p_lngFila < lngRows() ? true : booFallo(kFilaNoValida);
}

bool clsAdaptadorRejilla::booColumna(qint32 p_lngColumna) const {
    if (!booGrid()) return false;
    return p_lngColumna >= 0 && p_lngColumna < lngCols() ? true : booFallo(kColumnaNoValida);
}

// Without a table the answer is 0; a table with no data rows gives 1, the header alone.
qint32 clsAdaptadorRejilla::lngRows() const { return m_Grid ? m_Grid->rowCount() + lngFixedRows() : 0; }

qint32 clsAdaptadorRejilla::lngCols() const { return m_Grid ? m_Grid->columnCount() : 0; }

qint32 clsAdaptadorRejilla::lngRow() const {
    if (!m_Grid) return 0;
    // Qt gives -1 when there is no current cell; that becomes table row 0, so the answer is then
    // 1, even in an empty table.
    return std::max(m_Grid->currentRow(), 0) + lngFixedRows();
}

qint32 clsAdaptadorRejilla::lngCol() const { return m_Grid ? std::max(m_Grid->currentColumn(), 0) : 0; }

qint32 clsAdaptadorRejilla::lngRowSel() const {
    if (!m_Grid) return 0;
    const int intActual = m_Grid->currentRow();
    for (const QTableWidgetSelectionRange& rango : m_Grid->selectedRanges()) {
        if (intActual < rango.topRow() || intActual > rango.bottomRow()) continue;
        // The far end is whichever edge the current row is not on. With table rows 2 to 5
        // selected, a current row of 2 gives 5 + 1 = 6 and a current row of 5 gives 2 + 1 = 3. A
        // single row gives itself.
        return (rango.topRow() == intActual ? rango.bottomRow() : rango.topRow()) + lngFixedRows();
    }
    return lngRow();
}

qint32 clsAdaptadorRejilla::lngColSel() const {
    if (!m_Grid) return 0;
    const int intActual = m_Grid->currentColumn();
    for (const QTableWidgetSelectionRange& rango : m_Grid->selectedRanges()) {
        if (intActual < rango.leftColumn() || intActual > rango.rightColumn()) continue;
        // Same reasoning across columns: with a whole row selected and column 0 current, this is
        // the last column.
        return rango.leftColumn() == intActual ? rango.rightColumn() : rango.leftColumn();
    }
    return lngCol();
}

bool clsAdaptadorRejilla::booSeleccionar(qint32 p_lngRow, qint32 p_lngCol, qint32 p_lngRowSel, qint32 p_lngColSel) {
    // All four coordinates are checked before anything moves, so a refused call leaves the current
    // cell and the selection as they were.
    if (!booFilaDatos(p_lngRow) || !booFilaDatos(p_lngRowSel) || !booColumna(p_lngCol) || !booColumna(p_lngColSel))
        return false;
    const SinDesplazamiento objSinDesplazamiento(m_Grid);
    // NoUpdate moves the current cell without selecting; the selection is then cleared and built
    // separately, so that only the requested block ends up selected.
    m_Grid->setCurrentCell(p_lngRow - lngFixedRows(), p_lngCol, QItemSelectionModel::NoUpdate);
    m_Grid->clearSelection();
    // The corners may come in any order, but a range needs its top left first: rows 5 and 2 become
    // table rows 1 to 4.
    m_Grid->setRangeSelected(QTableWidgetSelectionRange(std::min(p_lngRow, p_lngRowSel) - lngFixedRows(),
                                                        std::min(p_lngCol, p_lngColSel),
                                                        std::max(p_lngRow, p_lngRowSel) - lngFixedRows(),
                                                        std::max(p_lngCol, p_lngColSel)),
                             true);
    return true;
}

bool clsAdaptadorRejilla::booTextMatrix(qint32 p_lngFila, qint32 p_lngColumna, QString& p_strTexto) const {
    // Cleared first, so a failed call, or a cell that has no item, leaves an empty text and not
    // the caller's old one.
    p_strTexto.clear();
    if (!booColumna(p_lngColumna)) return false;
    if (p_lngFila == 0) {
        if (const QTableWidgetItem* pItem = m_Grid->horizontalHeaderItem(p_lngColumna)) p_strTexto = pItem->text();
        return true;
    }
    if (!booFilaDatos(p_lngFila)) return false;
    if (const QTableWidgetItem* pItem = m_Grid->item(p_lngFila - lngFixedRows(), p_lngColumna))
        p_strTexto = pItem->text();
    return true;
}

bool clsAdaptadorRejilla::booFijarTextMatrix(qint32 p_lngFila, qint32 p_lngColumna, const QString& p_strTexto) {
    if (!booColumna(p_lngColumna)) return false;
    if (p_lngFila == 0) {
        // An existing header item keeps its font and other settings; a new one belongs to the
        // table from then on.
        if (QTableWidgetItem* pItem = m_Grid->horizontalHeaderItem(p_lngColumna)) pItem->setText(p_strTexto);
        else m_Grid->setHorizontalHeaderItem(p_lngColumna, new QTableWidgetItem(p_strTexto));
        return true;
    }
    if (!booFilaDatos(p_lngFila)) return false;
    if (QTableWidgetItem* pItem = m_Grid->item(p_lngFila - lngFixedRows(), p_lngColumna)) {
        pItem->setText(p_strTexto);
        // Only the general code depends on the text, so a cell changed from a name to a number
        // must move to the right. The other codes were applied when the cell was made or the
        // column's code was set.
        if (lngColAlignment(p_lngColumna) == kAlineacionGeneral)
            pItem->setTextAlignment(alineacion(kAlineacionGeneral, p_strTexto));
    } else {
        m_Grid->setItem(p_lngFila - lngFixedRows(), p_lngColumna, itemNuevo(lngColAlignment(p_lngColumna), p_strTexto));
    }
    return true;
}

qint32 clsAdaptadorRejilla::lngTopRow() const {
    if (!m_Grid) return 0;
    // rowAt gives -1 when no row lies at the top edge, as in an empty table; the answer is then 1.
    return std::max(m_Grid->rowAt(0), 0) + lngFixedRows();
}

bool clsAdaptadorRejilla::booFijarTopRow(qint32 p_lngFila) {
    if (!booFilaDatos(p_lngFila)) return false;
    // The view ignores a scroll to an index in a hidden column, so the first shown column is used.
    // With every column hidden the call is refused.
    int intColumna = 0;
    while (intColumna < lngCols() && m_Grid->isColumnHidden(intColumna)) ++intColumna;
    if (intColumna >= lngCols()) return booFallo(kColumnaNoValida);
    m_Grid->scrollTo(m_Grid->model()->index(p_lngFila - lngFixedRows(), intColumna),
                     QAbstractItemView::PositionAtTop);
    return true;
}

bool clsAdaptadorRejilla::booRowIsVisible(qint32 p_lngFila) const {
    if (!booFilaDatos(p_lngFila)) return false;
    const int intFila = p_lngFila - lngFixedRows();
    if (m_Grid->isRowHidden(intFila)) return false;
    // Negative when the row starts above the view. In a view 100 pixels high, a 20 pixel row at 80
    // fits exactly, and one at 85 does not.
    const int intY = m_Grid->rowViewportPosition(intFila);
    return intY >= 0 && intY + m_Grid->rowHeight(intFila) <= m_Grid->viewport()->height();
}

qint32 clsAdaptadorRejilla::lngColWidth(qint32 p_lngColumna) const {
    if (!booColumna(p_lngColumna)) return 0;
    // Reports the same 0 that booFijarColWidth takes to hide a column.
    if (m_Grid->isColumnHidden(p_lngColumna)) return 0;
    return twips::lngTwips(*m_Grid, m_Grid->columnWidth(p_lngColumna));
}

bool clsAdaptadorRejilla::booFijarColWidth(qint32 p_lngColumna, qint32 p_lngTwips) {
    if (!booColumna(p_lngColumna)) return false;
    if (p_lngTwips == 0) {
        m_Grid->setColumnHidden(p_lngColumna, true);
        return true;
    }
    // A width alone would not bring back a column hidden by an earlier 0.
    m_Grid->setColumnHidden(p_lngColumna, false);
    m_Grid->setColumnWidth(p_lngColumna, p_lngTwips < 0 ? m_Grid->horizontalHeader()->defaultSectionSize()
                                                        : twips::intPixeles(*m_Grid, p_lngTwips));
    return true;
}

void clsAdaptadorRejilla::AmpliarColumnasACabeceras() {
    if (!m_Grid) return;
    const QHeaderView* pCabecera = m_Grid->horizontalHeader();
    const int intMargen = pCabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, pCabecera);
    // A header that highlights the sections of the selection draws them in bold.
    QFont fnt = pCabecera->font();
    if (pCabecera->highlightSections()) fnt.setBold(true);
    const QFontMetrics fm(fnt);
    for (int c = 0; c < m_Grid->columnCount(); ++c) {
        const QTableWidgetItem* pItem = m_Grid->horizontalHeaderItem(c);
        if (m_Grid->isColumnHidden(c) || !pItem) continue;
        // The margin counts on both sides: a caption of 60 pixels with a margin of 4 needs 68, so
        // a column of 50 grows to 68 and one of 90 stays.
        const int intAncho = fm.horizontalAdvance(pItem->text()) + 2 * intMargen;
        if (m_Grid->columnWidth(c) < intAncho) m_Grid->setColumnWidth(c, intAncho);
    }
}

qint32 clsAdaptadorRejilla::lngColAlignment(qint32 p_lngColumna) const {
    if (!m_Grid) return kAlineacionGeneral;
    // A table without the property yields an empty list, so its columns all answer general.
    const QVariantList lst = m_Grid->property(kPropiedadAlineaciones).toList();
    return p_lngColumna >= 0 && p_lngColumna < lst.size() ? lst.at(p_lngColumna).toInt() : kAlineacionGeneral;
}

bool clsAdaptadorRejilla::booFijarColAlignment(qint32 p_lngColumna, qint32 p_lngCodigo) {
    if (!booColumna(p_lngColumna)) return false;
    if (p_lngCodigo < 0 || p_lngCodigo > kAlineacionGeneral)
        return booFallo(QStringLiteral("Valor de alineación no válido"));
    // Columns before this one that have no code yet are filled in as general: setting column 2 on
    // an empty list stores 9, 9 and then the code.
    QVariantList lst = m_Grid->property(kPropiedadAlineaciones).toList();
    while (lst.size() <= p_lngColumna) lst.append(kAlineacionGeneral);
    lst[p_lngColumna] = p_lngCodigo;
    // The list is a copy, so it has to be written back to the table.
    m_Grid->setProperty(kPropiedadAlineaciones, lst);
    // Realigns the cells that exist; those created later take the code from the property.
    for (int i = 0; i < m_Grid->rowCount(); ++i) {
        if (QTableWidgetItem* pItem = m_Grid->item(i, p_lngColumna))
            pItem->setTextAlignment(alineacion(p_lngCodigo, pItem->text()));
    }
    return true;
}

// The caller owns the item until it hands it to setItem.
QTableWidgetItem* clsAdaptadorRejilla::itemNuevo(qint32 p_lngCodigo, const QString& p_strTexto) {
    auto* pItem = new QTableWidgetItem(p_strTexto);
    // The grid shows; it is not edited in place.
    pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    pItem->setTextAlignment(alineacion(p_lngCodigo, p_strTexto));
    return pItem;
}

bool clsAdaptadorRejilla::booAddItem(const QString& p_strTexto, qint32 p_lngFila) {
    // The order matters: a row number equal to lngRows() is valid for inserting but becomes a data
    // row only once the insertion is done.
    return booInsertarFilas(p_lngFila, 1) && booFijarFila(p_lngFila, p_strTexto);
}

bool clsAdaptadorRejilla::booInsertarFilas(qint32 p_lngFila, qint32 p_lngCuantas) {
    if (!booGrid()) return false;
    // booFilaDatos would refuse the position after the last row, which appends: with 3 data rows,
    // 4 is allowed here.
    if (p_lngFila < lngFixedRows() || p_lngFila > lngRows()) return booFallo(kFilaNoValida);
    if (p_lngCuantas <= 0) return true;
    const SinDesplazamiento objSinDesplazamiento(m_Grid);
    m_Grid->model()->insertRows(p_lngFila - lngFixedRows(), p_lngCuantas);
    return true;
}

bool clsAdaptadorRejilla::booFijarFila(qint32 p_lngFila, const QString& p_strTexto) {
    if (!booFilaDatos(p_lngFila)) return false;
    const int intFila = p_lngFila - lngFixedRows();
    const QStringList lstCeldas = p_strTexto.split(QLatin1Char('\t'));
    // The codes once a row, not once a cell.
    const QVariantList lstAlineaciones = m_Grid->property(kPropiedadAlineaciones).toList();
    const SinDesplazamiento objSinDesplazamiento(m_Grid);
    // Runs over the columns, not the texts: a missing text gives an empty cell, and texts beyond
    // the last column are dropped.
    for (int j = 0; j < lngCols(); ++j) {
        const qint32 lngCodigo = j < lstAlineaciones.size() ? lstAlineaciones.at(j).toInt() : kAlineacionGeneral;
        // setItem deletes the item it replaces, so pointers to the row's earlier cells must not be
        // kept.
        m_Grid->setItem(intFila, j, itemNuevo(lngCodigo, j < lstCeldas.size() ? lstCeldas.at(j) : QString()));
    }
    return true;
}

bool clsAdaptadorRejilla::booRemoveItem(qint32 p_lngFila) { return booRemoveItems(p_lngFila, 1); }

bool clsAdaptadorRejilla::booRemoveItems(qint32 p_lngDesde, qint32 p_lngCuantas) {
    if (p_lngCuantas <= 0) return booGrid();
    // Checks both ends of the block: 3 rows from row 2 need rows 2 and 4 to exist.
    if (!booFilaDatos(p_lngDesde) || !booFilaDatos(p_lngDesde + p_lngCuantas - 1)) return false;
    // With 3 data rows, removing 2 is allowed and removing 3 is refused before anything is
    // removed.
    if (p_lngCuantas >= m_Grid->rowCount()) return booFallo(QStringLiteral("No se puede quitar la última fila no fija"));
    const SinDesplazamiento objSinDesplazamiento(m_Grid);
    m_Grid->model()->removeRows(p_lngDesde - lngFixedRows(), p_lngCuantas);
    return true;
}

Qt::Alignment clsAdaptadorRejilla::alineacion(qint32 p_lngCodigo, const QString& p_strTexto) {
    // Codes outside the range are treated as general too, which keeps the table lookups below
    // within their three entries.
    if (p_lngCodigo < 0 || p_lngCodigo >= kAlineacionGeneral) {
        double dbl = 0;
        const bool booNumero = !booLetraNoNumerica(p_strTexto) && plataforma::regional::booLeerNumero(p_strTexto, &dbl);
        return (booNumero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    static const Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The quotient picks the side and the remainder the height: code 7 gives 2, right, and 1,
    // centre.
    return kHorizontal[p_lngCodigo / 3] | kVertical[p_lngCodigo % 3];
}

}  // namespace gestor_pantallas
