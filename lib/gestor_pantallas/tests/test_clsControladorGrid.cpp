/*
 * Loads a list of filers from a database into a grid through clsControladorGrid and checks the
 * rows, the selection and the SQL behind them. A test sets up the controller, adds conditions or a
 * key to reselect, and calls CargarGrid, which queries the store, keeps the objects in Datos and
 * fills the grid. A load processes pending events while it works, so the later tests use timers
 * and the store's hook to ask for a second load, or destroy the controller, in the middle of one.
 * The controller counts the header as row 0, so the first filer is row 1.
 */
#include "base_rejillas.h"

#include "plataforma/BaseSqlite.h"
#include "gestor_pantallas/clsAdaptadorRejilla.h"

#include <QTest>
#include <QThread>
#include <QTimer>

using gestor_pantallas::clsAdaptadorRejilla;
using gestor_pantallas::clsControladorGrid;
using plataforma::Variante;

namespace pruebas_rejillas {

namespace {

class ControladorGrid : public BaseRejillas {};

const QStringList kCabecera = {"NIF", "Nombre o razón social", "Provincia", "Saldo", "Alta"};

// The filer list: ordered by NIF, reselecting by NIF (the first property), with dependent buttons.
void Preparar(clsControladorGrid& p_ctl) {
    p_ctl.AddCampoSeleccion(1);
    // The number is the control's index: -1 stands for a control without one, and 1 reaches
    // cmdBorrar_1 while cmdBorrar_0 stays out.
    p_ctl.AddControlDependiente("cmdModificar", -1);
    p_ctl.AddControlDependiente("cmdBorrar", 1);
}

TEST_F(ControladorGrid, ResultadoVacioDejaUnaFilaVaciaSeleccionada) {
    plataforma::RegistroMensajesEnUso registro;
    clsControladorGrid ctl;
    Preparar(ctl);
    Inicializar(ctl);
    // A full load first: the empty one must clear it.
    ctl.CargarGrid(colOrden({"NIF"}), false);
    // There are rows and an enabled button to start with, so the checks after the empty load
    // cannot pass on the initial state.
    ASSERT_EQ(ctl.lngFilas(), 4);
    ASSERT_TRUE(m_Form.cmdModificar->isEnabled());

    ctl.AddCondicionConsulta("NIF", "=", Variante("99999999X"), "NIF");
    ctl.CargarGrid(colOrden({"NIF"}), false);
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(ctl.lngFilas(), 0);
    EXPECT_TRUE(ctl.Datos().booVacia());
    clsAdaptadorRejilla objRejilla(m_Form.grdLista);
    // The header plus one blank row. That row is selected as row 1 although lngFilas is 0, so a
    // selected row does not mean there is an object behind it in Datos.
    EXPECT_EQ(objRejilla.lngRows(), 2);
    EXPECT_EQ(lstFila(0), kCabecera);
    EXPECT_EQ(lstFila(1), QStringList(5, QString()));
    EXPECT_EQ(objRejilla.lngRow(), 1);
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 1);
    EXPECT_FALSE(m_Form.cmdModificar->isEnabled());
    EXPECT_FALSE(m_Form.cmdBorrar_1->isEnabled());
    EXPECT_TRUE(m_Form.cmdBorrar_0->isEnabled());  // not a dependent control
}

TEST_F(ControladorGrid, FilasEnPantallaYReseleccionDeClave) {
    struct Caso {
        const char* strNombre;
        QList<Variante> lstClave;
        qint32 lngFila;
    };
    // lngFila is the row expected to be selected. A key is matched as exact text and may not have
    // more values than there are selection fields; when it finds nothing, the first row is
    // selected instead.
    const Caso kCasos[] = {
        {"clave encontrada", {Variante("33333333C")}, 3},
        {"texto exacto: minúsculas", {Variante("33333333c")}, 1},
        {"texto exacto: blancos", {Variante("33333333C ")}, 1},
        {"sin clave", {}, 1},
        {"más valores que campos", {Variante("33333333C"), Variante("X")}, 1},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        plataforma::RegistroMensajesEnUso registro;
        clsControladorGrid ctl;
        Preparar(ctl);
        Inicializar(ctl);
        ctl.ValoresSeleccion_RESET();
        for (const Variante& var : c.lstClave) ctl.ValoresSeleccion_ADD(var);
        ctl.CargarGrid(colOrden({"NIF"}), false);
        EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();

        EXPECT_EQ(lstNif(ctl), (QStringList{"11111111H", "22222222J", "33333333C", "44444444A"}));
        clsAdaptadorRejilla objRejilla(m_Form.grdLista);
        ASSERT_EQ(objRejilla.lngRows(), 5);
        EXPECT_EQ(lstFila(0), kCabecera);
        // Screen texts: amounts grouped with two decimals, zero shown empty, dates from the database.
        EXPECT_EQ(lstFila(1), (QStringList{"11111111H", "Aguirre Lasa, Jon", "20", "10,00", "02-01-2006"}));
        EXPECT_EQ(lstFila(2), (QStringList{"22222222J", "Zubia Etxe, Miren", "1", "", ""}));
        EXPECT_EQ(lstFila(3), (QStringList{"33333333C", "Ibarra Mendi, Ane", "48", "1.234,50", "25-12-2005"}));
        EXPECT_EQ(lstFila(4), (QStringList{"44444444A", "O'Neill, Ana", "48", "-5,25", "31-03-2006"}));
        // The memory objects hold typed values.
        const auto& objFila = *ctl.Datos().Item(3);
        EXPECT_EQ(objFila->Item("PRO_COD")->lngValor(), 48);
        // The scaled form has four decimals, so 12345000 stands for 1234.50.
        EXPECT_EQ(objFila->Item("SALDO")->curValor(), plataforma::Moneda::desdeEscalado(12345000));

        EXPECT_EQ(ctl.lngFilaSeleccionada(), c.lngFila);
        EXPECT_EQ(objRejilla.lngRow(), c.lngFila);
        EXPECT_EQ(objRejilla.lngCol(), 0);
        EXPECT_EQ(objRejilla.lngColSel(), 4);
        EXPECT_TRUE(m_Form.cmdModificar->isEnabled());
        EXPECT_TRUE(m_Form.cmdBorrar_1->isEnabled());
    }
}

TEST_F(ControladorGrid, CondicionesDeLaConsulta) {
    struct Condicion {
        const char* strPropiedad;
        const char* strOperador;
        Variante varValor;
    };
    struct Caso {
        const char* strNombre;
        QList<Condicion> lstCondiciones;
        // strQuitar names a condition to remove before loading, empty for none, and strWhere is
        // the exact clause expected in the SQL.
        const char* strQuitar;
        QStringList lstNif;
        const char* strWhere;
    };
    const Caso kCasos[] = {
        {"un valor vacío no filtra", {{"NOMBRE", "=", Variante("")}}, "", {"11111111H", "22222222J", "33333333C", "44444444A"}, ""},
        {"número", {{"PRO_COD", "=", Variante(qint32(48))}}, "", {"33333333C", "44444444A"}, " WHERE PRO_COD = 48"},
        {"texto con apóstrofo", {{"NOMBRE", "=", Variante("O'Neill, Ana")}}, "", {"44444444A"},
         " WHERE NOMBRE = 'O''Neill, Ana'"},
        {"vacío y número", {{"NIF", "=", Variante("")}, {"PRO_COD", "<", Variante(qint32(20))}}, "", {"22222222J"},
         " WHERE PRO_COD < 20"},
        {"dos sobre una propiedad se suman",
         {{"PRO_COD", ">=", Variante(qint32(20))}, {"PRO_COD", "<=", Variante(qint32(20))}},
         "",
         {"11111111H"},
         " WHERE PRO_COD >= 20 AND PRO_COD <= 20"},
        {"quitar solo quita la primera",
         {{"PRO_COD", ">", Variante(qint32(1))}, {"PRO_COD", "<", Variante(qint32(48))}},
         "PRO_COD",
         {"11111111H", "22222222J"},
         " WHERE PRO_COD < 48"},
        {"quitar compara el nombre exacto", {{"PRO_COD", "=", Variante(qint32(20))}}, "pro_cod", {"11111111H"},
         " WHERE PRO_COD = 20"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        plataforma::RegistroMensajesEnUso registro;
        clsControladorGrid ctl;
        // Added before Inicializar with an empty column: Inicializar finds it.
        for (const Condicion& cond : c.lstCondiciones) ctl.AddCondicionConsulta(cond.strPropiedad, cond.strOperador, cond.varValor, "");
        Inicializar(ctl);
        // Removal comes after Inicializar, which has given the conditions their columns. It takes
        // out one condition by exact name: of PRO_COD > 1 and PRO_COD < 48 only the second
        // remains.
        if (*c.strQuitar) ctl.RemoveCondicionConsulta(c.strQuitar);
        m_objAlmacen->lstSQL.clear();
        ctl.CargarGrid(colOrden({"NIF"}), false);
        EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
        EXPECT_EQ(lstNif(ctl), c.lstNif);
        ASSERT_EQ(m_objAlmacen->lstSQL.size(), 1);
        // The columns are listed alphabetically, not in the order of the grid, and the conditions
        // are joined with AND in the order they were added.
        EXPECT_EQ(m_objAlmacen->lstSQL.first(), "SELECT DISTINCT [ALTA], [NIF], [NOMBRE], [PRO_COD], [SALDO] FROM "
                                                "[DECLARANTES]" + strU(c.strWhere) + " ORDER BY NIF ASC");
    }
}

TEST_F(ControladorGrid, CondicionesDefectuosas) {
    struct Caso {
        const char* strNombre;
        std::function<void(clsControladorGrid&)> fnPreparar;
        QStringList lstTitulos;
        int intFilas;
    };
    // The titles are the expected messages in order. The first two cases end in Generar CONSULTA
    // without rows; the last loses only its filter and brings the four filers.
    const Caso kCasos[] = {
        // Added after Inicializar with an empty column: the query has a condition without a column.
        {"condición sin columna",
         [](clsControladorGrid& c) { c.AddCondicionConsulta("PRO_COD", "=", Variante(qint32(48)), ""); },
         {"Generar CONSULTA"},
         0},
        {"propiedad que ninguna columna enlaza",
         [](clsControladorGrid& c) { c.AddCondicionConsulta("NINGUNA", "=", Variante("x"), "NINGUNA"); },
         {"Tipo Memoria", "Asignar Valor", "Generar CONSULTA"},
         0},
        // The object model refuses it, the property keeps its empty default and the condition filters
        // nothing.
        {"valor de otro tipo",
         [](clsControladorGrid& c) { c.AddCondicionConsulta("PRO_COD", "=", Variante("48"), "PRO_COD"); },
         {"Asignar Valor"},
         4},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.strNombre);
        clsControladorGrid ctl;
        Preparar(ctl);
        Inicializar(ctl);
        // The good load leaves four rows, so a failed one has to clear them to reach the expected
        // count.
        ctl.CargarGrid(colOrden({"NIF"}), false);
        ASSERT_EQ(ctl.lngFilas(), 4);
        plataforma::RegistroMensajesEnUso registro;
        c.fnPreparar(ctl);
        ctl.CargarGrid(colOrden({"NIF"}), false);
        QStringList lstTitulos;
        for (const auto& m : registro->Mensajes()) lstTitulos << m.strTitulo;
        EXPECT_EQ(lstTitulos, c.lstTitulos);
        EXPECT_EQ(ctl.lngFilas(), c.intFilas);
        // The header and the filers, plus a blank row when there are none: 4 + 1 + 0 gives 5, and
        // 0 + 1 + 1 gives 2.
        EXPECT_EQ(clsAdaptadorRejilla(m_Form.grdLista).lngRows(), c.intFilas + 1 + (c.intFilas == 0));
        if (c.intFilas == 0) {
            EXPECT_EQ(lstFila(1), QStringList(5, QString()));
        }
        EXPECT_EQ(m_Form.cmdModificar->isEnabled(), c.intFilas > 0);
    }
}

TEST_F(ControladorGrid, ColumnaConCampoDadoAntesDeInicializar) {
    plataforma::RegistroMensajesEnUso registro;
    clsControladorGrid ctl;
    // A column given this early makes Inicializar leave a message, but the condition stays in
    // force and the load returns the one filer.
    ctl.AddCondicionConsulta("NIF", "=", Variante("11111111H"), "NIF");
    Inicializar(ctl);
    ASSERT_EQ(registro->Count(), 1);
    EXPECT_EQ(registro->Ultimo().strTitulo, "Inicialización del Grid ...");
    ctl.CargarGrid(colOrden({"NIF"}), false);
    EXPECT_EQ(lstNif(ctl), QStringList{"11111111H"});
}

TEST_F(ControladorGrid, AnchoCeroOcultaLaColumna) {
    plataforma::RegistroMensajesEnUso registro;
    clsControladorGrid ctl;
    // Columns count from 1 here and from 0 in the table, and the calls need not follow column
    // order. Widths are in twips, 1440 to the inch, so 1500 is 100 pixels at 96 per inch. The
    // third argument is the alignment code.
    ctl.AddColumna(2, 0, 0);
    ctl.AddColumna(4, 1500, 7);
    ctl.AddColumna(1, 1440, 4);
    Inicializar(ctl);
    // Applied by Inicializar only.
    ctl.AddColumna(3, 0, 0);
    ctl.CargarGrid(colOrden({"NIF"}), false);
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    QTableWidget& grd = *m_Form.grdLista;
    clsAdaptadorRejilla objRejilla(&grd);
    EXPECT_TRUE(grd.isColumnHidden(1));
    EXPECT_EQ(objRejilla.lngColWidth(1), 0);
    EXPECT_FALSE(grd.isColumnHidden(2));
    const int intDpi = grd.logicalDpiX();
    EXPECT_EQ(grd.columnWidth(0), intDpi);  // one inch
    EXPECT_EQ(grd.columnWidth(3), qRound(1500.0 * intDpi / 1440));
    EXPECT_EQ(objRejilla.lngColWidth(0), 1440);
    EXPECT_EQ(grd.item(0, 3)->textAlignment(), (Qt::AlignRight | Qt::AlignVCenter).toInt());
    EXPECT_EQ(grd.item(0, 0)->textAlignment(), (Qt::AlignHCenter | Qt::AlignVCenter).toInt());
    EXPECT_EQ(grd.item(0, 1)->textAlignment(), (Qt::AlignLeft | Qt::AlignTop).toInt());
    // Without a code of their own: numbers right, other texts left.
    EXPECT_EQ(grd.item(0, 2)->textAlignment(), (Qt::AlignRight | Qt::AlignVCenter).toInt());
    EXPECT_EQ(grd.item(0, 4)->textAlignment(), (Qt::AlignLeft | Qt::AlignVCenter).toInt());
    // The hidden column still holds its texts.
    EXPECT_EQ(lstFila(1).at(1), "Aguirre Lasa, Jon");
}

TEST_F(ControladorGrid, FilaReseleccionadaFueraDeVista) {
    // Enough rows that the reselected one lies below the grid's visible area.
    plataforma::ConexionSqlite con;
    ASSERT_TRUE(con.booAbrir(m_dir.filePath("QH582W05.MDB")));
    // The number is padded to seven digits, giving 50000000Z to 50000039Z, which sort after the
    // four original filers.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(con.booEjecutar(QStringLiteral("INSERT INTO DECLARANTES VALUES ('5%1Z', 'Relleno', 1, 0, NULL)")
                                        .arg(i, 7, 10, QLatin1Char('0'))));
    con.cerrar();
    m_Form.show();
    // Whether a row is visible depends on the real size of the viewport, so the window has to be
    // on screen before the loads.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Form));
    for (const bool booFilaTopRow : {false, true}) {
        SCOPED_TRACE(booFilaTopRow);
        clsControladorGrid ctl;
        Preparar(ctl);
        Inicializar(ctl);
        ctl.ValoresSeleccion_ADD(Variante("50000020Z"));
        ctl.CargarGrid(colOrden({"NIF"}), booFilaTopRow);
        // 50000020Z is the 21st of the added filers and follows the original four, so it is row
        // 25.
        const qint32 lngFila = 4 + 21;
        ASSERT_EQ(ctl.lngFilaSeleccionada(), lngFila);
        clsAdaptadorRejilla objRejilla(m_Form.grdLista);
        // The flag decides whether the selected row is brought to the top. Without it the row is
        // selected out of sight and the view stays at row 1.
        EXPECT_EQ(objRejilla.booRowIsVisible(lngFila), booFilaTopRow);
        EXPECT_EQ(objRejilla.lngTopRow(), booFilaTopRow ? lngFila : 1);
        m_Form.grdLista->scrollToTop();
    }
}

