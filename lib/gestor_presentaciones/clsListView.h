#pragma once

#include "Libreria.h"

#include "plataforma/Coleccion.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTreeWidget>

namespace gestor_pantallas {
class AmpliadorColumnas;
}

namespace gestor_presentaciones {

// Drives one list control of a window in report view: its columns (hidden ones take a value of each
// row and are not shown), rows from collections of values, sorting by a clicked column with a "+" or
// "-" after its title, the selection, the column widths in an INI file and a printed listing.
//
// Column numbers are 1-based positions among the shown columns; widths are in twips. Without a name
// (strNombre) the INI sections are "Configuracion" and "Columna1", "Columna2"...; with one, the name and
// " - " come first. The width the list leaves unused goes to the columns whose cells or header it cuts,
// and the INI keeps the widths without it. Failures show their text in a box titled after the
// operation, and the operation goes on with its next step.
class clsListView {
public:
    // A column as it was defined, hidden or shown, filed under its key (K_0, K_1...).
    struct DefinicionColumna {
        QString strTitulo;
        bool booVisible = false;
        QString strKey;
    };
    using ListaValores = plataforma::Coleccion<QString>;
    using ListaNumeros = plataforma::Coleccion<qint32>;

    // Alignments of a column, with the control's codes.
    static constexpr qint32 kAlineacionIzquierda = 0;
    static constexpr qint32 kAlineacionDerecha = 1;
    static constexpr qint32 kAlineacionCentro = 2;
    // Where a shown column keeps its key (header item), and a row its key and its tag (the row's first
    // cell).
    static constexpr int kRolClave = Qt::UserRole;
    static constexpr int kRolTag = Qt::UserRole + 1;

    // p_strLibreria: the library whose current printer Imprimir uses (the import and the backup give theirs).
    explicit clsListView(const QString& p_strLibreria = strLibreria());
    ~clsListView();
    clsListView(const clsListView&) = delete;
    clsListView& operator=(const clsListView&) = delete;

    QString strNombre;
    QString strFicheroConfiguracion;

    // Switches the list's own sorting on (the rows are sorted at once) or off.
    void booPermitirOrdenar(bool p_booValor);
    // Binds the control. With p_booInicializar: the selection stays shown without the focus, full-row
    // selection, several rows selectable, grid lines, report view, sorting as asked, no editing. An empty
    // strFicheroConfiguracion becomes the control's name and ".INI" in the program folder.
    void Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar);
    // One value for each defined column, in definition order; the values of hidden columns are skipped.
    // An empty key gives a row without a key; a key compares without regard to case. p_lngIcono 1 or
    // more is that picture of FijarIconosFilas; bold rows are dark blue; with p_booDetectarFtoNumerico an
    // amount ("1234,5") is shown as "1.234,50".
    bool booAgregarFila(const ListaValores& p_colFila, const QString& p_strKey, qint32 p_lngIcono = -1,
                        bool p_booBold = false, const QString& p_strTag = QString(),
                        bool p_booDetectarFtoNumerico = false);
    // The first column is always left-aligned.
    void AlineacionColumna(qint32 p_lngColumna, qint32 p_lngAlineacion);
    void AnchoColumna(qint32 p_lngColumna, qint32 p_lngAncho);
    // Width and alignment -1 leave the control's default; p_lngIcono 1 or more is that picture of
    // FijarIconosCabecera.
    bool booAgregarColumna(const QString& p_strTitulo, qint32 p_lngAncho, qint32 p_lngAlineacion, bool p_booVisible,
                           qint32 p_lngIcono = 0);
    // For the window's column-click: p_intSeccion is the clicked header section (0-based), as
    // QHeaderView::sectionClicked hands it over.
    void ColumnClick(int p_intSeccion);
    // Another column becomes the sort column in the current direction; the same column with
    // p_booInvertirOrden flips the direction. Only with sorting on are the titles marked and the rows
    // sorted (text without regard to case, in Spanish order).
    void OrdenarPorColumna(qint32 p_lngColumna, bool p_booInvertirOrden);
    // Appends the 1-based positions of the selected rows, in the list's order.
    bool booElementosSeleccionados(ListaNumeros& p_colElementos);
    void SeleccionarTodos();
    // An empty p_strFichero means strFicheroConfiguracion, whose path it then receives.
    void GuardarConfiguracion(QString& p_strFichero);
    // Widths of 0 or less, or that are not numbers, are skipped; a missing or empty file changes nothing.
    void CargarConfiguracion(QString& p_strFichero);
    // Removes every row; the columns stay.
    void Clear();
    // Adds the row at that 1-based position to the selection and scrolls to it.
    void SeleccionarFila(qint32 p_lngFila);
    // The position of the first selected row, 0 when none is.
    qint32 lngElementoSeleccionado();
    qint32 lngElementos();
    // Prints the rows in their current order as a listing in p_strFont at p_lngTama points on the
    // default printer: a header block with title, date and time, the column titles, then one line per
    // row. p_colAnchuras holds a width in characters for each shown column; a column of width 0 or less
    // is left out. p_lngOrientacion: 1 portrait, 2 landscape.
    void Imprimir(const QString& p_strTitulo, const ListaNumeros& p_colAnchuras, qint32 p_lngOrientacion,
                  const QString& p_strFont, qint32 p_lngTama);

    // Settings of the instance. The backup's list shows an empty value as one blank; the filing
    // library's leaves it empty.
    void FijarVacioComoBlanco(bool p_booValor) { m_booVacioComoBlanco = p_booValor; }
    // The pictures that p_lngIcono numbers from 1: of the headers and of the rows.
    void FijarIconosCabecera(const QList<QIcon>& p_lstIconos) { m_lstIconosCabecera = p_lstIconos; }
    void FijarIconosFilas(const QList<QIcon>& p_lstIconos) { m_lstIconosFilas = p_lstIconos; }

    const plataforma::Coleccion<DefinicionColumna>& colColumnas() const { return m_colColumnas; }

private:
    QString m_strLibreria;
    QString strPrefijoSecciones() const;
    bool booFijarAncho(int p_intColumna, qint32 p_lngAncho, QString* p_strFallo);
    // A column is never narrower than its caption, whether its width comes in twips or from a file
    // remembered under the other language.
    void AmpliarACabecera(int p_intColumna);
    bool booFijarAlineacion(int p_intColumna, qint32 p_lngAlineacion, QString* p_strFallo);
    qint32 lngAlineacion(int p_intColumna) const;
    void Ordenar();
    int intPosicionOrdenada(const QTreeWidgetItem& p_item) const;
    // The width the layout file keeps for a column.
    int intAnchoGuardado(int p_intColumna) const;

    QPointer<QTreeWidget> m_Control;
    // Gives the width the list leaves unused to the columns whose cells or header it cuts; the layout
    // file keeps each width without it, the width the column was given or its user set.
    QPointer<gestor_pantallas::AmpliadorColumnas> m_ampliador;
    plataforma::Coleccion<DefinicionColumna> m_colColumnas;
    qint32 m_lngContadorClaves = 0;
    int m_intColumnasVisibles = 0;
    bool m_booOrdenar = false;
    int m_intColumnaOrden = 0;
    Qt::SortOrder m_ordenActual = Qt::AscendingOrder;
    // The rows' keys as a collection files them, to refuse a second row with one of them.
    QSet<QString> m_setClaves;
    bool m_booVacioComoBlanco = false;
    QList<QIcon> m_lstIconosCabecera;
    QList<QIcon> m_lstIconosFilas;
};

}  // namespace gestor_presentaciones
