/*
 * Shows the filers in a grid and runs the numbered commands on the selected one. The first show
 * event posts Cargar, which prepares the grid controller and fills it through CargarDeclarantes;
 * later commands reload it the same way, passing the NIF to select. cmd_Click is the hub: it finds
 * the selected NIF, disables the controls, takes the network lock where a command needs one and
 * hands over to the entry window, the NIF dialog or the main window. The window is modeless, so
 * booActivo tells its opener when it has closed.
 */
#include "F_DECLARANTE_LISTA.h"

#include "Documentos.h"
#include "F_NIF.h"
#include "Mdi.h"
#include "QH582_MAIN.h"
#include "Trampas.h"
#include "VarGlobal.h"
#include "clsDeclaracion.h"
#include "clsGestorRed.h"
#include "ui_F_DECLARANTE_LISTA.h"

#include "F_DECLARANTE.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsAdaptadorRejilla.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/clsManejadorControles.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

namespace programa {

namespace {

// The same word is the key of a filer in the value sets, the object name in RecuperarValor and the
// name under which filers are locked.
const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kNif = QStringLiteral("NIF");

// Runs a nested event loop until the condition holds, looking at it every 50 ms and after every
// event batch, so that the other windows go on working meanwhile.
template <typename F>
void EsperarMientras(F&& p_fnCondicion) {
    // The condition is tested once before exec, so one that is false from the start returns
    // without waiting. After that the timer ends the loop at the first tick that finds it false,
    // about 50 ms late at most while events flow.
    QEventLoop bucle;
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
        if (!p_fnCondicion()) bucle.quit();
    });
    reloj.start(50);
    if (p_fnCondicion()) bucle.exec();
}

// The enabled state of every control, put back when the command ends; disabled, the controls lost the
// focus, which the grid takes back once it is enabled again.
class EstadoControles {
public:
    // Saving must come before disabling, or the disabled state would be what is put back. Uses may
    // nest: CargarDeclarantes makes one inside a command that holds its own, so the inner one puts
    // back disabled controls and the outer one enables them.
    EstadoControles(QWidget* p_frm, QWidget* p_grd) : m_frm(p_frm), m_grd(p_grd) {
        m_objManejador.GuardarEstadoControles(m_frm);
        m_objManejador.DeshabilitarControles(m_frm);
    }
    // Runs on return, break and exception alike, so a failed command does not leave the window
    // disabled.
    ~EstadoControles() { Restaurar(); }
    void Restaurar() {
        // Commands 3 and 6 restore early; the flag makes the destructor's second call do nothing.
        if (m_booRestaurado) return;
        m_booRestaurado = true;
        m_objManejador.RecuperarEstadoControles(m_frm);
        Mdi::EnfocarEnHijaActiva(m_grd);
    }

private:
    QWidget* m_frm;
    QWidget* m_grd;
    gestor_pantallas::clsManejadorControles m_objManejador;
    bool m_booRestaurado = false;
};

// Called from catch blocks, since the text comes from the failure being handled at that moment.
void AvisarFallo(const QString& p_strTitulo) {
    plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strTitulo);
}

}  // namespace

