#include "Mdi.h"
#include "Trampas.h"

#include "F_ATTCON.h"
#include "F_DECLARACION_LISTA.h"
#include "F_DECLARANTE_LISTA.h"
#include "F_ESCUDO.h"
#include "IniPrograma.h"
#include "ClsPresentacion.h"
#include "Documentos.h"
#include "PantallaPrograma.h"
#include "QH582_MAIN.h"
#include "VarGlobal.h"
#include "clsDeclarante.h"
#include "clsGestorRed.h"

#include "gestor_ayuda/clsGestorAyuda.h"
#include "gestor_copias/clsGestorCopiaSeguridad.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_importaciones/clsGestorMarImpPA.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "utilidades_comun/B_Utilidades_Comun.h"
#include "utilidades_comun/B_Utilidades_Comun_Ventanas.h"
#include "ui_Mdi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace programa {

namespace {

namespace Util = utilidades_comun::B_Utilidades_Comun;

// How often the wait for the filer list looks at its booActivo, which changes without a signal.
constexpr int kMsComprobarLista = 20;

// The frame of a child window. The child closes itself (its own close command); once that close has gone
// through, the frame goes too, and the child with it.
class VentanaHija : public QMdiSubWindow {
public:
    explicit VentanaHija(QWidget* p_frmHija)
        : QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWidget(p_frmHija);
        // The frame's own menu would offer Close.
        setSystemMenu(nullptr);
        p_frmHija->installEventFilter(this);
        connect(p_frmHija, &QObject::destroyed, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override {
        if (p_objeto == widget() && p_evento->type() == QEvent::Close) {
            // The child's own handler may still refuse the close: look once it has run.
            QPointer<QWidget> frmHija = widget();
            QTimer::singleShot(0, this, [this, frmHija] {
                if (!frmHija || frmHija->isHidden()) {
                    hide();
                    deleteLater();
                }
            });
        }
        return QMdiSubWindow::eventFilter(p_objeto, p_evento);
    }
};

// The area scrolls just enough to show the whole control with the focus, when it lies in a child.
void MostrarFoco(QMdiArea& p_area) {
    const QWidget* pControl = QApplication::focusWidget();
    QWidget* pVista = p_area.viewport();
    if (!pControl || !pVista || !pVista->isAncestorOf(pControl)) return;
    const QRect rect(pControl->mapTo(pVista, QPoint(0, 0)), pControl->size());
    const QRect rectVista = pVista->rect();
    // One more on a bar moves the children back by one pixel; a control larger than the view shows its
    // start.
    auto Desplazar = [](QScrollBar* p_barra, int p_intInicio, int p_intFin, int p_intVistaInicio, int p_intVistaFin) {
        int intDesplazar = 0;
        if (p_intFin > p_intVistaFin) intDesplazar = p_intFin - p_intVistaFin;
        if (p_intInicio - intDesplazar < p_intVistaInicio) intDesplazar = p_intInicio - p_intVistaInicio;
        if (intDesplazar != 0) p_barra->setValue(p_barra->value() + intDesplazar);
    };
    Desplazar(p_area.verticalScrollBar(), rect.top(), rect.bottom(), rectVista.top(), rectVista.bottom());
    Desplazar(p_area.horizontalScrollBar(), rect.left(), rect.right(), rectVista.left(), rectVista.right());
}

// A step of a procedure that ignores its failures.
template <typename F>
void Ignorar(F&& p_fn) {
    try {
        p_fn();
    } catch (...) {
    }
}

}  // namespace

Mdi::Mdi(QWidget* p_padre) : QMainWindow(p_padre), m_ui(std::make_unique<Ui::Mdi>()) {
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/programa/icono.png")));
    // The designed "-" entries are separators, as any entry captioned so.
    for (QAction* pAccion : findChildren<QAction*>())
        if (pAccion->text() == QLatin1String("-"))
            gestor_pantallas::propiedades::booEscribirCaption(pAccion, pAccion->text());

    connect(m_ui->MnuDec_1, &QAction::triggered, this, [this] { MnuDec_Click(1); });
    connect(m_ui->MnuDec_3, &QAction::triggered, this, [this] { MnuDec_Click(3); });
    connect(m_ui->mnuIdCas_0, &QAction::triggered, this, [this] { mnuIdioma_Click(QStringLiteral("C")); });
    connect(m_ui->mnuIdEus_0, &QAction::triggered, this, [this] { mnuIdioma_Click(QStringLiteral("E")); });
    connect(m_ui->mnuAyInd_0, &QAction::triggered, this, &Mdi::mnuAyInd_Click);
    connect(m_ui->mnuAyCons_0, &QAction::triggered, this, &Mdi::mnuAyCons_Click);
    connect(m_ui->MnuHacerCopia_0, &QAction::triggered, this, &Mdi::MnuHacerCopia_Click);
    connect(m_ui->MnuRecuperarCopia_0, &QAction::triggered, this, &Mdi::MnuRecuperarCopia_Click);
    connect(m_ui->mnuInternet_0, &QAction::triggered, this, &Mdi::mnuInternet_Click);
    // The documents from the menu carry no filer.
    connect(m_ui->mnuEscrito_0, &QAction::triggered, this,
            [this] { MostrarDocumento(TipoDocumento::Rectificacion, m_strIdioma, nullptr, QStringLiteral("mnuEscrito")); });
    connect(m_ui->mnuContestacion_0, &QAction::triggered, this, [this] {
        MostrarDocumento(TipoDocumento::Requerimiento, m_strIdioma, nullptr, QStringLiteral("mnuContestacion"));
    });
    connect(m_ui->mnuRecurso_0, &QAction::triggered, this,
            [this] { MostrarDocumento(TipoDocumento::Recurso, m_strIdioma, nullptr, QStringLiteral("mnuRecurso")); });
    // A child shown over a maximised list keeps its own size.
    m_ui->mdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A child larger than the area, as the entry window on a small screen, is reached by scrolling; a
    // maximised one stays over the whole visible area meanwhile.
    m_ui->mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ui->mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QScrollBar* pBarra : {m_ui->mdiArea->horizontalScrollBar(), m_ui->mdiArea->verticalScrollBar()})
        connect(pBarra, &QScrollBar::valueChanged, this, &Mdi::FijarMaximizadas);
    // As a scroll area keeps its focused widget in view, so that Tab and Enter never move the focus out of
    // sight. Queued, so that a child being placed or laid out has its geometry first. The connection lasts
    // as long as the area, whose viewport is gone while the area itself is being destroyed.
    QMdiArea* pArea = m_ui->mdiArea;
    connect(qApp, &QApplication::focusChanged, pArea, [pArea](QWidget*, QWidget* p_wgtFoco) {
        const QWidget* pVista = pArea->viewport();
        if (p_wgtFoco && pVista && pVista->isAncestorOf(p_wgtFoco))
            QMetaObject::invokeMethod(
                pArea, [pArea] { MostrarFoco(*pArea); }, Qt::QueuedConnection);
    });
    // Queued: a frame that goes while this window is being destroyed must not reach its menu.
    connect(m_ui->mdiArea, &QMdiArea::subWindowActivated, this, &Mdi::ActualizarMenu, Qt::QueuedConnection);
    connect(m_ui->mdiArea, &QMdiArea::subWindowActivated, this, &Mdi::ActualizarTitulo, Qt::QueuedConnection);
    connect(m_ui->mdiArea, &QMdiArea::subWindowActivated, this, &Mdi::MantenerDelante, Qt::QueuedConnection);
}

