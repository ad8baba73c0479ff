#pragma once

#include <QPointer>
#include <QString>
#include <QTableWidget>

namespace gestor_pantallas {

// The flexible grid of the system's lists over a QTableWidget, with the original grid's numbering: one
// fixed row, grid row 0, which is the table's column header, and data row n (n >= 1) in table row n - 1.
// Columns count from 0, widths are in twips (0 hides the column) and alignments are the grid's codes:
// 0 to 2 left, 3 to 5 centred, 6 to 8 right, each at the top, centre or bottom of the cell, 9 general
// (numbers right, other texts left). Holds nothing of its own: every setting lives in the table, so any
// number of adapters may serve one grid. A member that cannot do what it is asked returns false and
// leaves the reason in strUltimoError().
class clsAdaptadorRejilla {
public:
    explicit clsAdaptadorRejilla(QTableWidget* p_Grid);

    QTableWidget* Grid() const { return m_Grid; }
    static constexpr qint32 lngFixedRows() { return 1; }
    // The fixed row included, as the original counted.
    qint32 lngRows() const;
    qint32 lngCols() const;

    // The current cell and the opposite corner of the selection.
    qint32 lngRow() const;
    qint32 lngCol() const;
    qint32 lngRowSel() const;
    qint32 lngColSel() const;
    // Makes (p_lngRow, p_lngCol) the current cell and selects the block up to (p_lngRowSel, p_lngColSel).
    bool booSeleccionar(qint32 p_lngRow, qint32 p_lngCol, qint32 p_lngRowSel, qint32 p_lngColSel);

    bool booTextMatrix(qint32 p_lngFila, qint32 p_lngColumna, QString& p_strTexto) const;
    bool booFijarTextMatrix(qint32 p_lngFila, qint32 p_lngColumna, const QString& p_strTexto);

    // First data row in view.
    qint32 lngTopRow() const;
    bool booFijarTopRow(qint32 p_lngFila);
    // Whether the whole row is in view.
    bool booRowIsVisible(qint32 p_lngFila) const;

    qint32 lngColWidth(qint32 p_lngColumna) const;
    // A negative width gives the column the grid's default width.
    bool booFijarColWidth(qint32 p_lngColumna, qint32 p_lngTwips);
    // Widens each shown column that is narrower than its caption in the header's font to the caption's
    // width: a column's twips are kept where its caption fits them.
    void AmpliarColumnasACabeceras();
    qint32 lngColAlignment(qint32 p_lngColumna) const;
    bool booFijarColAlignment(qint32 p_lngColumna, qint32 p_lngCodigo);

    // Inserts a data row at p_lngFila (1 .. Rows; Rows appends) with the tab-separated cell texts.
    bool booAddItem(const QString& p_strTexto, qint32 p_lngFila);
    // Inserts p_lngCuantas data rows without cells at p_lngFila (1 .. Rows) at once, for booFijarFila
    // to fill: the table lays itself out once instead of once a row.
    bool booInsertarFilas(qint32 p_lngFila, qint32 p_lngCuantas);
    // Gives every cell of a data row a new cell with the tab-separated texts, as booAddItem does.
    bool booFijarFila(qint32 p_lngFila, const QString& p_strTexto);
    // Removes a data row; the grid never gives up its last data row.
    bool booRemoveItem(qint32 p_lngFila);
    // Removes p_lngCuantas data rows from p_lngDesde on at once, with the same rule.
    bool booRemoveItems(qint32 p_lngDesde, qint32 p_lngCuantas);

    // Alignment of a cell text for an alignment code.
    static Qt::Alignment alineacion(qint32 p_lngCodigo, const QString& p_strTexto);

    const QString& strUltimoError() const { return m_strUltimoError; }

private:
    bool booFallo(const QString& p_strTexto) const;
    bool booGrid() const;
    bool booFilaDatos(qint32 p_lngFila) const;
    bool booColumna(qint32 p_lngColumna) const;
    // A cell of the grid with the alignment of a column's code.
    static QTableWidgetItem* itemNuevo(qint32 p_lngCodigo, const QString& p_strTexto);

    QPointer<QTableWidget> m_Grid;
    mutable QString m_strUltimoError;
};

}  // namespace gestor_pantallas
