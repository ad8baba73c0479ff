// The return list on the program's managers: its grid, its five commands with the period dialog and an
// entry window that the test drives, the period change under exclusive access, and the way in from and
// back to the filer list in the main window.

#include "soporte_declarante.h"
#include "soporte_lista_declaraciones.h"
#include "soporte_menus.h"
#include "soporte_ventana_principal.h"

#include "programa/F_DECLARACION582.h"
#include "programa/F_DECLARANTE.h"
#include "programa/F_DECLARANTE_LISTA.h"
#include "programa/Mdi.h"
#include "programa/clsGestorRed.h"

#include "gestor_pantallas/ColumnasCortadas.h"
#include "gestor_pantallas/ConversionTwips.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Procesos.h"
#include "plataforma/VentanasModales.h"
#include "tests/soporte/caja_delante.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>

using namespace soporte_lista_declaraciones;
using namespace acciones_ventanas;
using plataforma::Variante;

namespace {

const QString kTituloLista = strU("Lista de Declaraciones");

qint32 lngValor(const ObjetoMemoria& p_obj, const char* p_szPropiedad) {
    const Variante* var = p_obj.Item(strU(p_szPropiedad));
    return var ? var->lngValor() : -1;
}

QString strValor(const ObjetoMemoria& p_obj, const char* p_szPropiedad) {
    const Variante* var = p_obj.Item(strU(p_szPropiedad));
    return var ? var->strTexto() : strU("<falta>");
}

// The grid of a return list, read as the user sees it.
struct Rejilla {
    QTableWidget* grd;
    // The numbers of the rows shown (an empty grid keeps one empty row).
    QList<int> lstContadores() const {
        QList<int> lst;
        for (int r = 0; r < grd->rowCount(); ++r)
            if (grd->item(r, 0) && !grd->item(r, 0)->text().isEmpty()) lst << grd->item(r, 0)->text().toInt();
        return lst;
    }
    // The number of the selected row; 0 when no row is selected. A reload that selects nothing leaves the
    // grid on its own first row.
    int intSeleccionado() const {
        const int r = grd->currentRow();
        return r >= 0 && grd->item(r, 0) && grd->item(r, 0)->isSelected() ? grd->item(r, 0)->text().toInt() : 0;
    }
    QString strTexto(int p_intContador, int p_intColumna) const {
        const int r = static_cast<int>(lstContadores().indexOf(p_intContador));
        return r >= 0 && grd->item(r, p_intColumna) ? grd->item(r, p_intColumna)->text() : strU("<falta>");
    }
    void Seleccionar(int p_intContador) const {
        const int r = static_cast<int>(lstContadores().indexOf(p_intContador));
        ASSERT_GE(r, 0) << p_intContador;
        QTest::mouseClick(grd->viewport(), Qt::LeftButton, {}, grd->visualItemRect(grd->item(r, 0)).center());
        ASSERT_EQ(intSeleccionado(), p_intContador);
    }
};

class ListaDeclaraciones : public ProgramaConDeclaraciones {
protected:
    void SetUp() override {
        ProgramaConDeclaraciones::SetUp();
        ASSERT_NO_FATAL_FAILURE(AltaDeclarante("11111111H", "ANDER"));
        ASSERT_NO_FATAL_FAILURE(AltaDeclarante("22222222J", "BEGOÑA"));
    }
    void TearDown() override {
        frm.reset();
        ProgramaConDeclaraciones::TearDown();
    }
    void Abrir(const char* p_szIdioma = "C", qint32 p_lngEjercicio = 0, const char* p_szPeriodo = "",
               qint32 p_lngContador = 0) {
        frm = std::make_unique<programa::F_DECLARACION_LISTA>();
        frm->Datos.Add(objDeclarante(strU("11111111H")), strU("DECLARANTE"));
        frm->Datos.Add(objDeclaracion(p_lngEjercicio, strU(p_szPeriodo), p_lngContador), strU("DEC582"));
        frm->strIdioma = strU(p_szIdioma);
        frm->resize(700, 460);
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !titulo().endsWith(u'_'); }, soporte_pruebas::kMsGuardaCuelgue));
        soporte_pruebas::ProcesarEventosPendientes();
    }
    QString titulo() const { return frm->findChild<QLabel*>(strU("lblTitulo_0"))->text(); }
    Rejilla rejilla() const { return {frm->findChild<QTableWidget*>(strU("grdDEclaraciones"))}; }
    QPushButton* cmd(int i) const { return frm->findChild<QPushButton*>(strU("cmd_%1").arg(i)); }
    void PulsarBoton(int i) const {
        ASSERT_TRUE(cmd(i)->isEnabled()) << i;
        QTest::mouseClick(cmd(i), Qt::LeftButton);
    }
    // The number of the return a stored entry hands back.
    static std::shared_ptr<ObjetoMemoria> objGrabada(qint32 p_lngContador) {
        auto obj = std::make_shared<ObjetoMemoria>();
        obj->Add(Variante(p_lngContador), strU("CONTADOR"));
        return obj;
    }

    plataforma::ServicioEnUso<programa::IFabricaEntradaDeclaracion, FabricaEntradaSimulada> entrada;
    plataforma::ServicioEnUso<programa::IFinPrograma, FinProgramaRegistro> fin;
    std::unique_ptr<programa::F_DECLARACION_LISTA> frm;
};

// The filer's own returns in the order they were made, the period in the window's language only, the
// filer's name, and the return handed in selected when it names a year.
TEST_F(ListaDeclaraciones, CargaEnLosDosIdiomas) {
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "3T", 12, "1234.5"));
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("22222222J", 2006, "1T", 3));
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "1T", 4));
    const struct {
        const char* szIdioma;
        const char* szTitulo;
        const char* szSalir;
        const char* szPeriodo;
        int intColumnaVisible;
        int intColumnaOculta;
    } kCasos[] = {
        {"C", "Lista de Declaraciones", "&Salir", "3er trimestre", 4, 5},
        {"E", "Aitorpenen zerrenda", "I&rten", "3. hiruhilekoa", 5, 4},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szIdioma);
        Abrir(c.szIdioma, 2006, "3T", 12);
        EXPECT_TRUE(frm->booActivo);
        EXPECT_EQ(titulo(), strU(c.szTitulo));
        EXPECT_EQ(frm->windowTitle(), strU(c.szTitulo));
        EXPECT_EQ(cmd(4)->text(), strU(c.szSalir));
        EXPECT_EQ(frm->findChild<QLabel*>(strU("lblDat_0"))->text(), strU(" ANDER"));
        const Rejilla r = rejilla();
        EXPECT_EQ(r.lstContadores(), (QList<int>{4, 12}));
        EXPECT_EQ(r.intSeleccionado(), 12);
        EXPECT_EQ(r.strTexto(12, c.intColumnaVisible), strU(c.szPeriodo));
        EXPECT_FALSE(r.grd->isColumnHidden(c.intColumnaVisible));
        EXPECT_TRUE(r.grd->isColumnHidden(c.intColumnaOculta));
        for (int i : {1, 2}) EXPECT_TRUE(r.grd->isColumnHidden(i)) << i;
        for (int i : {0, 3, 6, 7}) EXPECT_FALSE(r.grd->isColumnHidden(i)) << i;
        for (int i = 0; i <= 4; ++i) EXPECT_TRUE(cmd(i)->isEnabled()) << i;
        Foto(*frm, strU("F_DECLARACION_LISTA_%1").arg(strU(c.szIdioma)));
        frm.reset();
    }
    // A return without a year selects nothing: the grid stays on its own first row.
    Abrir("C", 0, "3T", 12);
    EXPECT_EQ(rejilla().intSeleccionado(), 4);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// An amount wider than its column's own width but within the width the grid leaves unused is seen whole
// in either language, with nothing to scroll across.
TEST_F(ListaDeclaraciones, UnImporteLargoSeVeEnteroSiLaRejillaTieneSitio) {
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "1T", 4, "10"));
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "2T", 5, "12345678.9"));
    constexpr int kImporte = 6;
    for (const char* szIdioma : {"C", "E"}) {
        SCOPED_TRACE(szIdioma);
        Abrir(szIdioma);
        QTableWidget& grd = *rejilla().grd;
        const QHeaderView& cab = *grd.horizontalHeader();
        ASSERT_EQ(rejilla().strTexto(5, kImporte), strU("12.345.678,90"));
        const QModelIndex idx = grd.model()->index(static_cast<int>(rejilla().lstContadores().indexOf(5)), kImporte);
        // The column's own width: its design or its header, whichever is wider.
        const int intPropio =
            std::max(gestor_pantallas::twips::intPixeles(grd, 1000), gestor_pantallas::intAnchoCabecera(cab, kImporte));
        const int intNecesita =
            grd.sizeHintForIndex(idx).width() + grd.columnWidth(kImporte) - grd.visualRect(idx).width();
        const int intLibre = grd.viewport()->width() - cab.length() + grd.columnWidth(kImporte) - intPropio;
        const std::string strAnchos = "amount column " + std::to_string(grd.columnWidth(kImporte)) +
                                      "px wide, own width " + std::to_string(intPropio) + "px, the amount needs " +
                                      std::to_string(intNecesita) + "px; columns " + std::to_string(cab.length()) +
                                      "px in a viewport " + std::to_string(grd.viewport()->width()) + "px wide";
        ASSERT_GT(intNecesita, intPropio) << "the amount fits its column's own width; " << strAnchos;
        ASSERT_LE(intNecesita - intPropio, intLibre) << "the grid has no room for the amount; " << strAnchos;
        EXPECT_GE(grd.columnWidth(kImporte), intNecesita) << "the amount is cut; " << strAnchos;
        EXPECT_EQ(grd.horizontalScrollBar()->maximum(), 0) << "the grid scrolls across; " << strAnchos;
        Foto(*frm, strU("F_DECLARACION_LISTA_importe_largo_%1").arg(strU(szIdioma)));
        frm.reset();
    }
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// An empty list: modify, delete and change of period are disabled and do nothing; a new return whose
// period dialog is cancelled opens nothing and does not reload.
TEST_F(ListaDeclaraciones, ListaVaciaYAltaCancelada) {
    Abrir();
    EXPECT_TRUE(rejilla().lstContadores().isEmpty());
    for (int i : {1, 2, 3}) {
        EXPECT_FALSE(cmd(i)->isEnabled()) << i;
        frm->cmd_Click(i);
    }
    for (int i : {0, 4}) EXPECT_TRUE(cmd(i)->isEnabled()) << i;
    EXPECT_TRUE(lstVentanas().isEmpty());

    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "2T", 5));
    Guion(*guion, {Mirar("F_PERIODO",
                         [](QDialog& p_dlg) {
                             EXPECT_EQ(p_dlg.findChild<QComboBox*>(strU("CboPeriodo"))->currentIndex(), 1);  // May
                         }),
                   Pulsar("F_PERIODO", "Cmd_1")});
    PulsarBoton(0);
    EXPECT_EQ(lstVentanas(), QStringList{strU("F_PERIODO")});
    EXPECT_TRUE(entrada->lstAperturas.isEmpty());
    EXPECT_TRUE(rejilla().lstContadores().isEmpty());
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// A new return takes the chosen year and period into the entry window, which the list waits for with
// its own buttons usable; the number stored is selected after the reload. Closed without storing, the
// list reloads and selects nothing.
TEST_F(ListaDeclaraciones, NuevaDeclaracion) {
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "1T", 4));
    Abrir();
    entrada->fnPaso = [this](const Apertura& p_a) -> std::shared_ptr<ObjetoMemoria> {
        EXPECT_TRUE(frm->isEnabled() && cmd(0)->isEnabled() && cmd(4)->isEnabled());
        EXPECT_TRUE(p_a.booAlta);
        EXPECT_EQ(p_a.strIdioma, strU("C"));
        EXPECT_EQ(strValor(*p_a.Declarante, "NIF"), strU("11111111H"));
        EXPECT_EQ(lngValor(*p_a.Declaracion, "EJERCICIO"), 2006);
        EXPECT_EQ(strValor(*p_a.Declaracion, "PERIODO"), strU("3T"));
        // The entry window stores the return under the next number.
        AltaDeclaracion("11111111H", 2006, "3T", 9);
        return objGrabada(9);
    };
    Guion(
        *guion,
        {Mirar("F_PERIODO",
               [](QDialog& p_dlg) { QTest::keyClick(p_dlg.findChild<QComboBox*>(strU("CboPeriodo")), Qt::Key_Down); }),
         Pulsar("F_PERIODO", "Cmd_0")});
    PulsarBoton(0);
    ASSERT_EQ(entrada->lstAperturas.size(), 1);
    EXPECT_EQ(rejilla().lstContadores(), (QList<int>{4, 9}));
    EXPECT_EQ(rejilla().intSeleccionado(), 9);

    entrada->fnPaso = [this](const Apertura&) -> std::shared_ptr<ObjetoMemoria> {
        AltaDeclaracion("11111111H", 2006, "4T", 10);  // by another workstation meanwhile
        return nullptr;
    };
    Guion(*guion, {Pulsar("F_PERIODO", "Cmd_0")});
    PulsarBoton(0);
    ASSERT_EQ(entrada->lstAperturas.size(), 2);
    EXPECT_EQ(rejilla().lstContadores(), (QList<int>{4, 9, 10}));
    EXPECT_EQ(rejilla().intSeleccionado(), 4);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Modify opens the stored return, loaded by its key; a command given meanwhile runs inside the wait.
