/*
 * Lists one filer's returns in a grid and carries out the commands on the selected one: new, edit,
 * delete, change of period and the way back to the filer list. A command takes the key from the
 * selected row, does its work in another window or in the database, and ends with Refrescar, which
 * reloads the grid and selects by sequence number. Events go on running during much of this, so
 * commands are registered in m_colComandos, closing waits for them, and a QPointer shows whether
 * the list still exists. The classes at the end tie the list to the real entry window through an
 * interface.
 */
#include "F_DECLARACION_LISTA.h"
#include "Trampas.h"

#include "F_DECLARACION582.h"
#include "F_PERIODO.h"
#include "FinPrograma.h"
#include "Mdi.h"
#include "PantallaPrograma.h"
#include "QH582_MAIN.h"
#include "VarGlobal.h"
#include "ui_F_DECLARACION_LISTA.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/ColumnasCortadas.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <array>

namespace programa {

namespace {

using gestor_objetos::ObjetoMemoria;
using plataforma::Variante;

const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kDeclaracion = QStringLiteral("DEC582");
// The property names for a grid row. The selection handed in at opening and the return stored by
// the entry window are read through it too, so they need the same EJERCICIO and CONTADOR
// properties.
const QString kItem = QStringLiteral("LST02_ITEM");
const QString kTituloComandos = QStringLiteral("Lista de declaraciones");

qint32 lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const ObjetoMemoria& p_Objeto) {
    Variante var{qint32(0)};
    objGlobal(Globales().goGestorObjetos).RecuperarValor(p_strObjeto, p_strPropiedad, var, p_Objeto);
    // Starts at 0, and the result of the conversion is not examined. Refrescar relies on 0 as the
    // exercise that means there is nothing to select.
    qint32 lngValor = 0;
    var.booAEntero32(&lngValor);
    return lngValor;
}

QString strLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const ObjetoMemoria& p_Objeto) {
    Variante var{QStringLiteral("")};
    objGlobal(Globales().goGestorObjetos).RecuperarValor(p_strObjeto, p_strPropiedad, var, p_Objeto);
    return var.strTexto();
}

// The program's main window: the one the window sits in, or the one on screen; nullptr without one.
Mdi* pPrincipal(const QWidget* p_frm) {
    if (auto* pMdi = qobject_cast<Mdi*>(p_frm->window())) return pMdi;
    for (QWidget* frm : QApplication::topLevelWidgets())
        if (auto* pMdi = qobject_cast<Mdi*>(frm)) return pMdi;
    return nullptr;
}

// For callers that cannot go on without the main window. It throws, so it is called inside a step,
// while pPrincipal suits those that have another way.
Mdi& frmPrincipal(const QWidget* p_frm) {
    Mdi* pMdi = pPrincipal(p_frm);
    if (!pMdi) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *pMdi;
}

}  // namespace

F_DECLARACION_LISTA::F_DECLARACION_LISTA(QWidget* p_padre)
    : QWidget(p_padre), m_ui(std::make_unique<Ui::F_DECLARACION_LISTA>()) {
    m_ui->setupUi(this);
    m_ui->imgEscudo->setPixmap(QPixmap(QStringLiteral(":/programa/escudo.png")));
    // The list's own menu bar: one entry without caption or command.
    m_mnu = new QMenu(this);
    m_mnu->setObjectName(QStringLiteral("Mnu"));
    // The position in the array is the command index passed to cmd_Click, so the order here must
    // match its branches.
    const std::array<QPushButton*, 5> cmd = {m_ui->cmd_0, m_ui->cmd_1, m_ui->cmd_2, m_ui->cmd_3, m_ui->cmd_4};
    for (int i = 0; i < static_cast<int>(cmd.size()); ++i)
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    // A double click on any cell is the edit command; cmd_Click checks for itself that a valid row
    // is selected.
    connect(m_ui->grdDEclaraciones, &QTableWidget::cellDoubleClicked, this, [this] { cmd_Click(1); });
    // A large amount is not cut while the grid has room for it.
    new gestor_pantallas::AmpliadorColumnas(*m_ui->grdDEclaraciones, *m_ui->grdDEclaraciones->horizontalHeader());
}