F_DECLARANTE_LISTA::F_DECLARANTE_LISTA(QWidget* p_padre)
    : QWidget(p_padre), m_ui(std::make_unique<Ui::F_DECLARANTE_LISTA>()) {
    m_ui->setupUi(this);
    m_ui->imgEscudo->setPixmap(QPixmap(QStringLiteral(":/programa/escudo.png")));
    // The list's own menu bar, with one entry without caption, and the hidden documents popup.
    m_mnu = new QMenu(this);
    m_mnu->setObjectName(QStringLiteral("Mnu"));
    m_mnuOtrasOpciones = new QMenu(this);
    m_mnuOtrasOpciones->setObjectName(QStringLiteral("mnuOtrasOpciones"));
    // The number is captured by value, as the loop variable is gone when the item is chosen. It
    // later becomes the document type, so the items must keep the numbers 1 to 3.
    for (int i = 1; i <= 3; ++i) {
        QAction* acc = m_mnuOtrasOpciones->addAction(QString());
        acc->setObjectName(QStringLiteral("mnuDAdjuntos_%1").arg(i));
        connect(acc, &QAction::triggered, this, [this, i] { mnuDAdjuntos_Click(i); });
    }
    // Buttons are found by name, so the form must hold cmd_0 to cmd_6; the suffix is the command
    // number that cmd_Click switches on.
    for (int i = 0; i <= 6; ++i) {
        auto* cmd = findChild<QPushButton*>(QStringLiteral("cmd_%1").arg(i));
        connect(cmd, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    // The clicked cell is not passed on: cmd_Click works on the row the grid controller reports as
    // selected.
    connect(m_ui->grdDeclarantes, &QTableWidget::cellDoubleClicked, this, [this] {
        try {
            cmd_Click(1);
        } catch (...) {
        }
    });
}

F_DECLARANTE_LISTA::~F_DECLARANTE_LISTA() = default;

void F_DECLARANTE_LISTA::showEvent(QShowEvent* p_evento) {
    QWidget::showEvent(p_evento);
    // A window gets a show event each time it is shown again; the flag keeps the grid from being
    // set up twice.
    if (m_booCargado) return;
    m_booCargado = true;
    // Loaded once it is on screen, so that the reload can paint as it goes.
    QTimer::singleShot(0, this, [this] { Cargar(); });
    // Set here and not in Cargar, which runs later from the event loop: an opener that tests the
    // flag right after showing the window must already find it true.
    booActivo = true;
}

// The order counts: captions first, then the selection field, dependent buttons and columns, then
// Inicializar with the databases and the grid, and the rows last.
void F_DECLARANTE_LISTA::Cargar() {
    try {
        VarGlobal& g = Globales();
        if (auto* objDef = g.goGestorPantallas->Definiciones().Item(QStringLiteral("F_DECLARANTE_LISTA")))
            (*objDef)->booInicializarPantalla(this, strIdioma, false);
        m_objControladorGrid.AddCampoSeleccion(1);
        // These four buttons act on the selected row and are tied to it in the controller. New
        // (0), close (4) and the documents popup (6) are not.
        for (qint16 intIndice : {1, 5, 2, 3}) m_objControladorGrid.AddControlDependiente(QStringLiteral("Cmd"), intIndice);
        m_objControladorGrid.AddColumna(1, 1400, 3);
        m_objControladorGrid.AddColumna(2, 5400, 0);
        m_objControladorGrid.Inicializar(g.goGestorPantallas.get(), g.goGestorConexSQL.get(), g.goBDEscritura.get(),
                                         g.goGestorObjetos.get(), this, QStringLiteral("LISTA_DECLARANTES"),
                                         QStringLiteral("LST01_ITEM"), strIdioma, m_ui->grdDeclarantes);
        // Stays empty when the opener gave no filer, and then no row is asked for.
        QString strNif;
        if (const auto* objDeclarante = Datos.Item(kDeclarante))
            if (const plataforma::Variante* var = (*objDeclarante)->Item(kNif)) strNif = var->strTexto();
        CargarDeclarantes(strNif);
    } catch (...) {
        AvisarFallo(QStringLiteral("Carga Formulario"));
    }
}

// Reloads the grid and asks for the row of p_strNif to be selected. The NIF is trimmed and put in
// capitals first, so " 12345678z " is looked for as "12345678Z"; an empty one asks for no
// selection. A failure ends here without a message, with the cursor put back.
void F_DECLARANTE_LISTA::CargarDeclarantes(const QString& p_strNif) {
    try {
        const QString strNif = p_strNif.trimmed().toUpper();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        {
            // The inner block ends before the cursor is restored, so the controls are back in
            // their earlier state while the wait cursor still shows.
            EstadoControles estado(this, m_ui->grdDeclarantes);
            // The values of the previous load are dropped first, or the old filer would still be
            // among those to select.
            m_objControladorGrid.ValoresSeleccion_RESET();
            m_objControladorGrid.strIdioma(strIdioma);
            if (!strNif.isEmpty()) m_objControladorGrid.ValoresSeleccion_ADD(plataforma::Variante(strNif));
            gestor_datos::ListaCamposOrden colOrden;
            colOrden.Add(plataforma::Variante(QStringLiteral("C020_NOMBRE")));
            m_objControladorGrid.CargarGrid(colOrden, true);
            AsegurarFilaVisible(m_ui->grdDeclarantes);
        }
        QApplication::restoreOverrideCursor();
        QCoreApplication::processEvents();
    } catch (...) {
        QApplication::restoreOverrideCursor();
    }
}

void F_DECLARANTE_LISTA::AsegurarFilaVisible(QTableWidget* p_Grid) {
    try {
        // The grid moves only when the selected row is out of sight; otherwise the scroll position
        // stays as it was.
        gestor_pantallas::clsAdaptadorRejilla objRejilla(p_Grid);
        const qint32 lngFila = objRejilla.lngRowSel();
        if (!objRejilla.booRowIsVisible(lngFila)) objRejilla.booFijarTopRow(lngFila);
    } catch (...) {
    }
}

void F_DECLARANTE_LISTA::resizeEvent(QResizeEvent* p_evento) {
    QWidget::resizeEvent(p_evento);
    try {
        QFrame* fra = m_ui->Fra_0;
        // Centres the frame, raised by one button height. With a window of 1000 x 700, a frame of
        // 800 x 500 and a button 30 high it goes to (100, 70). When the window is smaller than the
        // frame, qMax holds the position at 0, so the top left corner stays in view.
        fra->move(qMax(0, (width() - fra->width()) / 2),
                  qMax(0, (height() - fra->height()) / 2 - m_ui->cmd_0->height()));
    } catch (...) {
        AvisarFallo(QStringLiteral("Carga..."));
    }
}

void F_DECLARANTE_LISTA::closeEvent(QCloseEvent* p_evento) {
    // Ends the opener's wait, whichever way the window is closed.
    booActivo = false;
    p_evento->accept();
}

void F_DECLARANTE_LISTA::Descargar() {
    booActivo = false;
    // In the main window the parent is the MDI frame; closing just the inner widget could leave
    // that frame behind. Without such a parent the window closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// Clicked, the button has the pointer on it and the popup opens there; pressed by its access key or
// Space, the pointer may rest anywhere on the screen, and the popup opens below the button instead.
QPoint F_DECLARANTE_LISTA::posMenuOtrasOpciones() const {
    const QPushButton* cmd = m_ui->cmd_6;
    const QPoint posRaton = QCursor::pos();
    // The global pointer position is turned into button coordinates before the test, as rect()
    // starts at (0, 0).
    if (cmd->rect().contains(cmd->mapFromGlobal(posRaton))) return posRaton;
    return cmd->mapToGlobal(QPoint(0, cmd->height()));
}

QString F_DECLARANTE_LISTA::strTitulo() const { return m_ui->lblTitulo_0->text(); }

QString F_DECLARANTE_LISTA::strNifFila(qint32 p_lngFila) const {
    const auto* objFila = m_objControladorGrid.Datos().Item(p_lngFila);
    // Covers both a row number the data does not hold and an entry whose pointer is null.
    if (!objFila || !*objFila) return QString();
    const plataforma::Variante* var = (*objFila)->Item(kNif);
    return var ? var->strTexto() : QString();
}

// An exception while locking counts as a refusal, so the user gets the same message and the caller
// stops. Callers may go on only after true.
bool F_DECLARANTE_LISTA::booBloquearDeclarante(const QString& p_strNif) {
    bool booBloqueado = false;
    try {
        booBloqueado = Globales().goGestorRed->booBloquear(kDeclarante, p_strNif);
    } catch (...) {
        booBloqueado = false;
    }
    if (!booBloqueado)
        plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 19, strIdioma),
                           plataforma::Icono::Informacion, strTitulo());
    return booBloqueado;
}

// Command numbers: 0 new, 1 change, 2 delete, 3 open the filer's returns, 4 close, 5 replace the
// NIF, 6 documents popup. Apart from 0 and 4, they do nothing without a valid selected row.
void F_DECLARANTE_LISTA::cmd_Click(int p_intIndex) {
    const QString strTituloFallo = QStringLiteral("Lista de Declarantes");
    // Closing is settled before the controls are disabled, so there is no state to restore on a
    // window that is going away.
    if (p_intIndex == 4) {
        Descargar();
        return;
    }
    QString strNif;
    QString strNifSiguiente;
    if (p_intIndex != 0) {
        const qint32 lngFilas = m_objControladorGrid.lngFilas();
        const qint32 lngFila = m_objControladorGrid.lngFilaSeleccionada();
        if (lngFilas < 1 || lngFila < 1 || lngFila > lngFilas) return;
        strNif = strNifFila(lngFila);
        // Noted now because a deletion reloads the grid. With row 3 of 5 selected this is the NIF
        // of row 4; with row 5 selected it stays empty and the reload asks for no selection.
        if (lngFila < lngFilas) strNifSiguiente = strNifFila(lngFila + 1);
    }
    // Several commands run nested event loops, in which clicks still arrive; with the controls
    // disabled no second command can be started from this window meanwhile.
    EstadoControles estado(this, m_ui->grdDeclarantes);
    try {
        switch (p_intIndex) {
            case 0:
            case 1: {
                // A change locks the filer first, so that the window shows what nobody else is changing.
                if (p_intIndex == 1 && !booBloquearDeclarante(strNif)) {
                    // When the lock is refused the rows are read again, with the same filer
                    // selected.
                    CargarDeclarantes(strNif);
                    break;
                }
                // The lock is released inside strEditarDeclarante. For a new filer strNif is empty
                // here, so a cancelled entry reloads without a selection, while a stored one comes
                // back selected.
                strNif = strEditarDeclarante(p_intIndex == 0, strNif);
                CargarDeclarantes(strNif);
                break;
            }
            case 2: {
                if (!booBloquearDeclarante(strNif)) break;
                if (plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 2, strIdioma),
                                       plataforma::Icono::Pregunta,
                                       QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 10, strIdioma),
                                       plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
                    break;
                // The filer is read into memory first, because booELIMINAR works on the loaded
                // value set and not on a NIF.
                gestor_objetos::ObjetoMemoria objDatos;
                m_objDeclarante.booBAS_MEM(objDatos, strNif);
                m_objDeclarante.booELIMINAR(objDatos, strIdioma);
                CargarDeclarantes(strNifSiguiente);
                Globales().goGestorRed->Desbloquear(kDeclarante, QString());
                break;
            }
            case 3: {
                // The filer stays locked while its returns are open; the return list's way back
                // releases it.
                if (!booBloquearDeclarante(strNif)) break;
                // Shared pointers, so that the receiver can keep both sets after this window has
                // closed.
                auto objDatos = std::make_shared<gestor_objetos::ObjetoMemoria>();
                m_objDeclarante.booBAS_MEM(*objDatos, strNif);
                auto objDeclaracion = std::make_shared<gestor_objetos::ObjetoMemoria>();
                clsDeclaracion().booNUEVA(*objDeclaracion);
                // The main window this list sits in, or else the one on screen.
                Mdi* frmPrincipal = qobject_cast<Mdi*>(window());
                const QWidgetList lstVentanas = QApplication::topLevelWidgets();
                for (auto it = lstVentanas.begin(); !frmPrincipal && it != lstVentanas.end(); ++it)
                    frmPrincipal = qobject_cast<Mdi*>(*it);
                if (!frmPrincipal) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
                frmPrincipal->ListaDeclaraciones(objDatos, objDeclaracion);
                // The controls are restored before closing, so the destructor has nothing left to
                // do on a closed window.
                estado.Restaurar();
                Descargar();
                break;
            }
            case 5: {
                // Nobody else may work while a NIF changes: the exclusive access clears the lock table.
                if (!Globales().goGestorRed->booConectarAccesoExclusivo()) {
                    plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 6, strIdioma),
                                       plataforma::Icono::Informacion, strTitulo());
                    QCoreApplication::processEvents();
                    break;
                }
                // Kept outside the block, which destroys the dialog before shared access is taken
                // up again.
                bool booModificado = false;
                {
                    F_NIF frmNif(this);
                    frmNif.strNif = strNif;
                    frmNif.strIdioma = strIdioma;
                    frmNif.intMostrar();
                    booModificado = frmNif.booModificado;
                    // F_NIF empties its strNif on loading, so it is copied back only after a
                    // change; otherwise the selected NIF would be lost.
                    if (booModificado) strNif = frmNif.strNif;
                }
                // Shared access returns whether or not the NIF changed, and before the grid is
                // read again.
                Globales().goGestorRed->booConectarAccesoCompartido();
                QCoreApplication::processEvents();
                if (booModificado) CargarDeclarantes(strNif);
                break;
            }
            case 6:
                // The popup does not hold the command: its item runs the document on the filer then
                // selected, with the list's controls as they were.
                estado.Restaurar();
                // popup() returns at once; the chosen item calls mnuDAdjuntos_Click later, after
                // this command has ended.
                m_mnuOtrasOpciones->popup(posMenuOtrasOpciones());
                break;
            default:
                break;
        }
    } catch (...) {
        AvisarFallo(strTituloFallo);
    }
}