// Afterwards the same return is selected again. A double click on a row modifies it too.
TEST_F(ListaDeclaraciones, ModificarAbreLaDeclaracionCargada) {
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "1T", 4, "10"));
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "2T", 6, "250.75"));
    Abrir();
    int intAnidadas = 0;
    entrada->fnPaso = [&](const Apertura& p_a) -> std::shared_ptr<ObjetoMemoria> {
        EXPECT_FALSE(p_a.booAlta);
        if (intAnidadas++ == 0) {
            rejilla().Seleccionar(4);
            PulsarBoton(1);
        }
        return nullptr;
    };
    rejilla().Seleccionar(6);
    PulsarBoton(1);
    ASSERT_EQ(entrada->lstAperturas.size(), 2);
    const ObjetoMemoria& objPrimera = *entrada->lstAperturas[0].Declaracion;
    EXPECT_EQ(lngValor(objPrimera, "CONTADOR"), 6);
    EXPECT_EQ(strValor(objPrimera, "PERIODO"), strU("2T"));
    EXPECT_EQ(strValor(objPrimera, "GP10_TOTAL"), strU("250,75"));
    EXPECT_EQ(lngValor(*entrada->lstAperturas[1].Declaracion, "CONTADOR"), 4);
    // The outer command reselects the return it opened.
    EXPECT_EQ(rejilla().intSeleccionado(), 6);

    entrada->fnPaso = nullptr;
    const Rejilla r = rejilla();
    const QRect rct = r.grd->visualItemRect(r.grd->item(0, 0));
    // A user's double click: the first press selects the cell, the second one opens it.
    QTest::mouseClick(r.grd->viewport(), Qt::LeftButton, {}, rct.center());
    QTest::mouseDClick(r.grd->viewport(), Qt::LeftButton, {}, rct.center());
    ASSERT_EQ(entrada->lstAperturas.size(), 3);
    EXPECT_EQ(lngValor(*entrada->lstAperturas[2].Declaracion, "CONTADOR"), 4);
    EXPECT_EQ(rejilla().intSeleccionado(), 4);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Delete asks first; No keeps the return selected, Yes deletes it and selects nothing, not even the row
// that followed.
TEST_F(ListaDeclaraciones, BorrarPreguntaYNoReseleccionaNada) {
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "1T", 4));
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "2T", 6));
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "3T", 8));
    Abrir();
    rejilla().Seleccionar(6);
    registro->Responder(plataforma::Respuesta::No);
    PulsarBoton(2);
    ASSERT_EQ(registro->Count(), 1);
    const plataforma::Mensaje msg = registro->Ultimo();
    EXPECT_EQ(msg.strTexto, strU("¿Desea borrar la declaración seleccionada?"));
    EXPECT_EQ(msg.strTitulo, strU("Borrar declaración"));
    EXPECT_EQ(msg.botones, plataforma::Botones::SiNo);
    EXPECT_EQ(msg.icono, plataforma::Icono::Pregunta);
    EXPECT_EQ(lstDeclaraciones(strU("11111111H")).size(), 3);
    EXPECT_EQ(rejilla().intSeleccionado(), 6);

    registro->Limpiar();
    registro->Responder(plataforma::Respuesta::Si);
    PulsarBoton(2);
    EXPECT_EQ(registro->Count(), 1) << strCajas(*registro).toStdString();
    EXPECT_EQ(lstDeclaraciones(strU("11111111H")), (QList<Fila>{{2006, strU("1T"), 4}, {2006, strU("3T"), 8}}));
    EXPECT_EQ(rejilla().lstContadores(), (QList<int>{4, 8}));
    EXPECT_EQ(rejilla().intSeleccionado(), 4);
}

// Another process holds the data database, as every workstation running the program does: PAN 6 under
// the list's title, no dialog, the return unchanged, and still a reload that selects the same return.
TEST_F(ListaDeclaraciones, CambioDePeriodoRechazadoPorOtroProceso) {
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "2T", 4));
    OtroProcesoConBase otro(strBaseDatos());
    ASSERT_TRUE(otro.booAbierta());
    Abrir();
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "3T", 8));
    rejilla().Seleccionar(4);
    PulsarBoton(3);
    ASSERT_EQ(registro->Count(), 1) << strCajas(*registro).toStdString();
    EXPECT_EQ(registro->Ultimo().strTitulo, kTituloLista);
    EXPECT_EQ(registro->Ultimo().strTexto,
              strU("No se puede realizar esta operación mientras otros puestos estén utilizando el programa."));
    EXPECT_TRUE(lstVentanas().isEmpty());
    EXPECT_EQ(lstDeclaraciones(strU("11111111H")), (QList<Fila>{{2006, strU("2T"), 4}, {2006, strU("3T"), 8}}));
    EXPECT_EQ(rejilla().lstContadores(), (QList<int>{4, 8}));
    EXPECT_EQ(rejilla().intSeleccionado(), 4);
    EXPECT_EQ(fin->lstEstados, QList<int>{});
}

// With nobody else on the data database the dialog runs while this program holds it alone; the return
// moves, stays selected and shows its new period, and the database is shared again afterwards.
TEST_F(ListaDeclaraciones, CambioDePeriodoMueveLaFila) {
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "2T", 4));
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "1T", 6));
    Abrir();
    rejilla().Seleccionar(4);
    Guion(*guion, {Mirar("F_PERIODO",
                         [this](QDialog& p_dlg) {
                             EXPECT_EQ(p_dlg.findChild<QComboBox*>(strU("CboPeriodo"))->currentIndex(), 1);
                             plataforma::ConexionSqlite con;
                             EXPECT_FALSE(con.booAbrir(strBaseDatos()));
                             QTest::keyClick(p_dlg.findChild<QComboBox*>(strU("CboPeriodo")), Qt::Key_Down);
                         }),
                   Pulsar("F_PERIODO", "Cmd_0")});
    PulsarBoton(3);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
    EXPECT_EQ(lstDeclaraciones(strU("11111111H")), (QList<Fila>{{2006, strU("3T"), 4}, {2006, strU("1T"), 6}}));
    EXPECT_EQ(rejilla().lstContadores(), (QList<int>{4, 6}));
    EXPECT_EQ(rejilla().intSeleccionado(), 4);
    EXPECT_EQ(rejilla().strTexto(4, 4), strU("3er trimestre"));
    plataforma::ConexionSqlite con;
    EXPECT_TRUE(con.booAbrir(strBaseDatos()));
}

// The recorder of the boxes, which notes whether the program's managers were still loaded when each box
// came.
class RegistroConGlobales : public plataforma::RegistroMensajes {
public:
    plataforma::Respuesta Mostrar(const plataforma::Mensaje& p_msg) override {
        lstConGlobales.append(programa::Globales().goGestorRed != nullptr);
        return plataforma::RegistroMensajes::Mostrar(p_msg);
    }
    QList<bool> lstConGlobales;
};

// The data database gone while the dialog was open: the storage's Retry and Cancel, then the managers are
// released, which takes the presence file with them, the box says the program ends, and it ends.
TEST_F(ListaDeclaraciones, SinBaseCompartidaElProgramaTermina) {
    ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("11111111H", 2006, "2T", 4));
    Abrir();
    plataforma::ServicioEnUso<plataforma::IServicioMensajes, RegistroConGlobales> registroGlobales;
    const QString strApartada = strBaseDatos() + strU(".apartada");
    Guion(*guion, {Mirar("F_PERIODO", [&](QDialog&) { ASSERT_TRUE(QFile::rename(strBaseDatos(), strApartada)); }),
                   Pulsar("F_PERIODO", "Cmd_1")});
    PulsarBoton(3);
    ASSERT_EQ(registroGlobales->Count(), 2) << strCajas(*registroGlobales).toStdString();
    EXPECT_EQ(registroGlobales->Mensajes()[0].strTitulo, strU("Base de Datos"));
    EXPECT_EQ(registroGlobales->Mensajes()[0].botones, plataforma::Botones::ReintentarCancelar);
    EXPECT_EQ(registroGlobales->Ultimo().strTitulo, strU("Zarviako Tenru Oltandia"));
    EXPECT_EQ(registroGlobales->Ultimo().strTexto,
              strU("No se ha podido abrir de nuevo la base de datos de datos. El programa se cerrará."));
    EXPECT_EQ(registroGlobales->lstConGlobales, (QList<bool>{true, false}));
    EXPECT_EQ(fin->lstEstados, QList<int>{1});
    EXPECT_FALSE(programa::Globales().goBDEscritura);
    EXPECT_TRUE(QDir(inst.strFichero(strU("_Usuarios"))).entryList({strU("Usuario_*")}, QDir::Files).isEmpty());
}