F_DECLARACION_LISTA::~F_DECLARACION_LISTA() = default;

void F_DECLARACION_LISTA::showEvent(QShowEvent* p_evento) {
    QWidget::showEvent(p_evento);
    if (m_booCargado) return;
    m_booCargado = true;
    // Already true here because the load below only runs when the event loop comes round, and
    // until then the window would otherwise pass for a closed one.
    booActivo = true;
    // Loaded once it is on screen, so that the reload can paint as it goes.
    QTimer::singleShot(0, this, [this] { Form_Load(); });
}

void F_DECLARACION_LISTA::closeEvent(QCloseEvent* p_evento) {
    // A command that is running, perhaps waiting for an entry window, still uses this object. The
    // close is refused and repeated by Descargar when the command has returned.
    if (m_colComandos.booEnCurso()) {
        p_evento->ignore();
        Descargar();
        return;
    }
    booActivo = false;
    p_evento->accept();
}

void F_DECLARACION_LISTA::resizeEvent(QResizeEvent* p_evento) {
    QWidget::resizeEvent(p_evento);
    ColocarMarco();
}

void F_DECLARACION_LISTA::ColocarMarco() {
    booPaso(QStringLiteral("Carga..."), [this] {
        QFrame* fra = m_ui->Fra_0;
        // Centred, then raised by the height of a button. A window of 1000 by 700 with a frame of
        // 800 by 500 and a button 30 high puts the frame at x = 100 and y = 100 - 30 = 70.
        fra->move((width() - fra->width()) / 2, (height() - fra->height()) / 2 - m_ui->cmd_0->height());
    });
}

void F_DECLARACION_LISTA::AjustarAnchoRejilla() {
    QTableWidget* grd = m_ui->grdDEclaraciones;
    // The designed width is taken on the first call, before anything here has resized the grid.
    // Taken later, it would be an already widened grid and the width could never come back.
    if (m_intAnchoRejillaDiseno < 0) m_intAnchoRejillaDiseno = grd->width();
    // Room for every shown column, the row numbers and the vertical scroll bar, which many returns bring.
    int intAncho = 2 * grd->frameWidth() + grd->verticalScrollBar()->sizeHint().width();
    if (!grd->verticalHeader()->isHidden()) intAncho += grd->verticalHeader()->sizeHint().width();
    for (int c = 0; c < grd->columnCount(); ++c)
        if (!grd->isColumnHidden(c)) intAncho += grd->columnWidth(c);
    // Measured against the current width, so repeated reloads do not add up. Designed at 600 and
    // needing 680, the grid grows by 80; if the next load needs 620, the difference is 620 - 680 =
    // -60 and it shrinks again.
    const int intDelta = qMax(intAncho, m_intAnchoRejillaDiseno) - grd->width();
    if (intDelta == 0) return;
    // What lies right of the grid moves with its right edge; what runs across it grows with it.
    const int intBorde = grd->geometry().right();
    // Direct children only, as deeper ones have coordinates relative to their own parent and move
    // along with it. With a grid from x = 10 and 600 wide the edge is 609: for a difference of 80
    // a button at 620 goes to 700, and a line ending at 609 or beyond becomes 80 wider.
    for (QWidget* wgt : m_ui->Fra_0->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (wgt == grd) continue;
        if (wgt->x() > intBorde) wgt->move(wgt->x() + intDelta, wgt->y());
        else if (wgt->geometry().right() >= intBorde) wgt->resize(wgt->width() + intDelta, wgt->height());
    }
    // The grid itself comes last, since the loop above compares with its old right edge. The frame
    // grows by the same amount and has to be centred again.
    grd->resize(grd->width() + intDelta, grd->height());
    m_ui->Fra_0->resize(m_ui->Fra_0->width() + intDelta, m_ui->Fra_0->height());
    ColocarMarco();
}