Mdi::~Mdi() = default;

void Mdi::strIdioma(const QString& p_strIdioma) {
    m_strIdioma = plataforma::booCodigoEuskera(p_strIdioma) ? QStringLiteral("E") : QStringLiteral("C");
    plataforma::FijarIdiomaPrograma(m_strIdioma);
}

QMdiArea* Mdi::areaDocumentos() const { return m_ui->mdiArea; }

void Mdi::showEvent(QShowEvent* p_evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QMainWindow::showEvent(p_evento);
}

void Mdi::Cargar() {
    const QString strTitulo = QStringLiteral("MDI:Load");
    AplicarTitulos(strTitulo);
    booPaso(strTitulo, [this] { MarcarIdioma(); });
    m_booActivado = false;
}

void Mdi::AplicarTitulos(const QString& p_strTituloFallo) {
    auto Paso = [&p_strTituloFallo](auto&& p_fn) {
        if (p_strTituloFallo.isEmpty())
            Ignorar(p_fn);
        else
            booPaso(p_strTituloFallo, p_fn);
    };
    m_booFijandoTitulo = true;
    Paso([this] { defPantalla(QStringLiteral("MDI")).booInicializarPantalla(this, m_strIdioma, false); });
    Paso([this] { Util::AgregarVersionTitulo(*this); });
    m_booFijandoTitulo = false;
    m_strTitulo = windowTitle();
    ActualizarTitulo();
}