// The controller's grids show one row selected whole, and keep it whole wherever the keys or the
// mouse take the current cell, also when their window built the table with the default cell selection.
TEST_F(ControladorGrid, LaFilaActualQuedaSeleccionadaEntera) {
    // Cell selection is set on purpose, so that whole rows can only come from the controller.
    m_Form.grdLista->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Form));
    clsControladorGrid ctl;
    Preparar(ctl);
    Inicializar(ctl);
    ctl.CargarGrid(colOrden({"NIF"}), false);
    QTableWidget& grd = *m_Form.grdLista;
    grd.setFocus();
    // The steps add up: each starts from the cell the previous one left, beginning at the row the
    // load selected. intFila counts table rows, so the first filer is 0 here and 1 for the
    // controller.
    const struct {
        const char* szPaso;
        std::function<void()> fnPaso;
        int intFila;
    } kPasos[] = {
        {"abajo", [&] { QTest::keyClick(&grd, Qt::Key_Down); }, 1},
        {"abajo otra vez", [&] { QTest::keyClick(&grd, Qt::Key_Down); }, 2},
        {"derecha", [&] { QTest::keyClick(&grd, Qt::Key_Right); }, 2},
        {"arriba", [&] { QTest::keyClick(&grd, Qt::Key_Up); }, 1},
        {"Ctrl+Fin", [&] { QTest::keyClick(&grd, Qt::Key_End, Qt::ControlModifier); }, 3},
        {"clic en la tercera columna",
         [&] { QTest::mouseClick(grd.viewport(), Qt::LeftButton, {}, grd.visualItemRect(grd.item(0, 2)).center()); },
         0},
    };
    for (const auto& p : kPasos) {
        SCOPED_TRACE(p.szPaso);
        p.fnPaso();
        EXPECT_EQ(grd.currentRow(), p.intFila);
        QStringList lstSeleccion;
        // Cells are written as row and column texts and sorted, so the comparison does not depend
        // on the order in which selectedItems gives them.
        for (const QTableWidgetItem* pItem : grd.selectedItems())
            lstSeleccion << QStringLiteral("%1,%2").arg(pItem->row()).arg(pItem->column());
        lstSeleccion.sort();
        QStringList lstFila;
        for (int c = 0; c < grd.columnCount(); ++c) lstFila << QStringLiteral("%1,%2").arg(p.intFila).arg(c);
        EXPECT_EQ(lstSeleccion, lstFila);
        EXPECT_EQ(ctl.lngFilaSeleccionada(), p.intFila + 1);
    }
}