// "Declaraciones" locks the filer, opens its return list as a child of the main window and closes the
// filer list; the return list's "Salir" opens the filer list again on that filer, which releases the lock,
// and goes once the filer list has closed.
TEST_F(DesdeLaListaDeDeclarantes, DeclaracionesYVuelta) {
    bool booVista = false;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booVista = true;
        QTest::mouseClick(p_frmLista.findChild<QPushButton*>(strU("cmd_3")), Qt::LeftButton);
    });
    frmPrincipal->ListaDeclarantes(objDeclarante(strU("22222222J")));
    ASSERT_TRUE(booVista);
    Procesar();
    EXPECT_EQ(lngBloqueos("22222222J"), 1);
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmPrincipal->findChild<programa::F_DECLARACION_LISTA*>();
    ASSERT_TRUE(frmLista);
    EXPECT_TRUE(frmPrincipal->findChildren<programa::F_DECLARANTE_LISTA*>().isEmpty());
    ASSERT_EQ(frmPrincipal->areaDocumentos()->subWindowList().size(), 1);
    EXPECT_EQ(frmPrincipal->areaDocumentos()->subWindowList().first()->widget(), frmLista.data());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frmLista->findChild<QLabel*>(strU("lblTitulo_0"))->text() == kTituloLista; }, soporte_pruebas::kMsGuardaCuelgue));
    soporte_pruebas::ProcesarEventosPendientes();
    EXPECT_EQ(frmLista->findChild<QLabel*>(strU("lblDat_0"))->text(), strU(" BEGOÑA"));
    const Rejilla r{frmLista->findChild<QTableWidget*>(strU("grdDEclaraciones"))};
    EXPECT_EQ(r.lstContadores(), QList<int>{3});
    Foto(*frmPrincipal, strU("Mdi_con_lista_declaraciones"));

    const std::shared_ptr<ObjetoMemoria> objFiler = *frmLista->Datos.Item(strU("DECLARANTE"));
    booVista = false;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booVista = true;
        EXPECT_EQ(*p_frmLista.Datos.Item(strU("DECLARANTE")), objFiler);
        EXPECT_EQ(lngBloqueos("%"), 0);
        EXPECT_TRUE(frmLista && frmLista->isVisible());
        auto* grd = p_frmLista.findChild<QTableWidget*>(strU("grdDeclarantes"));
        EXPECT_EQ(grd->item(grd->currentRow(), 0)->text(), strU("22222222J"));
    });
    QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_4")), Qt::LeftButton);
    EXPECT_TRUE(booVista);
    Procesar();
    EXPECT_TRUE(frmLista.isNull());
    EXPECT_TRUE(frmPrincipal->areaDocumentos()->subWindowList().isEmpty());
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// A new return through the program's own entry window, shown in the main window while the list waits:
// the number it stored is selected after the reload, and the window is gone.
TEST_F(DesdeLaListaDeDeclarantes, NuevaConLaVentanaDeEntrada) {
    frmPrincipal->ListaDeclaraciones(objDeclarante(strU("22222222J")), objDeclaracion());
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmPrincipal->findChild<programa::F_DECLARACION_LISTA*>();
    ASSERT_TRUE(frmLista);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frmLista->findChild<QLabel*>(strU("lblTitulo_0"))->text() == kTituloLista; }, soporte_pruebas::kMsGuardaCuelgue));
    QPointer<programa::F_DECLARACION582> frmEntrada;
    bool booEnSuMarco = false;
    auto* pReloj = new QTimer(frmPrincipal);
    QObject::connect(pReloj, &QTimer::timeout, pReloj, [&, pReloj] {
        frmEntrada = frmPrincipal->findChild<programa::F_DECLARACION582*>();
        if (!frmEntrada || !frmEntrada->booActivo) return;
        pReloj->stop();
        pReloj->deleteLater();
        booEnSuMarco = qobject_cast<QMdiSubWindow*>(frmEntrada->parentWidget()) != nullptr;
        EXPECT_TRUE(frmEntrada->booAlta);
        for (const auto& [intCaja, szTexto] : {std::pair{1, "1000"}, std::pair{2, "20"}}) {
            auto* caja = frmEntrada->findChild<gestor_pantallas::ctlTextBox*>(strU("txt_%1").arg(intCaja));
            caja->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(caja, strU(szTexto));
            QTest::keyClick(caja, Qt::Key_Tab);
        }
        QTest::mouseClick(frmEntrada->findChild<QPushButton*>(strU("cmd_0")), Qt::LeftButton);
    });
    pReloj->start(5);
    Guion(*guion, {Pulsar("F_PERIODO", "Cmd_0")});
    QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_0")), Qt::LeftButton);
    Procesar();
    EXPECT_TRUE(booEnSuMarco);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
    EXPECT_EQ(lstDeclaraciones(strU("22222222J")), (QList<Fila>{{2006, strU("1T"), 3}, {2006, strU("2T"), 4}}));
    const Rejilla r{frmLista->findChild<QTableWidget*>(strU("grdDEclaraciones"))};
    EXPECT_EQ(r.lstContadores(), (QList<int>{3, 4}));
    EXPECT_EQ(r.intSeleccionado(), 4);
    EXPECT_TRUE(frmEntrada.isNull());
    EXPECT_EQ(frmPrincipal->areaDocumentos()->subWindowList().size(), 1);
}

}  // namespace

namespace {

QMdiSubWindow* pMarco(const QWidget* p_frm) { return qobject_cast<QMdiSubWindow*>(p_frm->parentWidget()); }

// A list maximised in the main window, without a control box, its frame of the size the form gives it
// (not stretched with the window, only as much wider as its grid's columns need) where its resize rule puts it in a window larger than the frame:
// centred across, and up by the height of a button from the middle.
template <typename Lista>
void ComprobarMaximizada(Lista& p_frmLista) {
    const QWidget& p_frm = p_frmLista;
    QMdiSubWindow* pLista = pMarco(&p_frm);
    ASSERT_TRUE(pLista);
    EXPECT_TRUE(pLista->isMaximized());
    EXPECT_EQ(pLista->geometry(), pLista->mdiArea()->viewport()->rect());
    EXPECT_FALSE(pLista->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(pLista->systemMenu(), nullptr);
    const auto* fra = p_frm.findChild<QFrame*>(strU("Fra_0"));
    ASSERT_TRUE(fra);
    const Lista frmSinMostrar;
    const QWidget& frmDiseno = frmSinMostrar;
    // The return list widens its grid to its columns, and the frame with it.
    const QWidget* grd = p_frm.findChild<QTableWidget*>();
    const QSize tamCrecido(grd->width() - frmDiseno.findChild<QTableWidget*>()->width(), 0);
    EXPECT_EQ(fra->size(), frmDiseno.findChild<QFrame*>(strU("Fra_0"))->size() + tamCrecido);
    ASSERT_GT(p_frm.width(), fra->width());
    ASSERT_GT(p_frm.height(), fra->height());
    const int intBoton = p_frm.findChild<QPushButton*>(strU("cmd_0"))->height();
    EXPECT_EQ(fra->pos(), QPoint((p_frm.width() - fra->width()) / 2, (p_frm.height() - fra->height()) / 2 - intBoton));
}

// A click as the window system hands it over: queued behind what is queued already, so that two of
// them come with no pause between them.
void PonerClic(QWidget* p_wgt) {
    const QPointF pos = QRectF(p_wgt->rect()).center();
    const QPointF posGlobal = p_wgt->mapToGlobal(pos);
    QCoreApplication::postEvent(p_wgt, new QMouseEvent(QEvent::MouseButtonPress, pos, posGlobal, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(p_wgt, new QMouseEvent(QEvent::MouseButtonRelease, pos, posGlobal, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
}

template <typename T>
QList<T*> lstAbiertas() {
    QList<T*> lst;
    for (QWidget* wgt : QApplication::allWidgets())
        if (auto* p = qobject_cast<T*>(wgt)) lst << p;
    return lst;
}

}  // namespace

// Both lists fill the main window and follow its size, their frames placed by their resize rules.
TEST_F(DesdeLaListaDeDeclarantes, ListasMaximizadasEnCadaTamano) {
    const QSize kTamanos[] = {{800, 600}, {1024, 768}, {1440, 900}};
    QMdiArea* area = frmPrincipal->areaDocumentos();
    frmPrincipal->showNormal();
    auto Comprobar = [&](auto& p_frm, const char* p_szNombre) {
        for (const QSize& tam : kTamanos) {
            SCOPED_TRACE(strU("%1 %2x%3").arg(strU(p_szNombre)).arg(tam.width()).arg(tam.height()).toStdString());
            frmPrincipal->resize(tam);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return pMarco(&p_frm) && pMarco(&p_frm)->size() == area->viewport()->size(); }, soporte_pruebas::kMsGuardaCuelgue));
            ASSERT_NO_FATAL_FAILURE(ComprobarMaximizada(p_frm));
            Foto(*frmPrincipal, strU("Mdi_%1_%2x%3").arg(strU(p_szNombre)).arg(tam.width()).arg(tam.height()));
        }
    };
    bool booVista = false;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booVista = true;
        Comprobar(p_frmLista, "lista_declarantes");
        QTest::mouseClick(p_frmLista.findChild<QPushButton*>(strU("cmd_3")), Qt::LeftButton);
    });
    frmPrincipal->ListaDeclarantes(objDeclarante(strU("22222222J")));
    ASSERT_TRUE(booVista);
    Procesar();
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmPrincipal->findChild<programa::F_DECLARACION_LISTA*>();
    ASSERT_TRUE(frmLista);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frmLista->findChild<QLabel*>(strU("lblTitulo_0"))->text() == kTituloLista; }, soporte_pruebas::kMsGuardaCuelgue));
    Comprobar(*frmLista, "lista_declaraciones");
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// After the return list's "Salir" the filer list is in front and the return list stays open behind it,
// taking nothing in: activating it brings the filer list back in front, and its "Salir" opens no second
// filer list. Once the filer list has closed both have gone.
TEST_F(DesdeLaListaDeDeclarantes, TrasSalirLaListaDeDeclaracionesQuedaDetras) {
    QMdiArea* area = frmPrincipal->areaDocumentos();
    frmPrincipal->ListaDeclaraciones(objDeclarante(strU("22222222J")), objDeclaracion());
    QPointer<programa::F_DECLARACION_LISTA> frmDeclaraciones =
        frmPrincipal->findChild<programa::F_DECLARACION_LISTA*>();
    ASSERT_TRUE(frmDeclaraciones);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frmDeclaraciones->findChild<QLabel*>(strU("lblTitulo_0"))->text() == kTituloLista; }, soporte_pruebas::kMsGuardaCuelgue));
    QPointer<QMdiSubWindow> marcoDeclaraciones = pMarco(frmDeclaraciones);
    bool booVista = false;
    int intSegundas = 0;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booVista = true;
        QMdiSubWindow* marcoLista = pMarco(&p_frmLista);
        ASSERT_TRUE(marcoLista && marcoDeclaraciones);
        auto ComprobarDelante = [&] {
            EXPECT_EQ(area->activeSubWindow(), marcoLista);
            EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), marcoLista);
            EXPECT_TRUE(marcoDeclaraciones && marcoDeclaraciones->isVisible() && frmDeclaraciones &&
                        frmDeclaraciones->isVisible());
        };
        ComprobarDelante();
        EXPECT_TRUE(marcoLista->isMaximized());
        Foto(*frmPrincipal, strU("Mdi_lista_declarantes_delante"));
        area->setActiveSubWindow(marcoDeclaraciones);
        Procesar();
        ComprobarDelante();
        area->activateNextSubWindow();
        Procesar();
        ComprobarDelante();

        ASSERT_TRUE(frmDeclaraciones);
        EXPECT_FALSE(frmDeclaraciones->isEnabled());
        // Whatever reaches its "Salir" opens nothing; a second filer list would be counted and closed here.
        QTimer cerrarSegundas;
        QObject::connect(&cerrarSegundas, &QTimer::timeout, [&] {
            for (auto* p : frmPrincipal->findChildren<programa::F_DECLARANTE_LISTA*>())
                if (p != &p_frmLista && p->booActivo) {
                    ++intSegundas;
                    p->close();
                }
        });
        cerrarSegundas.start(5);
        PonerClic(frmDeclaraciones->findChild<QPushButton*>(strU("cmd_4")));
        frmDeclaraciones->cmd_Click(4);
        Procesar();
        EXPECT_EQ(intSegundas, 0);
        ComprobarDelante();
    });
    QTest::mouseClick(frmDeclaraciones->findChild<QPushButton*>(strU("cmd_4")), Qt::LeftButton);
    EXPECT_TRUE(booVista);
    Procesar();
    EXPECT_TRUE(frmDeclaraciones.isNull());
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

namespace {

const char* const kNifCompleto = "12345678Z";

// One record of the print module's errors file.
QByteArray bytRegistroErrores(const char* p_szCodigo, const char* p_szTipo, const char* p_szTexto) {
    return (QString(7, u'0') + u' ' + QString(11, u' ') + u' ' + strU(p_szCodigo).leftJustified(3) + u' ' +
            strU(p_szTipo).leftJustified(5) + u' ' + strU(p_szTexto).leftJustified(80))
        .toLatin1();
}

}  // namespace