void Mdi::ActualizarTitulo() {
    if (m_strTitulo.isNull()) return;
    // The active child, maximised, is named after the main window's own caption, as "... - [Lista de
    // Declaraciones]"; a child in a frame of its own shows its caption there.
    QString strTitulo = m_strTitulo;
    const QMdiSubWindow* pActiva = m_ui->mdiArea->activeSubWindow();
    if (pActiva && pActiva->isMaximized() && !pActiva->isHidden() && pActiva->widget() &&
        !pActiva->widget()->windowTitle().isEmpty())
        strTitulo += QStringLiteral(" - [") + pActiva->widget()->windowTitle() + u']';
    if (windowTitle() == strTitulo) return;
    m_booFijandoTitulo = true;
    setWindowTitle(strTitulo);
    m_booFijandoTitulo = false;
}

void Mdi::changeEvent(QEvent* p_evento) {
    QMainWindow::changeEvent(p_evento);
    // The document area composes captions of its own at some activations and not at others: the
    // caption is this window's alone.
    if (p_evento->type() == QEvent::WindowTitleChange && !m_booFijandoTitulo) ActualizarTitulo();
}

void Mdi::MarcarIdioma() {
    const bool booCastellano = m_strIdioma == QLatin1String("C");
    m_ui->mnuIdCas_0->setChecked(booCastellano);
    m_ui->mnuIdEus_0->setChecked(!booCastellano);
}

bool Mdi::event(QEvent* p_evento) {
    if (p_evento->type() == QEvent::WindowActivate && !m_booActivado) {
        m_booActivado = true;
        // Shown once the activation is over, not from inside it.
        QMetaObject::invokeMethod(this, &Mdi::MostrarEscudo, Qt::QueuedConnection);
    }
    return QMainWindow::event(p_evento);
}

void Mdi::MostrarEscudo() {
    Ignorar([this] {
        F_ESCUDO frmEscudo(this);
        frmEscudo.strMsgCas1 =
            QStringLiteral("Este programa ha sido elaborado con la finalidad de facilitarle") +
            QStringLiteral(" la confección de su declaración del I.R.P.F. - Pago Fracccionado modelo 582");
        frmEscudo.strMsgEus1 =
            QStringLiteral("Programa hau 582 ereduko aitorpena egiten ") + QStringLiteral("laguntzeko prestatu dugu");
        frmEscudo.strTituloCas = QStringLiteral("I.R.P.F. - PAGO FRACCIONADO MODELO 582");
        frmEscudo.strTituloEus = QStringLiteral("P.F.E.Z. 582 EREDUA ");
        frmEscudo.intMostrar();
        QCoreApplication::processEvents();
    });
}

QMdiSubWindow* Mdi::pMostrarHija(QWidget* p_frmHija, bool p_booMaximizada) {
    const QSize tamHija = p_frmHija->size();
    auto* pMarco = new VentanaHija(p_frmHija);
    m_ui->mdiArea->addSubWindow(pMarco);
    connect(pMarco, &QObject::destroyed, this, &Mdi::ActualizarMenu, Qt::QueuedConnection);
    connect(pMarco, &QObject::destroyed, this, &Mdi::ActualizarTitulo, Qt::QueuedConnection);
    connect(p_frmHija, &QWidget::windowTitleChanged, this, &Mdi::ActualizarTitulo);
    connect(pMarco, &QObject::destroyed, this, &Mdi::VolverAlOrigen, Qt::QueuedConnection);
    if (p_booMaximizada) {
        pMarco->showMaximized();
    } else {
        // The child keeps the size of its form; the frame grows around it, in the middle of the area, or
        // at its top or its left where the area is smaller.
        pMarco->show();
        pMarco->resize(pMarco->size() + tamHija - p_frmHija->size());
        const QSize tamArea = m_ui->mdiArea->viewport()->size();
        pMarco->move(qMax(0, (tamArea.width() - pMarco->width()) / 2),
                     qMax(0, (tamArea.height() - pMarco->height()) / 2));
    }
    ActualizarMenu();
    return pMarco;
}

