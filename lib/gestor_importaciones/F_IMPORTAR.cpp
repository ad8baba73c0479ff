/*
 * Runs the import wizard window: a step number, m_lngPaso, selects the visible page, and the
 * buttons move it. Leaving step 0 checks the file and format, entering step 1 builds a panel row
 * per entity and processes the file, and entering step 3 performs the import and writes a summary.
 * The methods at the end let the running work update counters, grids, the progress window and the
 * error list. The panel is laid out in twips kept as widget properties. m_booProcesando blocks
 * closing while work runs, because events are still handled during it.
 */
#include "F_IMPORTAR.h"

#include "ui_F_IMPORTAR.h"

#include "clsGesImportacion.h"
#include "clsGestorMarImpPA.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "gestor_pantallas/clsAdaptadorRejilla.h"
#include "gestor_presentaciones/BFG_BAS.h"
#include "gestor_presentaciones/F_AVANCE.h"
#include "gestor_presentaciones/F_MOSTRAR.h"
#include "plataforma/DialogosFicheros.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/RutaVisible.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>

namespace gestor_importaciones {

using plataforma::Avisar;

namespace {

// Names of the dynamic properties that hold a control's exact top and height. A control that lacks
// them reads as 0.
const char* const kTopTwips = "lngTopTwips";
const char* const kAlturaTwips = "lngAlturaTwips";
// Every grid gets this many columns whatever its format; those without a field to show are reduced
// to width 0.
constexpr int kColumnasGrid = 100;

int intPx(qint32 p_lngTwips) { return int(std::lround(double(p_lngTwips) / F_IMPORTAR::kTwipsPixel)); }

// A statement whose failure the procedure reports under its title and then goes on.
template <typename F>
void Paso(const QString& p_strTitulo, F&& p_fn) {
    // Only exceptions derived from std::exception are caught. What p_fn had done before the
    // failure stays done, so each step must leave something the next ones can work with.
    try {
        p_fn();
    } catch (const std::exception& e) {
        Avisar(plataforma::strTextoExcepcion(e), p_strTitulo);
    }
}

// A caption without the marks of its access key ("&&" stays one "&").
QString strSinTeclaAcceso(const QString& p_str) {
    QString str;
    // The inner ++i skips the mark and copies the character after it untested: "&Ver" gives "Ver"
    // and "A && B" gives "A & B". A mark at the very end has nothing after it and is dropped.
    for (qsizetype i = 0; i < p_str.size(); ++i) {
        if (p_str[i] == QLatin1Char('&') && ++i >= p_str.size()) break;
        str += p_str[i];
    }
    return str;
}

}  // namespace

// Wires the controls and records the design measures. The position of a button in lstBotones is
// the index cmd_Click receives, so this order must agree with the one in HabilitarBoton and with
// the button constants.
F_IMPORTAR::F_IMPORTAR(QWidget* p_padre) : QWidget(p_padre), m_ui(std::make_unique<Ui::F_IMPORTAR>()) {
    m_ui->setupUi(this);
    setFixedSize(size());
    // One path shared by the two sides: ProcesarFichero receives it with the run's data, and
    // MostrarRegistrosRechazados opens it in the viewer.
    m_strFicheroLog = plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), QStringLiteral("Importacion.Log"));
    const QList<QPushButton*> lstBotones = {m_ui->cmd_0, m_ui->cmd_1, m_ui->cmd_2, m_ui->cmd_3, m_ui->cmd_4};
    for (int i = 0; i < lstBotones.size(); ++i)
        connect(lstBotones[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    connect(m_ui->cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
    // Filling the list changes its index too. Without the m_booCargando test, CargarListas would
    // store 0 over the remembered character set before reading it. The index test skips the -1
    // that clearing the list produces.
    connect(m_ui->cboJuego, &QComboBox::currentIndexChanged, this, [this](int p_intIndice) {
        if (!m_booCargando && m_objGesImportacion && p_intIndice >= 0)
            m_objGesImportacion->strParametroIni(QStringLiteral("Juego Caracteres"), QString::number(p_intIndice));
    });
    // The filter selects the whole path when the box gets the focus, and makes the two labels act
    // as part of their option buttons, since a QLabel has no click signal.
    m_ui->txt_0->installEventFilter(this);
    m_ui->lblFrase_2->installEventFilter(this);
    m_ui->lblFrase_3->installEventFilter(this);
    // The panel's design, in twips, for its arithmetic.
    for (QWidget* ctl : m_ui->Fra_1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        ctl->setProperty(kTopTwips, ctl->y() * kTwipsPixel);
        ctl->setProperty(kAlturaTwips, ctl->height() * kTwipsPixel);
    }
    m_ui->GrdEntidad_0->verticalHeader()->hide();
    // Arrows move between a grid's cells; Tab and Shift+Tab move on to the next and the previous control.
    m_ui->GrdEntidad_0->setTabKeyNavigation(false);
}

// A destructor must not let an exception out, since that would end the program; hence the catch
// that discards it. The progress window is shown before the records are cleared, so that it is on
// screen during that work.
F_IMPORTAR::~F_IMPORTAR() {
    // Releasing the held records may take a moment.
    try {
        gestor_presentaciones::F_AVANCE frmAvance;
        frmAvance.lngMinimo(1);
        frmAvance.lngMaximo(100);
        frmAvance.lngIncremento(1);
        frmAvance.booAutoIncremento(true);
        frmAvance.booAutoReverse(true);
        if (m_objGesImportacion) {
            frmAvance.strTitulo(strTextoMensaje(QStringLiteral("M_DESCARGA")));
            frmAvance.strCancelar(strTextoMensaje(QStringLiteral("M_CANCELAR")));
        }
        frmAvance.show();
        m_objProceso.colDatosImportar().Clear();
        frmAvance.Descargar(true);
        QCoreApplication::processEvents();
    } catch (const std::exception&) {
    }
}

// The action handed to the service clicks the exit button instead of closing directly, so it goes
// through cmd_Click and the questions of closeEvent. click() does nothing while the button is
// disabled.
bool F_IMPORTAR::booEsperarCierre() {
    return plataforma::ServicioVentanas().booEsperarVentana(*this, [this] { m_ui->cmd_2->click(); }, m_ui->cmd_2->text());
}

qint32 F_IMPORTAR::lngMsgBox(const QString& p_strCaption, qint32 p_lngParametros, const QString& p_strTitulo) {
    return qint32(plataforma::MsgBoxEstilo(p_strCaption, p_lngParametros, p_strTitulo));
}

qint32 F_IMPORTAR::MensajeSiNo(const QString& p_strMensaje) { return lngMsgBox(p_strMensaje, 36, windowTitle()); }

bool F_IMPORTAR::booCampoMostrable(const plataforma::Coleccion<plataforma::Variante>& p_colCampo) const {
    return clsProcesoImportacion::booCampoMostrable(p_colCampo);
}

// Gives an empty text when there is no import manager or no message catalogue, so callers such as
// the destructor need not check first.
QString F_IMPORTAR::strTextoMensaje(const QString& p_strCodigo) {
    if (!m_objGesImportacion || !m_objGesImportacion->objGestorMensajes()) return QString();
    return m_objGesImportacion->objGestorMensajes()->strMensaje(p_strCodigo);
}

// --- load and steps ---------------------------------------------------------------------------------

void F_IMPORTAR::showEvent(QShowEvent* p_evento) {
    // Loading happens once, before the window appears. Form_Load raises m_booPrimeraActivacion as
    // its last step, so the window is centred on that showing and later ones leave it where the
    // user put it.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QWidget::showEvent(p_evento);
    if (m_booPrimeraActivacion) {
        m_booPrimeraActivacion = false;
        gestor_pantallas::propiedades::CentrarVentana(this);
        move(x(), y() - intPx(110));
        if (const QScreen* pPantalla = screen()) move(posDentroDePantalla(frameGeometry(), pPantalla->availableGeometry()));
    }
}

// QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a frame 800
// wide at 1500 is limited to 1919 + 1 - 800 = 1120. One 2000 wide would give -80, which the outer
// max turns into 0.
QPoint F_IMPORTAR::posDentroDePantalla(const QRect& p_rectMarco, const QRect& p_rectDisponible) {
    // A frame larger than the screen keeps its top-left corner, and so its title bar, in view.
    const int intX = std::max(p_rectDisponible.left(),
                              std::min(p_rectMarco.left(), p_rectDisponible.right() + 1 - p_rectMarco.width()));
    const int intY = std::max(p_rectDisponible.top(),
                              std::min(p_rectMarco.top(), p_rectDisponible.bottom() + 1 - p_rectMarco.height()));
    return {intX, intY};
}

// Loads the texts, shows the first step and then fills the lists. Without an import manager it
// stops after noting the measures, because the rest reads from it.
void F_IMPORTAR::Form_Load() {
    const QString strTitulo = QStringLiteral("Form Load");
    Paso(strTitulo, [&] {
        // The designed heights must be taken before CargarDatosImportar stretches these two
        // controls; each rebuilding starts again from them.
        m_lngAlturaGrid = lngAlturaTwips(m_ui->GrdEntidad_0);
        m_lngAlturaRectangulo = lngAlturaTwips(m_ui->shaRectangulo_0);
    });
    if (!m_objGesImportacion) return;
    Paso(strTitulo, [&] { m_objGesImportacion->objGestorMensajes()->CargarMensajes(this, QStringLiteral("M_CAPTION")); });
    Paso(strTitulo, [&] {
        QLabel* lblFrases[] = {m_ui->lblFrase_0, m_ui->lblFrase_1, m_ui->lblFrase_2, m_ui->lblFrase_3};
        // The loop does not stop at the first entity that exists: a later one overwrites the
        // phrases it has and leaves the others as they were.
        for (const auto& objEntidad : m_objGesImportacion->colEntidades()) {
            if (!objEntidad->booComprobarExistencia()) continue;
            for (int k = 0; k < 4; ++k)
                if (const QString* pstr = objEntidad->colFrases().Item(k + 1)) lblFrases[k]->setText(*pstr);
        }
    });
    m_ui->lblNotaPaso2->setVisible(!m_objGesImportacion->strNotaPaso2().isEmpty());
    m_ui->lblNotaPaso2->setText(m_objGesImportacion->strNotaPaso2());
    MostrarPaso();
    // Covers both the filling of the lists and the choice of the remembered entries, so that
    // neither is written back as if the user had chosen it.
    m_booCargando = true;
    CargarListas();
    m_ui->txt_0->setText(m_objGesImportacion->strParametroIni(QStringLiteral("Fichero")));
    m_booCargando = false;
    if (m_ui->cboFormato->currentIndex() < 0 && m_ui->cboFormato->count() > 0) m_ui->cboFormato->setCurrentIndex(0);
    m_booPrimeraActivacion = true;
}

void F_IMPORTAR::CargarListas() {
    // A remembered index that is no number or out of range leaves the earlier choice.
    auto Elegir = [&](QComboBox* p_cbo, const QString& p_strClave) {
        bool booNumero = false;
        const int intIndice = plataforma::strRecortar(m_objGesImportacion->strParametroIni(p_strClave)).toInt(&booNumero);
        if (booNumero && intIndice >= 0 && intIndice < p_cbo->count()) p_cbo->setCurrentIndex(intIndice);
    };
    m_ui->cboJuego->clear();
    m_ui->cboJuego->addItems({QStringLiteral("ANSI"), QStringLiteral("ASCII")});
    m_ui->cboJuego->setCurrentIndex(0);
    Elegir(m_ui->cboJuego, QStringLiteral("Juego Caracteres"));
    // The formats are added in the order of their collection and must stay so: cmd_Click and
    // ConfigurarGrid find the chosen one as currentIndex() + 1, the list counting from 0 and the
    // collection from 1.
    m_ui->cboFormato->clear();
    for (const auto& objFormato : m_objGesImportacion->colFormatosImportacion())
        m_ui->cboFormato->addItem(objFormato->strDescripcion());
    Elegir(m_ui->cboFormato, QStringLiteral("Formato Importacion"));
}

QString F_IMPORTAR::strAgregarPuntos(const QString& p_strTexto) { return p_strTexto + QStringLiteral(" .").repeated(100); }

// Brings the whole window into line with m_lngPaso, without changing the step. It also copies the
// path from the box into m_strFicheroDatos, so it has to run before ProcesarFichero is given that
// path.
void F_IMPORTAR::MostrarPaso() {
    const QString strPaso = QString::number(m_lngPaso);
    m_ui->lblMensajePasoTitulo->setText(strTextoMensaje(QStringLiteral("M_MSG_PASO_") + strPaso + QStringLiteral("_TITULO")));
    m_ui->lblMensajePasoExplicacion->setText(
        strTextoMensaje(QStringLiteral("M_MSG_PASO_") + strPaso + QStringLiteral("_EXPLICACION")));
    QFrame* fras[] = {m_ui->Fra_0, m_ui->Fra_1, m_ui->Fra_2, m_ui->Fra_3};
    for (int k = 0; k <= kUltimoPaso; ++k) fras[k]->setVisible(k == m_lngPaso);
    // Going back is possible only from step 2 to step 1. Once the import has run, at step 3,
    // neither this button nor the next one is available.
    m_ui->cmd_0->setEnabled(m_lngPaso == 2);
    m_ui->cmd_1->setEnabled(m_lngPaso < kUltimoPaso);
    m_ui->cmd_4->setVisible(m_lngPaso == 1);
    // The path is kept whole for the run; a path wider than its label is shown shortened in its middle,
    // keeping its start and the file's name, and whole in the tooltip.
    m_strFicheroDatos = m_ui->txt_0->text();
    plataforma::MostrarRuta(*m_ui->lblFichero, m_strFicheroDatos);
    m_ui->lblTama->clear();
    const QFileInfo info(m_ui->txt_0->text());
    if (!m_ui->txt_0->text().isEmpty() && info.isFile())
        m_ui->lblTama->setText(clsProcesoImportacion::strMiles(info.size()) + QLatin1Char(' ') + strTextoMensaje(QStringLiteral("M_BYTES")));
    const bool booFrases = m_objProceso.booFrasesHabilitadas();
    for (QWidget* ctl : std::initializer_list<QWidget*>{m_ui->lblFrase_0, m_ui->lblFrase_1, m_ui->lblFrase_2, m_ui->lblFrase_3,
                                                        m_ui->opt_0, m_ui->opt_1})
        ctl->setEnabled(booFrases);
    // Narrows what the loop above has just set, so it must come after it: the first option and its
    // label also depend on the manager's answer, while the second follows booFrases alone.
    if (booFrases && m_objGesImportacion) {
        m_ui->opt_0->setEnabled(m_objGesImportacion->BooHabilitarOpt());
        m_ui->lblFrase_2->setEnabled(m_objGesImportacion->BooHabilitarOpt());
    }
    // The button's ordinary caption is looked up by the code in its Tag property, which survives
    // the change of text at step 2 and so lets the caption be restored.
    m_ui->cmd_1->setText(m_lngPaso == 2 ? strTextoMensaje(QStringLiteral("M_IMPORTAR"))
                                        : strTextoMensaje(m_ui->cmd_1->property("Tag").toString()));
    if (m_lngPaso == 0) {
        m_ui->cmd_3->hide();
        m_ui->lbl_1->setText(strAgregarPuntos(m_ui->lbl_1->text()));
        m_ui->lbl_2->setText(strAgregarPuntos(m_ui->lbl_2->text()));
    } else if (m_lngPaso == 1) {
        m_ui->cmd_3->setText(strTextoMensaje(QStringLiteral("M_REGISTROS_RECHAZADOS")));
        m_ui->cmd_3->show();
    } else {
        m_ui->cmd_3->hide();
    }
    // Lets the new page be painted now; cmd_Click goes straight on to work that may hold the event
    // loop.
    QCoreApplication::processEvents();
}

// Moves the step, shows its page and then does the work of that step. The exit, rejected records
// and error tree buttons return early and leave the step alone.
void F_IMPORTAR::cmd_Click(int p_intIndice) {
    const QString strTitulo = QStringLiteral("cmd Click");
    switch (p_intIndice) {
    case kBotonAnterior:
        --m_lngPaso;
        break;
    case kBotonSiguiente:
        // A refused step returns before anything changes; booValidarPaso has already told the user
        // why.
        if (!booValidarPaso()) return;
        ++m_lngPaso;
        break;
    case kBotonSalir:
        close();
        return;
    case kBotonRechazados:
        if (m_lngPaso > 0) MostrarRegistrosRechazados();
        return;
    case kBotonErrores:
        Paso(strTitulo, [&] {
            m_objGesImportacion->objArbolErrores()->MostrarVentana(m_objGesImportacion->objGestorMensajes().get(), true);
        });
        return;
    default:
        return;
    }
    // MostrarPaso picks the page and the texts by this number, so it is kept between 0 and
    // kUltimoPaso.
    m_lngPaso = qBound(0, m_lngPaso, kUltimoPaso);
    // Taken before MostrarPaso, because hiding or disabling a control moves the focus away. The
    // QPointer becomes null if the control is destroyed meanwhile, as happens to a grid of an
    // earlier run when the panel is rebuilt.
    const QPointer<QWidget> ctlFocoAntes = focusWidget();
    MostrarPaso();
    // Events are handled during the work, so the user could press the close button in the middle
    // of it; closeEvent refuses while this is set.
    m_booProcesando = true;
    // The file is processed only when step 1 is reached with the next button. Coming back to it
    // from step 2 shows the results already there, without a second run.
    if (m_lngPaso == 1 && p_intIndice == kBotonSiguiente) {
        Paso(strTitulo, [&] { CargarDatosImportar(); });
        DatosProceso datos;
        datos.strFicheroDatos = m_strFicheroDatos;
        datos.strJuego = m_ui->cboJuego->currentText();
        if (const auto* pobjFormato = m_objGesImportacion->colFormatosImportacion().Item(m_ui->cboFormato->currentIndex() + 1))
            datos.objFormato = *pobjFormato;
        // This is the address of the manager's own collection, not a copy, so the collection must
        // stay alive and unchanged for as long as the process uses it.
        datos.colEntidades = &m_objGesImportacion->colEntidades();
        datos.objAppImportacion = m_objGesImportacion->objAppImportacion().get();
        datos.objGesImportacion = m_objGesImportacion;
        datos.strFicheroLog = m_strFicheroLog;
        datos.strCaption = windowTitle();
        m_objProceso.ProcesarFichero(datos);
    } else if (m_lngPaso == 2) {
        // Exclusive buttons cannot all be cleared while one of the group stays checked.
        m_ui->opt_0->setAutoExclusive(false);
        // Leaves both options unchecked on each arrival at step 2, so booValidarPaso requires a
        // fresh choice when an option is offered. Exclusiveness is restored only after both are
        // cleared.
        m_ui->opt_1->setAutoExclusive(false);
        m_ui->opt_0->setChecked(false);
        m_ui->opt_1->setChecked(false);
        m_ui->opt_0->setAutoExclusive(true);
        m_ui->opt_1->setAutoExclusive(true);
    } else if (m_lngPaso == 3) {
        gestor_presentaciones::BFG_BAS::ListaEstadosControles colEstados;
        // The saved states are put back right after the import and before the focus is decided
        // below, since that decision depends on which buttons are enabled.
        gestor_presentaciones::BFG_BAS::GuardarEstadoControles(this, colEstados, true);
        // The second argument is the user's choice at step 2: true for the second option, false
        // for the first or when no option was offered.
        m_objProceso.RealizarImportacion(m_objGesImportacion->objAppImportacion().get(), m_ui->opt_1->isChecked());
        gestor_presentaciones::BFG_BAS::RestaurarEstadoControles(this, colEstados);
        MostrarResumen();
    }
    m_booProcesando = false;
    // The progress windows of the work took the keyboard: it comes back to the wizard. The control that
    // took the step keeps the focus, which the work moved on while the buttons were off; one that went
    // off or out of sight hands it to the next button, else to the exit.
    if (isVisible() && !isActiveWindow()) activateWindow();
    if (ctlFocoAntes && ctlFocoAntes->isVisible() && ctlFocoAntes->isEnabled()) {
        ctlFocoAntes->setFocus(Qt::OtherFocusReason);
    } else {
        if (m_ui->cmd_1->isEnabled())
            m_ui->cmd_1->setFocus(Qt::OtherFocusReason);
        else
            m_ui->cmd_2->setFocus(Qt::OtherFocusReason);
    }
}

void F_IMPORTAR::MostrarResumen() {
    // Only a catalogue that words the summary gets one; its table is the host's.
    const auto& objMensajes = m_objGesImportacion->objGestorMensajes();
    const QString strEntidad = QStringLiteral("M_RESUMEN_ENTIDAD");
    const QString strRechazados = QStringLiteral("M_RESUMEN_RECHAZADOS");
    if (!objMensajes || !objMensajes->colMensajes().booExiste(strEntidad) || !objMensajes->colMensajes().booExiste(strRechazados))
        return;
    // Counts the records by entity name. An entity with no records is absent from the table, and
    // value() then gives 0, so its line still appears. Three records of one entity and none of
    // another give the counts 3 and 0.
    QHash<QString, int> hshEntregados;
    for (const auto& objDato : m_objProceso.colDatosImportar()) ++hshEntregados[objDato->strEntidad()];
    for (const auto& objEntidad : m_objGesImportacion->colEntidades())
        m_ui->lstErrores->addItem(strTextoMensaje(strEntidad)
                                      .arg(objEntidad->strDescripcionPlural())
                                      .arg(hshEntregados.value(objEntidad->strNombre())));
    m_ui->lstErrores->addItem(strTextoMensaje(strRechazados).arg(m_objProceso.lngRechazados()));
}

// Tells whether the current step may be left with the next button. A refusal shows a message and
// puts the focus on the control to be filled in; steps other than 0 and 2 pass unchecked.
bool F_IMPORTAR::booValidarPaso() {
    auto booAviso = [&](const QString& p_strCodigo, QWidget* p_ctlFoco) {
        plataforma::MsgBox(strTextoMensaje(p_strCodigo), plataforma::Icono::Informacion, windowTitle());
        if (p_ctlFoco) p_ctlFoco->setFocus();
        return false;
    };
    if (m_lngPaso == 0) {
        const QString strFichero = m_ui->txt_0->text();
        if (plataforma::strRecortar(strFichero).isEmpty()) return booAviso(QStringLiteral("M_ERROR_FALTA_FICHERO"), m_ui->txt_0);
        if (!gestor_ficheros::BFG_FIC::booExisteFichero(strFichero))
            return booAviso(QStringLiteral("M_ERROR_FICHERO_NO_ENCONTRADO"), m_ui->txt_0);
        // The path is remembered once the file is known to exist, even if the format check that
        // follows refuses the step.
        m_objGesImportacion->strParametroIni(QStringLiteral("Fichero"), strFichero);
        if (m_ui->cboFormato->currentIndex() < 0) return booAviso(QStringLiteral("M_SELECCIONAR_FORMATO"), m_ui->cboFormato);
        return true;
    }
    if (m_lngPaso == 2) {
        // Only a choice among the options offered lets the step pass; none is asked when none is offered.
        const bool booOfrecidas = m_ui->opt_0->isEnabled() || m_ui->opt_1->isEnabled();
        if (!booOfrecidas) return true;
        // A checked option counts only while it is enabled, so a mark left on a disabled one does
        // not let the step pass.
        if ((m_ui->opt_0->isEnabled() && m_ui->opt_0->isChecked()) || (m_ui->opt_1->isEnabled() && m_ui->opt_1->isChecked()))
            return true;
        return booAviso(QStringLiteral("M_ERROR_SELECCION"), nullptr);
    }
    return true;
}

void F_IMPORTAR::cmdBuscar_Click() {
    plataforma::PeticionAbrirFichero peticion;
    peticion.lstFiltros = plataforma::lstFiltrosDeTexto(strTextoMensaje(QStringLiteral("M_TODOS")) + QStringLiteral("|*.*|") +
                                                        strTextoMensaje(QStringLiteral("M_TEXTO")) + QStringLiteral("|*.txt"));
    // The folder of the path in the box, with its final separator; the dialog's own without one.
    const QString strTexto = m_ui->txt_0->text();
    peticion.strInicio = gestor_ficheros::BFG_FIC::strExtraerRuta(strTexto);
    // Covers paths written with "/" when the first extraction finds no folder:
    // "/datos/entrada.txt" gives "/datos/". A name with no separator at all leaves the start
    // empty.
    if (peticion.strInicio.isEmpty() && strTexto.contains(QLatin1Char('/')))
        peticion.strInicio = plataforma::strRecortar(strTexto.left(strTexto.lastIndexOf(QLatin1Char('/')) + 1));
    QString strRuta;
    // Cancelling leaves the box and the remembered path untouched. A chosen path is stored at
    // once, without waiting for the step to be validated.
    if (!plataforma::Servicio<plataforma::IDialogosFicheros>::EnUso().booAbrirFichero(this, peticion, strRuta)) return;
    if (strRuta.isEmpty()) return;
    m_ui->txt_0->setText(strRuta);
    m_objGesImportacion->strParametroIni(QStringLiteral("Fichero"), m_ui->txt_0->text());
}

void F_IMPORTAR::MostrarRegistrosRechazados() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // The inner block destroys the viewer before the cursor is restored. The loop after it
        // removes every cursor still stacked, not just the one set here.
        gestor_presentaciones::F_MOSTRAR frmMostrar(this, clsGestorMarImpPA::kTituloLibreria);
        frmMostrar.booPunteroNormalAlCargar(true);
        frmMostrar.strFichero(m_strFicheroLog);
        // A window without a caption would show the program's file name in its title bar: the viewer
        // takes the caption of the button that opens it, in the catalogue's language.
        frmMostrar.strTitulo(strSinTeclaAcceso(strTextoMensaje(QStringLiteral("M_REGISTROS_RECHAZADOS"))));
        if (m_objGesImportacion && m_objGesImportacion->objGestorMensajes())
            frmMostrar.strIdioma(m_objGesImportacion->objGestorMensajes()->strIdioma());
        frmMostrar.MostrarModal();
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Closing is refused silently while work runs. At steps 1 and 2 it needs a confirmation, and an
// answer other than 6 keeps the window open; at steps 0 and 3 there is no question. Cerrada is
// emitted last, when m_booActivo is already false and the event accepted.
void F_IMPORTAR::closeEvent(QCloseEvent* p_evento) {
    if (m_booProcesando) {
        p_evento->ignore();
        return;
    }
    if ((m_lngPaso == 1 || m_lngPaso == 2) && MensajeSiNo(strTextoMensaje(QStringLiteral("M_CONFIRMAR"))) != 6) {
        p_evento->ignore();
        return;
    }
    m_booActivo = false;
    p_evento->accept();
    emit Cerrada();
}

bool F_IMPORTAR::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    if (p_objeto == m_ui->txt_0 && p_evento->type() == QEvent::FocusIn) {
        // Queued so that it runs after the event in progress: when the focus comes from a mouse
        // click, the press handled next would place the cursor and undo the selection.
        QMetaObject::invokeMethod(m_ui->txt_0, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (p_evento->type() == QEvent::MouseButtonRelease) {
        // A filter sees the event before the widget does, even when the widget is disabled, so the
        // enabled state has to be tested here.
        if (p_objeto == m_ui->lblFrase_2 && m_ui->lblFrase_2->isEnabled()) m_ui->opt_0->setChecked(true);
        if (p_objeto == m_ui->lblFrase_3 && m_ui->lblFrase_3->isEnabled()) m_ui->opt_1->setChecked(true);
    }
    return QWidget::eventFilter(p_objeto, p_evento);
}

// --- the counter panel ------------------------------------------------------------------------------

qint32 F_IMPORTAR::lngTopTwips(const QWidget* p_ctl) { return p_ctl->property(kTopTwips).toInt(); }
qint32 F_IMPORTAR::lngAlturaTwips(const QWidget* p_ctl) { return p_ctl->property(kAlturaTwips).toInt(); }

// Moves a control and, unless the height is negative, resizes it; x and width never change. The
// exact twips go to the properties and only the geometry is rounded to pixels, so sums made from
// the properties do not gather rounding errors. The properties are written first because the
// geometry is worked out from them.
void F_IMPORTAR::Colocar(QWidget* p_ctl, qint32 p_lngTop, qint32 p_lngAltura) {
    if (!p_ctl) return;
    p_ctl->setProperty(kTopTwips, p_lngTop);
    if (p_lngAltura >= 0) p_ctl->setProperty(kAlturaTwips, p_lngAltura);
    p_ctl->setGeometry(p_ctl->x(), intPx(p_lngTop), p_ctl->width(), intPx(lngAlturaTwips(p_ctl)));
}

// Finds a panel control by its object name, made of a base name, "_" and the row number. Only
// direct children of the panel are looked at, and the result is null when there is none.
QWidget* F_IMPORTAR::Control(const QString& p_strNombre) const {
    return m_ui->Fra_1->findChild<QWidget*>(p_strNombre, Qt::FindDirectChildrenOnly);
}

QLabel* F_IMPORTAR::lblContador(Contador p_contador, int p_intIndice) const {
    // Indexed by the value of Contador, so the names must keep the order of that enumeration.
    static const char* const kNombres[] = {"lblProcesados_", "lblCorrectos_", "lblErroneos_", "lblRechazados_"};
    return qobject_cast<QLabel*>(Control(QString::fromLatin1(kNombres[int(p_contador)]) + QString::number(p_intIndice)));
}

QTableWidget* F_IMPORTAR::Grid(int p_intIndice) const {
    return qobject_cast<QTableWidget*>(Control(QStringLiteral("GrdEntidad_") + QString::number(p_intIndice)));
}

// Makes a new control for row p_intIndice in the likeness of the designed one of row 0, and
// returns null when there is no such model. The panel is its parent and owns it.
QWidget* F_IMPORTAR::CargarControl(const QString& p_strNombre, int p_intIndice, qint32 p_lngTop, const QString& p_strCaption) {
    QWidget* ctlModelo = Control(p_strNombre + QStringLiteral("_0"));
    if (!ctlModelo) return nullptr;
    QWidget* ctl = nullptr;
    // The order of the tests matters: QLabel and QTableWidget both derive from QFrame, so the
    // plain frame can only be recognised as what is left after them.
    if (auto* lblModelo = qobject_cast<QLabel*>(ctlModelo)) {
        auto* lbl = new QLabel(m_ui->Fra_1);
        lbl->setAlignment(lblModelo->alignment());
        lbl->setTextFormat(lblModelo->textFormat());
        lbl->setText(p_strCaption);
        ctl = lbl;
    } else if (qobject_cast<QTableWidget*>(ctlModelo)) {
        auto* grd = new QTableWidget(m_ui->Fra_1);
        grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grd->setTabKeyNavigation(false);
        grd->verticalHeader()->hide();
        ctl = grd;
    } else {
        auto* sha = new QFrame(m_ui->Fra_1);
        sha->setFrameShape(qobject_cast<QFrame*>(ctlModelo)->frameShape());
        ctl = sha;
    }
    ctl->setObjectName(p_strNombre + QLatin1Char('_') + QString::number(p_intIndice));
    ctl->setFont(ctlModelo->font());
    ctl->setStyleSheet(ctlModelo->styleSheet());
    ctl->setGeometry(ctlModelo->geometry());
    // Must come before Colocar, which takes the height from this property when none is given;
    // without it the control would be 0 high.
    ctl->setProperty(kAlturaTwips, lngAlturaTwips(ctlModelo));
    Colocar(ctl, p_lngTop);
    // A child added to a parent already on screen stays hidden until it is shown explicitly.
    ctl->setVisible(true);
    return ctl;
}

// Builds one row of counters and one grid per entity below the designed row 0, and keeps the
// totals row, number 99, under the last one. It can run again: it first restores the designed
// heights and removes the rows of the previous run.
void F_IMPORTAR::CargarDatosImportar() {
    const QString strTitulo = QStringLiteral("Cargar Datos Importar");
    QWidget* shaRect0 = m_ui->shaRectangulo_0;
    QWidget* shaRect99 = m_ui->shaRectangulo_99;
    Colocar(m_ui->GrdEntidad_0, lngTopTwips(m_ui->GrdEntidad_0), m_lngAlturaGrid);
    Colocar(shaRect0, lngTopTwips(shaRect0), m_lngAlturaRectangulo);
    // Moves the totals row as a unit. Its labels sit 50 twips below the top of its rectangle; the
    // second reads the position just given to the first, so that order must be kept.
    auto ColocarOtros = [&](qint32 p_lngTopRectangulo) {
        Colocar(shaRect99, p_lngTopRectangulo);
        Colocar(m_ui->lblEntidad_99, p_lngTopRectangulo + 50);
        Colocar(m_ui->lblRechazados_99, lngTopTwips(m_ui->lblEntidad_99));
    };
    ColocarOtros(lngTopTwips(shaRect0) + lngAlturaTwips(shaRect0) + 30);
    const auto& colEntidades = m_objGesImportacion->colEntidades();
    const int N = colEntidades.Count();
    // Height left for the entity rows, from the top of the first rectangle to the foot of the
    // panel, less the totals row with its gap of 30 and a margin of 60.
    const double A = double(m_ui->Fra_1->height() * kTwipsPixel) - lngTopTwips(shaRect0) - (lngAlturaTwips(shaRect99) + 30) - 60;
    if (A > 0 && N > 0) {
        // What each row can grow. With A = 3000, two entities and a rectangle of 1200, E = 3000 /
        // 2 - 30 - 1200 = 270. The rectangle becomes 1470 and, with its gap of 30, two rows fill
        // exactly 3000. When E is not positive, the designed heights stay.
        const qint32 E = qint32(std::lround((A / N - 30) - lngAlturaTwips(shaRect0)));
        if (E > 0) {
            Colocar(shaRect0, lngTopTwips(shaRect0), lngAlturaTwips(shaRect0) + E);
            Colocar(m_ui->GrdEntidad_0, lngTopTwips(m_ui->GrdEntidad_0), lngAlturaTwips(m_ui->GrdEntidad_0) + E);
            ColocarOtros(lngTopTwips(shaRect99) + E);
        }
    }
    // Rows of an earlier building go.
    for (QWidget* ctl : m_ui->Fra_1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString strNombre = ctl->objectName();
        const qsizetype lngGuion = strNombre.lastIndexOf(QLatin1Char('_'));
        if (lngGuion < 0) continue;
        const QString strIndice = strNombre.mid(lngGuion + 1);
        // Rows 0 and 99 belong to the design and m_ui points to them, so they must survive.
        // Deleting the others inside the loop is possible because findChildren returned a list of
        // its own.
        if (strIndice == QLatin1String("0") || strIndice == QLatin1String("99")) continue;
        if (strNombre.startsWith(QLatin1String("lblEntidad_")) || strNombre.startsWith(QLatin1String("lblProcesados_")) ||
            strNombre.startsWith(QLatin1String("lblCorrectos_")) || strNombre.startsWith(QLatin1String("lblErroneos_")) ||
            strNombre.startsWith(QLatin1String("lblRechazados_")) || strNombre.startsWith(QLatin1String("shaRectangulo_")) ||
            strNombre.startsWith(QLatin1String("GrdEntidad_")))
            delete ctl;
    }
    m_ui->lblRechazados_99->setText(QStringLiteral("0"));
    m_setFilaVacia.clear();
    // Distance from one row to the next. It is computed after the stretching above, since it has
    // to include the final height.
    const qint32 P = lngAlturaTwips(shaRect0) + 30;
    for (int i = 0; i < N; ++i) {
        const clsEntidad& objEntidad = **colEntidades.Item(i + 1);
        // Each entity is built in a step of its own, so a reported failure in one does not stop
        // the rows that follow.
        Paso(strTitulo, [&] {
            if (i == 0) {
                m_ui->lblEntidad_0->setText(objEntidad.strDescripcionPlural());
                for (int c = 0; c < 4; ++c) lblContador(Contador(c), 0)->setText(QStringLiteral("0"));
            } else {
                const QString strI = QString::number(i - 1);
                // A row is placed from the one before it, found by name, so the rows have to be
                // created in ascending order.
                const qint32 lngTop = lngTopTwips(Control(QStringLiteral("lblEntidad_") + strI)) + P;
                CargarControl(QStringLiteral("lblEntidad"), i, lngTop, objEntidad.strDescripcionPlural());
                for (const char* szNombre : {"lblProcesados", "lblCorrectos", "lblErroneos", "lblRechazados"})
                    CargarControl(QString::fromLatin1(szNombre), i, lngTop, QStringLiteral("0"));
                CargarControl(QStringLiteral("shaRectangulo"), i, lngTopTwips(Control(QStringLiteral("shaRectangulo_") + strI)) + P,
                              QString())
                    ->hide();
                QWidget* grd = CargarControl(QStringLiteral("GrdEntidad"), i,
                                             lngTopTwips(Control(QStringLiteral("GrdEntidad_") + strI)) + P, QString());
                // Tab walks the grids in their rows' order, before the buttons.
                if (grd) setTabOrder(Grid(i - 1), grd);
                // Each added row pushes the totals row down by the same distance P, which keeps it
                // just below the last entity.
                ColocarOtros(lngTopTwips(shaRect99) + P);
            }
            ConfigurarGrid(Grid(i), objEntidad);
        });
    }
}

// Prepares an entity's grid: headings, widths and alignment come from the fields of its record
// type in the chosen format. If those fields cannot be obtained, colCampos stays empty and the
// columns are left with width 0.
void F_IMPORTAR::ConfigurarGrid(QTableWidget* p_Grid, const clsEntidad& p_objEntidad) {
    if (!p_Grid) return;
    const QString strTitulo = QStringLiteral("Configurar Grid");
    p_Grid->setColumnCount(kColumnasGrid);
    gestor_pantallas::clsAdaptadorRejilla grd(p_Grid);
    // The grid as designed: the header and one empty row.
    p_Grid->setRowCount(1);
    // The adapter counts the heading as row 0, so row 1 here is the first row of the table widget.
    for (int c = 0; c < kColumnasGrid; ++c) grd.booFijarTextMatrix(1, c, QString());
    const int intIndice = p_Grid->objectName().mid(p_Grid->objectName().lastIndexOf(QLatin1Char('_')) + 1).toInt();
    // Marks that the grid still holds the blank row of its set-up; AgregarFilaGrid uses this to
    // remove that row once.
    m_setFilaVacia.insert(intIndice);
    gestor_ficheros::ColFilasDatos colCampos;
    Paso(strTitulo, [&] {
        const auto* pobjFormato = m_objGesImportacion->colFormatosImportacion().Item(m_ui->cboFormato->currentIndex() + 1);
        if (!pobjFormato) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        (*pobjFormato)->objGesFicheros().ObtenerDatosFormato(p_objEntidad.strTipoRegistro(), colCampos);
    });
    const qint32 lngAnchoX = QFontMetrics(font()).horizontalAdvance(QLatin1Char('X')) * kTwipsPixel;
    for (int c = 0; c < kColumnasGrid; ++c) {
        const auto* pcolCampo = colCampos.Item(c + 1);
        if (pcolCampo && booCampoMostrable(*pcolCampo)) {
            // An item the field lacks reads as an empty text, which then counts as length 0 and as
            // a type other than NUM.
            auto strItem = [&](int n) { const auto* p = pcolCampo->Item(n); return p ? p->strTexto() : QString(); };
            const QString strDescripcion = strItem(9);
            grd.booFijarTextMatrix(0, c, strDescripcion);
            // Width is the field's length times the width of an X, with a minimum of 500 twips. If
            // an X takes 90, a length of 5 gives 450 and is raised to 500, while 12 gives 1080. A
            // field without a description is hidden.
            grd.booFijarColWidth(c, strDescripcion.isEmpty() ? 0 : qMax<qint32>(500, strItem(5).toInt() * lngAnchoX));
            grd.booFijarColAlignment(c, plataforma::strRecortar(plataforma::strMayusculas(strItem(6))) == QLatin1String("NUM") ? 7 : 1);
        } else {
            grd.booFijarColWidth(c, 0);
        }
    }
    grd.AmpliarColumnasACabeceras();
}

// --- the panel of the run and of the import -----------------------------------------------------------

void F_IMPORTAR::VaciarArbolErrores() {
    if (m_objGesImportacion && m_objGesImportacion->objArbolErrores()) m_objGesImportacion->objArbolErrores()->Inicializar();
}

// Works by name prefix, so it also resets the rows added for other entities and the rejected total
// of row 99.
void F_IMPORTAR::ReiniciarContadores() {
    for (QLabel* lbl : m_ui->Fra_1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QString strNombre = lbl->objectName();
        if (strNombre.startsWith(QLatin1String("lblRechazados_")) || strNombre.startsWith(QLatin1String("lblProcesados_")) ||
            strNombre.startsWith(QLatin1String("lblCorrectos_")) || strNombre.startsWith(QLatin1String("lblErroneos_")))
            lbl->setText(QStringLiteral("0"));
    }
}

// The label's text is the counter itself; no other copy is kept here. "41" becomes "42", a text
// that is not a number counts as 0, and a row without that label is ignored.
void F_IMPORTAR::Sumar(Contador p_contador, int p_intIndice) {
    if (QLabel* lbl = lblContador(p_contador, p_intIndice)) lbl->setText(QString::number(lbl->text().toLongLong() + 1));
}

// Each request with true stacks one more cursor, whereas a single false removes the whole stack,
// so the calls need not be paired.
void F_IMPORTAR::CursorEspera(bool p_booEspera) {
    if (p_booEspera)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void F_IMPORTAR::HabilitarBoton(int p_intBoton, bool p_booHabilitado) {
    QPushButton* botones[] = {m_ui->cmd_0, m_ui->cmd_1, m_ui->cmd_2, m_ui->cmd_3, m_ui->cmd_4};
    // An index outside the buttons is ignored. The array follows the same order as lstBotones in
    // the constructor.
    if (p_intBoton >= 0 && p_intBoton < kNumeroBotones) botones[p_intBoton]->setEnabled(p_booHabilitado);
}

void F_IMPORTAR::ProgresoVisible(bool p_booVisible) { m_ui->lblProgreso->setVisible(p_booVisible); }
void F_IMPORTAR::Progreso(const QString& p_strTexto) { m_ui->lblProgreso->setText(p_strTexto); }

// The heading is included in this count: a grid just set up, with its one blank row, gives 2. A
// grid that does not exist gives 0.
int F_IMPORTAR::lngFilasGrid(int p_intIndice) {
    QTableWidget* grd = Grid(p_intIndice);
    return grd ? gestor_pantallas::clsAdaptadorRejilla(grd).lngRows() : 0;
}

void F_IMPORTAR::AgregarFilaGrid(int p_intIndice, const QStringList& p_lstCeldas) {
    QTableWidget* p_Grid = Grid(p_intIndice);
    if (!p_Grid) return;
    gestor_pantallas::clsAdaptadorRejilla grd(p_Grid);
    // Beyond this limit further records are left out of the grid without a message; the counters
    // are separate and are not affected.
    if (grd.lngRows() > kFilasMaximasGrid) return;
    grd.booAddItem(p_lstCeldas.join(QLatin1Char('\t')) + QLatin1Char('\t'), grd.lngRows());
    // Only the empty row the set-up left goes, never a record whose first field is blank.
    if (m_setFilaVacia.contains(p_intIndice) && grd.lngRows() > 2) {
        grd.booRemoveItem(1);
        m_setFilaVacia.remove(p_intIndice);
    }
}

// Lets the window repaint and the cancel button respond during long work. It also lets a request
// to close arrive, which closeEvent refuses while m_booProcesando is set.
void F_IMPORTAR::ProcesarEventos() { QCoreApplication::processEvents(); }

// Creates the progress window and owns it; opening another one destroys the one before. The limits
// and texts are set before it is shown.
void F_IMPORTAR::AbrirAvance(const QString& p_strTitulo, qint32 p_lngMaximo, bool p_booCancelable, bool p_booAutoReverse,
                             const QString& p_strCancelar) {
    m_frmAvance = std::make_unique<gestor_presentaciones::F_AVANCE>();
    m_frmAvance->strTitulo(p_strTitulo);
    m_frmAvance->lngMinimo(1);
    m_frmAvance->lngMaximo(p_lngMaximo);
    m_frmAvance->lngIncremento(1);
    m_frmAvance->booAutoReverse(p_booAutoReverse);
    m_frmAvance->booHabilitarCancelar(p_booCancelable);
    m_frmAvance->strCancelar(p_strCancelar);
    m_frmAvance->show();
}

// With no progress window open the answer is false, so work that runs without one carries on as
// not cancelled.
bool F_IMPORTAR::booAvanceCancelado() { return m_frmAvance && m_frmAvance->booCancelarPulsado(); }

void F_IMPORTAR::AvanceIncrementar(qint32 p_lngValor, const QString& p_strMensaje) {
    if (m_frmAvance) m_frmAvance->Incrementar(p_lngValor, p_strMensaje);
}

void F_IMPORTAR::AvanceAvanzar(const QString& p_strMensaje) {
    if (m_frmAvance) m_frmAvance->Avanzar(p_strMensaje);
}

// Unloads the window before destroying it. Afterwards the other progress methods do nothing until
// AbrirAvance is called again.
void F_IMPORTAR::CerrarAvance(bool p_booRapido) {
    if (m_frmAvance) m_frmAvance->Descargar(p_booRapido);
    m_frmAvance.reset();
}

void F_IMPORTAR::TituloImportacion(const QString& p_strTexto) { m_ui->lbl_9->setText(p_strTexto); }
void F_IMPORTAR::VaciarListaErrores() { m_ui->lstErrores->clear(); }
int F_IMPORTAR::lngListaErrores() { return m_ui->lstErrores->count(); }

void F_IMPORTAR::AgregarListaErrores(const QString& p_strTexto) {
    m_ui->lstErrores->addItem(p_strTexto);
    // Selecting the new last row keeps the latest message in view as the list grows.
    m_ui->lstErrores->setCurrentRow(m_ui->lstErrores->count() - 1);
}

}  // namespace gestor_importaciones