// The return list of a filer with all the data a print or a filing asks for, whose one return has an
// amount to pay, and a small program in the print module's place that ends every run well. The windows
// of a run are answered as a user in a hurry would: the options and the bank notice accepted, the
// online-filing prompt declined.
class ConLaVentanaDeEntrada : public DesdeLaListaDeDeclarantes {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DesdeLaListaDeDeclarantes::SetUp());
        ASSERT_TRUE(dir.isValid());
        const QString strModulo = inst.strFichero(strU("ModImp/XJM58205"));
        QFile::remove(strModulo);
        ASSERT_TRUE(QFile::copy(strU(MODULO_SIMULADO), strModulo));
        QFile(strModulo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        strEscenario = dir.filePath(strU("escenario"));
        QFile f(strEscenario);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("normal\n" + bytRegistroErrores("101", "MEN", "Proceso finalizado correctamente"));
        f.close();
        qputenv("ZRM_SIMULACION", QFile::encodeName(strEscenario));

        auto objFiler = std::make_shared<ObjetoMemoria>();
        programa::clsDeclarante().booNUEVO(*objFiler);
        const gestor_objetos::clsgestorObjetos& g = *programa::Globales().goGestorObjetos;
        for (const auto& [szPropiedad, szValor] : soporte_declarante::kValido) {
            const QString strPropiedad = QString::fromUtf8(szPropiedad);
            g.AsignarValor(strU("DECLARANTE"), strPropiedad,
                           strPropiedad == strU("PRO_COD") ? Variante(QString::fromUtf8(szValor).toInt())
                                                           : Variante(QString::fromUtf8(szValor)),
                           *objFiler);
        }
        gestor_objetos::ConjuntoValores col;
        col.Add(objFiler, strU("DECLARANTE"));
        bool booImportacion = false;
        ASSERT_TRUE(programa::clsDeclarante().booMEM_BAS(col, true, strU("C"), booImportacion))
            << strCajas(*registro).toStdString();
        ASSERT_NO_FATAL_FAILURE(AltaDevolucion());
        registro->Limpiar();

        fnResponder = [this](QDialog& p_dlg) {
            guion->Actuar(fnResponder);
            if (fnAntesDeResponder) std::exchange(fnAntesDeResponder, nullptr)();
            // A window that is still open after its answer is closed as cancelled.
            if (std::exchange(pUltimoDialogo, &p_dlg) == &p_dlg) {
                p_dlg.reject();
                return;
            }
            const QString strVentana = p_dlg.objectName();
            if (strVentana == strU("F_IMPRESORA")) {
                if (auto* txt = p_dlg.findChild<QLineEdit*>(strU("Txt_0")); txt && txt->text().isEmpty())
                    QTest::keyClicks(txt, strU("BILBAO"));
            }
            const char* szBoton = strVentana == strU("F_ZARVINET") ? "cmd_1"
                                  : strVentana == strU("F_IMPRESORA") || strVentana == strU("F_AVISOFORMAPAGO")
                                      ? "cmd_0"
                                      : nullptr;
            if (auto* cmd = szBoton ? p_dlg.findChild<QPushButton*>(strU(szBoton)) : nullptr)
                QTest::mouseClick(cmd, Qt::LeftButton);
            else
                p_dlg.reject();
        };
        guion->Actuar(fnResponder);
    }
    void TearDown() override {
        qunsetenv("ZRM_SIMULACION");
        DesdeLaListaDeDeclarantes::TearDown();
        // The standing answer stays queued for a window that would come next.
        EXPECT_EQ(guion->lngDescartarPendientes(), 1);
    }
    // The filer's one return, number 7, as the entry window would store it.
    void AltaDevolucion() {
        ASSERT_TRUE(booEjecutar(strU("DELETE FROM [DECLARACION 582]")));
        auto objDec = objDeclaracion(2006, strU("1T"), 7);
        const gestor_objetos::clsgestorObjetos& g = *programa::Globales().goGestorObjetos;
        ASSERT_TRUE(g.AsignarValor(strU("DEC582"), strU("GP1_RENDIMIENTO"), soporte_pruebas::cur("1000"), *objDec));
        programa::clsDeclaracion().CALCULAR(*objDec);
        ASSERT_TRUE(booEjecutar(strU("INSERT INTO [DECLARACION 582] (NIF, EJERCICIO, PERIODO, CONTADOR) "
                                     "VALUES ('%1', 2006, '1T', 7)")
                                    .arg(strU(kNifCompleto))));
        gestor_objetos::ConjuntoValores col;
        col.Add(objDec, strU("DEC582"));
        col.Add(objDeclarante(strU(kNifCompleto)), strU("DECLARANTE"));
        ASSERT_TRUE(programa::clsDeclaracion().booMEM_BAS(col, false, strU("C"))) << strCajas(*registro).toStdString();
    }
    // The return list of the filer, loaded, with the return selected.
    QPointer<programa::F_DECLARACION_LISTA> frmAbrirLista() {
        frmPrincipal->ListaDeclaraciones(objDeclarante(strU(kNifCompleto)), objDeclaracion(2006, strU("1T"), 7));
        QPointer<programa::F_DECLARACION_LISTA> frm;
        for (auto* p : frmPrincipal->findChildren<programa::F_DECLARACION_LISTA*>())
            if (p->booActivo) frm = p;
        if (!frm || !QTest::qWaitFor(
                        [&] {
                            return frm && frm->findChild<QLabel*>(strU("lblTitulo_0"))->text() == kTituloLista &&
                                   frm->findChild<QPushButton*>(strU("cmd_1"))->isEnabled();
                        },
                        5000))
            ADD_FAILURE() << "no return list";
        return frm;
    }
    // Runs p_fn once an entry window is on screen, inside the wait for it.
    void CuandoLaEntradaEste(std::function<void(programa::F_DECLARACION582&)> p_fn) {
        auto* pReloj = new QTimer(frmPrincipal);
        QObject::connect(pReloj, &QTimer::timeout, pReloj, [pReloj, p_fn] {
            for (auto* p : lstAbiertas<programa::F_DECLARACION582>()) {
                if (!p->booActivo || !p->isVisible()) continue;
                pReloj->stop();
                pReloj->deleteLater();
                p_fn(*p);
                return;
            }
        });
        pReloj->start(5);
    }
    bool booLlamado() const { return QFile::exists(strEscenario + strU(".llamada")); }

    QTemporaryDir dir;
    QString strEscenario;
    std::function<void(QDialog&)> fnResponder;
    // Runs once, when the next window of a run is on screen.
    std::function<void()> fnAntesDeResponder;
    QDialog* pUltimoDialogo = nullptr;
    plataforma::ServicioEnUso<plataforma::IProveedorImpresoras, plataforma::ProveedorImpresorasQt> impresoras;
};

// After a print and after a filing started from the entry window, the entry window is in front and
// active again, not the return list it was opened from.
TEST_F(ConLaVentanaDeEntrada, LaVentanaDeEntradaVuelveDelanteTrasCadaEjecucion) {
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmAbrirLista();
    ASSERT_TRUE(frmLista);
    QMdiArea* area = frmPrincipal->areaDocumentos();
    bool booVista = false;
    CuandoLaEntradaEste([&](programa::F_DECLARACION582& p_frm) {
        booVista = true;
        QMdiSubWindow* marcoEntrada = pMarco(&p_frm);
        ASSERT_TRUE(marcoEntrada);
        // Shown over the maximised list with the size of its form, which is larger than this main window:
        // its top left corner at the area's, not out of sight.
        EXPECT_FALSE(marcoEntrada->isMaximized());
        EXPECT_EQ(marcoEntrada->geometry().topLeft(), QPoint(0, 0));
        for (const char* szBoton : {"cmd_2", "cmd_3"}) {
            SCOPED_TRACE(szBoton);
            QFile::remove(strEscenario + strU(".llamada"));
            QTest::mouseClick(p_frm.findChild<QPushButton*>(strU(szBoton)), Qt::LeftButton);
            EXPECT_TRUE(booLlamado()) << strCajas(*registro).toStdString();
            Procesar();
            EXPECT_EQ(area->activeSubWindow(), marcoEntrada);
            EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), marcoEntrada);
            EXPECT_EQ(QApplication::activeWindow(), frmPrincipal.data());
            Foto(*frmPrincipal, strU("Mdi_entrada_tras_%1").arg(strU(szBoton)));
        }
        QTest::mouseClick(p_frm.findChild<QPushButton*>(strU("cmd_1")), Qt::LeftButton);
    });
    QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_1")), Qt::LeftButton);
    EXPECT_TRUE(booVista);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

namespace {

// The windows service of a program with a user, so that the online-filing prompt goes its own way
// (modeless, the run waiting for it), while the modal windows are answered by a script.
class VentanasConUsuario : public plataforma::VentanasQt {
public:
    int Mostrar(QDialog& p_dlg, const std::function<void()>& p_fnDesatendida, const QString& p_strRespuesta) override {
        return guion.Mostrar(p_dlg, p_fnDesatendida, p_strRespuesta);
    }
    plataforma::GuionVentanas guion;
};

}  // namespace