// Shares ownership of the filer with Datos, so the object outlives a change in the set. It throws
// when there is none, and the calls to it stand inside booPaso steps.
std::shared_ptr<ObjetoMemoria> F_DECLARACION_LISTA::objDeclarante() const {
    const auto* ppObjeto = Datos.Item(kDeclarante);
    if (!ppObjeto || !*ppObjeto) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
    return *ppObjeto;
}

QString F_DECLARACION_LISTA::strTitulo() const { return m_ui->lblTitulo_0->text(); }

void F_DECLARACION_LISTA::Form_Load() {
    // The reload lets events run.
    ComandosEnCurso::Comando objComando(m_colComandos);
    const QString strTituloCarga = QStringLiteral("Carga de la pantalla");
    booPaso(strTituloCarga,
         [this] { defPantalla(QStringLiteral("F_DECLARACION_LISTA")).booInicializarPantalla(this, strIdioma, false); });
    booActivo = true;
    booPaso(strTituloCarga, [this] {
        m_ui->lblDat_0->setText(QStringLiteral(" ") + strLeer(kDeclarante, QStringLiteral("NOMBRE"), *objDeclarante()));
    });
    booPaso(strTituloCarga, [this] {
        VarGlobal& g = Globales();
        // The one selection field answers to the one value that Refrescar adds, the sequence
        // number. Adding a field here calls for another value there.
        m_objControladorGrid.AddCampoSeleccion(1);
        // Edit, delete and change of period need a row, so these buttons depend on the grid; new
        // and back do not and stay out of the list.
        for (qint16 intIndice : {1, 2, 3}) m_objControladorGrid.AddControlDependiente(QStringLiteral("cmd"), intIndice);
        // Limits the query to the returns of this filer; without it the grid would show those of
        // all filers.
        m_objControladorGrid.AddCondicionConsulta(
            QStringLiteral("NIF"), QStringLiteral("="),
            Variante(strLeer(kDeclarante, QStringLiteral("NIF"), *objDeclarante())), QString());
        // Columns 5 and 6 hold the period in the two languages: only the window's own is shown.
        const bool booCastellano = strIdioma == QLatin1String("C");
        // The second value is the width, and 0 keeps a column from being shown while its data is
        // still loaded.
        m_objControladorGrid.AddColumna(1, 750, 4);
        m_objControladorGrid.AddColumna(2, 0, 1);
        m_objControladorGrid.AddColumna(3, 0, 1);
        m_objControladorGrid.AddColumna(4, 1000, 3);
        m_objControladorGrid.AddColumna(5, booCastellano ? 2000 : 0, 0);
        m_objControladorGrid.AddColumna(6, booCastellano ? 0 : 2000, 0);
        m_objControladorGrid.AddColumna(7, 1000, 6);
        m_objControladorGrid.AddColumna(8, 1500, 3);
        // Comes after the fields, conditions and columns have been registered. The pointers are
        // borrowed: the globals keep ownership and must outlive the controller.
        m_objControladorGrid.Inicializar(g.goGestorPantallas.get(), g.goGestorConexSQL.get(), g.goBDEscritura.get(),
                                         g.goGestorObjetos.get(), this, QStringLiteral("LISTA_DECLARACIONES"), kItem,
                                         strIdioma, m_ui->grdDEclaraciones);
    });
    booPaso(strTituloCarga, [this] {
        const auto* ppDeclaracion = Datos.Item(kDeclaracion);
        if (!ppDeclaracion || !*ppDeclaracion) throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
        const ObjetoMemoria& objDeclaracion = **ppDeclaracion;
        // The object under "DEC582" only tells which row to select at first; an exercise of 0
        // selects none. If the object is missing the step throws before the grid is loaded.
        Refrescar(lngLeer(kItem, QStringLiteral("EJERCICIO"), objDeclaracion),
                  lngLeer(kItem, QStringLiteral("CONTADOR"), objDeclaracion));
    });
}