void Mdi::EnfocarEnHijaActiva(QWidget* p_ctl) {
    if (!p_ctl || !p_ctl->isVisible() || !p_ctl->isEnabled()) return;
    QWidget* pPadre = p_ctl->parentWidget();
    while (pPadre && !qobject_cast<QMdiSubWindow*>(pPadre)) pPadre = pPadre->parentWidget();
    if (auto* pMarco = qobject_cast<QMdiSubWindow*>(pPadre)) {
        if (!pMarco->mdiArea() || pMarco->mdiArea()->activeSubWindow() != pMarco) return;
    }
    p_ctl->setFocus(Qt::OtherFocusReason);
}

bool Mdi::booHayHijas() const {
    for (const QMdiSubWindow* pMarco : m_ui->mdiArea->subWindowList()) {
        const QWidget* frmHija = pMarco->widget();
        if (!pMarco->isHidden() && frmHija && !frmHija->isHidden()) return true;
    }
    return false;
}

void Mdi::ActualizarMenu() { m_ui->menuBar->setEnabled(!booHayHijas()); }

void Mdi::FijarMaximizadas() {
    for (QMdiSubWindow* pMarco : m_ui->mdiArea->subWindowList())
        if (pMarco->isMaximized() && pMarco->pos() != QPoint(0, 0)) pMarco->move(0, 0);
}

void Mdi::VolverAlOrigen() {
    for (const QMdiSubWindow* pMarco : m_ui->mdiArea->subWindowList())
        if (!pMarco->isHidden() && !pMarco->isMaximized()) return;
    m_ui->mdiArea->horizontalScrollBar()->setValue(0);
    m_ui->mdiArea->verticalScrollBar()->setValue(0);
}

void Mdi::MantenerDelante() {
    // The return list waiting behind the filer list it opened must not come in front of it again.
    QMdiSubWindow* pActiva = m_ui->mdiArea->activeSubWindow();
    if (!pActiva || !pActiva->widget() || pActiva->widget()->isEnabledTo(pActiva)) return;
    const QList<QMdiSubWindow*> lstMarcos = m_ui->mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = lstMarcos.rbegin(); it != lstMarcos.rend(); ++it) {
        QMdiSubWindow* pMarco = *it;
        if (pMarco != pActiva && !pMarco->isHidden() && pMarco->widget() && pMarco->widget()->isEnabledTo(pMarco)) {
            m_ui->mdiArea->setActiveSubWindow(pMarco);
            return;
        }
    }
}

void Mdi::closeEvent(QCloseEvent* p_evento) {
    // Refused while anything runs that uses the program's managers: a child window, a command that
    // disabled this window, a modal window, the wait for the filer list.
    if (booHayHijas() || !isEnabled() || QApplication::activeModalWidget() || m_booEsperandoLista) {
        p_evento->ignore();
        return;
    }
    QH582_MAIN::LiberarObjetosGlobales();
    p_evento->accept();
}

void Mdi::MnuDec_Click(int p_intIndice) {
    Ignorar([&] {
        if (p_intIndice == 1) {
            auto objDeclarante = std::make_shared<gestor_objetos::ObjetoMemoria>();
            clsDeclarante().booNUEVO(*objDeclarante);
            ListaDeclarantes(objDeclarante);
        } else if (p_intIndice == 3) {
            close();
        }
    });
}

