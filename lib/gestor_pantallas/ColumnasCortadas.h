#pragma once

#include <QList>
#include <QObject>

class QAbstractItemView;
class QHeaderView;

namespace gestor_pantallas {

// The width a grid's columns leave unused within p_intSitio goes to the columns whose cells or header
// it cuts, each up to what it lacks, or all of it shared in proportion to what each lacks when it is
// not enough. A column that shows everything keeps its width, and no column narrows. The rows are the
// root's (a list or a table), scrolled out of sight or not; a cell holding a control is the control's.
// Returns the pixels each section grew by (none when nothing was cut or nothing was left).
QList<int> lstAmpliarColumnasCortadas(QAbstractItemView& p_vista, QHeaderView& p_cabecera, int p_intSitio);

// The width a header section needs to show its text whole, as the header draws it.
int intAnchoCabecera(const QHeaderView& p_cabecera, int p_intSeccion);

// Gives a grid's unused width to the columns it cuts whenever the grid shows, its viewport changes
// width, or its rows or cells change (once a filling is over), as long as the grid lives. The room is
// the viewport's, less the vertical scroll bar that rows overflowing its height bring. Each time, what
// it gave before goes back first, down to the columns' own widths and never below, so that a grid that
// narrows or whose cells shorten keeps no width it has no room or no need for. It keeps what each column
// grew by until the column's width is set otherwise (by its user, a layout file or the program), so that
// a stored width can leave it out.
class AmpliadorColumnas : public QObject {
public:
    AmpliadorColumnas(QAbstractItemView& p_vista, QHeaderView& p_cabecera);

    // Gives it now, when the grid is on screen.
    void Ampliar();
    // Gives it once the events already queued have run.
    void Programar();
    // The section's width without what it was given here.
    int intAnchoPropio(int p_intSeccion) const;

protected:
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    QAbstractItemView& m_vista;
    QHeaderView& m_cabecera;
    // The viewport as it was at the start, never asked of the grid again: the grid's end sends events
    // to it while the grid is no longer whole.
    QObject* m_pVisor;
    QList<int> m_lstAmpliacion;
    bool m_booAmpliando = false;
    bool m_booPendiente = false;
};

}  // namespace gestor_pantallas