void F_DECLARACION_LISTA::Refrescar(qint32 p_lngEjercicio, qint32 p_lngContador) {
    // Qt stacks override cursors, so each call needs its restoreOverrideCursor. Both stand outside
    // the steps, and no return lies between them.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Events may run during the reload; disabled, the frame takes no click on a grid that is half
    // filled.
    m_ui->Fra_0->setEnabled(false);
    booPaso(kTituloComandos, [&] {
        // The controller outlives each reload, so values left from the last one would be added to
        // and select the wrong rows.
        m_objControladorGrid.ValoresSeleccion_RESET();
        m_objControladorGrid.strIdioma(strIdioma);
        if (p_lngEjercicio != 0) m_objControladorGrid.ValoresSeleccion_ADD(Variante(p_lngContador));
        gestor_datos::ListaCamposOrden colOrden;
        // As the sequence number comes first, the other fields only order rows that share the same
        // one.
        for (const char16_t* szCampo : {u"CONTADOR", u"NIF", u"EJERCICIO", u"PERIODO"})
            colOrden.Add(Variante(QString::fromUtf16(szCampo)));
        m_objControladorGrid.CargarGrid(colOrden, false);
    });
    // The columns are as wide as their headers, which in Basque are wider than the designed grid.
    booPaso(kTituloComandos, [this] { AjustarAnchoRejilla(); });
    QApplication::restoreOverrideCursor();
    m_ui->Fra_0->setEnabled(true);
    // Disabled, the frame lost the focus: the grid takes it back.
    Mdi::EnfocarEnHijaActiva(m_ui->grdDEclaraciones);
    m_ui->Fra_0->repaint();
    // Queued events run here and may include another command of this list, so a caller must not
    // count on the grid's state afterwards. Form_Load and cmd_Click both have the reload as their
    // last step.
    QCoreApplication::processEvents();
}