void Mdi::ListaDeclarantes(std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declarante) {
    const QString strTitulo = QStringLiteral("Lista declarantes");
    QPointer<F_DECLARANTE_LISTA> frmLista;
    booPaso(strTitulo, [] {
        clsGestorRed* pRed = Globales().goGestorRed.get();
        if (!pRed) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        pRed->Desbloquear(QStringLiteral("DECLARANTE"), QString());
    });
    booPaso(strTitulo, [&] {
        frmLista = new F_DECLARANTE_LISTA();
        frmLista->Datos.Add(std::move(p_Declarante), QStringLiteral("DECLARANTE"));
        frmLista->strIdioma = m_strIdioma;
    });
    m_booEsperandoLista = true;
    booPaso(strTitulo, [&] {
        if (frmLista) pMostrarHija(frmLista, true);
    });
    booPaso(strTitulo, [&] {
        // Events run meanwhile, so every other window keeps working, and a list opened from inside this
        // wait (by the return list) waits in a loop of its own.
        if (!frmLista || !frmLista->booActivo) return;
        QEventLoop bucle;
        QTimer reloj;
        connect(&reloj, &QTimer::timeout, &bucle, [&] {
            if (!frmLista || !frmLista->booActivo) bucle.quit();
        });
        connect(frmLista, &QObject::destroyed, &bucle, &QEventLoop::quit);
        reloj.start(kMsComprobarLista);
        bucle.exec();
    });
    m_booEsperandoLista = false;
}

void Mdi::ListaDeclaraciones(std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declarante,
                             std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declaracion) {
    booPaso(QStringLiteral("Lista Declaraciones"), [&] {
        QWidget* frmLista = plataforma::Servicio<IFabricaListaDeclaraciones>::EnUso().Crear(
            std::move(p_Declarante), std::move(p_Declaracion), m_strIdioma);
        if (frmLista) pMostrarHija(frmLista, true);
    });
}

void Mdi::mnuIdioma_Click(const QString& p_strIdioma) {
    Ignorar([&] {
        m_ui->mnuIdCas_0->setChecked(p_strIdioma == QLatin1String("C"));
        m_ui->mnuIdEus_0->setChecked(p_strIdioma == QLatin1String("E"));
        if (p_strIdioma != m_strIdioma) {
            strIdioma(p_strIdioma);
            AplicarTitulos(QString());
        }
    });
    Ignorar([&] {
        Util::EscribirINI_Carpeta(plataforma::strCarpetaPrograma(), QString::fromUtf16(kIniPrograma),
                                  QStringLiteral("Opciones"), QStringLiteral("Idioma"), m_strIdioma);
    });
}

void Mdi::mnuAyInd_Click() {
    Ignorar([this] {
        gestor_ayuda::clsGestorAyuda objAyuda;
        objAyuda.strRuta = plataforma::strCarpetaPrograma() + QStringLiteral("\\_html");
        objAyuda.MostrarAyuda(QStringLiteral("Xj00"), m_strIdioma, QString());
    });
}

void Mdi::mnuInternet_Click() {
    // One manager and one callback for each use of the command; each step shows its own failure and
    // the next one runs.
    const QString strTitulo = QStringLiteral("Menu Impresión/Internet");
    auto Paso = [&](auto&& p_fn) { return booPaso(strTitulo, std::forward<decltype(p_fn)>(p_fn)); };
    auto objGes = std::make_unique<gestor_presentaciones::clsGesPresentacion>();
    auto objPresentacion = std::make_shared<ClsPresentacion>();
    Paso([&] { objPresentacion->strIdioma(m_strIdioma); });
    Paso([&] { objGes->strIdioma(m_strIdioma); });
    Paso([&] { objGes->strBD(gestor_ficheros::BFG_FIC::strComponerRuta(Globales().gstrCarpetaTrabajo, QStringLiteral("QH582W05.MDB"))); });
    Paso([&] { objGes->strCaption(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 20, m_strIdioma)); });
    Paso([&] { objGes->strConsulta(QStringLiteral("LST03")); });
    Paso([&] {
        objGes->strFicConfiguracion(
            gestor_ficheros::BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(), QString::fromUtf16(kIniPrograma)));
    });
    Paso([&] { objGes->booExclusivo(false); });
    Paso([&] { objGes->booHabilitarFormaPago(true); });
    Paso([&] { objGes->objPresentacion(objPresentacion); });
    bool booCargada = false;
    Paso([&] {
        booCargada = objGes->booCargarConfiguracion(
            gestor_ficheros::BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(), QStringLiteral("QH582R05.MDB")));
    });
    if (booCargada) {
        Paso([&] { setEnabled(false); });
        Paso([&] { objGes->booMostrarPantallaSeleccion(); });
        Paso([&] {
            setEnabled(true);
            activateWindow();
        });
    }
    Paso([&] { objGes->Cerrar(); });
    objGes.reset();
    objPresentacion.reset();
}