// A reload asked for while a load pumps events is refused, whoever asks: the rows are those of one load.
TEST_F(ControladorGrid, CargaIniciadaDuranteOtraSeRechaza) {
    plataforma::RegistroMensajesEnUso registro;
    clsControladorGrid ctl;
    Preparar(ctl);
    Inicializar(ctl);
    clsControladorGrid otro;
    Inicializar(otro);
    bool booCargandoDentro = false;
    int intLlamadas = 0;
    // The hook runs when the store is queried. It only queues the inner loads, which run when the
    // load next processes events, and intLlamadas keeps later queries from queueing more.
    m_objAlmacen->fnAlConsultar = [&] {
        if (intLlamadas++ > 0) return;
        QTimer::singleShot(0, [&] {
            booCargandoDentro = ctl.booCargando();
            // The condition is accepted during the load but does not touch the query already under
            // way; it takes effect in the load at the end.
            ctl.AddCondicionConsulta("PRO_COD", "=", Variante(qint32(48)), "PRO_COD");
            ctl.CargarGrid(colOrden({"NIF"}), false);
            otro.CargarGrid(colOrden({"NIF"}), false);
            // A list of one object, or of a null if Datos is still empty, so that a fill let
            // through would show in the row count.
            clsControladorGrid::ListaObjetos colUna;
            colUna.Add(ctl.Datos().Count() > 0 ? *ctl.Datos().Item(1) : nullptr);
            otro.CargarFlexGrid(m_Form.grdLista, colUna, m_objObjetos, "LST01_ITEM", "C");
        });
    };
    ctl.CargarGrid(colOrden({"NIF"}), false);
    EXPECT_TRUE(booCargandoDentro);
    EXPECT_EQ(intLlamadas, 1);
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(lstNif(ctl), (QStringList{"11111111H", "22222222J", "33333333C", "44444444A"}));
    EXPECT_EQ(clsAdaptadorRejilla(m_Form.grdLista).lngRows(), 5);
    EXPECT_EQ(lstFila(4).at(0), "44444444A");
    EXPECT_FALSE(ctl.booCargando());

    // Once it is over the next load runs, with the condition added meanwhile.
    ctl.CargarGrid(colOrden({"NIF"}), false);
    EXPECT_EQ(lstNif(ctl), (QStringList{"33333333C", "44444444A"}));
    EXPECT_EQ(clsAdaptadorRejilla(m_Form.grdLista).lngRows(), 3);
}