void F_DECLARACION_LISTA::cmd_Click(int p_intIndex) {
    if (m_booSaliendo) return;
    // The nested event loops below can outlast the list, for instance when the main window closes.
    // The pointer then becomes null, and no member may be touched after that.
    QPointer<F_DECLARACION_LISTA> frmYo(this);
    if (p_intIndex == 4) {
        // m_booSaliendo is not set on this path, so the list still takes commands until the way
        // back is really taken.
        if (m_colComandos.booEnCurso()) {
            // A command still runs (it may be waiting for an entry window): the way back is taken once it
            // has returned.
            m_colComandos.AlTerminar([this] { QTimer::singleShot(0, this, [this] { cmd_Click(4); }); });
            return;
        }
        m_booSaliendo = true;
        ComandosEnCurso::Comando objComando(m_colComandos);
        // The filer list comes back on this filer, and this window goes once it has closed. Meanwhile it
        // stays behind the filer list and takes nothing in: the filer's lock has gone.
        setEnabled(false);
        booPaso(kTituloComandos, [this] { frmPrincipal(this).ListaDeclarantes(objDeclarante()); });
        // The command object is still alive here, so Descargar only notes the close, which takes
        // place when this method returns.
        if (frmYo) Descargar();
        return;
    }
    ComandosEnCurso::Comando objComando(m_colComandos);
    qint32 lngEjercicio = 0;
    QString strPeriodo;
    QString strNif;
    qint32 lngContador = 0;
    auto objDeclaracion = std::make_shared<ObjetoMemoria>();
    if (p_intIndex >= 1 && p_intIndex <= 3) {
        // Rows count from 1: with three rows 1 to 3 are valid, while 0 means that none is
        // selected. An empty grid or an invalid row ends the command without a message, which also
        // covers a double click without a selection.
        const qint32 lngFilas = m_objControladorGrid.lngFilas();
        if (lngFilas < 1) return;
        const qint32 lngFila = m_objControladorGrid.lngFilaSeleccionada();
        if (lngFila < 1 || lngFila > lngFilas) return;
        bool booFila = false;
        booPaso(kTituloComandos, [&] {
            const auto* ppFila = m_objControladorGrid.Datos().Item(lngFila);
            if (!ppFila || !*ppFila) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
            lngEjercicio = lngLeer(kItem, QStringLiteral("EJERCICIO"), **ppFila);
            strPeriodo = strLeer(kItem, QStringLiteral("PERIODO"), **ppFila);
            strNif = strLeer(kItem, QStringLiteral("NIF"), **ppFila);
            lngContador = lngLeer(kItem, QStringLiteral("CONTADOR"), **ppFila);
            // Set as the last statement, so it stays false if any read throws. The command then
            // stops instead of working with a key that is only partly filled.
            booFila = true;
        });
        if (!booFila) return;
        // Changing the period works on the key alone, so the stored return is loaded just for
        // editing and deleting.
        if (p_intIndex != 3)
            booPaso(kTituloComandos, [&] {
                m_objDeclaracion.booBAS_MEM(*objDeclaracion, objDeclarante(), lngEjercicio, strPeriodo, lngContador);
            });
    }
    switch (p_intIndex) {
        case 0: {
            bool booElegido = false;
            booPaso(kTituloComandos, [&] {
                F_PERIODO frmPeriodo(this);
                frmPeriodo.booAlta = true;
                frmPeriodo.strIdioma = strIdioma;
                frmPeriodo.intMostrar();
                // An exercise of 0 counts as not chosen even after acceptance, since Refrescar
                // reads it as no selection.
                if (!frmPeriodo.booAceptar || frmPeriodo.lngEjercicio == 0) return;
                lngEjercicio = frmPeriodo.lngEjercicio;
                strPeriodo = frmPeriodo.strPeriodo;
                booElegido = true;
            });
            if (!booElegido) return;
            booPaso(kTituloComandos, [&] {
                const gestor_objetos::clsgestorObjetos& objGestor = objGlobal(Globales().goGestorObjetos);
                // Must come before the assignments, because it sets up the object that receives
                // the exercise and the period.
                m_objDeclaracion.booNUEVA(*objDeclaracion);
                objGestor.AsignarValor(kDeclaracion, QStringLiteral("EJERCICIO"), Variante(lngEjercicio),
                                       *objDeclaracion);
                objGestor.AsignarValor(kDeclaracion, QStringLiteral("PERIODO"), Variante(strPeriodo), *objDeclaracion);
            });
            // The number is still 0 here and is replaced if the entry window stores the return.
            // After a cancelled entry it stays 0, so no number of a new return is looked for.
            if (!booEditarDeclaracion(true, objDeclaracion, lngContador)) return;
            break;
        }
        case 1:
            // False means that the list itself has gone, not that the edit was cancelled. A
            // cancelled edit keeps the row's number, and the same return is selected again.
            if (!booEditarDeclaracion(false, objDeclaracion, lngContador)) return;
            break;
        case 2:
            booPaso(kTituloComandos, [&] {
                // Only an explicit yes deletes. After a no the key is unchanged, so the reload
                // below selects the same return.
                if (plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 1, strIdioma),
                                       plataforma::Icono::Pregunta,
                                       QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 11, strIdioma),
                                       plataforma::Botones::SiNo) == plataforma::Respuesta::Si)
                    m_objDeclaracion.booELIMINAR(*objDeclaracion, objDeclarante(), strIdioma);
            });
            break;
        case 3:
            // False comes when the program is ending because the database could not be opened
            // again; reloading would then have no connection to work with.
            if (!booCambiarPeriodo(strNif, lngEjercicio, strPeriodo, lngContador)) return;
            break;
        default: return;
    }
    // The return created, edited or moved is selected again; a deleted one matches no row.
    if (frmYo) Refrescar(lngEjercicio, lngContador);
}