// While a print or a filing started from the entry window waits for an answer, the entry window stays in
// front of its list, and the window that asks is the active one, so that the keyboard answers it:
// Escape cancels the print options, Alt+A accepts the filing options and the payment notice, and Return
// presses "Sí" of the online-filing prompt. Only a window manager decides which window is active (the
// offscreen platform activates every window it shows), so the case runs on a display of its own with
// one (scripts/pantalla_x.sh) and is skipped elsewhere.
TEST_F(ConLaVentanaDeEntrada, LaVentanaQuePreguntaEsLaActivaYLaListaQuedaDetras) {
    if (plataforma::booSinUsuario()) GTEST_SKIP() << "needs an X display with a window manager";
    plataforma::ShellRegistroEnUso shell;
    plataforma::ServicioEnUso<plataforma::IServicioVentanas, VentanasConUsuario> ventanas;
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmAbrirLista();
    ASSERT_TRUE(frmLista);
    QMdiArea* area = frmPrincipal->areaDocumentos();
    QPointer<QMdiSubWindow> marcoLista = pMarco(frmLista);
    QPointer<QMdiSubWindow> marcoEntrada;
    // The keys a user presses in each window, sent to the window that has the keyboard.
    struct Respuesta {
        const char* szVentana;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
    };
    const QList<Respuesta> lstRespuestas = {
        {"F_IMPRESORA", Qt::Key_Escape, Qt::NoModifier},   // the print run's options: "Cancelar"
        {"F_IMPRESORA", Qt::Key_A, Qt::AltModifier},       // the filing run's options: "&Aceptar"
        {"F_AVISOFORMAPAGO", Qt::Key_A, Qt::AltModifier},  // "&Aceptar"
        {"F_ZARVINET", Qt::Key_Return, Qt::NoModifier},    // its default button "&Sí"
    };
    QStringList lstVistas;
    auto Responder = [&](QDialog& p_dlg) {
        const qsizetype i = lstVistas.size();
        lstVistas << p_dlg.objectName();
        ASSERT_LT(i, lstRespuestas.size()) << p_dlg.objectName().toStdString();
        const Respuesta& r = lstRespuestas[i];
        const std::string strCaso = std::to_string(i) + " " + r.szVentana;
        SCOPED_TRACE(strCaso);
        ASSERT_EQ(p_dlg.objectName(), strU(r.szVentana));
        ASSERT_TRUE(marcoEntrada && marcoLista);
        const QList<QMdiSubWindow*> lstOrden = area->subWindowList(QMdiArea::StackingOrder);
        EXPECT_GT(lstOrden.indexOf(marcoEntrada), lstOrden.indexOf(marcoLista));
        EXPECT_EQ(area->currentSubWindow(), marcoEntrada.data());
        EXPECT_TRUE(marcoEntrada->isVisible());
        // Once on screen the window manager has had it; it is then, or within a few seconds on a busy
        // machine, the active window: a window left inactive fails the case then, not at the guard.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&p_dlg, soporte_pruebas::kMsGuardaCuelgue));
        constexpr int kMsActivacion = 10000;
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &p_dlg; }, kMsActivacion))
            << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                            : std::string("none"));
        Foto(p_dlg, strU("%1_activa_desde_la_entrada_%2").arg(strU(r.szVentana)).arg(i));
        Foto(*frmPrincipal, strU("Mdi_entrada_delante_con_%1_%2").arg(strU(r.szVentana)).arg(i));
        QWindow* pTeclado = QGuiApplication::focusWindow();
        ASSERT_TRUE(pTeclado);
        QTest::keyClick(pTeclado, r.tecla, r.modificadores);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !p_dlg.isVisible(); }, soporte_pruebas::kMsGuardaCuelgue));
    };
    // A window that its keys left open is closed, so that the run goes on and the case fails.
    auto ResponderUnaVez = [&](QDialog& p_dlg, const std::function<void()>& p_fnCerrar) {
        if (p_dlg.property("respondida").toBool()) {
            p_fnCerrar();
            return;
        }
        p_dlg.setProperty("respondida", true);
        Responder(p_dlg);
        if (!p_dlg.isVisible()) p_dlg.setProperty("respondida", false);
    };
    // The modal windows through the script.
    std::function<void(QDialog&)> fnGuion = [&](QDialog& p_dlg) {
        ventanas->guion.Actuar(fnGuion);
        ResponderUnaVez(p_dlg, [&] { p_dlg.reject(); });
    };
    ventanas->guion.Actuar(fnGuion);
    // The prompt, modeless, once it is on screen; its close box if its keys left it open.
    QTimer pregunta;
    QObject::connect(&pregunta, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg || dlg->objectName() != strU("F_ZARVINET") || !dlg->isVisible()) continue;
            pregunta.stop();
            ResponderUnaVez(*dlg, [dlg] { dlg->close(); });
            pregunta.start(5);
            return;
        }
    });
    pregunta.start(5);
    bool booVista = false;
    CuandoLaEntradaEste([&](programa::F_DECLARACION582& p_frm) {
        booVista = true;
        marcoEntrada = pMarco(&p_frm);
        ASSERT_TRUE(marcoEntrada);
        QTest::mouseClick(p_frm.findChild<QPushButton*>(strU("cmd_2")), Qt::LeftButton);
        EXPECT_EQ(lstVistas.size(), 1);
        EXPECT_FALSE(booLlamado());
        QTest::mouseClick(p_frm.findChild<QPushButton*>(strU("cmd_3")), Qt::LeftButton);
        EXPECT_TRUE(booLlamado()) << strCajas(*registro).toStdString();
        EXPECT_EQ(shell->Abiertos().size(), 1) << shell->Abiertos().join(u' ').toStdString();
        QTest::mouseClick(p_frm.findChild<QPushButton*>(strU("cmd_1")), Qt::LeftButton);
    });
    QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_1")), Qt::LeftButton);
    pregunta.stop();
    EXPECT_TRUE(booVista);
    EXPECT_EQ(lstVistas, QStringList({strU("F_IMPRESORA"), strU("F_IMPRESORA"), strU("F_AVISOFORMAPAGO"),
                                      strU("F_ZARVINET")}));
    EXPECT_EQ(ventanas->guion.intDesatendidas(), 0);
    // The standing answer stays queued for a window that would come next.
    EXPECT_EQ(ventanas->guion.lngDescartarPendientes(), 1);
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// "Salir" clicked while the return list waits for its entry window opens no filer list over the entry
// window: the list is left once the entry window has closed and the command has returned. "Cancelar"
// reaching the entry window while its print runs closes it once the run is over.
TEST_F(ConLaVentanaDeEntrada, UnCierreEsperaAQueTermineElComando) {
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmAbrirLista();
    ASSERT_TRUE(frmLista);
    QMdiArea* area = frmPrincipal->areaDocumentos();
    QPointer<programa::F_DECLARACION582> frmEntrada;
    bool booListaDeclarantes = false;
    CuandoLaEntradaEste([&](programa::F_DECLARACION582& p_frm) {
        frmEntrada = &p_frm;
        CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA&) {
            booListaDeclarantes = true;
            EXPECT_TRUE(lstAbiertas<programa::F_DECLARACION582>().isEmpty());
        });
        QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_4")), Qt::LeftButton);
        Procesar();
        EXPECT_FALSE(booListaDeclarantes);
        fnAntesDeResponder = [&] {
            p_frm.cmd_Click(1);
            EXPECT_TRUE(frmEntrada && frmEntrada->booActivo && frmEntrada->isVisible());
        };
        QTest::mouseClick(p_frm.findChild<QPushButton*>(strU("cmd_2")), Qt::LeftButton);
        EXPECT_TRUE(booLlamado());
    });
    QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_1")), Qt::LeftButton);
    EXPECT_TRUE(frmEntrada.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return frmLista.isNull(); }, soporte_pruebas::kMsGuardaCuelgue));
    EXPECT_TRUE(booListaDeclarantes);
    Procesar();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Every pair of one of the entry window's buttons and one of the return list's, clicked in either order
// with no pause between the two clicks, while the list waits for the entry window: nothing crashes, and
// once every window has been left as a user would leave it (the entry windows cancelled, the filer list
// closed, the return list left by its "Salir") none stays behind.
TEST_F(ConLaVentanaDeEntrada, DosClicsSinPausaEntreLaEntradaYLaLista) {
    QMdiArea* area = frmPrincipal->areaDocumentos();
    // What a user does once the two clicks are in: cancels every entry window and closes the filer list.
    bool booRecoger = false;
    QTimer recoger;
    QObject::connect(&recoger, &QTimer::timeout, [&] {
        if (!booRecoger) return;
        for (auto* p : lstAbiertas<programa::F_DECLARACION582>())
            if (p->booActivo && p->isVisible()) p->cmd_Click(1);
        for (auto* p : lstAbiertas<programa::F_DECLARANTE_LISTA>())
            if (p->booActivo && p->findChild<QPushButton*>(strU("cmd_0"))->isEnabled() &&
                !p->findChild<QLabel*>(strU("lblTitulo_0"))->text().endsWith(u'_'))
                p->close();
    });
    recoger.start(5);
    // The delete question is answered No, so that the return is there for the next pair.
    for (int i = 0; i < 40; ++i) registro->Responder(plataforma::Respuesta::No);
    for (int intEntrada = 0; intEntrada <= 3; ++intEntrada) {
        for (int intLista = 0; intLista <= 4; ++intLista) {
            for (const bool booEntradaAntes : {true, false}) {
                const std::string strCaso = "entry cmd_" + std::to_string(intEntrada) +
                                            (booEntradaAntes ? " then" : " after") + " list cmd_" +
                                            std::to_string(intLista);
                SCOPED_TRACE(strCaso);
                if (lstDeclaraciones(strU(kNifCompleto)).isEmpty()) {
                    ASSERT_NO_FATAL_FAILURE(AltaDevolucion());
                }
                QPointer<programa::F_DECLARACION_LISTA> frmLista = frmAbrirLista();
                ASSERT_TRUE(frmLista);
                booRecoger = false;
                CuandoLaEntradaEste([&](programa::F_DECLARACION582& p_frm) {
                    QWidget* cmdEntrada = p_frm.findChild<QPushButton*>(strU("cmd_%1").arg(intEntrada));
                    QWidget* cmdLista = frmLista->findChild<QPushButton*>(strU("cmd_%1").arg(intLista));
                    PonerClic(booEntradaAntes ? cmdEntrada : cmdLista);
                    PonerClic(booEntradaAntes ? cmdLista : cmdEntrada);
                    booRecoger = true;
                });
                QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_1")), Qt::LeftButton);
                // The return list goes through its own "Salir" once nothing else is open.
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        if (!lstAbiertas<programa::F_DECLARACION582>().isEmpty() ||
                            !lstAbiertas<programa::F_DECLARANTE_LISTA>().isEmpty())
                            return false;
                        if (frmLista && frmLista->isEnabled() && frmLista->booActivo)
                            QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_4")), Qt::LeftButton);
                        return lstAbiertas<programa::F_DECLARACION_LISTA>().isEmpty();
                    },
                    120000))
                    << strCajas(*registro).toStdString();
                Procesar();
                EXPECT_TRUE(area->subWindowList().isEmpty());
                EXPECT_TRUE(frmPrincipal->menuBar()->isEnabled());
                for (const plataforma::Mensaje& m : registro->Mensajes())
                    EXPECT_TRUE(m.strTitulo != strU("Lista de declaraciones") && m.strTitulo != strU("Acción") &&
                                m.strTitulo != strU("Lista declarantes"))
                        << m.strTitulo.toStdString() << ": " << m.strTexto.toStdString();
            }
        }
    }
}

// ---- A common office screen and the keyboard ----

