/*
 * Keeps one return on screen and moves its values between three places: the set in Datos as the
 * opener gave it, the boxes, and a fresh value set built from the boxes for each calculation.
 * Leaving a changed box runs PAN_MEM, Calcular and MEM_PAN in that order; a command runs the first
 * two, validates, and then stores, prints or files the same set. Form_Load has to come first,
 * because it binds the boxes and puts the period description into Datos, from which PAN_MEM later
 * finds the period code. Every way out passes through Form_Unload, which signals the opener once.
 */
#include "F_DECLARACION582.h"
#include "Trampas.h"

#include "QH582_MAIN.h"
#include "VarGlobal.h"
#include "ClsPresentacion.h"
#include "ui_F_DECLARACION582.h"

#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/ConversionTwips.h"
#include "gestor_pantallas/clsManejadorControles.h"
#include "gestor_presentaciones/clsGesPresentacion.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "utilidades_comun/B_Utilidades_Comun_Ventanas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QShowEvent>

namespace programa {

namespace {

using plataforma::ErrorEjecucion;
using plataforma::Variante;

// Serves both as the key of the return in a value set and as the object name under which the
// object manager looks up its properties; the two must stay equal.
const QString kDeclaracion = QStringLiteral("DEC582");
const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kOtros = QStringLiteral("OTROS");
const QString kPeriodos = QStringLiteral("PERIODOS");
const QString kPeriodo = QStringLiteral("PERIODO");
const QString kDesPeriodo = QStringLiteral("DES_PERIODO");

// Gives the set's own object, not a copy, so writing through the reference changes the set. A
// missing key and an empty pointer both end in kArgumento, which lets the callers go without a
// null test.
gestor_objetos::ObjetoMemoria& objDe(const gestor_objetos::ConjuntoValores& p_Valores, const QString& p_strObjeto) {
    const std::shared_ptr<gestor_objetos::ObjetoMemoria>* ppObjeto = p_Valores.Item(p_strObjeto);
    if (!ppObjeto || !*ppObjeto) throw ErrorEjecucion(plataforma::fallo::kArgumento);
    return **ppObjeto;
}

// The by-value parameter is the starting value and the result in one: the manager writes into the
// local copy and the caller's variant stays as it was.
Variante varLeer(const QString& p_strPropiedad, const gestor_objetos::ObjetoMemoria& p_Objeto, Variante p_var) {
    objGlobal(Globales().goGestorObjetos).RecuperarValor(kDeclaracion, p_strPropiedad, p_var, p_Objeto);
    return p_var;
}

void Escribir(const QString& p_strPropiedad, const Variante& p_var, gestor_objetos::ObjetoMemoria& p_Objeto) {
    objGlobal(Globales().goGestorObjetos).AsignarValor(kDeclaracion, p_strPropiedad, p_var, p_Objeto);
}

// The reference points into the global list, so it must not be kept beyond the life of gcolListas.
const gestor_datos::ListaCodigos& colPeriodos() {
    const gestor_datos::ListaCodigos* pLista = objGlobal(Globales().gcolListas).Item(kPeriodos);
    if (!pLista) throw ErrorEjecucion(plataforma::fallo::kArgumento);
    return *pLista;
}

// A field that the item lacks reads as an empty text instead of stopping the search through the
// list.
QString strCampo(const gestor_datos::ItemCodigo& p_Item, const QString& p_strCampo) {
    const QString* pstr = p_Item.Item(p_strCampo);
    return pstr ? *pstr : QString();
}

}  // namespace

F_DECLARACION582::F_DECLARACION582(QWidget* p_padre)
    : QWidget(p_padre), m_ui(std::make_unique<Ui::F_DECLARACION582>()) {
    m_ui->setupUi(this);
    m_ui->imgEscudo->setPixmap(QPixmap(QStringLiteral(":/programa/escudo.png")));
    m_ui->cmd_2->setIcon(QIcon(QStringLiteral(":/programa/imprimir.png")));
    m_ui->cmd_3->setIcon(QIcon(QStringLiteral(":/programa/internet.png")));
    // The window's own menu bar: one entry without caption.
    m_mnu = new QMenu(this);
    m_mnu->setObjectName(QStringLiteral("Mnu"));

    // The number after the prefix becomes the key: "txt_12" is cut after four characters and
    // stored under 12. A suffix that is not a number would give 0 and take the place of box 0, so
    // names with this prefix need a unique number.
    for (auto* txt : findChildren<gestor_pantallas::ctlTextBox*>()) {
        const QString strNombre = txt->objectName();
        if (!strNombre.startsWith(QLatin1String("txt_"))) continue;
        m_txt.insert(strNombre.mid(4).toInt(), txt);
        connect(txt, &gestor_pantallas::ctlTextBox::Change, this, [this] { txt_Change(); });
    }
    // Key preview: every control's keys reach the window first.
    for (auto* wgt : findChildren<QWidget*>()) wgt->installEventFilter(this);
    // The number in the button's name is the command index that cmd_Click receives, so renaming or
    // renumbering a button in the form changes what it does.
    for (int i = 0; i <= 3; ++i) {
        auto* cmd = findChild<QPushButton*>(QStringLiteral("cmd_%1").arg(i));
        connect(cmd, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
}

F_DECLARACION582::~F_DECLARACION582() = default;

void F_DECLARACION582::showEvent(QShowEvent* p_evento) {
    // A window gets a show event each time it is shown again, but the load may run only once, or
    // it would write Datos over what has been typed. The flag is set before the call so that a
    // show event raised by the load itself does not start a second one.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QWidget::showEvent(p_evento);
}

void F_DECLARACION582::closeEvent(QCloseEvent* p_evento) {
    // While a command is running its locals still refer to this window, so the close is refused
    // now and asked for again through Descargar, which carries it out when the command has
    // returned.
    if (m_colComandos.booEnCurso()) {
        p_evento->ignore();
        Descargar();
        return;
    }
    Form_Unload();
    p_evento->accept();
}

void F_DECLARACION582::resizeEvent(QResizeEvent* p_evento) {
    QWidget::resizeEvent(p_evento);
    booPaso(QStringLiteral("Form_Resize"), [this] {
        QFrame* fra = m_ui->fra_0;
        // Centres the frame and then raises it by 100 twips converted to pixels. With a window
        // 1000 wide and a frame 800 wide, x is (1000 - 800) / 2 = 100; a frame larger than the
        // window gets a negative position.
        fra->move((width() - fra->width()) / 2,
                  (height() - fra->height()) / 2 - gestor_pantallas::twips::intPixeles(*this, 100, false));
    });
}

bool F_DECLARACION582::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    if (p_evento->type() == QEvent::KeyPress) {
        const int intTecla = static_cast<QKeyEvent*>(p_evento)->key();
        if (intTecla != Qt::Key_Return && intTecla != Qt::Key_Enter) return false;
        // Enter moves to the next control, as Tab does, and never reaches the control.
        try {
            qint16 intKeyAscii = 13;
            utilidades_comun::B_Utilidades_Comun::EnviarTecla_Tab(intKeyAscii);
        } catch (...) {
        }
        // The key is consumed even when moving on failed, so Enter cannot press a button or reach
        // a box by that route.
        return true;
    }
    if (p_evento->type() == QEvent::FocusOut) {
        auto* txt = qobject_cast<gestor_pantallas::ctlTextBox*>(p_objeto);
        if (!txt || !m_txt.values().contains(txt)) return false;
        // Focus that goes to another window or a context menu is not leaving the box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(p_evento)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
        // The box ends its own focus loss first (it cuts a number beyond its digits), so that the
        // recalculation reads what the box will keep.
        txt->event(p_evento);
        // The box has already handled the event by the direct call above. Returning true
        // afterwards stops Qt from delivering it a second time.
        txt_LostFocus();
        return true;
    }
    return false;
}

void F_DECLARACION582::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga de Pantalla");
    VarGlobal& g = Globales();
    booPaso(strTitulo, [&] {
        const auto* ppDefinicion = objGlobal(g.goGestorPantallas).Definiciones().Item(strNombre);
        if (!ppDefinicion || !*ppDefinicion) throw ErrorEjecucion(plataforma::fallo::kArgumento);
        (*ppDefinicion)->booInicializarPantalla(this, strIdioma, false);
    });
    booPaso(strTitulo, [&] {
        objGlobal(g.goGestorPantallas).InicializarInterfaz(this, objGlobal(g.goGestorObjetos), strNombre, strIdioma);
    });
    // Up to here txt_LostFocus does nothing, because the bindings it needs are not there yet. From
    // here on the opener's wait holds and a box that is left may recalculate.
    booActivo = true;
    booPaso(strTitulo, [&] {
        // The results of the calculation are shown, never typed.
        const gestor_objetos::clsgestorObjetos& objGestor = objGlobal(g.goGestorObjetos);
        gestor_objetos::ListaPropiedades colPropiedades;
        objGestor.ObtenerListaPropiedades(kDeclaracion, colPropiedades);
        for (const QString& strPropiedad : colPropiedades) {
            // The mark may stand anywhere in the property's tag, beside other marks, and is the
            // only thing that decides which controls are disabled.
            if (objGestor.strTag(kDeclaracion, strPropiedad).contains(QLatin1String("PROTEGIDO")))
                QH582_MAIN::booDesHabilitarControl(kDeclaracion, strPropiedad, this, strNombre);
        }
    });
    booPaso(strTitulo, [&] {
        gestor_objetos::ObjetoMemoria& objReturn = objDe(Datos, kDeclaracion);
        const QString strPeriodo =
            plataforma::strRecortar(varLeer(kPeriodo, objReturn, Variante(QString())).strTexto());
        QString strDescripcion;
        // Takes the first period whose code matches and its text in the window's language: "C"
        // reads DES_CAS, any other value DES_EUS. Without a match the description is written
        // empty. PAN_MEM searches the same list the other way round, so both must choose the
        // language field alike.
        for (const gestor_datos::ItemCodigo& objItem : colPeriodos()) {
            if (plataforma::strRecortar(strCampo(objItem, QStringLiteral("CODIGO"))) != strPeriodo) continue;
            strDescripcion = strCampo(
                objItem, strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS"));
            break;
        }
        Escribir(kDesPeriodo, Variante(strDescripcion), objReturn);
    });
    booPaso(strTitulo, [&] { MEM_PAN(Datos); });
}

void F_DECLARACION582::Form_Unload() {
    // Descargar and closeEvent can both arrive here for the same window; the guard lets the signal
    // out once. booActivo falls before the signal, so a receiver that tests it already finds the
    // window unloaded.
    if (!booActivo) return;
    booActivo = false;
    emit Descargada();
}

void F_DECLARACION582::Descargar() {
    // Set at once and not inside the deferred step: commands clicked between the request and the
    // actual close are refused by cmd_Click.
    m_booCerrando = true;
    m_colComandos.AlTerminar([this] {
        Form_Unload();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            // The opener reads DatosGrabados and releases the window afterwards, so the window leaves its
            // frame, hidden and without parent, and only the frame goes.
            sub->setWidget(nullptr);
            hide();
            sub->close();
        } else {
            // This raises closeEvent, where Form_Unload finds booActivo already false and does
            // nothing more.
            close();
        }
    });
}

void F_DECLARACION582::Activar(QWidget* p_wgtFoco, bool p_booVentana) {
    // The run's own windows have had the focus meanwhile, and disabling the controls moved it on, maybe
    // into another child of the main window, which the main window would bring in front when it is
    // activated again: the window comes in front and the focus goes back to where it was.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    // The widget may have been destroyed during the run, may belong to another window, or may
    // still be disabled; in each of these cases the window itself takes the focus.
    if (p_wgtFoco && isAncestorOf(p_wgtFoco) && p_wgtFoco->isEnabled())
        p_wgtFoco->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
    if (p_booVentana) activateWindow();
}

void F_DECLARACION582::PAN_MEM(gestor_objetos::ConjuntoValores& p_Valores) {
    const QString strTitulo = QStringLiteral("PAN->MEM");
    VarGlobal& g = Globales();
    booPaso(strTitulo, [&] {
        // The return starts anew each time, so what the screen does not bind has the values given
        // by booNUEVA. That is why language, period and sequence number are put in by hand further
        // down.
        auto objNueva = std::make_shared<gestor_objetos::ObjetoMemoria>();
        m_objDeclaracion.booNUEVA(*objNueva);
        if (!p_Valores.Add(objNueva, kDeclaracion)) throw ErrorEjecucion(plataforma::fallo::kClaveRepetida);
    });
    booPaso(strTitulo, [&] {
        // The very filer of the window, not a copy.
        const std::shared_ptr<gestor_objetos::ObjetoMemoria>* ppDeclarante = Datos.Item(kDeclarante);
        if (!ppDeclarante) throw ErrorEjecucion(plataforma::fallo::kArgumento);
        if (!p_Valores.Add(*ppDeclarante, kDeclarante)) throw ErrorEjecucion(plataforma::fallo::kClaveRepetida);
    });
    booPaso(strTitulo, [&] {
        auto objOtros = std::make_shared<gestor_objetos::ObjetoMemoria>();
        objGlobal(g.goGestorObjetos).booCrearObjeto(kOtros, *objOtros);
        if (!p_Valores.Add(objOtros, kOtros)) throw ErrorEjecucion(plataforma::fallo::kClaveRepetida);
    });
    booPaso(strTitulo, [&] {
        // The return, the filer and the print-time data must already be in the set, since the
        // interface receives the set as the target for what it reads from the controls.
        const auto* ppInterfaz = objGlobal(g.goGestorPantallas).Interfaces().Item(strNombre);
        if (!ppInterfaz || !*ppInterfaz) throw ErrorEjecucion(plataforma::fallo::kArgumento);
        (*ppInterfaz)->booPAN_MEM(this, p_Valores, objGlobal(g.goGestorObjetos), strIdioma);
    });
    booPaso(strTitulo,
            [&] { Escribir(QStringLiteral("IDIOMA"), Variante(strIdioma), objDe(p_Valores, kDeclaracion)); });
    booPaso(strTitulo, [&] {
        // The period back from its description, as the window shows it.
        const QString strDescripcion =
            plataforma::strRecortar(varLeer(kDesPeriodo, objDe(Datos, kDeclaracion), Variante(QString())).strTexto());
        QString strCodigo;
        // If two periods had the same text in this language, the first one's code would be taken;
        // if none matches, the code is written empty. The description comes from Datos, as the new
        // return does not hold it.
        for (const gestor_datos::ItemCodigo& objItem : colPeriodos()) {
            const QString strTexto = strCampo(
                objItem, strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS"));
            if (plataforma::strRecortar(strTexto) != strDescripcion) continue;
            strCodigo = strCampo(objItem, QStringLiteral("CODIGO"));
            break;
        }
        Escribir(kPeriodo, Variante(strCodigo), objDe(p_Valores, kDeclaracion));
    });
    booPaso(strTitulo, [&] {
        const QString strContador = QStringLiteral("CONTADOR");
        // Carries over the number of the return that was opened, with 0 as the starting value.
        // Left out, the new object would have the number from booNUEVA and no longer tell which
        // stored return is being edited.
        Escribir(strContador, varLeer(strContador, objDe(Datos, kDeclaracion), Variante(qint32(0))),
                 objDe(p_Valores, kDeclaracion));
    });
}

// Works in place on the return inside the set, so MEM_PAN, validation and storage see the results
// without a copy back. PAN_MEM must have put the return there before.
void F_DECLARACION582::Calcular(gestor_objetos::ConjuntoValores& p_Valores) {
    booPaso(QStringLiteral("Calcular"), [&] {
        clsDeclaracion objDeclaracion;
        objDeclaracion.CALCULAR(objDe(p_Valores, kDeclaracion));
    });
}

void F_DECLARACION582::MEM_PAN(const gestor_objetos::ConjuntoValores& p_Valores) {
    booPaso(QStringLiteral("MEM->PAN"), [&] {
        VarGlobal& g = Globales();
        const auto* ppInterfaz = objGlobal(g.goGestorPantallas).Interfaces().Item(strNombre);
        if (!ppInterfaz || !*ppInterfaz) throw ErrorEjecucion(plataforma::fallo::kArgumento);
        (*ppInterfaz)->booMEM_PAN(this, p_Valores, objGlobal(g.goGestorObjetos), strIdioma);
    });
    // Writing the boxes raised their changes.
    m_booCambio = false;
}

// Only marks the change. The calculation waits until the box is left, so a half-typed amount is
// not calculated and overwritten while the user is typing.
void F_DECLARACION582::txt_Change() { m_booCambio = true; }

void F_DECLARACION582::txt_LostFocus() {
    // Walking through boxes without typing costs nothing. Typing in one sets the flag, leaving it
    // runs the chain once, and MEM_PAN clears the flag again.
    if (!booActivo || !m_booCambio) return;
    try {
        gestor_objetos::ConjuntoValores colValores;
        PAN_MEM(colValores);
        Calcular(colValores);
        // Datos is left untouched by this: the calculated set only feeds the screen and is dropped
        // at the end. A failure is swallowed because this runs inside an event filter, and
        // exceptions must not travel through Qt's event delivery.
        MEM_PAN(colValores);
    } catch (...) {
    }
}

bool F_DECLARACION582::booPresentar(gestor_objetos::ConjuntoValores& p_colValores, const QString& p_strTipo) {
    // What is on screen is printed or filed as it stands; the run stores nothing of it.
    ClsPresentacion objPresentacion;
    objPresentacion.strIdioma(strIdioma);
    QStringList colErrores;
    objPresentacion.booValidarSeleccion(p_colValores, p_strTipo, colErrores, true);
    if (!colErrores.isEmpty()) {
        // The list of errors decides, not the call's return value, and only the first error is
        // shown.
        plataforma::MsgBox(colErrores.first(), plataforma::Icono::Informacion, windowTitle());
        return false;
    }
    const QPointer<QWidget> wgtFoco = QApplication::focusWidget();
    // Colours are kept by position, not by box number. Both loops walk m_txt in key order, so the
    // third colour goes back to the third box as long as the map does not change during the run.
    QList<qint32> lstColores;
    for (gestor_pantallas::ctlTextBox* txt : std::as_const(m_txt)) lstColores << txt->lngBackColor();
    gestor_pantallas::clsManejadorControles objControles;
    // The states must be saved before the controls are disabled; afterwards every one would be
    // remembered as disabled and protected boxes could not be told from the others.
    objControles.GuardarEstadoControles(this);
    // The focus waits on the window itself while its controls are disabled: moved on or lost, it would
    // go to the list behind when the main window is activated again after one of the run's windows, and
    // the list would come in front of this window.
    setFocus(Qt::OtherFocusReason);
    objControles.DeshabilitarControles(this);
    bool booRefresh = false;
    gestor_presentaciones::clsGesPresentacion* pPresentacion = nullptr;
    objPresentacion.booRealizarPresentacion(p_colValores, p_strTipo, booRefresh, pPresentacion);
    objControles.RecuperarEstadoControles(this);
    // Enabling a box makes it white again: each takes back the colour it had.
    qsizetype i = 0;
    for (gestor_pantallas::ctlTextBox* txt : std::as_const(m_txt)) txt->lngBackColor(lstColores.value(i++));
    // After the online-filing prompt opened the authority's page the focus stays with the browser.
    Activar(wgtFoco, !objPresentacion.booZarviNetMostrado());
    // Says that the return passed the selection check and the run was made, not how the run ended.
    return true;
}

void F_DECLARACION582::cmd_Click(int p_intIndex) {
    if (m_booCerrando) return;
    // Counts as a running command until this method returns. Closing asked for below, or by an
    // event handled meanwhile, therefore waits until the locals here are gone.
    ComandosEnCurso::Comando objComando(m_colComandos);
    booAceptado = false;
    QCoreApplication::processEvents();
    if (p_intIndex > 3) return;
    // Cancelling skips calculation and validation and leaves DatosGrabados alone; booAceptado has
    // just been reset, so it reads false.
    if (p_intIndex == 1) {
        Descargar();
        return;
    }
    try {
        bool booFallo = false;
        gestor_objetos::ConjuntoValores colValores;
        PAN_MEM(colValores);
        Calcular(colValores);
        QString strPropiedad;
        // Validation receives a copy, so whatever it does with its language argument cannot change
        // the window's own language.
        QString strIdiomaValidacion = strIdioma;
        if (!m_objDeclaracion.booVALIDAR(colValores, strPropiedad, strIdiomaValidacion)) {
            booFallo = true;
            // A blank name means that the failure belongs to no single control, and the focus
            // stays where it is.
            if (!plataforma::booBlanco(strPropiedad))
                objGlobal(Globales().goGestorPantallas)
                    .Enfocar(kDeclaracion, plataforma::strRecortar(strPropiedad), this, strNombre);
        }
        if (!booFallo && p_intIndex == 0) {
            // The set is kept only after storage has succeeded, and after the call, so it includes
            // what storing wrote into it, such as the sequence number.
            if (m_objDeclaracion.booMEM_BAS(colValores, booAlta, strIdioma))
                DatosGrabados = colValores;
            else
                booFallo = true;
        }
        // Index 2 gives "P" and index 3 gives "I". Neither stores the return, and a refused
        // presentation counts as a failure like a failed validation.
        if (!booFallo && p_intIndex != 0) booFallo = !booPresentar(colValores, p_intIndex == 2 ? QStringLiteral("P") : QStringLiteral("I"));
        if (booFallo) return;
        // Also true after printing or filing, but the window stays open then and the next command
        // resets it: printing and then cancelling leaves false.
        booAceptado = true;
        if (p_intIndex == 0) Descargar();
    } catch (...) {
        // The window stays open with the typed values, so the user can try again after the notice.
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Acción"));
    }
}

}  // namespace programa