// Returns whether the list still exists, whatever happened to the return. p_lngContador changes
// only if something was stored, so the caller keeps its own number after a cancel.
bool F_DECLARACION_LISTA::booEditarDeclaracion(bool p_booAlta, std::shared_ptr<ObjetoMemoria> p_Declaracion,
                                               qint32& p_lngContador) {
    QPointer<F_DECLARACION_LISTA> frmYo(this);
    booPaso(kTituloComandos, [&] {
        std::unique_ptr<IEntradaDeclaracion> frmEntrada =
            plataforma::Servicio<IFabricaEntradaDeclaracion>::EnUso().Crear(this, strIdioma, p_booAlta, objDeclarante(),
                                                                            std::move(p_Declaracion));
        if (!frmEntrada) return;
        // Events run meanwhile, so this list's own buttons stay usable while the return is edited; the
        // wait ends when the entry window says it has unloaded.
        QEventLoop bucle;
        // If the list is destroyed while the return is being edited, the wait has to end too; the
        // check after the loop then leaves without touching any member.
        connect(this, &QObject::destroyed, &bucle, &QEventLoop::quit);
        frmEntrada->Mostrar([&bucle] { bucle.quit(); });
        // A window that has already unloaded inside Mostrar has called quit on a loop that was not
        // yet running, which has no effect. Entering the loop after that would wait for a signal
        // that does not come again.
        if (frmEntrada->booActivo()) bucle.exec();
        if (!frmYo) return;
        if (const std::shared_ptr<ObjetoMemoria> objGrabada = frmEntrada->objGrabada())
            p_lngContador = lngLeer(kItem, QStringLiteral("CONTADOR"), *objGrabada);
    });
    return !frmYo.isNull();
}