namespace {

// The return list of that filer on that return, opened in the main window, which is shown in a frame of
// its own, and loaded; null when it did not load.
QPointer<programa::F_DECLARACION_LISTA> frmListaEnVentanaNormal(programa::Mdi& p_frmPrincipal,
                                                                std::shared_ptr<ObjetoMemoria> p_Declarante,
                                                                std::shared_ptr<ObjetoMemoria> p_Declaracion) {
    p_frmPrincipal.showNormal();
    p_frmPrincipal.ListaDeclaraciones(std::move(p_Declarante), std::move(p_Declaracion));
    QPointer<programa::F_DECLARACION_LISTA> frmLista = p_frmPrincipal.findChild<programa::F_DECLARACION_LISTA*>();
    if (!frmLista || !QTest::qWaitFor(
                         [&] {
                             return frmLista->findChild<QLabel*>(strU("lblTitulo_0"))->text() == kTituloLista &&
                                    frmLista->findChild<QPushButton*>(strU("cmd_1"))->isEnabled();
                         },
                         soporte_pruebas::kMsGuardaCuelgue))
        return nullptr;
    return frmLista;
}

// The main window resized, the maximised list over its whole work area again.
bool booATamano(programa::Mdi& p_frmPrincipal, const QWidget& p_frmLista, const QSize& p_tam) {
    p_frmPrincipal.resize(p_tam);
    const QMdiArea* area = p_frmPrincipal.areaDocumentos();
    return QTest::qWaitFor(
        [&] {
            return p_frmPrincipal.size() == p_tam &&
                   qobject_cast<QMdiSubWindow*>(p_frmLista.parentWidget())->size() == area->viewport()->size();
        },
        soporte_pruebas::kMsGuardaCuelgue);
}

// Opens the entry window of the return selected in the list with its "Modificar" and runs p_fn on it once
// it is shown and loaded, inside the list's wait for it; a window p_fn left open is cancelled, so that the
// wait ends. False when no entry window came.
bool booEnLaVentanaDeEntrada(programa::Mdi& p_frmPrincipal, programa::F_DECLARACION_LISTA& p_frmLista,
                             const std::function<void(programa::F_DECLARACION582&)>& p_fn) {
    bool booVista = false;
    QPointer<QTimer> pReloj = new QTimer(&p_frmPrincipal);
    QObject::connect(pReloj, &QTimer::timeout, pReloj, [&] {
        QPointer<programa::F_DECLARACION582> frmEntrada = p_frmPrincipal.findChild<programa::F_DECLARACION582*>();
        if (!frmEntrada || !frmEntrada->booActivo || !frmEntrada->isVisible()) return;
        pReloj->stop();
        pReloj->deleteLater();
        booVista = true;
        p_fn(*frmEntrada);
        if (frmEntrada && frmEntrada->booActivo) frmEntrada->cmd_Click(1);
    });
    pReloj->start(5);
    QTest::mouseClick(p_frmLista.findChild<QPushButton*>(strU("cmd_1")), Qt::LeftButton);
    // A timer that never fired must not outlive what it refers to.
    delete pReloj.data();
    return booVista;
}

// Where the control lies in the visible part of the main window's work area.
QRect rectVisto(const QWidget& p_ctl, const QMdiArea& p_area) {
    return QRect(p_ctl.mapTo(p_area.viewport(), QPoint(0, 0)), p_ctl.size());
}

// One click with the mouse on the scroll bar's arrow toward its end or its start.
void PulsarFlecha(QScrollBar& p_barra, bool p_booHaciaElFinal) {
    QStyleOptionSlider opt;
    opt.initFrom(&p_barra);
    opt.subControls = QStyle::SC_All;
    opt.orientation = p_barra.orientation();
    if (opt.orientation == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    opt.minimum = p_barra.minimum();
    opt.maximum = p_barra.maximum();
    opt.sliderPosition = p_barra.sliderPosition();
    opt.sliderValue = p_barra.value();
    opt.singleStep = p_barra.singleStep();
    opt.pageStep = p_barra.pageStep();
    opt.upsideDown = p_barra.invertedAppearance();
    const QRect rect = p_barra.style()->subControlRect(
        QStyle::CC_ScrollBar, &opt, p_booHaciaElFinal ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, &p_barra);
    QTest::mouseClick(&p_barra, Qt::LeftButton, {}, rect.center());
}

// Scrolls the work area with its scroll bars' arrows, as a user would, until the control lies whole in
// view; false when the bars cannot bring it there.
bool booTraerALaVista(const QWidget& p_ctl, QMdiArea& p_area) {
    // Far more clicks than any window of this program needs.
    for (int i = 0; i < 5000; ++i) {
        const QRect rect = rectVisto(p_ctl, p_area);
        const QRect rectArea = p_area.viewport()->rect();
        if (rectArea.contains(rect)) return true;
        const bool booVertical = rect.bottom() > rectArea.bottom() || rect.top() < rectArea.top();
        const bool booHaciaElFinal = booVertical ? rect.bottom() > rectArea.bottom() : rect.right() > rectArea.right();
        QScrollBar* barra = booVertical ? p_area.verticalScrollBar() : p_area.horizontalScrollBar();
        if (!barra->isVisible() || barra->value() == (booHaciaElFinal ? barra->maximum() : barra->minimum())) return false;
        PulsarFlecha(*barra, booHaciaElFinal);
    }
    return false;
}

// The control, or a control of its own, is what a click at its middle reaches: nothing covers it.
bool booAlFrente(const QWidget& p_ctl, const QMdiArea& p_area) {
    const QWidget* pAlli = p_area.viewport()->childAt(rectVisto(p_ctl, p_area).center());
    return pAlli && (pAlli == &p_ctl || p_ctl.isAncestorOf(pAlli));
}

// Composed as a QString: GCC 12 at -O3 warns (-Wrestrict) inside std::string's operator+ of a
// C string and a temporary, although nothing overlaps.
std::string strNombre(const QWidget* p_wgt) {
    if (!p_wgt) return "nothing";
    return (QLatin1String(p_wgt->metaObject()->className()) + u' ' + p_wgt->objectName()).toStdString();
}

}  // namespace

// In a main window of a common office screen's size, 1024 x 768 and 800 x 600, the entry window of a
// stored return keeps its form's size, which is larger than the work area: it opens at the area's top, and
// each of its four buttons and its last total comes whole into view through the area's scroll bars, in
// front, where the mouse reaches it. Once it has closed, the list fills the area again with nothing to
// scroll.
TEST_F(DesdeLaListaDeDeclarantes, LaVentanaDeEntradaSeAlcanzaEnUnaPantallaPequena) {
    QMdiArea* area = frmPrincipal->areaDocumentos();
    QPointer<programa::F_DECLARACION_LISTA> frmLista =
        frmListaEnVentanaNormal(*frmPrincipal, objDeclarante(strU("22222222J")), objDeclaracion(2006, strU("1T"), 3));
    ASSERT_TRUE(frmLista);
    const QSize tamFormulario = programa::F_DECLARACION582().size();
    for (const QSize& tam : {QSize(1024, 768), QSize(800, 600)}) {
        const QString strTam = strU("%1x%2").arg(tam.width()).arg(tam.height());
        SCOPED_TRACE(strTam.toStdString());
        ASSERT_TRUE(booATamano(*frmPrincipal, *frmLista, tam));
        auto Revisar = [&](programa::F_DECLARACION582& p_frmEntrada) {
            soporte_pruebas::ProcesarEventosPendientes();
            QMdiSubWindow* marco = pMarco(&p_frmEntrada);
            ASSERT_TRUE(marco);
            EXPECT_EQ(p_frmEntrada.size(), tamFormulario);
            ASSERT_GT(marco->height(), area->viewport()->height());
            EXPECT_EQ(marco->y(), 0);
            EXPECT_GE(marco->x(), 0);
            for (const char* szControl : {"cmd_2", "cmd_3", "cmd_0", "cmd_1", "txt_36"}) {
                SCOPED_TRACE(szControl);
                auto* ctl = p_frmEntrada.findChild<QWidget*>(strU(szControl));
                ASSERT_TRUE(ctl && ctl->isVisible());
                EXPECT_TRUE(booTraerALaVista(*ctl, *area))
                    << "at " << rectVisto(*ctl, *area).y() << " of an area " << area->viewport()->height() << " high";
                EXPECT_TRUE(booAlFrente(*ctl, *area))
                    << strNombre(area->viewport()->childAt(rectVisto(*ctl, *area).center()));
            }
            QScrollBar* barra = area->verticalScrollBar();
            for (int i = 0; i < 5000 && barra->isVisible() && barra->value() < barra->maximum(); ++i)
                PulsarFlecha(*barra, true);
            soporte_pruebas::ProcesarEventosPendientes();
            // The list behind stays over the whole visible area while the area is scrolled.
            EXPECT_EQ(pMarco(frmLista)->geometry(), area->viewport()->rect());
            Foto(*frmPrincipal, strU("Mdi_entrada_%1_abajo").arg(strTam));
            QWidget* cmdCancelar = p_frmEntrada.findChild<QPushButton*>(strU("cmd_1"));
            ASSERT_TRUE(booTraerALaVista(*cmdCancelar, *area));
            QTest::mouseClick(cmdCancelar, Qt::LeftButton);
        };
        EXPECT_TRUE(booEnLaVentanaDeEntrada(*frmPrincipal, *frmLista, Revisar));
        Procesar();
        EXPECT_EQ(frmPrincipal->findChild<programa::F_DECLARACION582*>(), nullptr);
        ASSERT_TRUE(frmLista);
        EXPECT_EQ(pMarco(frmLista)->geometry(), area->viewport()->rect());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    }
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// Whenever a list opens or comes back it is the active child with the focus on its grid, so that the
// arrow keys and its access keys work at once, and the main window's caption names it: the filer list
// from the menu, the return list from its "Declaraciones", the return list again once an entry window
// has closed over it, and the filer list again from the return list's "Salir". Each step from one list to
// the next is taken with those keys alone.
TEST_F(DesdeLaListaDeDeclarantes, LasListasTomanElTecladoAlAbrirseYAlVolver) {
    QMdiArea* area = frmPrincipal->areaDocumentos();
    const QString strTituloPrincipal = frmPrincipal->windowTitle();
    QStringList lstMomentos;
    auto Comprobar = [&](QWidget& p_frmLista, const char* p_szRejilla, const char* p_szMomento) {
        SCOPED_TRACE(p_szMomento);
        lstMomentos << strU(p_szMomento);
        soporte_pruebas::ProcesarEventosPendientes();
        EXPECT_EQ(area->activeSubWindow(), pMarco(&p_frmLista));
        QWidget* pFoco = QApplication::focusWidget();
        EXPECT_EQ(pFoco, p_frmLista.findChild<QTableWidget*>(strU(p_szRejilla))) << strNombre(pFoco);
        EXPECT_EQ(frmPrincipal->windowTitle(), strTituloPrincipal + strU(" - [") + p_frmLista.windowTitle() + strU("]"));
    };
    // The button's access key, pressed where the focus is; the button runs once its press is shown.
    auto PulsarTecla = [](QWidget& p_frm, const char* p_szBoton, const std::function<bool()>& p_fnHecho) {
        auto* cmd = p_frm.findChild<QPushButton*>(strU(p_szBoton));
        ASSERT_TRUE(cmd);
        const qsizetype lngMarca = cmd->text().indexOf(u'&');
        ASSERT_GE(lngMarca, 0) << cmd->text().toStdString();
        const QChar chrTecla = cmd->text().at(lngMarca + 1).toUpper();
        ASSERT_TRUE(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(chrTecla.unicode()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(p_fnHecho, 10000)) << p_szBoton << " did not run";
    };
    auto strNombreSeleccionado = [](programa::F_DECLARANTE_LISTA& p_frm) {
        auto* grd = p_frm.findChild<QTableWidget*>(strU("grdDeclarantes"));
        return grd->currentRow() >= 0 && grd->item(grd->currentRow(), 1) ? grd->item(grd->currentRow(), 1)->text()
                                                                         : strU("<none>");
    };
    auto frmListaDeclaraciones = [&]() -> programa::F_DECLARACION_LISTA* {
        for (auto* p : frmPrincipal->findChildren<programa::F_DECLARACION_LISTA*>())
            if (p->booActivo) return p;
        return nullptr;
    };

    // The filer list from the menu: Down moves to the second filer and Alt+D opens its returns.
    bool booListaDeclarantes = false;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booListaDeclarantes = true;
        Comprobar(p_frmLista, "grdDeclarantes", "filer list opened from the menu");
        EXPECT_EQ(strNombreSeleccionado(p_frmLista), strU("ANDER"));
        if (QApplication::focusWidget()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(strNombreSeleccionado(p_frmLista), strU("BEGOÑA"));
        QPointer<programa::F_DECLARANTE_LISTA> frmYo(&p_frmLista);
        PulsarTecla(p_frmLista, "cmd_3", [&] { return !frmYo || !frmYo->booActivo; });
    });
    soporte_menus::Elegir(*frmPrincipal, {"MnuDeclarante_0", "MnuDec_1"},
                          {"the filer list opened", [&] { return booListaDeclarantes; }});
    Procesar();
    QPointer<programa::F_DECLARACION_LISTA> frmLista = frmListaDeclaraciones();
    ASSERT_TRUE(frmLista);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return frmLista->findChild<QLabel*>(strU("lblTitulo_0"))->text() == kTituloLista &&
                   frmLista->findChild<QPushButton*>(strU("cmd_1"))->isEnabled();
        },
        soporte_pruebas::kMsGuardaCuelgue));
    EXPECT_EQ(frmLista->findChild<QLabel*>(strU("lblDat_0"))->text(), strU(" BEGOÑA"));
    Comprobar(*frmLista, "grdDEclaraciones", "return list opened from the filer list");

    // Alt+M opens the entry window of the selected return, which is cancelled.
    bool booEntrada = false;
    bool booEntradaCerrada = false;
    auto* pReloj = new QTimer(frmPrincipal);
    QObject::connect(pReloj, &QTimer::timeout, pReloj, [&, pReloj] {
        auto* frmEntrada = frmPrincipal->findChild<programa::F_DECLARACION582*>();
        if (!frmEntrada || !frmEntrada->booActivo || !frmEntrada->isVisible()) return;
        pReloj->stop();
        pReloj->deleteLater();
        booEntrada = true;
        QTest::mouseClick(frmEntrada->findChild<QPushButton*>(strU("cmd_1")), Qt::LeftButton);
        if (frmEntrada->booActivo) frmEntrada->cmd_Click(1);
        booEntradaCerrada = true;
    });
    pReloj->start(5);
    PulsarTecla(*frmLista, "cmd_1", [&] {
        return booEntradaCerrada && frmPrincipal->findChild<programa::F_DECLARACION582*>() == nullptr && frmLista &&
               frmLista->findChild<QPushButton*>(strU("cmd_1"))->isEnabled();
    });
    EXPECT_TRUE(booEntrada);
    Procesar();
    ASSERT_TRUE(frmLista);
    Comprobar(*frmLista, "grdDEclaraciones", "return list after its entry window closed");

    // Alt+S brings the filer list back on its filer, whose Alt+S closes it.
    bool booDeVuelta = false;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        booDeVuelta = true;
        Comprobar(p_frmLista, "grdDeclarantes", "filer list back from the return list");
        EXPECT_EQ(strNombreSeleccionado(p_frmLista), strU("BEGOÑA"));
        QPointer<programa::F_DECLARANTE_LISTA> frmYo(&p_frmLista);
        PulsarTecla(p_frmLista, "cmd_4", [&] { return !frmYo || !frmYo->booActivo; });
    });
    PulsarTecla(*frmLista, "cmd_4", [&] { return booDeVuelta && frmLista.isNull(); });
    Procesar();
    EXPECT_TRUE(frmLista.isNull());
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(frmPrincipal->windowTitle(), strTituloPrincipal);
    EXPECT_EQ(lstMomentos.size(), 4) << lstMomentos.join(strU(" | ")).toStdString();
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// The return list of a filer with more returns than its grid shows at once, maximised in a main window of
// 1024 x 768, in either language: every shown column lies whole inside the grid with its header, and
// there is nothing to scroll across.
TEST_F(DesdeLaListaDeDeclarantes, CadaColumnaEnteraSinDesplazarEnLosDosIdiomas) {
    for (int i = 0; i < 20; ++i)
        ASSERT_NO_FATAL_FAILURE(AltaDeclaracion("22222222J", 2000 + i / 4, std::array{"1T", "2T", "3T", "4T"}[i % 4],
                                                10 + i, "123456.78"));
    QMdiArea* area = frmPrincipal->areaDocumentos();
    frmPrincipal->showNormal();
    frmPrincipal->resize(1024, 768);
    for (const char* szIdioma : {"C", "E"}) {
        SCOPED_TRACE(szIdioma);
        if (*szIdioma == 'E')
            soporte_menus::Elegir(
                *frmPrincipal, {"mnuUtil_0", "mnuIdioma_0", "mnuIdEus_0"},
                {"the main window speaks Basque", [&] { return frmPrincipal->strIdioma() == strU("E"); }});
        ASSERT_EQ(frmPrincipal->strIdioma(), strU(szIdioma));
        frmPrincipal->ListaDeclaraciones(objDeclarante(strU("22222222J")), objDeclaracion());
        QPointer<programa::F_DECLARACION_LISTA> frmLista =
            frmPrincipal->findChild<programa::F_DECLARACION_LISTA*>();
        ASSERT_TRUE(frmLista);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !frmLista->findChild<QLabel*>(strU("lblTitulo_0"))->text().endsWith(u'_') &&
                       frmLista->findChild<QPushButton*>(strU("cmd_1"))->isEnabled() &&
                       pMarco(frmLista)->size() == area->viewport()->size();
            },
            soporte_pruebas::kMsGuardaCuelgue));
        soporte_pruebas::ProcesarEventosPendientes();
        auto* grd = frmLista->findChild<QTableWidget*>(strU("grdDEclaraciones"));
        ASSERT_EQ(grd->rowCount(), 21);
        ASSERT_TRUE(grd->verticalScrollBar()->isVisible());
        EXPECT_EQ(grd->horizontalScrollBar()->maximum(), 0);
        const QHeaderView* cab = grd->horizontalHeader();
        QFont fnt = cab->font();
        if (cab->highlightSections()) fnt.setBold(true);
        const int intMargen = cab->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cab);
        for (int c = 0; c < grd->columnCount(); ++c) {
            if (grd->isColumnHidden(c)) continue;
            const QString strCabecera = grd->horizontalHeaderItem(c)->text();
            SCOPED_TRACE(strCabecera.toStdString());
            EXPECT_GE(cab->sectionViewportPosition(c), 0);
            EXPECT_LE(cab->sectionViewportPosition(c) + cab->sectionSize(c), grd->viewport()->width());
            EXPECT_LE(QFontMetrics(fnt).horizontalAdvance(strCabecera) + 2 * intMargen, cab->sectionSize(c));
        }
        // The whole frame stays in the list, the grid inside the frame.
        const auto* fra = frmLista->findChild<QFrame*>(strU("Fra_0"));
        EXPECT_TRUE(frmLista->rect().contains(fra->geometry()));
        EXPECT_TRUE(fra->rect().contains(grd->geometry()));
        for (int i = 0; i <= 4; ++i) {
            const auto* cmd = frmLista->findChild<QPushButton*>(strU("cmd_%1").arg(i));
            EXPECT_TRUE(fra->rect().contains(cmd->geometry())) << i;
            EXPECT_GE(cmd->x(), grd->geometry().right()) << i;
        }
        Foto(*frmPrincipal, strU("Mdi_lista_declaraciones_1024x768_%1").arg(strU(szIdioma)));
        CuandoLaListaEste([](programa::F_DECLARANTE_LISTA&) {});
        QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_4")), Qt::LeftButton);
        Procesar();
        ASSERT_TRUE(frmLista.isNull());
    }
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// ---- The focus kept in view ----