// Reads the selection anew, as the popup runs apart from the command that opened it. The filer is
// loaded by NIF, its properties are copied into a DeclaranteDocumento and the document numbered
// p_intIndex is shown.
void F_DECLARANTE_LISTA::mnuDAdjuntos_Click(int p_intIndex) {
    const QString strTituloFallo = QStringLiteral("mnuDAdjuntos");
    const qint32 lngFilas = m_objControladorGrid.lngFilas();
    const qint32 lngFila = m_objControladorGrid.lngFilaSeleccionada();
    if (lngFilas < 1 || lngFila < 1 || lngFila > lngFilas) return;
    DeclaranteDocumento objDeclarante;
    objDeclarante.strNif = strNifFila(lngFila);
    gestor_objetos::ObjetoMemoria objDatos;
    booPaso(strTituloFallo, [&] { m_objDeclarante.booBAS_MEM(objDatos, objDeclarante.strNif); });
    // Each property is read in a step of its own whose result is not tested; str starts empty and
    // stays so if nothing is read.
    auto Leer = [&](const char* p_szPropiedad) {
        QString str;
        booPaso(strTituloFallo, [&] {
            plataforma::Variante var{QString()};
            objGlobal(Globales().goGestorObjetos).RecuperarValor(kDeclarante, QString::fromLatin1(p_szPropiedad), var, objDatos);
            str = var.strTexto();
        });
        return str;
    };
    objDeclarante.strNombre = Leer("NOMBRE");
    const QString strSiglas = Leer("SIGLAS");
    const QString strCalle = Leer("CALLE");
    objDeclarante.strNumero = Leer("PORTAL");
    objDeclarante.strPiso = Leer("PISO");
    objDeclarante.strMunicipio = Leer("MUNICIPIO");
    objDeclarante.strProvincia = Leer("PROVINCIA");
    objDeclarante.strCPO = Leer("CP");
    objDeclarante.strEscalera = Leer("ESCALERA");
    objDeclarante.strPuerta = Leer("MANO");
    // "CL" and "MAYOR" give "CL MAYOR". With one part empty the joining space ends up at the edge,
    // which is why the text goes through strRecortar.
    objDeclarante.strDomicilio = plataforma::strRecortar(strSiglas + u' ' + strCalle);
    // Keeps the cast below within the three documents of the popup.
    if (p_intIndex < 1 || p_intIndex > 3) return;
    // objDeclarante is local, so the pointer is valid just for the length of this call.
    MostrarDocumento(static_cast<TipoDocumento>(p_intIndex), strIdioma, &objDeclarante, strTituloFallo);
}