// A window closed while its list loads takes the controller with it; the load stops there.
TEST_F(ControladorGrid, ControladorQueDesapareceDuranteLaCarga) {
    auto ctl = std::make_unique<clsControladorGrid>();
    Preparar(*ctl);
    Inicializar(*ctl);
    // The call goes through a plain pointer because ctl is reset while CargarGrid is running. From
    // then on the load must not use the controller's members.
    clsControladorGrid* pCtl = ctl.get();
    m_objAlmacen->fnAlConsultar = [&] { QTimer::singleShot(0, [&] { ctl.reset(); }); };
    pCtl->CargarGrid(colOrden({"NIF"}), false);
    EXPECT_EQ(ctl, nullptr);
    // The grid is free for the next controller.
    clsControladorGrid nuevo;
    Inicializar(nuevo);
    m_objAlmacen->fnAlConsultar = nullptr;
    nuevo.CargarGrid(colOrden({"NIF"}), false);
    EXPECT_EQ(nuevo.lngFilas(), 4);
}

// Counts the paint events a widget receives.
class ContadorPintadas : public QObject {
public:
    explicit ContadorPintadas(QWidget* p_Control) { p_Control->installEventFilter(this); }
    int intPintadas = 0;

protected:
    bool eventFilter(QObject*, QEvent* p_Evento) override {
        if (p_Evento->type() == QEvent::Paint) ++intPintadas;
        // Returning false lets the event go on, so the watched widget still paints itself.
        return false;
    }
};

