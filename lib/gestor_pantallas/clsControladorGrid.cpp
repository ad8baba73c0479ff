// The grid controller: its set-up, the selection and the dependent controls.
#include "clsControladorGrid.h"

#include "AvisosPantallas.h"
#include "ControlesVentana.h"
#include "PropiedadesControl.h"
#include "clsAdaptadorRejilla.h"

#include <QCoreApplication>

using plataforma::Variante;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

namespace {

const QString kTituloInicializar = QStringLiteral("Inicialización del Grid ...");

// Key values compare by kind: texts exactly, blanks and case included; numbers by value.
bool booMismoValor(const Variante& p_a, const Variante& p_b) {
    const bool booTextoA = p_a.tipo() == plataforma::TipoVariante::Texto;
    const bool booTextoB = p_b.tipo() == plataforma::TipoVariante::Texto;
    // A text matches only another text, so the text "5" and the number 5 are different keys.
    if (booTextoA || booTextoB) return booTextoA && booTextoB && p_a.strValor() == p_b.strValor();
    if (p_a.booNumerico() && p_b.booNumerico()) {
        // Doubles are compared only when one of the two values cannot be converted to Moneda.
        // Numbers of different types can match, such as an integer 5 and a double 5.
        plataforma::Moneda curA, curB;
        if (p_a.booAMoneda(&curA) && p_b.booAMoneda(&curB)) return curA == curB;
        double dblA = 0, dblB = 0;
        return p_a.booADoble(&dblA) && p_b.booADoble(&dblB) && dblA == dblB;
    }
    return p_a == p_b;
}

}  // namespace

// The flag lives on the heap so that booAtenderEventos can still read it after this object is
// gone.
clsControladorGrid::clsControladorGrid() : m_booVivo(std::make_shared<bool>(true)) {}

clsControladorGrid::~clsControladorGrid() { *m_booVivo = false; }

void clsControladorGrid::ValoresSeleccion_ADD(const Variante& p_varValor) { m_colValoresSeleccion.Add(p_varValor); }

void clsControladorGrid::ValoresSeleccion_RESET() { m_colValoresSeleccion.Clear(); }

void clsControladorGrid::AddColumna(qint32 p_lngColumna, qint32 p_lngAncho, qint32 p_lngAlineacion) {
    // Only stored here. If a column is added twice, both entries are applied in order and the
    // later one prevails.
    m_colColumnas.Add(ColumnaGrid{p_lngColumna, p_lngAncho, p_lngAlineacion});
}

void clsControladorGrid::Inicializar(clsGestorPantallas* p_GestorPantallas,
                                     const gestor_datos::clsGestorConexSQL* p_GestorConexionesSQL,
                                     almacen::IInterfazAlmac* p_GestorAlmacenamiento,
                                     const gestor_objetos::clsgestorObjetos* p_GestorObjetos, QWidget* p_Form,
                                     const QString& p_strConexion, const QString& p_strItem, const QString&,
                                     QTableWidget* p_Grid) {
    // These managers are kept as plain pointers and not deleted here, so they must outlive their
    // use by the controller. The form and the grid are held in QPointer, which turns null when
    // they are destroyed.
    m_GestorPantallas = p_GestorPantallas;
    m_GestorConexionesSQL = p_GestorConexionesSQL;
    m_GestorAlmacenamiento = p_GestorAlmacenamiento;
    m_GestorObjetos = p_GestorObjetos;
    m_Form = p_Form;
    m_Grid = p_Grid;
    m_strConexion = p_strConexion;
    m_strItem = p_strItem;
    // One row selected, whole, wherever the keys or the mouse take the current cell: the commands act on
    // the selected row, so the highlight never stays behind on another one (Ctrl and an arrow move the
    // current cell alone where several rows may be selected).
    if (m_Grid) {
        m_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    }

    for (gestor_datos::CondicionConsulta& objCondicion : m_colCondiciones) {
        // Tested inside the loop so that a missing generator is reported once, and only when there
        // is a condition that needs it.
        if (!m_GestorConexionesSQL) {
            Avisar(QStringLiteral("No se ha recibido el generador de SQL."), kTituloInicializar);
            break;
        }
        const Variante* pPropiedad = objCondicion.Item(QStringLiteral("PROPIEDAD"));
        const QString strCampo =
            m_GestorConexionesSQL->strNombreCampoBas(m_strConexion, m_strItem, pPropiedad ? pPropiedad->strTexto() : QString());
        // A column given by the caller stays.
        if (!objCondicion.Add(Variante(strCampo), QStringLiteral("CAMPO")))
            Avisar(strClaveRepetida(QStringLiteral("CAMPO")), kTituloInicializar);
    }
    // Has to follow the assignment of m_Grid, which AplicarColumnas works on.
    AplicarColumnas();
}

void clsControladorGrid::AplicarColumnas() {
    const QString strTitulo = QStringLiteral("Columnas del grid");
    clsAdaptadorRejilla objRejilla(m_Grid);
    for (const ColumnaGrid& objColumna : m_colColumnas) {
        // The caller's columns count from 1 and the adapter's from 0, so column 1 becomes 0. A
        // column the grid lacks is reported and the rest are still applied; width and alignment
        // fail separately, so it can give two notices.
        if (!objRejilla.booFijarColWidth(objColumna.COLUMNA - 1, objColumna.ANCHO))
            Avisar(objRejilla.strUltimoError(), strTitulo);
        if (!objRejilla.booFijarColAlignment(objColumna.COLUMNA - 1, objColumna.ALINEACION))
            Avisar(objRejilla.strUltimoError(), strTitulo);
    }
}

qint32 clsControladorGrid::lngFilas() const { return m_Datos.Count(); }

