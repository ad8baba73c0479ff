/*
 * Runs the window where rows supplied by the manager object are listed, filtered through combos
 * and acted on by buttons. The first show builds the columns and combos and loads the rows; later
 * changes come back through CargarLista. A button click copies the selected positions into
 * m_colSeleccion, and the actions look those positions up in colDeclaraciones, so the list must
 * keep the order of that collection. m_booCargando mutes the combos while they are filled, and
 * m_booProcesando holds the window open during a presentation.
 */
#include "F_SELECCION.h"

#include "CursorEsperaArbol.h"
#include "F_ORDEN.h"
#include "ImagenesPresentaciones.h"
#include "ImagenesSeleccion.h"
#include "ImpresoraActual.h"
#include "clsCampoConsulta.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "ui_F_SELECCION.h"

#include "gestor_pantallas/ConversionTwips.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace gestor_presentaciones {

namespace {

const QString kCinco = QStringLiteral("     ");

// The failure of a step is shown under its title and the next step runs.
template <typename Fn>
bool booPaso(const QString& p_strTitulo, Fn&& p_fn) {
    // The result tells only whether p_fn threw. A step that fails inside another booPaso is
    // reported there and leaves the outer one successful, so callers that need the outcome must
    // keep it in a variable of their own.
    try {
        p_fn();
        return true;
    } catch (const plataforma::ErrorEjecucion& e) {
        plataforma::Avisar(plataforma::strTextoFallo(e.fallo()), p_strTitulo);
    } catch (const std::exception& e) {
        plataforma::Avisar(plataforma::strTextoExcepcion(e), p_strTitulo);
    }
    return false;
}

// Throws the numbered failure that booPaso turns into its message, so it belongs inside a step or
// below a caller that catches.
[[noreturn]] void Fallar(qint16 p_intNumero) { throw plataforma::ErrorEjecucion(p_intNumero); }

}  // namespace