// A shown list of 104 filers whose grid is slow to take each cell (a millisecond), so that the fill lasts
// well beyond the pauses in which the window processes its events.
class ControladorGridCargaLarga : public ControladorGrid {
protected:
    // The four original filers plus the hundred added in SetUp.
    static constexpr int kFilas = 104;

    void SetUp() override {
        // A fatal failure in the base SetUp would only return from that method; the macro makes
        // this one stop too.
        ASSERT_NO_FATAL_FAILURE(ControladorGrid::SetUp());
        plataforma::ConexionSqlite con;
        ASSERT_TRUE(con.booAbrir(m_dir.filePath("QH582W05.MDB")));
        for (int i = 0; i < kFilas - 4; ++i)
            ASSERT_TRUE(con.booEjecutar(QStringLiteral("INSERT INTO DECLARANTES VALUES ('5%1Z', 'Relleno', 1, 0, NULL)")
                                            .arg(i, 7, 10, QLatin1Char('0'))));
        con.cerrar();
        m_lstNif = QStringList{"11111111H", "22222222J", "33333333C", "44444444A"};
        for (int i = 0; i < kFilas - 4; ++i) m_lstNif << QStringLiteral("5%1Z").arg(i, 7, 10, QLatin1Char('0'));
        // Setting an item makes the model emit dataChanged, and the pause is taken there: 104 rows
        // of 5 cells last over half a second. The flag keeps the delay out of other loads.
        QObject::connect(m_Form.grdLista->model(), &QAbstractItemModel::dataChanged, m_Form.grdLista, [this] {
            if (m_booLento) QThread::msleep(1);
        });
        m_Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Form));
    }
    // Whether the fill has begun: the first filer is in the grid's first row.
    bool booRellenando() const {
        // The item is null while the row has no cells, and an old row with another NIF is not
        // taken for the start of the fill.
        const QTableWidgetItem* pItem = m_Form.grdLista->item(0, 0);
        return pItem && pItem->text() == m_lstNif.first();
    }

    QStringList m_lstNif;
    bool m_booLento = false;
};