// Three stages: open the database exclusively, let F_PERIODO work, and open it shared again. The
// exercise and the period are replaced only when the change is accepted, so otherwise the caller
// selects the old row.
bool F_DECLARACION_LISTA::booCambiarPeriodo(const QString& p_strNif, qint32& p_lngEjercicio, QString& p_strPeriodo,
                                            qint32 p_lngContador) {
    QString strBase;
    bool booExclusivo = false;
    // Closing its connection first, the storage leaves no other connection of this program on the file;
    // another workstation running the program keeps it open, and then the exclusive open is refused.
    booPaso(kTituloComandos, [&] {
        VarGlobal& g = Globales();
        strBase = gestor_ficheros::BFG_FIC::strComponerRuta(g.gstrCarpetaTrabajo, QStringLiteral("QH582W05.MDB"));
        booExclusivo = objGlobal(g.goBDEscritura).booConectar(strBase, true, false);
    });
    // A refusal is reported but does not end the method: the former connection was closed for the
    // attempt, and the shared one still has to be restored.
    if (!booExclusivo) {
        booPaso(kTituloComandos, [&] {
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 6, strIdioma),
                               plataforma::Icono::Informacion, strTitulo());
        });
    } else {
        booPaso(kTituloComandos, [&] {
            F_PERIODO frmPeriodo(this);
            frmPeriodo.booAlta = false;
            frmPeriodo.strIdioma = strIdioma;
            frmPeriodo.strNif = p_strNif;
            frmPeriodo.strPeriodo = p_strPeriodo;
            frmPeriodo.lngEjercicio = p_lngEjercicio;
            frmPeriodo.lngContador = p_lngContador;
            frmPeriodo.intMostrar();
            if (!frmPeriodo.booAceptar) return;
            p_lngEjercicio = frmPeriodo.lngEjercicio;
            p_strPeriodo = frmPeriodo.strPeriodo;
        });
    }
    // Runs after an accepted change, a cancelled one and a refused exclusive open alike. Left
    // exclusive, the database would stay closed to the other workstations.
    bool booCompartido = false;
    booPaso(kTituloComandos,
         [&] { booCompartido = objGlobal(Globales().goBDEscritura).booConectar(strBase, false, false); });
    if (!booCompartido) {
        // Nothing can go on without the data: the locks and the presence file go first, then the run.
        QH582_MAIN::LiberarObjetosGlobales();
        plataforma::MsgBox(
            QStringLiteral("No se ha podido abrir de nuevo la base de datos de datos. El programa se cerrará."),
            plataforma::Icono::Critico, QStringLiteral("Zarviako Tenru Oltandia"));
        plataforma::Servicio<IFinPrograma>::EnUso().Terminar(1);
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

void F_DECLARACION_LISTA::Descargar() {
    // Called from within a command, this waits until that command has returned. When the list sits
    // in a frame, closing the frame takes the list along.
    m_colComandos.AlTerminar([this] {
        booActivo = false;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
}

namespace {

// The program's entry window, a child of the main window. Unloaded, it leaves its frame for its opener
// to read what it stored, and goes with this object; one still open in its frame stays with the frame.
class EntradaPrograma : public IEntradaDeclaracion {
public:
    // Created without a parent, so until it is shown it belongs to this object. The guarded
    // pointer is needed because the main window may destroy it once it is a child there.
    explicit EntradaPrograma(QWidget* p_frmLista) : m_frmLista(p_frmLista), m_frm(new F_DECLARACION582()) {}
    ~EntradaPrograma() override {
        // Has to happen before the delete. The callback refers to the event loop in
        // booEditarDeclaracion, declared after this object and so already destroyed; the destroyed
        // signal would otherwise call into it.
        for (const QMetaObject::Connection& con : m_lstConexiones) QObject::disconnect(con);
        // Deletes the window if it has no parent or has unloaded. One that still has a parent and
        // is active belongs to its frame, and deleting it here would pull it away from the user.
        if (m_frm && (!m_frm->parentWidget() || !m_frm->booActivo)) delete m_frm.data();
    }
    F_DECLARACION582& frm() { return *m_frm; }
    void Mostrar(std::function<void()> p_fnDescargada) override {
        // A window that goes without unloading (with the main window) ends the wait as well.
        m_lstConexiones << QObject::connect(m_frm, &F_DECLARACION582::Descargada, m_frm, p_fnDescargada)
                        << QObject::connect(m_frm, &QObject::destroyed, p_fnDescargada);
        // The connections are made first, since showing runs the load and the window could unload
        // before this call returns. Without a main window it is shown on its own.
        if (Mdi* pMdi = m_frmLista ? pPrincipal(m_frmLista) : nullptr)
            pMdi->pMostrarHija(m_frm);
        else
            m_frm->show();
    }
    bool booActivo() const override { return m_frm && m_frm->booActivo; }
    std::shared_ptr<ObjetoMemoria> objGrabada() const override {
        // Nothing stored, or a window already gone, both give a null pointer, which leaves the
        // caller's sequence number as it was.
        const auto* ppGrabada = m_frm ? m_frm->DatosGrabados.Item(kDeclaracion) : nullptr;
        return ppGrabada ? *ppGrabada : nullptr;
    }

private:
    QPointer<QWidget> m_frmLista;
    QPointer<F_DECLARACION582> m_frm;
    QList<QMetaObject::Connection> m_lstConexiones;
};

class FabricaEntradaPrograma : public IFabricaEntradaDeclaracion {
public:
    std::unique_ptr<IEntradaDeclaracion> Crear(QWidget* p_frmLista, const QString& p_strIdioma, bool p_booAlta,
                                               std::shared_ptr<ObjetoMemoria> p_Declarante,
                                               std::shared_ptr<ObjetoMemoria> p_Declaracion) override {
        auto objEntrada = std::make_unique<EntradaPrograma>(p_frmLista);
        // Everything must be set before the window is shown, because its first show event runs the
        // load, and that reads the language and the return from Datos.
        F_DECLARACION582& frm = objEntrada->frm();
        frm.strIdioma = p_strIdioma;
        if (p_booAlta) frm.booAlta = true;
        // The filer is the same object that the list holds, not a copy, so a change made to it
        // through the window is seen by the list as well.
        frm.Datos.Add(std::move(p_Declarante), kDeclarante);
        frm.Datos.Add(std::move(p_Declaracion), kDeclaracion);
        return objEntrada;
    }
};

}  // namespace

}  // namespace programa

// Ties the service requested in booEditarDeclaracion to the real entry window. The concrete
// classes are local to this source, so the list's code knows them only through the interface.
template <>
std::unique_ptr<programa::IFabricaEntradaDeclaracion>
plataforma::Servicio<programa::IFabricaEntradaDeclaracion>::Defecto() {
    return std::make_unique<programa::FabricaEntradaPrograma>();
}