void Mdi::mnuAyCons_Click() {
    Ignorar([this] {
        F_ATTCON frmContacto(this);
        frmContacto.strIdioma = m_strIdioma;
        frmContacto.intMostrar();
    });
}

namespace {

const QString kstrBaseDatos = QStringLiteral("QH582W05.MDB");

QString strBaseDatos() { return gestor_ficheros::BFG_FIC::strComponerRuta(Globales().gstrCarpetaTrabajo, kstrBaseDatos); }

// The manager with the fields that a backup and a restore share.
void PrepararGestor(gestor_copias::clsGestorCopiaSeguridad& p_obj, const QString& p_strIdioma, qint16 p_intEjercicio) {
    p_obj.strIdioma = p_strIdioma;
    p_obj.strClave = QStringLiteral("COP_") + QStringLiteral("582") + u'_' + QString::number(p_intEjercicio);
}

}  // namespace

void Mdi::ReabrirBasesDatos() {
    const QString strTitulo = windowTitle();
    Ignorar([&] {
        if (!objGlobal(Globales().goBDEscritura).booConectar(strBaseDatos(), false, false))
            plataforma::MsgBox(QStringLiteral("No se ha podido abrir de nuevo la base de datos ") + strBaseDatos() + u'.',
                               plataforma::Icono::Informacion, strTitulo);
    });
    Ignorar([&] {
        clsGestorRed& objRed = objGlobal(Globales().goGestorRed);
        if (!objRed.booConectarAccesoCompartido())
            plataforma::MsgBox(QStringLiteral("No se ha podido abrir de nuevo la base de datos ") + objRed.strBD_RED + u'.',
                               plataforma::Icono::Informacion, strTitulo);
    });
}

void Mdi::MnuHacerCopia_Click() {
    const QString strTitulo = QStringLiteral("Hacer Copia");
    const qint16 intEjercicio = QStringLiteral("2006").toShort();
    bool booExclusivo = false;
    booPaso(strTitulo, [&] { booExclusivo = objGlobal(Globales().goGestorRed).booConectarAccesoExclusivo(); });
    if (!booExclusivo) {
        booPaso(strTitulo, [&] {
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 6, m_strIdioma), plataforma::Icono::Informacion,
                               windowTitle());
        });
        return;
    }
    booPaso(strTitulo, [] { objGlobal(Globales().goBDEscritura).CerrarBD(); });
    booPaso(strTitulo, [&] {
        // While the file is packed it is held exclusively and idle, after a journal left by a crash has
        // been rolled back, so that the backup holds a consistent database.
        plataforma::ConexionSqlite dtbGuardia;
        if (dtbGuardia.booAbrir(plataforma::strRutaLocal(strBaseDatos()), {.booExclusivo = true})) {
            plataforma::SentenciaSqlite sen;
            if (dtbGuardia.booPreparar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), &sen)) sen.booPaso();
        }
        gestor_copias::clsGestorCopiaSeguridad objCopia;
        PrepararGestor(objCopia, m_strIdioma, intEjercicio);
        objCopia.strModelo = QStringLiteral("582");
        objCopia.intEjercicio = intEjercicio;
        objCopia.strCarpetaTrabajo = Globales().gstrCarpetaTrabajo;
        objCopia.strCarpetaSeleccionArchivos = Globales().gstrCarpetaTrabajo;
        if (!objCopia.booAgregarFichero(QString(), kstrBaseDatos)) return;
        QString strFichero;
        bool booCancelado = false;
        const bool booBien = objCopia.booSalvar(strFichero, booCancelado);
        if (!booBien)
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 17, m_strIdioma) + u' ' + strFichero,
                               plataforma::Icono::Informacion, windowTitle());
        else if (!booCancelado)
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 15, m_strIdioma) + u' ' + strFichero,
                               plataforma::Icono::Informacion, windowTitle());
    });
    ReabrirBasesDatos();
}