// While the rows go in the window goes on serving its timers and painting, again and again, and every
// load asked for meanwhile on that grid is refused.
TEST_F(ControladorGridCargaLarga, LaVentanaSigueAtendidaYNoAdmiteOtraCarga) {
    plataforma::RegistroMensajesEnUso registro;
    clsControladorGrid ctl;
    Preparar(ctl);
    Inicializar(ctl);
    clsControladorGrid otro;
    Inicializar(otro);
    ContadorPintadas objPintadas(m_Form.cmdModificar);
    int intVueltas = 0;
    int intPintadasAlEmpezar = -1;
    int intPintadasAlAcabar = -1;
    QTimer tmr;
    // An interval of 0 fires whenever events are processed, so a turn counted during the fill
    // shows that the load has let the window work.
    tmr.setInterval(0);
    QObject::connect(&tmr, &QTimer::timeout, [&] {
        if (!ctl.booCargando()) return;
        m_Form.cmdModificar->update();
        if (!booRellenando()) return;
        ++intVueltas;
        // The first turn during the fill sets the starting count, which leaves out the paints made
        // while the query ran.
        if (intPintadasAlEmpezar < 0) intPintadasAlEmpezar = objPintadas.intPintadas;
        intPintadasAlAcabar = objPintadas.intPintadas;
        // Three ways into the same grid: the controller itself, another controller, and a direct
        // fill with the very list being loaded.
        ctl.CargarGrid(colOrden({"NIF"}), false);
        otro.CargarGrid(colOrden({"NIF"}), false);
        otro.CargarFlexGrid(m_Form.grdLista, ctl.Datos(), m_objObjetos, "LST01_ITEM", "C");
    });
    tmr.start();
    m_booLento = true;
    ctl.CargarGrid(colOrden({"NIF"}), false);
    m_booLento = false;

    // The minimums ask for repeated service rather than a single pause, without demanding an exact
    // number that would vary with the machine.
    EXPECT_GE(intVueltas, 3);
    EXPECT_GE(intPintadasAlAcabar - intPintadasAlEmpezar, 2);
    EXPECT_FALSE(ctl.booCargando());
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(m_objAlmacen->lstSQL.size(), 1);
    EXPECT_EQ(lstNif(ctl), m_lstNif);
    ASSERT_EQ(m_Form.grdLista->rowCount(), kFilas);
    for (int i = 0; i < kFilas; ++i) EXPECT_EQ(lstFila(i + 1).at(0), m_lstNif.at(i)) << i;
    EXPECT_EQ(lstFila(kFilas).at(1), "Relleno");
    EXPECT_EQ(ctl.lngFilaSeleccionada(), 1);
}

