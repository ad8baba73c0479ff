#pragma once

#include "almacen/IInterfazAlmac.h"
#include "gestor_objetos/TiposObjetos.h"
#include "gestor_datos/TiposSQL.h"
#include "plataforma/Variante.h"
#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "ListadoCompuesto.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <memory>

namespace gestor_pantallas {

class clsGestorPantallas;
class IMedidasListado;

// A grid column as the caller sets it up: 1-based column, width in twips (0 hides it) and the grid's
// alignment code.
struct ColumnaGrid {
    qint32 COLUMNA = 0;
    qint32 ANCHO = 0;
    qint32 ALINEACION = 0;
};

// A control of the window that is enabled only while the grid has rows; INDEX below 0 names a control
// outside any control array.
struct ControlDependiente {
    QString NOMBRE;
    qint16 INDEX = -1;
};

// Drives one grid of a window from a named connection: builds the SELECT from the caller's conditions,
// turns every row into a memory object of the row object strItem (kept in Datos), shows each as a grid
// row through the screen strItem under a header of property descriptions, selects again the row that was
// selected before a reload, enables the controls that need a row, and prints the grid as a listing.
//
// A load lets the window process events as it goes, about every 50 ms and after the last row, so that
// the window stays painted and its timers run. A load asked for while another one runs on the same grid
// is refused, so that the rows of two loads never mix.
class clsControladorGrid {
public:
    using ListaObjetos = plataforma::Coleccion<std::shared_ptr<gestor_objetos::ObjetoMemoria>>;

    clsControladorGrid();
    ~clsControladorGrid();
    clsControladorGrid(const clsControladorGrid&) = delete;
    clsControladorGrid& operator=(const clsControladorGrid&) = delete;

    // The memory objects of the loaded rows, in query order: data row n is item n. Each load replaces it.
    const ListaObjetos& Datos() const { return m_Datos; }
    void Datos(ListaObjetos p_Datos) { m_Datos = std::move(p_Datos); }
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_str) { m_strIdioma = p_str; }
    void ValoresSeleccion_ADD(const plataforma::Variante& p_varValor);
    void ValoresSeleccion_RESET();
    // Applied by Inicializar; a column added later is never applied.
    void AddColumna(qint32 p_lngColumna, qint32 p_lngAncho, qint32 p_lngAlineacion);
    // p_strIdioma is not used: the language is strIdioma. The grid takes single whole-row selection.
    void Inicializar(clsGestorPantallas* p_GestorPantallas, const gestor_datos::clsGestorConexSQL* p_GestorConexionesSQL,
                     almacen::IInterfazAlmac* p_GestorAlmacenamiento,
                     const gestor_objetos::clsgestorObjetos* p_GestorObjetos, QWidget* p_Form,
                     const QString& p_strConexion, const QString& p_strItem, const QString& p_strIdioma,
                     QTableWidget* p_Grid);
    qint32 lngFilas() const;
    // The data row of the end of the grid's selection.
    qint32 lngFilaSeleccionada() const;
    // Appends a condition, also when the property has one already. Its column is known only when
    // p_strCampo is not empty; Inicializar finds it for the conditions added before it.
    void AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                              const plataforma::Variante& p_varValor, const QString& p_strCampo);
    // Removes the first condition on exactly that property name.
    void RemoveCondicionConsulta(const QString& p_strCampoItem);
    void AddControlDependiente(const QString& p_strNombre, qint16 p_intIndex);
    // A 1-based position, in the row object's definition order, of a property that identifies a row.
    void AddCampoSeleccion(qint16 p_intNumero);
    void CargarGrid(const gestor_datos::ListaCamposOrden& p_CamposOrden, bool p_booFilaTopRow);
    void CargarFlexGrid(QTableWidget* p_Grid, const ListaObjetos& p_Datos,
                        const gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                        const QString& p_strIdioma);
    // Prints the rows as a fixed-pitch listing on the current printer (the PDF device where no printer
    // is installed): titles, header, numbered rows and the totals of the named properties.
    void ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2, QTableWidget* p_Grid,
                          const ListaObjetos& p_Datos, const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                          const QString& p_strObjeto, const QString& p_strIdioma,
                          const almacen::ListaTextos& p_colTotales, bool p_booHorizontal, qint32 p_lngTama);
    // The listing ImprimirFlexGrid prints, composed for a printer of those measures without drawing
    // anything. What is wrong with the rows is reported here, as ImprimirFlexGrid reports it.
    ListadoCompuesto ComponerFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2, QTableWidget* p_Grid,
                                      const ListaObjetos& p_Datos,
                                      const gestor_objetos::clsgestorObjetos& p_GestorObjetos,
                                      const QString& p_strObjeto, const QString& p_strIdioma,
                                      const almacen::ListaTextos& p_colTotales, qint32 p_lngTama,
                                      const IMedidasListado& p_Medidas) const;
    // Selects data row p_lngNum as a whole row.
    void SeleccionarFilaGrid(QTableWidget* p_Grid, qint32 p_lngNum);

    // Whether a load of this controller is running (the window may be handling events meanwhile).
    bool booCargando() const { return m_booCargando; }

private:
    void AplicarColumnas();
    bool booCargarDatos(const gestor_datos::ListaCamposOrden& p_CamposOrden);
    // The filling of CargarFlexGrid, for a grid already marked as being filled; false when this
    // controller went away while the window processed events.
    bool booRellenarGrid(QTableWidget* p_Grid, const ListaObjetos& p_Datos,
                         const gestor_objetos::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                         const QString& p_strIdioma);
    qint32 lngBuscarFilaSeleccion() const;
    void HabilitarControlesDependientes();
    // Lets the window process pending events when it last did so during this load 50 ms ago or more, or
    // at once with p_booYa; false when this controller went away meanwhile.
    bool booAtenderEventos(bool p_booYa = false);

    ListaObjetos m_Datos;
    QString m_strIdioma = QStringLiteral("C");
    plataforma::Coleccion<ColumnaGrid> m_colColumnas;
    gestor_datos::ListaCondiciones m_colCondiciones;
    plataforma::Coleccion<ControlDependiente> m_colControlesDependientes;
    plataforma::Coleccion<qint16> m_colCamposSeleccion;
    plataforma::Coleccion<plataforma::Variante> m_colValoresSeleccion;
    clsGestorPantallas* m_GestorPantallas = nullptr;
    const gestor_datos::clsGestorConexSQL* m_GestorConexionesSQL = nullptr;
    almacen::IInterfazAlmac* m_GestorAlmacenamiento = nullptr;
    const gestor_objetos::clsgestorObjetos* m_GestorObjetos = nullptr;
    QPointer<QWidget> m_Form;
    QPointer<QTableWidget> m_Grid;
    QString m_strConexion;
    QString m_strItem;

    bool m_booCargando = false;
    std::shared_ptr<bool> m_booVivo;
    // Since the window last processed events during a load; invalid when a load starts.
    QElapsedTimer m_relojEventos;
};

}  // namespace gestor_pantallas