void Mdi::MnuRecuperarCopia_Click() {
    const QString strTitulo = QStringLiteral("Recuperar Copia");
    const qint16 intEjercicio = QStringLiteral("2006").toShort();
    // Every trapped failure, as a refused restore, skips the import marks' check at the end.
    bool booBien = true;
    bool booExclusivo = false;
    booPaso(strTitulo, booBien, [&] { booExclusivo = objGlobal(Globales().goGestorRed).booConectarAccesoExclusivo(); });
    if (!booExclusivo) {
        booPaso(strTitulo, [&] {
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 6, m_strIdioma), plataforma::Icono::Informacion,
                               windowTitle());
        });
        return;
    }
    booPaso(strTitulo, booBien, [] { objGlobal(Globales().goBDEscritura).CerrarBD(); });
    booPaso(strTitulo, booBien, [&] {
        gestor_copias::clsGestorCopiaSeguridad objCopia;
        PrepararGestor(objCopia, m_strIdioma, intEjercicio);
        objCopia.strCarpetaTrabajo = Globales().gstrCarpetaTrabajo;
        objCopia.strCarpetaSeleccionArchivos = Globales().gstrCarpetaTrabajo;
        objCopia.strBDLectura = gestor_ficheros::BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(), QStringLiteral("QH582R05.MDB"));
        objCopia.strFIni = gestor_ficheros::BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(), QStringLiteral("QH582_2005.ini"));
        objCopia.colConsultas << QStringLiteral("RESUMEN_DECLARANTES");
        const std::pair<const char*, bool> kTablas[] = {{"T_VERSION", false},   {"T_DESTINOS", false},
                                                        {"PERSONAS", true},     {"DECLARANTES", true},
                                                        {"DECLARACION 582", true}, {"MARCAS_IMPORTACION", true}};
        for (const auto& [szTabla, booDatos] : kTablas) objCopia.objConversorBD().booAgregarTabla(QString::fromLatin1(szTabla), booDatos);
        // The only entry a restore accepts is the file registered here.
        objCopia.booAgregarFichero(QString(), kstrBaseDatos);
        setEnabled(false);
        bool booCancelado = false;
        const bool booRestaurado = objCopia.booRestaurar(booCancelado, true);
        if (!booRestaurado) {
            booBien = false;
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 18, m_strIdioma), plataforma::Icono::Informacion,
                               windowTitle());
        } else if (!booCancelado) {
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("PAN"), 16, m_strIdioma), plataforma::Icono::Informacion,
                               windowTitle());
        }
    });
    setEnabled(true);
    ReabrirBasesDatos();
    if (booBien) {
        booPaso(strTitulo, [] {
            gestor_importaciones::clsGestorMarImpPA().booComprobarBD(objGlobal(Globales().goBDEscritura).Dtb());
        });
    }
}

}  // namespace programa

namespace {

// The program's return list, on the filer and the return given.
class FabricaListaDeclaraciones : public programa::IFabricaListaDeclaraciones {
public:
    QWidget* Crear(std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declarante,
                   std::shared_ptr<gestor_objetos::ObjetoMemoria> p_Declaracion, const QString& p_strIdioma) override {
        auto* frmLista = new programa::F_DECLARACION_LISTA();
        frmLista->Datos.Add(std::move(p_Declarante), QStringLiteral("DECLARANTE"));
        frmLista->Datos.Add(std::move(p_Declaracion), QStringLiteral("DEC582"));
        frmLista->strIdioma = p_strIdioma;
        return frmLista;
    }
};

}  // namespace

template <>
std::unique_ptr<programa::IFabricaListaDeclaraciones>
plataforma::Servicio<programa::IFabricaListaDeclaraciones>::Defecto() {
    return std::make_unique<FabricaListaDeclaraciones>();
}