// A controller that goes away while its rows go in leaves those it filled, with the old row after them, and
// no row without its cells.
TEST_F(ControladorGridCargaLarga, ControladorQueDesapareceDuranteElRelleno) {
    auto ctl = std::make_unique<clsControladorGrid>();
    Preparar(*ctl);
    Inicializar(*ctl);
    // The row that stays from this load is the old row of the next.
    ctl->AddCondicionConsulta("NIF", "=", Variante("44444444A"), "NIF");
    ctl->CargarGrid(colOrden({"NIF"}), false);
    ASSERT_EQ(m_Form.grdLista->rowCount(), 1);
    // The next load has to bring the whole list while the row of 44444444A is still in the grid.
    ctl->RemoveCondicionConsulta("NIF");

    QTimer tmr;
    tmr.setInterval(0);
    QObject::connect(&tmr, &QTimer::timeout, [&] {
        // Destroys the controller at the first turn in which a filled row shows. The null test
        // keeps later turns from using it.
        if (ctl && booRellenando()) ctl.reset();
    });
    tmr.start();
    clsControladorGrid* pCtl = ctl.get();
    m_booLento = true;
    pCtl->CargarGrid(colOrden({"NIF"}), false);
    m_booLento = false;
    tmr.stop();
    ASSERT_EQ(ctl, nullptr);

    QTableWidget& grd = *m_Form.grdLista;
    // The old row stays last and is not counted. At least one filled row but fewer than 104 proves
    // that the fill had begun and was cut short.
    const int intRellenas = grd.rowCount() - 1;
    EXPECT_GE(intRellenas, 1);
    EXPECT_LT(intRellenas, kFilas);
    for (int i = 0; i < grd.rowCount(); ++i) {
        // Rows inserted in advance and not yet filled would show up here as null items.
        for (int j = 0; j < grd.columnCount(); ++j) EXPECT_NE(grd.item(i, j), nullptr) << i << ", " << j;
        const QString strNif = grd.item(i, 0) ? grd.item(i, 0)->text() : QString();
        EXPECT_EQ(strNif, i < intRellenas ? m_lstNif.at(i) : "44444444A") << i;
    }

    clsControladorGrid nuevo;
    Inicializar(nuevo);
    // A full load afterwards shows that the grid is not left blocked and that the partial rows are
    // replaced, not added to.
    nuevo.CargarGrid(colOrden({"NIF"}), false);
    EXPECT_EQ(lstNif(nuevo), m_lstNif);
    EXPECT_EQ(grd.rowCount(), kFilas);
}