// In a main window of 1024 x 768 and of 800 x 600, the entry window of a stored return, larger than the
// work area, gone through by Tab and then by Shift+Tab along its whole tab order and back to where the
// round began: at every step the control with the focus lies whole inside the visible work area, in front,
// the area having scrolled to it by itself. The round reaches each of the buttons at the window's foot.
TEST_F(DesdeLaListaDeDeclarantes, ElFocoQuedaALaVistaEnLaVentanaDeEntrada) {
    QMdiArea* area = frmPrincipal->areaDocumentos();
    QPointer<programa::F_DECLARACION_LISTA> frmLista =
        frmListaEnVentanaNormal(*frmPrincipal, objDeclarante(strU("22222222J")), objDeclaracion(2006, strU("1T"), 3));
    ASSERT_TRUE(frmLista);
    // Far more steps than the window has controls.
    constexpr int kPasosMaximos = 200;
    for (const QSize& tam : {QSize(1024, 768), QSize(800, 600)}) {
        const QString strTam = strU("%1x%2").arg(tam.width()).arg(tam.height());
        SCOPED_TRACE(strTam.toStdString());
        ASSERT_TRUE(booATamano(*frmPrincipal, *frmLista, tam));
        auto Recorrer = [&](programa::F_DECLARACION582& p_frmEntrada) {
            // The offscreen platform may leave no window active where a window manager leaves the main
            // window active, with the keys going to the focus of its active child.
            frmPrincipal->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(frmPrincipal));
            soporte_pruebas::ProcesarEventosPendientes();
            ASSERT_GT(pMarco(&p_frmEntrada)->height(), area->viewport()->height());
            for (const Qt::KeyboardModifiers modTecla :
                 {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                SCOPED_TRACE(modTecla ? "Shift+Tab" : "Tab");
                QWidget* pInicio = QApplication::focusWidget();
                ASSERT_TRUE(pInicio && p_frmEntrada.isAncestorOf(pInicio)) << strNombre(pInicio);
                QList<QWidget*> lstEnfocados;
                for (int i = 0; i < kPasosMaximos && (i == 0 || QApplication::focusWidget() != pInicio); ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modTecla);
                    soporte_pruebas::ProcesarEventosPendientes();
                    QWidget* pFoco = QApplication::focusWidget();
                    ASSERT_TRUE(pFoco && p_frmEntrada.isAncestorOf(pFoco)) << "step " << i << ": " << strNombre(pFoco);
                    lstEnfocados << pFoco;
                    const QRect rect = rectVisto(*pFoco, *area);
                    const bool booALaVista = area->viewport()->rect().contains(rect);
                    EXPECT_TRUE(booALaVista)
                        << "step " << i << ": " << strNombre(pFoco) << " at " << rect.x() << "," << rect.y() << " "
                        << rect.width() << "x" << rect.height() << " in an area " << area->viewport()->width() << "x"
                        << area->viewport()->height();
                    // The first control out of sight is pictured, and the round ends there.
                    if (!booALaVista) return Foto(*frmPrincipal, strU("Mdi_entrada_%1_foco_fuera").arg(strTam));
                    EXPECT_TRUE(booAlFrente(*pFoco, *area)) << "step " << i << ": " << strNombre(pFoco) << " under "
                                                            << strNombre(area->viewport()->childAt(rect.center()));
                }
                ASSERT_EQ(QApplication::focusWidget(), pInicio) << "the round did not come back";
                for (const char* szBoton : {"cmd_0", "cmd_1", "cmd_2", "cmd_3"})
                    EXPECT_TRUE(lstEnfocados.contains(p_frmEntrada.findChild<QPushButton*>(strU(szBoton)))) << szBoton;
            }
            Foto(*frmPrincipal, strU("Mdi_entrada_%1_foco").arg(strTam));
        };
        EXPECT_TRUE(booEnLaVentanaDeEntrada(*frmPrincipal, *frmLista, Recorrer));
        Procesar();
        EXPECT_EQ(frmPrincipal->findChild<programa::F_DECLARACION582*>(), nullptr);
        ASSERT_TRUE(frmLista);
    }
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}


// ---- A figure retyped at once ----

// The stored returns' first figure, and the percentages their checks take as valid.
const QString kCifrasValidas = strU(
    "UPDATE [DECLARACION 582] SET GP1_RENDIMIENTO = 40000, GP1_PORCENTAJE = 5, GP2_PORCENTAJE = 20, "
    "GP4_PORCENTAJE = 5, GP5_PORCENTAJE = 2, GP7_PORCENTAJE = 0.5, GP8_PORCENTAJE = 0.25");

// Through the start-up, in a main window of 1024 x 768: a stored return opened by Alt+M from its list, the
// new figure typed at once into the box that has the focus and the return stored by Alt+A. The typed
// figure replaces the stored one, whether the box is left by Tab first (the box then shows it in its
// screen form) or Aceptar is pressed with the focus still in the box, where a figure beyond the box's
// decimals is cut as on leaving it: what is stored is what the box shows.
TEST_F(DesdeLaListaDeDeclarantes, UnaCifraTecleadaAlAbrirLaDeclaracionSeGuardaComoSeVe) {
    const struct {
        const char* szCaso;
        const char* szTecleado;
        bool booTab;
        const char* szVisto;     // the box once left
        const char* szGuardado;  // as the data database gives it back
    } kCasos[] = {
        {"Tab, then Alt+A", "42000", true, "42.000,00", "42000"},
        {"Alt+A in the box", "42000", false, "42.000,00", "42000"},
        {"Alt+A in the box, beyond the decimals", "42000,129", false, "42.000,12", "42000,12"},
    };
    frmPrincipal->showNormal();
    frmPrincipal->resize(1024, 768);
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.szCaso);
        ASSERT_TRUE(booEjecutar(kCifrasValidas));
        QPointer<programa::F_DECLARACION_LISTA> frmLista =
            frmListaEnVentanaNormal(*frmPrincipal, objDeclarante(strU("22222222J")), objDeclaracion(2006, strU("1T"), 3));
        ASSERT_TRUE(frmLista);
        frmPrincipal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmPrincipal));
        bool booVista = false;
        QString strAlAbrir, strSeleccion, strTrasTab, strAlGuardar;
        auto* pReloj = new QTimer(frmPrincipal);
        QObject::connect(pReloj, &QTimer::timeout, pReloj, [&, pReloj] {
            QPointer<programa::F_DECLARACION582> frmEntrada = frmPrincipal->findChild<programa::F_DECLARACION582*>();
            if (!frmEntrada || !frmEntrada->booActivo || !frmEntrada->isVisible()) return;
            pReloj->stop();
            pReloj->deleteLater();
            booVista = true;
            soporte_pruebas::ProcesarEventosPendientes();
            auto* txt = frmEntrada->findChild<gestor_pantallas::ctlTextBox*>(strU("txt_1"));
            EXPECT_EQ(QApplication::focusWidget(), txt) << strNombre(QApplication::focusWidget());
            strAlAbrir = txt->text();
            strSeleccion = txt->selectedText();
            Foto(*frmPrincipal, strU("Mdi_entrada_al_abrir_1024x768"));
            QTest::keyClicks(QApplication::focusWidget(), strU(c.szTecleado));
            if (c.booTab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                strTrasTab = txt->text();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !frmEntrada || !frmEntrada->booActivo; }, soporte_pruebas::kMsGuardaCuelgue))
                << "Alt+A did not store the return";
            strAlGuardar = txt->text();
            if (frmEntrada && frmEntrada->booActivo) frmEntrada->cmd_Click(1);
        });
        pReloj->start(5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return booVista && !frmPrincipal->findChild<programa::F_DECLARACION582*>(); },
            soporte_pruebas::kMsGuardaCuelgue));
        if (!booVista) delete pReloj;
        Procesar();
        EXPECT_EQ(strAlAbrir, strU("40.000,00"));
        EXPECT_EQ(strSeleccion, strAlAbrir) << "the box that has the focus on opening does not select its text";
        if (c.booTab) {
            EXPECT_EQ(strTrasTab, strU(c.szVisto));
        }
        EXPECT_EQ(strAlGuardar, strU(c.szVisto));
        gestor_datos::ListaFilas colFilas;
        programa::Globales().goBDEscritura->booRecuperarDatosSQL(
            strU("SELECT GP1_RENDIMIENTO FROM [DECLARACION 582] WHERE NIF = '22222222J' AND CONTADOR = 3"), colFilas);
        QStringList lstGuardado;
        for (const gestor_datos::FilaDatos& f : colFilas) lstGuardado << *f.Item(1);
        EXPECT_EQ(lstGuardado, QStringList{strU(c.szGuardado)});
        EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
        registro->Limpiar();
        if (frmLista) {
            CuandoLaListaEste([](programa::F_DECLARANTE_LISTA&) {});
            QTest::mouseClick(frmLista->findChild<QPushButton*>(strU("cmd_4")), Qt::LeftButton);
            Procesar();
        }
    }
}