// Returns the NIF as stored, which may differ from the one passed in; after a cancel DatosGrabados
// is empty and p_strNif comes back unchanged.
QString F_DECLARANTE_LISTA::strEditarDeclarante(bool p_booNuevo, const QString& p_strNif) {
    QString strNif = p_strNif;
    auto objDatos = std::make_shared<gestor_objetos::ObjetoMemoria>();
    m_objDeclarante.booBAS_MEM(*objDatos, p_booNuevo ? QString() : p_strNif);
    F_DECLARANTE frm(this);
    frm.strIdioma = strIdioma;
    // The presence of this entry is what tells the window it is changing a filer and not adding
    // one.
    if (!p_booNuevo) frm.Datos.Add(objDatos, kDeclarante);
    frm.show();
    // frm lives on the stack and show() does not block, so this wait keeps it alive until the user
    // has finished.
    EsperarMientras([&frm] { return frm.booActivo; });
    // Released only once the window is closed, so the filer stays locked during the whole edit.
    Globales().goGestorRed->Desbloquear(kDeclarante, QString());
    if (const auto* objGrabado = frm.DatosGrabados.Item(kDeclarante))
        if (const plataforma::Variante* var = (*objGrabado)->Item(kNif)) strNif = var->strTexto();
    return strNif;
}

}  // namespace programa