TEST_F(ControladorGrid, CargarFlexGridEnUnaTablaSinFilas) {
    plataforma::RegistroMensajesEnUso registro;
    clsControladorGrid ctl;
    Inicializar(ctl);
    ctl.CargarGrid(colOrden({"NIF"}), false);
    QTableWidget grd(0, 5);
    // The objects come from the load just made into the window's own grid, and language E gives
    // this table its headers in Basque.
    ctl.CargarFlexGrid(&grd, ctl.Datos(), m_objObjetos, "LST01_ITEM", "E");
    EXPECT_EQ(registro->Count(), 0) << registro->Ultimo().strTexto.toStdString();
    EXPECT_EQ(grd.rowCount(), 4);
    EXPECT_EQ(grd.horizontalHeaderItem(2)->text(), "Probintzia");
    EXPECT_EQ(grd.item(3, 0)->text(), "44444444A");
    // An empty list clears the four rows and leaves one blank row, as an empty query result does.
    // rowCount does not include the header, so the count is 1.
    ctl.CargarFlexGrid(&grd, clsControladorGrid::ListaObjetos(), m_objObjetos, "LST01_ITEM", "C");
    EXPECT_EQ(grd.rowCount(), 1);
    EXPECT_EQ(grd.item(0, 0)->text(), "");
}

}  // namespace

}  // namespace pruebas_rejillas