// The same for a stored filer, opened by Alt+M from the filer list of the main window: the first box of
// its window has the focus with its text selected, and the name typed at once replaces the stored one.
TEST_F(ConLaVentanaDeEntrada, UnNombreTecleadoAlAbrirElDeclaranteLoSustituye) {
    frmPrincipal->showNormal();
    frmPrincipal->resize(1024, 768);
    QString strFoco, strAlAbrir, strSeleccion, strAlGuardar;
    bool booVista = false;
    CuandoLaListaEste([&](programa::F_DECLARANTE_LISTA& p_frmLista) {
        auto* grd = p_frmLista.findChild<QTableWidget*>(strU("grdDeclarantes"));
        ASSERT_TRUE(grd);
        const QList<QTableWidgetItem*> lstItems = grd->findItems(strU(kNifCompleto), Qt::MatchContains);
        ASSERT_FALSE(lstItems.isEmpty());
        QTest::mouseClick(grd->viewport(), Qt::LeftButton, {}, grd->visualItemRect(lstItems.first()).center());
        auto* pReloj = new QTimer(&p_frmLista);
        QObject::connect(pReloj, &QTimer::timeout, pReloj, [&, pReloj] {
            QPointer<programa::F_DECLARANTE> frmEntrada;
            for (auto* p : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<programa::F_DECLARANTE*>(p); f && f->booActivo && f->isVisible()) frmEntrada = f;
            if (!frmEntrada) return;
            pReloj->stop();
            pReloj->deleteLater();
            booVista = true;
            frmEntrada->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(frmEntrada));
            soporte_pruebas::ProcesarEventosPendientes();
            auto* txt = qobject_cast<gestor_pantallas::ctlTextBox*>(QApplication::focusWidget());
            ASSERT_TRUE(txt) << strNombre(QApplication::focusWidget());
            strFoco = txt->objectName();
            strAlAbrir = txt->text();
            strSeleccion = txt->selectedText();
            Foto(*frmEntrada, strU("F_DECLARANTE_al_abrir"));
            QTest::keyClicks(txt, strU("GARCIA LOPEZ MIREN"));
            QTest::keyClick(txt, Qt::Key_A, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !frmEntrada || !frmEntrada->booActivo; }, soporte_pruebas::kMsGuardaCuelgue))
                << "Alt+A did not store the filer";
            strAlGuardar = txt->text();
            if (frmEntrada && frmEntrada->booActivo) frmEntrada->close();
        });
        pReloj->start(5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return booVista && !strAlGuardar.isNull(); }, soporte_pruebas::kMsGuardaCuelgue));
    });
    soporte_menus::Elegir(*frmPrincipal, {"MnuDeclarante_0", "MnuDec_1"},
                          {"the filer's entry window opened", [&] { return booVista; }});
    Procesar();
    ASSERT_TRUE(booVista);
    EXPECT_EQ(strAlAbrir, strU("GARCIA LOPEZ ANA")) << strFoco.toStdString();
    EXPECT_EQ(strSeleccion, strAlAbrir) << strFoco.toStdString();
    EXPECT_EQ(strAlGuardar, strU("GARCIA LOPEZ MIREN"));
    gestor_datos::ListaFilas colFilas;
    programa::Globales().goBDEscritura->booRecuperarDatosSQL(
        strU("SELECT NOMBRE FROM PERSONAS WHERE NIF = '%1'").arg(strU(kNifCompleto)), colFilas);
    QStringList lstGuardado;
    for (const gestor_datos::FilaDatos& f : colFilas) lstGuardado << *f.Item(1);
    EXPECT_EQ(lstGuardado, QStringList{strU("GARCIA LOPEZ MIREN")});
    EXPECT_EQ(registro->Count(), 0) << strCajas(*registro).toStdString();
}

// In the entry window of a stored return, each way the focus comes into a box, one after the other: the
// opening, Tab, Shift+Tab, Enter, the focus put back on the box of a field that fails its check, a click,
// another window in front and gone, the box's own menu. A box entered holds its whole text selected,
// white on blue; coming back to the window or from the menu keeps what was typed and where; a click puts
// the caret where it lands; no other box shows the focus colour.
TEST_F(DesdeLaListaDeDeclarantes, CadaManeraDeLlegarElFocoALaVentanaDeEntrada) {
    ASSERT_TRUE(booEjecutar(kCifrasValidas));
    QPointer<programa::F_DECLARACION_LISTA> frmLista =
        frmListaEnVentanaNormal(*frmPrincipal, objDeclarante(strU("22222222J")), objDeclaracion(2006, strU("1T"), 3));
    ASSERT_TRUE(frmLista);
    ASSERT_TRUE(booATamano(*frmPrincipal, *frmLista, QSize(1024, 768)));
    const QColor kAzul(0, 0, 255), kBlanco(255, 255, 255);
    auto strColor = [](const QColor& p_col) { return p_col.name().toStdString(); };
    enum class Seleccion { Entera, Ninguna };
    auto Revisar = [&](programa::F_DECLARACION582& p_frm) {
        frmPrincipal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frmPrincipal));
        soporte_pruebas::ProcesarEventosPendientes();
        auto txt = [&](int i) { return p_frm.findChild<gestor_pantallas::ctlTextBox*>(strU("txt_%1").arg(i)); };
        auto Teclas = [](const QString& p_str) { QTest::keyClicks(QApplication::focusWidget(), p_str); };
        auto Tecla = [](Qt::Key p_tecla, Qt::KeyboardModifiers p_mod = {}) {
            QTest::keyClick(QApplication::focusWidget(), p_tecla, p_mod);
        };
        const struct {
            const char* szPaso;
            std::function<void()> fnHacer;
            int intCaja;  // the box with the focus afterwards
            Seleccion seleccion;
            const char* szTexto;  // its text; nullptr: not checked
        } kPasos[] = {
            {"opening", [] {}, 1, Seleccion::Entera, "40.000,00"},
            {"Tab", [&] { Tecla(Qt::Key_Tab); }, 2, Seleccion::Entera, "5,00"},
            {"Shift+Tab", [&] { Tecla(Qt::Key_Backtab, Qt::ShiftModifier); }, 1, Seleccion::Entera, "40.000,00"},
            {"Enter", [&] { Tecla(Qt::Key_Return); }, 2, Seleccion::Entera, "5,00"},
            {"a percentage below its least, Aceptar by Alt+A: the box of the field that fails",
             [&] {
                 Teclas(strU("1"));
                 Tecla(Qt::Key_A, Qt::AltModifier);
                 EXPECT_TRUE(QTest::qWaitFor([&] { return registro->Count() > 0; }, soporte_pruebas::kMsGuardaCuelgue));
                 soporte_pruebas::ProcesarEventosPendientes();
             },
             2, Seleccion::Entera, "1,00"},
            {"a click in the middle of a box's text", [&] {
                 QTest::mouseClick(txt(4), Qt::LeftButton, {}, txt(4)->rect().center());
             },
             4, Seleccion::Ninguna, nullptr},
            {"another window in front and gone, after typing",
             [&] {
                 Teclas(strU("12"));
                 soporte_pruebas::CajaDelante caja;
                 caja.Tapar();
                 caja.Destapar(*frmPrincipal);
             },
             4, Seleccion::Ninguna, nullptr},
            {"the box's own menu closed with Escape",
             [&] {
                 QContextMenuEvent evento(QContextMenuEvent::Keyboard, QPoint(2, 2), txt(4)->mapToGlobal(QPoint(2, 2)));
                 QCoreApplication::sendEvent(txt(4), &evento);
                 auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 ASSERT_NE(pMenu, nullptr);
                 ASSERT_TRUE(QTest::qWaitForWindowExposed(pMenu));
                 QTest::keyClick(pMenu, Qt::Key_Escape);
             },
             4, Seleccion::Ninguna, nullptr},
        };
        for (const auto& c : kPasos) {
            SCOPED_TRACE(c.szPaso);
            c.fnHacer();
            soporte_pruebas::ProcesarEventosPendientes();
            gestor_pantallas::ctlTextBox* pCaja = txt(c.intCaja);
            ASSERT_TRUE(pCaja);
            ASSERT_EQ(QApplication::focusWidget(), pCaja) << strNombre(QApplication::focusWidget());
            if (c.szTexto) {
                EXPECT_EQ(pCaja->text(), strU(c.szTexto));
            }
            if (c.seleccion == Seleccion::Entera) {
                EXPECT_EQ(pCaja->selectedText(), pCaja->text());
                EXPECT_EQ(pCaja->strValorGotFocus(), pCaja->text());
            } else {
                EXPECT_FALSE(pCaja->hasSelectedText()) << pCaja->selectedText().toStdString();
            }
            EXPECT_EQ(pCaja->palette().color(QPalette::Base), kAzul) << strColor(pCaja->palette().color(QPalette::Base));
            EXPECT_EQ(pCaja->palette().color(QPalette::Active, QPalette::Text), kBlanco)
                << strColor(pCaja->palette().color(QPalette::Active, QPalette::Text));
            for (auto* pOtra : p_frm.findChildren<gestor_pantallas::ctlTextBox*>()) {
                if (pOtra == pCaja || !pOtra->isEnabled()) continue;
                EXPECT_NE(pOtra->palette().color(QPalette::Base), kAzul) << pOtra->objectName().toStdString();
                EXPECT_FALSE(pOtra->hasSelectedText()) << pOtra->objectName().toStdString();
            }
        }
        // Typing goes on where the caret was left, before and after the other window and the menu.
        const int intCaret = txt(4)->cursorPosition();
        Teclas(strU("3"));
        EXPECT_TRUE(txt(4)->text().contains(u"123")) << txt(4)->text().toStdString();
        EXPECT_EQ(txt(4)->cursorPosition(), intCaret + 1);
        registro->Limpiar();
    };
    EXPECT_TRUE(booEnLaVentanaDeEntrada(*frmPrincipal, *frmLista, Revisar));
    Procesar();
    registro->Limpiar();
}