// A temporary adapter is enough, since the selection is read from the table itself. Without a grid
// the answer is 0, which is no data row.
qint32 clsControladorGrid::lngFilaSeleccionada() const { return m_Grid ? clsAdaptadorRejilla(m_Grid).lngRowSel() : 0; }

void clsControladorGrid::AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                                              const Variante& p_varValor, const QString& p_strCampo) {
    gestor_datos::CondicionConsulta objCondicion;
    objCondicion.Add(Variante(p_strCampoItem), QStringLiteral("PROPIEDAD"));
    objCondicion.Add(Variante(p_strOperando), QStringLiteral("OPERADOR"));
    objCondicion.Add(p_varValor, QStringLiteral("VALOR"));
    // An empty column name adds no entry, which leaves the key free for Inicializar to fill.
    if (!p_strCampo.isEmpty()) objCondicion.Add(Variante(p_strCampo), QStringLiteral("CAMPO"));
    m_colCondiciones.Add(std::move(objCondicion));
}

void clsControladorGrid::RemoveCondicionConsulta(const QString& p_strCampoItem) {
    for (int i = 1; i <= m_colCondiciones.Count(); ++i) {
        const Variante* pPropiedad = m_colCondiciones.Item(i)->Item(QStringLiteral("PROPIEDAD"));
        if (pPropiedad && pPropiedad->strTexto() == p_strCampoItem) {
            // Removing shifts the positions of the later conditions, so the search ends here
            // instead of going on with a stale index.
            m_colCondiciones.Remove(i);
            return;
        }
    }
}

void clsControladorGrid::AddControlDependiente(const QString& p_strNombre, qint16 p_intIndex) {
    m_colControlesDependientes.Add(ControlDependiente{p_strNombre, p_intIndex});
}

void clsControladorGrid::AddCampoSeleccion(qint16 p_intNumero) { m_colCamposSeleccion.Add(p_intNumero); }

void clsControladorGrid::SeleccionarFilaGrid(QTableWidget* p_Grid, qint32 p_lngNum) {
    clsAdaptadorRejilla objRejilla(p_Grid);
    // One fixed row is added and the 1-based count taken off, so data row 3 is grid row 3; the sum
    // keeps this true to the adapter's row numbering.
    const qint32 lngFila = p_lngNum + clsAdaptadorRejilla::lngFixedRows() - 1;
    // The result is not passed on: a row out of range, or a grid without columns, where the last
    // column would be -1, leaves the selection unchanged.
    objRejilla.booSeleccionar(lngFila, 0, lngFila, objRejilla.lngCols() - 1);
}

qint32 clsControladorGrid::lngBuscarFilaSeleccion() const {
    // Values pair with fields by position, so their counts must agree. Without fields every row
    // would match, hence the early -1, the same answer as when no row is found.
    if (m_colCamposSeleccion.booVacia() || m_colValoresSeleccion.Count() != m_colCamposSeleccion.Count() ||
        !m_GestorObjetos)
        return -1;
    // Positions count in the definition's order; a row's values are found by property name.
    gestor_objetos::ListaPropiedades colPropiedades;
    m_GestorObjetos->ObtenerListaPropiedades(m_strItem, colPropiedades);
    for (int lngFila = 1; lngFila <= m_Datos.Count(); ++lngFila) {
        const std::shared_ptr<gestor_objetos::ObjetoMemoria>& objFila = *m_Datos.Item(lngFila);
        // An empty entry is skipped but still counted, so the number returned stays that of the
        // data row.
        if (!objFila) continue;
        bool booCoincide = true;
        for (int k = 1; k <= m_colCamposSeleccion.Count() && booCoincide; ++k) {
            const QString* pPropiedad = colPropiedades.Item(*m_colCamposSeleccion.Item(k));
            const Variante* pValor = pPropiedad ? objFila->Item(*pPropiedad) : nullptr;
            // A position with no property, or a row without that property, counts as a mismatch;
            // the inner loop then stops and the next row is tried.
            booCoincide = pValor && booMismoValor(*pValor, *m_colValoresSeleccion.Item(k));
        }
        // The first matching row wins when several share the key values.
        if (booCoincide) return lngFila;
    }
    return -1;
}

void clsControladorGrid::HabilitarControlesDependientes() {
    // Taken from the loaded objects, not from the rows of the table, so m_Datos must be up to date
    // before this is called.
    const bool booFilas = !m_Datos.booVacia();
    for (const ControlDependiente& objControl : m_colControlesDependientes) {
        // A name not found in the window is passed over without a notice.
        if (QObject* pControl = ControlesVentana::pBuscarControl(m_Form, objControl.NOMBRE, objControl.INDEX))
            propiedades::booEscribirEnabled(pControl, booFilas);
    }
}

bool clsControladorGrid::booAtenderEventos(bool p_booYa) {
    // Each time the window processes events it repaints the grid, which costs far more than a row.
    constexpr qint64 kIntervaloEventos = 50;
    // A clock not yet started lets the first call through. Afterwards a call 30 ms after the last
    // one returns true without processing anything, unless p_booYa is set.
    if (!p_booYa && m_relojEventos.isValid() && !m_relojEventos.hasExpired(kIntervaloEventos)) return true;
    // A local copy, because a handler run by processEvents may destroy this controller and its
    // members with it.
    const std::shared_ptr<bool> booVivo = m_booVivo;
    QCoreApplication::processEvents();
    // From here on no member may be touched, and a caller that gets false has to return without
    // using the controller either.
    if (!*booVivo) return false;
    // Restarted after the events, so the time they took does not count towards the next interval.
    m_relojEventos.start();
    return true;
}

}  // namespace gestor_pantallas
