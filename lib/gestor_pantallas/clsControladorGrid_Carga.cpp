// The grid controller: reading the rows and filling the grid.
#include "clsControladorGrid.h"

#include "AvisosPantallas.h"
#include "clsAdaptadorRejilla.h"
#include "clsGestorPantallas.h"

using plataforma::Variante;
using namespace gestor_pantallas::avisos;

namespace gestor_pantallas {

namespace {

const QString kTituloCargar = QStringLiteral("Cargar Grid");

// Marks a grid as being filled for as long as it lives. Filling lets the window process events, and a
// second fill started meanwhile would interleave its rows with those of the first: it is refused.
class RellenoEnCurso {
public:
    explicit RellenoEnCurso(QTableWidget* p_Grid) : m_Grid(p_Grid) {
        if (!m_Grid || m_Grid->property(kPropiedad).toBool()) return;
        m_Grid->setProperty(kPropiedad, true);
        m_booConcedido = true;
    }
    ~RellenoEnCurso() {
        if (m_booConcedido && m_Grid) m_Grid->setProperty(kPropiedad, QVariant());
    }
    RellenoEnCurso(const RellenoEnCurso&) = delete;
    RellenoEnCurso& operator=(const RellenoEnCurso&) = delete;
    bool booConcedido() const { return m_booConcedido; }
    static bool booOcupado(const QTableWidget* p_Grid) { return p_Grid && p_Grid->property(kPropiedad).toBool(); }

private:
    static constexpr const char* kPropiedad = "zrmRellenoEnCurso";
    QPointer<QTableWidget> m_Grid;
    bool m_booConcedido = false;
};

// The controller's own flag, which it may no longer be there to clear.
class CargaEnCurso {
public:
    CargaEnCurso(bool& p_booCargando, std::shared_ptr<bool> p_booVivo)
        : m_booCargando(p_booCargando), m_booVivo(std::move(p_booVivo)) {
        m_booCargando = true;
    }
    ~CargaEnCurso() {
        if (*m_booVivo) m_booCargando = false;
    }
    CargaEnCurso(const CargaEnCurso&) = delete;
    CargaEnCurso& operator=(const CargaEnCurso&) = delete;

private:
    bool& m_booCargando;
    std::shared_ptr<bool> m_booVivo;
};

// Holds a grid's updates for as long as it lives, unless they are held already; the grid is painted once,
// filled, when the window next processes events.
class ActualizacionesRetenidas {
public:
    explicit ActualizacionesRetenidas(QTableWidget* p_Grid) : m_Grid(p_Grid) {
        if (!m_Grid || !m_Grid->updatesEnabled()) return;
        m_Grid->setUpdatesEnabled(false);
        m_booRetenidas = true;
    }
    ~ActualizacionesRetenidas() {
        if (m_booRetenidas && m_Grid) m_Grid->setUpdatesEnabled(true);
    }
    ActualizacionesRetenidas(const ActualizacionesRetenidas&) = delete;
    ActualizacionesRetenidas& operator=(const ActualizacionesRetenidas&) = delete;

private:
    QPointer<QTableWidget> m_Grid;
    bool m_booRetenidas = false;
};

}  // namespace

void clsControladorGrid::CargarGrid(const gestor_datos::ListaCamposOrden& p_CamposOrden, bool p_booFilaTopRow) {
    if (m_booCargando || RellenoEnCurso::booOcupado(m_Grid)) return;
    const std::shared_ptr<bool> booVivo = m_booVivo;
    CargaEnCurso objCarga(m_booCargando, booVivo);
    RellenoEnCurso objRelleno(m_Grid);
    m_relojEventos.invalidate();

    m_Datos = ListaObjetos();
    // A failed load leaves Datos empty or partial, and the grid shows what there is.
    booCargarDatos(p_CamposOrden);
    if (!*booVivo) return;
    if (!m_GestorObjetos) {
        Avisar(QStringLiteral("No se ha recibido el gestor de objetos."), kTituloCargar);
    } else if (!booRellenarGrid(m_Grid, m_Datos, *m_GestorObjetos, m_strItem, m_strIdioma)) {
        return;
    }

    if (!m_Datos.booVacia()) {
        const qint32 lngFila = lngBuscarFilaSeleccion();
        if (lngFila > 0) {
            SeleccionarFilaGrid(m_Grid, lngFila);
            clsAdaptadorRejilla objRejilla(m_Grid);
            if (p_booFilaTopRow && !objRejilla.booRowIsVisible(lngFila)) objRejilla.booFijarTopRow(lngFila);
        }
    }
    HabilitarControlesDependientes();
}

bool clsControladorGrid::booCargarDatos(const gestor_datos::ListaCamposOrden& p_CamposOrden) {
    const QString strTitulo = QStringLiteral("Carga de una lista");
    m_Datos.Clear();
    if (!m_GestorObjetos || !m_GestorConexionesSQL || !m_GestorAlmacenamiento) {
        Avisar(QStringLiteral("El grid no está inicializado."), strTitulo);
        return false;
    }
    bool booBien = true;

    // The conditions' values go through the row object, so that each reaches the statement in its
    // property's type.
    auto objConsulta = std::make_shared<gestor_objetos::ObjetoMemoria>();
    if (!m_GestorObjetos->booCrearObjeto(m_strItem, *objConsulta)) booBien = false;
    for (const gestor_datos::CondicionConsulta& objCondicion : m_colCondiciones) {
        const Variante* pPropiedad = objCondicion.Item(QStringLiteral("PROPIEDAD"));
        const Variante* pValor = objCondicion.Item(QStringLiteral("VALOR"));
        if (pPropiedad && pValor) m_GestorObjetos->AsignarValor(m_strItem, pPropiedad->strTexto(), *pValor, *objConsulta);
    }
    gestor_objetos::ConjuntoValores colConsulta;
    colConsulta.Add(objConsulta, m_strItem);

    QString strSQL;
    if (!m_GestorConexionesSQL->booGenerarCONSULTA(m_strConexion, colConsulta, p_CamposOrden, m_colCondiciones,
                                                   *m_GestorObjetos, strSQL))
        return false;
    almacen::ListaFilas colFilas;
    if (!m_GestorAlmacenamiento->booRecuperarDatosSQL(strSQL, colFilas)) return false;

    for (int i = 1; i <= colFilas.Count(); ++i) {
        auto objFila = std::make_shared<gestor_objetos::ObjetoMemoria>();
        if (!m_GestorObjetos->booCrearObjeto(m_strItem, *objFila)) booBien = false;
        gestor_objetos::ConjuntoValores colFila;
        colFila.Add(objFila, m_strItem);
        if (m_GestorConexionesSQL->booBAS_MEM(m_strConexion, *colFilas.Item(i), colFila, *m_GestorObjetos).booVacio())
            booBien = false;
        m_Datos.Add(objFila);
        *colFilas.Item(i) = almacen::FilaDatos();  // the row is in Datos now
        if (!booAtenderEventos()) return false;
    }
    return booBien;
}

void clsControladorGrid::CargarFlexGrid(QTableWidget* p_Grid, const ListaObjetos& p_Datos,
                                        const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                        const QString& p_strObjeto, const QString& p_strIdioma) {
    RellenoEnCurso objRelleno(p_Grid);
    if (p_Grid && !objRelleno.booConcedido()) return;
    m_relojEventos.invalidate();
    booRellenarGrid(p_Grid, p_Datos, p_GestorObjetos, p_strObjeto, p_strIdioma);
}

bool clsControladorGrid::booRellenarGrid(QTableWidget* p_Grid, const ListaObjetos& p_Datos,
                                         const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                         const QString& p_strObjeto, const QString& p_strIdioma) {
    clsAdaptadorRejilla objRejilla(p_Grid);
    if (!objRejilla.Grid()) {
        Avisar(QStringLiteral("No hay ninguna rejilla."), kTituloCargar);
        return true;
    }
    // The caller's collection may change while events are processed; the rows shown are these.
    const ListaObjetos colDatos = p_Datos;
    const auto fnAvisoRejilla = [&] { Avisar(objRejilla.strUltimoError(), kTituloCargar); };
    const ActualizacionesRetenidas objRetenidas(p_Grid);

    // One old data row stays, so that the grid is never without one; a table made without rows gets it.
    if (objRejilla.lngRows() == clsAdaptadorRejilla::lngFixedRows() && !objRejilla.booAddItem(QString(), 1))
        fnAvisoRejilla();
    const qint32 lngSobran = objRejilla.lngRows() - clsAdaptadorRejilla::lngFixedRows() - 1;
    if (lngSobran > 0 && !objRejilla.booRemoveItems(1, lngSobran)) fnAvisoRejilla();

    gestor_objetos::ListaPropiedades colPropiedades;
    p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    std::shared_ptr<clsInterfazPantalla> objPantalla;
    if (!m_GestorPantallas) {
        Avisar(QStringLiteral("No se ha recibido el gestor de pantallas."), kTituloCargar);
    } else if (const std::shared_ptr<clsInterfazPantalla>* ppPantalla = m_GestorPantallas->Interfaces().Item(m_strItem)) {
        objPantalla = *ppPantalla;
    } else {
        Avisar(strNoExistePantalla(m_strItem), kTituloCargar);
    }
    const gestor_objetos::clsgestorObjetos& objGestor = m_GestorObjetos ? *m_GestorObjetos : p_GestorObjetos;

    // All the rows go in at once before the old one, which moves down and ends last, and are filled in
    // order; those not filled yet have no cells. A fill that stops leaves the rows it filled, and the old
    // one after them.
    const qint32 lngNuevas = colDatos.Count();
    if (lngNuevas > 0 && !objRejilla.booInsertarFilas(1, lngNuevas)) fnAvisoRejilla();
    // One value set serves every row: the screen only reads it.
    gestor_objetos::ConjuntoValores colFila;
    colFila.Add(nullptr, m_strItem);
    for (int i = 1; i <= lngNuevas; ++i) {
        QString strLinea;
        if (objPantalla && *colDatos.Item(i)) {
            *colFila.Item(1) = *colDatos.Item(i);
            strLinea = objPantalla->strMEM_GRID(colFila, objGestor, m_GestorPantallas, p_strIdioma);
        }
        if (!objRejilla.booFijarFila(i, strLinea)) fnAvisoRejilla();
        const bool booVivo = booAtenderEventos(i == lngNuevas);
        if (!objRejilla.Grid()) return booVivo;
        if (!booVivo) {
            if (i < lngNuevas) objRejilla.booRemoveItems(i + 1, lngNuevas - i);
            return false;
        }
    }

    for (int j = 1; j <= colPropiedades.Count(); ++j) {
        if (!objRejilla.booFijarTextMatrix(0, j - 1, p_GestorObjetos.strDescripcion(p_strObjeto, *colPropiedades.Item(j),
                                                                                    p_strIdioma)))
            fnAvisoRejilla();
    }
    objRejilla.AmpliarColumnasACabeceras();

    if (objRejilla.lngRows() > clsAdaptadorRejilla::lngFixedRows() + 1) {
        if (!objRejilla.booRemoveItem(objRejilla.lngRows() - 1)) fnAvisoRejilla();
    } else if (colDatos.booVacia()) {
        for (qint32 j = 0; j < objRejilla.lngCols(); ++j) objRejilla.booFijarTextMatrix(1, j, QString());
    }
    SeleccionarFilaGrid(p_Grid, 1);
    return true;
}

}  // namespace gestor_pantallas