F_SELECCION::F_SELECCION(QWidget* p_padre)
    : QWidget(p_padre), m_ui(std::make_unique<Ui::F_SELECCION>()), m_objListView(strLibreria()),
      m_objManejador(strLibreria()) {
    m_ui->setupUi(this);
    setWindowIcon(ImagenesSeleccion::icoVentanaSeleccion());
    m_ui->cmd_1->setIcon(ImagenesPresentaciones::icoImprimir());
    m_ui->cmd_2->setIcon(ImagenesSeleccion::icoInternet());
    m_ui->cmd_3->setIcon(ImagenesSeleccion::icoFormaPago());
    for (QPushButton* pCmd : {m_ui->cmd_1, m_ui->cmd_2, m_ui->cmd_3}) pCmd->setIconSize(QSize(24, 24));
    m_ui->cboSeleccion_0->setEditable(false);
    // Entry 0 of both lists is the pair from the form; InicializarVentana appends the others, so
    // an index here equals the combo's place in colCombos counted from 0.
    m_lstCombos << m_ui->cboSeleccion_0;
    m_lstEtiquetasCombos << m_ui->lblCombo_0;
    for (int i = 0; i <= 4; ++i) connect(cmd(i), &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    connect(m_ui->cboSeleccion_0, &QComboBox::currentIndexChanged, this, [this] { cboSeleccion_Click(0); });
    connect(m_ui->cmdSelAll, &QPushButton::clicked, this, [this] {
        // An exception must not leave a slot and travel through Qt's event handling, so a failure
        // here ends quietly and the selection stays as far as it got.
        try {
            m_objListView.SeleccionarTodos();
        } catch (const std::exception&) {
        }
    });
    connect(m_ui->cmdImprimirLista, &QPushButton::clicked, this, [this] { ImprimirLista(); });
}

F_SELECCION::~F_SELECCION() = default;

// Any index outside 0 to 3 gives cmd_4, and lbl follows the same rule, so the result is never null
// but a wrong index is not noticed.
QPushButton* F_SELECCION::cmd(int p_intIndice) const {
    switch (p_intIndice) {
    case 0: return m_ui->cmd_0;
    case 1: return m_ui->cmd_1;
    case 2: return m_ui->cmd_2;
    case 3: return m_ui->cmd_3;
    default: return m_ui->cmd_4;
    }
}

QLabel* F_SELECCION::lbl(int p_intIndice) const {
    switch (p_intIndice) {
    case 0: return m_ui->lbl_0;
    case 1: return m_ui->lbl_1;
    case 2: return m_ui->lbl_2;
    case 3: return m_ui->lbl_3;
    default: return m_ui->lbl_4;
    }
}

void F_SELECCION::setVisible(bool p_booVisible) {
    if (p_booVisible && !m_booCargado) {
        // Set before loading so that a nested show cannot load a second time. It also opens the
        // way for resizeEvent, which ignores sizes that arrive before the first show.
        m_booCargado = true;
        // Centred on the screen before it shows.
        if (const QScreen* pPantalla = QGuiApplication::primaryScreen()) {
            QRect rect = frameGeometry();
            rect.moveCenter(pPantalla->availableGeometry().center());
            move(rect.topLeft());
        }
        Cargar();
    }
    QWidget::setVisible(p_booVisible);
}

void F_SELECCION::Cargar() {
    const QString strTitulo = QStringLiteral("Form Load");
    // The layout is registered in a step of its own, so a failure here costs the resizing
    // behaviour but still lets the window fill.
    booPaso(strTitulo, [this] {
        m_objManejador.InicializarFormularioNormal(this);
        m_objManejador.AsignarControlAdaptable(m_ui->fra, true, true, false, false, 1, 1);
        m_objManejador.AsignarControlAdaptable(m_ui->lstPresentacion, true, true, false, false, 1, 1);
        for (int i = 0; i <= 4; ++i) {
            m_objManejador.AsignarControlAdaptable(cmd(i), false, false, false, true, 1, 1);
            m_objManejador.AsignarControlAdaptable(lbl(i), false, false, false, true, 1, 1);
        }
        m_objManejador.AsignarControlAdaptable(m_ui->cmdImprimirLista, false, false, true, false, 1, 1);
        m_objManejador.AsignarControlAdaptable(m_ui->cmdSelAll, false, false, true, false, 1, 1);
        m_objManejador.AsignarControlAdaptable(m_ui->cmd_4, false, false, true, false, 1, 1);
    });
    // Filling a combo changes its current index and so fires cboSeleccion_Click. With the flag up
    // those signals are ignored, and the rows are loaded once at the end instead of once per
    // combo.
    m_booCargando = true;
    booPaso(strTitulo, [this] { InicializarVentana(); });
    booPaso(strTitulo, [this] { CargarLista(); });
    m_booCargando = false;
}

// Only a missing manager stops the whole method. After that each part is a separate step, and
// their order matters: the list is connected before columns are added, and the columns exist
// before the saved configuration is applied to them.
void F_SELECCION::InicializarVentana() {
    const QString strTitulo = QStringLiteral("Inicializar Pantalla");
    clsGesPresentacion* objGes = m_objGesPresentacion;
    if (!objGes) Fallar(plataforma::fallo::kObjetoNoEstablecido);
    booPaso(strTitulo, [&] { setWindowTitle(objGes->strCaption()); });
    booPaso(strTitulo, [&] {
        if (!objGes->objGestorMensajes()) Fallar(plataforma::fallo::kObjetoNoEstablecido);
        objGes->objGestorMensajes()->CargarMensajes(this, QString());
        // The two small buttons break a caption that does not fit onto two lines, as their graphical style
        // did.
        for (QPushButton* pCmd : {m_ui->cmdSelAll, m_ui->cmdImprimirLista}) {
            QString strTexto = pCmd->text();
            const qsizetype lngBlanco = strTexto.lastIndexOf(QLatin1Char(' '));
            // Only the last blank becomes a line break, and 6 pixels of the width are kept free.
            // On a button 80 wide the limit is 74, so a caption measuring 90 is split, while one
            // of 70 or one without a blank stays whole.
            if (lngBlanco > 0 && pCmd->fontMetrics().horizontalAdvance(strTexto) > pCmd->width() - 6) {
                strTexto[lngBlanco] = QLatin1Char('\n');
                pCmd->setText(strTexto);
            }
        }
    });
    booPaso(strTitulo, [&] {
        const bool booFormaPago = objGes->booHabilitarFormaPago();
        const bool booInternet = objGes->booHabilitarInternet();
        // An action that the manager does not offer disappears together with its label.
        // CargarLista later adjusts the enabled state but never the visibility.
        for (QWidget* pControl : {static_cast<QWidget*>(m_ui->cmd_3), static_cast<QWidget*>(m_ui->lbl_3)}) {
            pControl->setEnabled(booFormaPago);
            pControl->setVisible(booFormaPago);
        }
        for (QWidget* pControl : {static_cast<QWidget*>(m_ui->cmd_2), static_cast<QWidget*>(m_ui->lbl_2)}) {
            pControl->setEnabled(booInternet);
            pControl->setVisible(booInternet);
        }
    });
    booPaso(strTitulo, [&] {
        m_ui->cmdImprimirLista->setToolTip(objGes->objGestorMensajes()->strMensaje(QStringLiteral("M_IMPRIMIR_LISTA")));
        m_ui->cmdSelAll->setToolTip(objGes->objGestorMensajes()->strMensaje(QStringLiteral("M_SELECCIONAR_TODAS")));
    });
    booPaso(strTitulo, [&] {
        m_objListView.strFicheroConfiguracion = objGes->strFicConfiguracion();
        m_objListView.Conectar(m_ui->lstPresentacion, true, false);
    });
    booPaso(strTitulo, [&] {
        for (const std::shared_ptr<clsCampoConsulta>& objCampo : objGes->colCampos())
            m_objListView.booAgregarColumna(objCampo->strTitulo, -1, objCampo->lngColAlignment(), objCampo->booVisible);
    });
    booPaso(strTitulo, [&] {
        QString strFichero;
        m_objListView.CargarConfiguracion(strFichero);
    });
    booPaso(strTitulo, [&] {
        // The gap is given in twips and converted for this window, so it follows the screen's
        // resolution.
        const int intSeparacion = gestor_pantallas::twips::intPixeles(*this, 100);
        int i = 0;
        for (const std::shared_ptr<clsComboConsulta>& objCombo : objGes->colCombos()) {
            // The first combo already exists on the form; each further one is created as a child
            // of fra, which owns and deletes it.
            if (i > 0) {
                QComboBox* pAnterior = m_lstCombos[i - 1];
                auto* pCbo = new QComboBox(m_ui->fra);
                pCbo->setObjectName(QStringLiteral("cboSeleccion_") + QString::number(i));
                pCbo->setEditable(false);
                // Starts where the previous combo ends. That one got its final width in the
                // previous pass, so with x 10, width 150 and a gap of 7 this one starts at 167.
                pCbo->setGeometry(pAnterior->x() + pAnterior->width() + intSeparacion, m_ui->cboSeleccion_0->y(),
                                  m_ui->cboSeleccion_0->width(), m_ui->cboSeleccion_0->height());
                QWidget::setTabOrder(pAnterior, pCbo);
                pCbo->setVisible(true);
                auto* pLbl = new QLabel(m_ui->fra);
                pLbl->setObjectName(QStringLiteral("lblCombo_") + QString::number(i));
                pLbl->setFont(m_ui->lblCombo_0->font());
                pLbl->setGeometry(pCbo->x(), m_ui->lblCombo_0->y(), m_ui->lblCombo_0->width(),
                                  m_ui->lblCombo_0->height());
                pLbl->setVisible(true);
                m_lstCombos << pCbo;
                m_lstEtiquetasCombos << pLbl;
                // The index is captured by value, because i moves on and is gone when the signal
                // arrives.
                connect(pCbo, &QComboBox::currentIndexChanged, this, [this, i] { cboSeleccion_Click(i); });
            }
            QComboBox* pCbo = m_lstCombos[i];
            QLabel* pLbl = m_lstEtiquetasCombos[i];
            // A width of zero or less keeps the size copied from the first combo. The label takes
            // the same width so that it stays in line with its combo.
            if (objCombo->lngAnchura > 0) {
                const int intAncho = gestor_pantallas::twips::intPixeles(*this, objCombo->lngAnchura);
                pCbo->resize(intAncho, pCbo->height());
                pLbl->resize(intAncho, pLbl->height());
            }
            pLbl->setText(objCombo->strDescripcion);
            // Runs after the resize and the connection, with m_booCargando still up from Cargar,
            // so the first fill does not reload the list.
            objCombo->CargarComboBox(pCbo);
            ++i;
        }
    });
}

// Throws if there is no manager, so callers wrap it in a step or a try. Past that point failures
// are shown one by one and the remaining steps still run, with whatever rows the manager then
// holds.
void F_SELECCION::CargarLista() {
    const QString strTitulo = QStringLiteral("Cargar Lista");
    clsGesPresentacion* objGes = m_objGesPresentacion;
    if (!objGes) Fallar(plataforma::fallo::kObjetoNoEstablecido);
    m_booCargando = true;
    {
        CursorEsperaArbol cursor;
        booPaso(strTitulo, [&] { m_objListView.Clear(); });
        booPaso(strTitulo, [&] { objGes->booCargarDeclaraciones(); });
        // Rows go in by collection order. The selection comes back as positions, and these are
        // used directly as indexes into colDeclaraciones.
        booPaso(strTitulo, [&] {
            for (const gestor_datos::FilaDatos& objFila : objGes->colDeclaraciones())
                m_objListView.booAgregarFila(objFila, QString());
        });
        booPaso(strTitulo, [&] { m_ui->lbl_0->setText(objGes->strListaOrdenacion()); });
        booPaso(strTitulo, [&] {
            const bool booFilas = !objGes->colDeclaraciones().booVacia();
            m_ui->cmd_1->setEnabled(booFilas);
            m_ui->lbl_1->setEnabled(booFilas);
            m_ui->cmd_2->setEnabled(booFilas);
            m_ui->lbl_2->setEnabled(booFilas);
            // Where this action is not offered, its controls keep the disabled state given at
            // load, even when there are rows.
            if (objGes->booHabilitarFormaPago()) {
                m_ui->cmd_3->setEnabled(booFilas);
                m_ui->lbl_3->setEnabled(booFilas);
            }
        });
    }
    // Lowered without regard to its earlier value, so a caller that fills combos after this call
    // has to raise it again.
    m_booCargando = false;
}

// Reads the values of each combo again and refills the existing controls without creating new
// ones. It leaves the rows alone; the caller loads those afterwards.
void F_SELECCION::RecargarCombos() {
    clsGesPresentacion* objGes = m_objGesPresentacion;
    if (!objGes) return;
    m_booCargando = true;
    int i = 0;
    for (const std::shared_ptr<clsComboConsulta>& objCombo : objGes->colCombos()) {
        booPaso(QString(), [&] {
            objCombo->CargarValores();
            // The window can have fewer combos than the manager if creating them failed part way.
            // With two on screen and three in the manager, the third has i = 2, gives a warning,
            // and the loop still ends normally.
            if (i >= m_lstCombos.size()) Fallar(plataforma::fallo::kSubindice);
            objCombo->CargarComboBox(m_lstCombos[i]);
        });
        ++i;
    }
    m_booCargando = false;
}

void F_SELECCION::cboSeleccion_Click(int p_intIndice) {
    if (m_booCargando || !m_objGesPresentacion) return;
    try {
        // Item counts from 1 and m_lstCombos from 0, so the second combo arrives as 1, asks for
        // Item(2) and reads m_lstCombos[1].
        std::shared_ptr<clsComboConsulta>* pCombo = m_objGesPresentacion->colCombos().Item(p_intIndice + 1);
        if (!pCombo) return;
        (*pCombo)->lngValorSeleccionado(m_lstCombos[p_intIndice]->currentIndex());
        CargarLista();
    } catch (const std::exception&) {
    }
}

void F_SELECCION::cmd_Click(int p_intIndice) {
    const QString strTitulo = QStringLiteral("cmd Click");
    // Emptied first, so that a failed reading cannot leave the rows of an earlier click to be
    // acted on.
    m_colSeleccion.Clear();
    booPaso(strTitulo, [&] { m_objListView.booElementosSeleccionados(m_colSeleccion); });
    switch (p_intIndice) {
    case 0:
        booPaso(strTitulo, [&] {
            F_ORDEN frmOrden(this);
            frmOrden.objGesPresentacion(m_objGesPresentacion);
            frmOrden.MostrarModal();
            // The dialog edits the manager's order directly, so the rows need loading again only
            // if it reports a change.
            if (frmOrden.booDatosModificados()) CargarLista();
        });
        break;
    case 1:
        RealizarPresentacion(QStringLiteral("P"));
        break;
    case 2:
        RealizarPresentacion(QStringLiteral("I"));
        break;
    case 3:
        booPaso(strTitulo, [&] { ModificarFormaPago(); });
        break;
    default:
        close();
        break;
    }
}

// Gathers the selected rows, has the presentation object validate them and then carry out the
// work. booFallo carries a failure from one stage to the next, while the reload and the restoring
// of the controls do not depend on it. An empty selection is passed on, and booValidarSeleccion
// decides about it.
void F_SELECCION::RealizarPresentacion(const QString& p_strTipo) {
    const QString strTitulo = QStringLiteral("cmd Click");
    clsGesPresentacion* objGes = m_objGesPresentacion;
    if (!objGes || objGes->colDeclaraciones().booVacia()) return;
    bool booFallo = false;
    SeleccionFilas colDatos;
    booFallo = !booPaso(strTitulo, [&] {
        for (const qint32 lngPosicion : m_colSeleccion) {
            // Holds pointers into colDeclaraciones, not copies, so they are good only until the
            // rows are loaded again.
            const gestor_datos::FilaDatos* pFila = objGes->colDeclaraciones().Item(lngPosicion);
            if (!pFila) Fallar(plataforma::fallo::kSubindice);
            colDatos.append(pFila);
        }
    });
    IPresentacion* objPresentacion = objGes->objPresentacion();
    if (!booFallo && !objPresentacion) {
        plataforma::MsgBox(QStringLiteral("No se ha establecido el objeto presentacion"), plataforma::Icono::Informacion,
                           windowTitle());
        booFallo = true;
    }
    // From here there must be no early return: the flag would stay up and closeEvent would refuse
    // to close the window from then on.
    m_booProcesando = true;
    BFG_BAS::ListaEstadosControles colEstados;
    booPaso(strTitulo, [&] { BFG_BAS::GuardarEstadoControles(this, colEstados, true); });
    if (!booFallo) {
        QStringList colErrores;
        // A refusal sets booFallo inside the step, which itself ends normally. The left side of ||
        // runs first, so the right side sees that value: a refused selection gives false || true
        // and stops the presentation.
        booFallo = !booPaso(strTitulo, [&] {
            if (!objPresentacion->booValidarSeleccion(colDatos, p_strTipo, colErrores)) {
                booFallo = true;
                // A refusal without a text is reported as a failure, because first() needs a list
                // that is not empty.
                if (colErrores.isEmpty()) Fallar(plataforma::fallo::kArgumento);
                plataforma::MsgBox(colErrores.first(), plataforma::Icono::Informacion, windowTitle());
            }
        }) || booFallo;
    }
    if (!booFallo) {
        bool booRefresh = false;
        if (!booPaso(strTitulo, [&] {
                if (!objPresentacion->booRealizarPresentacion(colDatos, p_strTipo, booRefresh, objGes)) booFallo = true;
            }))
            booFallo = true;
        // The rows lent to the callback go with the reload.
        colDatos.clear();
        // Tested apart from booFallo, since the object can ask for a refresh even when it reports
        // failure, and the list would then show old rows.
        if (booRefresh) {
            booPaso(strTitulo, [&] { RecargarCombos(); });
            booPaso(strTitulo, [&] { CargarLista(); });
        }
    }
    // Runs only for type "I" and only after success, with the controls not yet restored.
    if (!booFallo && p_strTipo == QStringLiteral("I")) booPaso(strTitulo, [&] { objGes->booMostrarConexionZarviNet(); });
    booPaso(strTitulo, [&] { BFG_BAS::RestaurarEstadoControles(this, colEstados); });
    m_booProcesando = false;
}

// Works on exactly one row: none selected ends silently, several bring a message. It throws on a
// position without a row, so cmd_Click calls it within a step.
void F_SELECCION::ModificarFormaPago() {
    clsGesPresentacion* objGes = m_objGesPresentacion;
    if (!objGes || objGes->colDeclaraciones().booVacia()) return;
    if (m_colSeleccion.booVacia()) return;
    if (m_colSeleccion.Count() > 1) {
        plataforma::MsgBox(objGes->objGestorMensajes()->strMensaje(QStringLiteral("M_FP_SELUNA")), plataforma::Icono::Informacion,
                           objGes->strIdioma() == QStringLiteral("C") ? QStringLiteral("Cambiar Forma de Pago")
                                                                       : QStringLiteral("Aldatu Ordainera"));
        return;
    }
    const qint32 lngPosicion = *m_colSeleccion.Item(1);
    const gestor_datos::FilaDatos* pFila = objGes->colDeclaraciones().Item(lngPosicion);
    if (!pFila) Fallar(plataforma::fallo::kSubindice);
    IPresentacion* objPresentacion = objGes->objPresentacion();
    if (!objPresentacion) {
        plataforma::MsgBox(QStringLiteral("No se ha establecido el objeto presentacion"), plataforma::Icono::Informacion,
                           windowTitle());
        return;
    }
    // After a change the rows are loaded again, which makes pFila unusable; the selection is
    // therefore put back by position.
    if (objPresentacion->booModificarFormaPago(objGes, *pFila)) {
        CargarLista();
        m_objListView.SeleccionarFila(lngPosicion);
    }
}

// Collects the whole listing as text lines first and then sends them to the printer page by page.
// Without a manager or any printer it does nothing.
void F_SELECCION::ImprimirLista() {
    const QString strTitulo = QStringLiteral("Imprimir Lista");
    clsGesPresentacion* objGes = m_objGesPresentacion;
    if (!objGes) return;
    // Builds one line from the visible fields, each value after a blank. Headings and rows pass
    // through the same formatter, so they are treated alike. If a value fails, the warning is
    // shown and the line comes back empty instead of half built, and the listing goes on.
    auto strLinea = [&](auto&& p_fnValor) {
        QString str;
        if (!booPaso(QString(), [&] {
                for (const std::shared_ptr<clsCampoConsulta>& objCampo : objGes->colCampos())
                    if (objCampo->booVisible) str += QLatin1Char(' ') + objCampo->strValorFormateado(p_fnValor(*objCampo));
            }))
            str.clear();
        return str;
    };
    const QString strCabecera = strLinea([](const clsCampoConsulta& p_campo) { return p_campo.strTitulo; });
    const QString strT = kCinco + strCabecera + kCinco;
    // As long as the heading with its five blanks on both sides: a heading of 60 characters gives
    // a rule of 70.
    const QString strRegla(strT.size(), QLatin1Char('-'));
    plataforma::IProveedorImpresoras& proveedor = plataforma::ProveedorImpresoras();
    if (proveedor.lstImpresoras().isEmpty()) return;
    auto cursor = std::make_unique<CursorEsperaArbol>();
    std::unique_ptr<plataforma::IImpresora> objImpresora;
    const bool booImpresa = booPaso(strTitulo, [&] {
        objImpresora = proveedor.Crear(impresora_actual::strDispositivo(strLibreria()));
        if (!objImpresora) Fallar(plataforma::fallo::kImpresora);
        plataforma::IImpresora& imp = *objImpresora;
        imp.FijarFuente(QStringLiteral("Courier New"));
        imp.FijarTamanoFuente(8);
        if (!imp.booFijarOrientacion(plataforma::Orientacion::Horizontal))
            throw plataforma::ErrorEjecucion(plataforma::fallo::kImpresora, imp.strUltimoError());
        const clsGesMSG& msg = *objGes->objGestorMensajes();
        QStringList lstLineas = {strRegla, kCinco + msg.strMensaje(QStringLiteral("M_IMPRESO_TITULO")), strRegla, strT,
                                 strRegla, QString()};
        const gestor_datos::ListaFilas& colFilas = objGes->colDeclaraciones();
        for (const gestor_datos::FilaDatos& objFila : colFilas) {
            lstLineas << kCinco + strLinea([&](const clsCampoConsulta& p_campo) {
                const QString* p = objFila.Item(p_campo.strCampoTabla());
                // Caught by the step inside strLinea and not by the outer one, so a row lacking a
                // column prints as a blank line without cancelling the document.
                if (!p) Fallar(plataforma::fallo::kArgumento);
                return *p;
            });
        }
        lstLineas << QString() << strRegla
                  << kCinco + msg.strMensaje(QStringLiteral("M_IMPRESO_NUMERO")) + QStringLiteral(": ") +
                         QString::number(colFilas.Count())
                  << strRegla;
        // Lines run on to the next page when one is full; the title lines are not repeated.
        for (const QString& str : lstLineas) {
            const double dblAlto = imp.dblAltoTexto(QStringLiteral("X"));
            // With a page height of 100 and lines of 12, a line at 84 ends at 96 and fits, while
            // one at 96 would end at 108 and starts a new page. The test for a position above 0
            // avoids leaving an empty page when a single line is taller than the page.
            if (imp.dblY() > 0 && imp.dblY() + dblAlto > imp.dblAltoPagina()) imp.booNuevaPagina();
            imp.FijarX(0);
            if (!imp.booImprimir(str)) throw plataforma::ErrorEjecucion(plataforma::fallo::kImpresora, imp.strUltimoError());
        }
        // Ending the document belongs to the step, so a failure here also leads to the
        // cancellation below.
        if (!imp.booFinDocumento()) throw plataforma::ErrorEjecucion(plataforma::fallo::kImpresora, imp.strUltimoError());
    });
    // A listing that stopped half way is thrown away rather than printed without its end.
    if (!booImpresa && objImpresora) objImpresora->booCancelarDocumento();
    // The wait cursor is released before the message about the PDF folder, which waits for the
    // user.
    cursor.reset();
    if (booImpresa && objImpresora)
        impresora_actual::AvisarCarpetaPdf(objImpresora->strFicheroPdf(),
                                           objGes->strIdioma() == QStringLiteral("C")
                                               ? QStringLiteral("La lista se ha guardado en PDF en la carpeta:\n")
                                               : QStringLiteral("Zerrenda PDF gisa gorde da karpeta honetan:\n"),
                                           windowTitle());
}

void F_SELECCION::resizeEvent(QResizeEvent* p_evento) {
    QWidget::resizeEvent(p_evento);
    // Before the first show no controls have been registered with m_objManejador, so there is
    // nothing to move.
    if (m_booCargado) m_objManejador.Resize(this);
}

void F_SELECCION::closeEvent(QCloseEvent* p_evento) {
    // A presentation may let events through, for example while a message box is open. Closing then
    // would take the window away while RealizarPresentacion still uses it.
    if (m_booProcesando) {
        p_evento->ignore();
        return;
    }
    // Saving the list's configuration is a step of its own, so a failure is shown but does not
    // keep the window open.
    booPaso(QStringLiteral("Form Unload"), [&] {
        QString strFichero;
        m_objListView.GuardarConfiguracion(strFichero);
    });
    p_evento->accept();
    if (m_booActivo) {
        // Lowered before the signal, so a slot that closes the window again does not cause a
        // second Descargado.
        m_booActivo = false;
        emit Descargado();
    }
}

}  // namespace gestor_presentaciones
