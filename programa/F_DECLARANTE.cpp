/*
 * Lets the user enter one filer, new or existing, in a non-modal dialog. The record is an object
 * under the key DECLARANTE in a set of values: PAN_MEM reads the boxes into a fresh one and
 * MEM_PAN writes one back to the boxes. The first show loads the window, and whether Datos is
 * empty then decides between creating and editing. An event filter on the boxes runs a rule when a
 * field is left, then a round trip through both methods shows the tidied values. Accepting
 * validates, stores, and only then fills DatosGrabados.
 */
#include "F_DECLARANTE.h"
#include "Trampas.h"

#include "QH582_MAIN.h"
#include "VarGlobal.h"

#include "generales/clsValNIF.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsGesVal582.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "utilidades_comun/B_Utilidades_Comun_Ventanas.h"
#include "ui_F_DECLARANTE.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include <algorithm>

namespace programa {

namespace {

using plataforma::ErrorEjecucion;
using plataforma::Variante;

// Serves both as the key of the filer in a set of values and as the object name given to the
// object and screen managers.
const QString kObjeto = QStringLiteral("DECLARANTE");
const QString kListaProvincias = QStringLiteral("PROVINCIAS");
const QString kListaSiglas = QStringLiteral("SIGLAS");
const QString kTituloAutoridad = QStringLiteral("Zarviako Tenru Oltandia");

// Positions in m_txt of the boxes that have a rule of their own on focus loss. They must follow
// the order in which the constructor fills that array.
constexpr int kNif = 0;
constexpr int kSiglas = 2;
constexpr int kProvincia = 9;
constexpr int kCodigoPostal = 11;

// The reference points into the object held by the set, so it must not outlive that entry. A
// missing key and a null pointer both throw, which lets callers go without a check.
gestor_objetos::ObjetoMemoria& objDeclarante(gestor_objetos::ConjuntoValores& p_Valores) {
    std::shared_ptr<gestor_objetos::ObjetoMemoria>* ppObjeto = p_Valores.Item(kObjeto);
    if (!ppObjeto || !*ppObjeto) throw ErrorEjecucion(plataforma::fallo::kArgumento);
    return **ppObjeto;
}

// Throws when the global lists do not hold the name, so the reference returned is to a list that
// exists.
const gestor_datos::ListaCodigos& colLista(const QString& p_strLista) {
    const gestor_datos::ListaCodigos* pLista = objGlobal(Globales().gcolListas).Item(p_strLista);
    if (!pLista) throw ErrorEjecucion(plataforma::fallo::kArgumento);
    return *pLista;
}

// The variant starts as an empty string, so that is the result if the lookup leaves it untouched.
QString strLeerTexto(const QString& p_strPropiedad, const gestor_objetos::ObjetoMemoria& p_Objeto) {
    Variante var{QStringLiteral("")};
    objGlobal(Globales().goGestorObjetos).RecuperarValor(kObjeto, p_strPropiedad, var, p_Objeto);
    return var.strValor();
}

// Changes the object in memory only; the box shows the new text after a MEM_PAN.
void EscribirTexto(const QString& p_strPropiedad, const QString& p_strValor, gestor_objetos::ObjetoMemoria& p_Objeto) {
    objGlobal(Globales().goGestorObjetos).AsignarValor(kObjeto, p_strPropiedad, Variante(p_strValor), p_Objeto);
}

// The code of a province name in the language; 0 when the list does not hold it.
qint32 lngCodigoProvincia(const QString& p_strProvincia, const QString& p_strIdioma, bool* p_booEncontrada = nullptr) {
    bool booCorrecta = false;
    qint32 lngCodigo = 0;
    const bool booBien =
        objGlobal(Globales().goGestorValidaciones)
            .booValidarProvincia(colLista(kListaProvincias), p_strProvincia, booCorrecta, p_strIdioma, lngCodigo);
    // Found needs both answers: that the call succeeded and that it accepted the name. PAN_MEM
    // uses just the code, while the focus rule needs this flag to decide whether to clear the box.
    if (p_booEncontrada) *p_booEncontrada = booBien && booCorrecta;
    return lngCodigo;
}

}  // namespace

F_DECLARANTE::F_DECLARANTE(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::F_DECLARANTE>()) {
    m_ui->setupUi(this);
    setModal(false);
    // The position in this array is the index that txt_Change and txt_LostFocus receive, so a box
    // moved here would get another field's rule.
    m_txt = {m_ui->txt_0,  m_ui->txt_1,  m_ui->txt_2,  m_ui->txt_3,  m_ui->txt_4,  m_ui->txt_5,
             m_ui->txt_6,  m_ui->txt_7,  m_ui->txt_8,  m_ui->txt_9,  m_ui->txt_10, m_ui->txt_11,
             m_ui->txt_12, m_ui->txt_13, m_ui->txt_14, m_ui->txt_15, m_ui->txt_16, m_ui->txt_17};
    for (int i = 0; i < static_cast<int>(m_txt.size()); ++i) {
        connect(m_txt[i], &gestor_pantallas::ctlTextBox::Change, this, [this, i] { txt_Change(i); });
        // Without the filter the box would handle Enter, the pick list keys and its focus loss
        // alone, and no field rule would run.
        m_txt[i]->installEventFilter(this);
    }
    // Button 0 accepts and button 1 closes without storing. Of the list buttons, 0 offers SIGLAS
    // and 1 the provinces.
    connect(m_ui->cmd_0, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_ui->cmd_1, &QPushButton::clicked, this, [this] { cmd_Click(1); });
    connect(m_ui->cmdL_0, &QPushButton::clicked, this, [this] { cmdL_Click(0); });
    connect(m_ui->cmdL_1, &QPushButton::clicked, this, [this] { cmdL_Click(1); });
}

F_DECLARANTE::~F_DECLARANTE() = default;

// Escape in a QDialog ends in reject(), which would normally hide the dialog without a close
// event. Going through close() makes closeEvent run, and with it Form_Unload.
void F_DECLARANTE::reject() { close(); }

void F_DECLARANTE::showEvent(QShowEvent* p_evento) {
    // The load waits for the first show so that the opener can set strIdioma and Datos after
    // construction. A later show, such as a restore after minimising, must not load again over
    // what the user has typed.
    if (!m_booCargado) {
        m_booCargado = true;
        CentrarEnPropietario();
        Form_Load();
    }
    QDialog::showEvent(p_evento);
}

void F_DECLARANTE::closeEvent(QCloseEvent* p_evento) {
    // Clearing booActivo here makes the focus losses that come with closing return at once from
    // txt_LostFocus. The event is accepted without calling QDialog::closeEvent, which would call
    // reject(), and that is close() again in this class.
    if (booActivo) Form_Unload();
    p_evento->accept();
}

// Sees the events of the boxes before they do: true swallows the event, false lets the box handle
// it.
bool F_DECLARANTE::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    const auto it = std::find(m_txt.begin(), m_txt.end(), p_objeto);
    if (it == m_txt.end()) return QDialog::eventFilter(p_objeto, p_evento);
    const int intIndex = static_cast<int>(it - m_txt.begin());

    if (p_evento->type() == QEvent::KeyPress) {
        const auto* pTecla = static_cast<QKeyEvent*>(p_evento);
        const int intTecla = pTecla->key();
        // F4 or Alt+Down opens a field's pick list, as in a desktop list field.
        const Qt::KeyboardModifiers modificadores = pTecla->modifiers() & ~Qt::KeypadModifier;
        // The keypad flag is masked out beforehand because arrow keys may carry it; otherwise
        // Alt+Down from the keypad would not match. Only the SIGLAS and province boxes react, and
        // elsewhere these keys go on to the box.
        const bool booAbrirLista = (intTecla == Qt::Key_F4 && modificadores == Qt::NoModifier) ||
                                   (intTecla == Qt::Key_Down && modificadores == Qt::AltModifier);
        if (booAbrirLista && (intIndex == kSiglas || intIndex == kProvincia)) {
            cmdL_Click(intIndex == kSiglas ? 0 : 1);
            return true;
        }
        if (intTecla != Qt::Key_Return && intTecla != Qt::Key_Enter) return false;
        // Enter moves to the next field like Tab, and never reaches the field.
        try {
            qint16 intKeyAscii = 13;
            utilidades_comun::B_Utilidades_Comun::EnviarTecla_Tab(intKeyAscii);
        } catch (...) {
        }
        // True even if sending the Tab failed: an Enter left unhandled would travel up to the
        // QDialog, which presses its default button.
        return true;
    }
    if (p_evento->type() == QEvent::FocusOut) {
        // Focus that goes to another window or a context menu is not leaving the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(p_evento)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
        // The field ends its own focus loss (colours, selection) before the window's rules run, so
        // that a rule may give the focus back to it.
        p_objeto->event(p_evento);
        // The direct call to event() above does not pass through the event filters, so this code
        // is not entered again. Returning true then stops the box from receiving the same focus
        // loss twice.
        txt_LostFocus(intIndex);
        return true;
    }
    return false;
}

void F_DECLARANTE::CentrarEnPropietario() {
    // With no visible owner there is nothing to centre on, so the general centring is used.
    const QWidget* pDueno = parentWidget();
    if (!pDueno || !pDueno->isVisible()) {
        gestor_pantallas::propiedades::CentrarVentana(this);
        return;
    }
    // Built in screen coordinates, since move() on a top-level window expects them. An owner area
    // at 100,100 of 800 by 600 has its centre at 499,399, so a dialog of 400 by 300 goes to
    // 299,249.
    const QRect rctDueno(pDueno->mapToGlobal(QPoint(0, 0)), pDueno->size());
    move(rctDueno.center() - QPoint(width() / 2, height() / 2));
}

// The order matters: the screen definition is applied first, then the interface that MEM_PAN looks
// up by strNombre is set up, then Datos is completed, and last the boxes are filled from it.
void F_DECLARANTE::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga de Pantalla");
    booPaso(strTitulo, [this] {
        const auto* ppDefinicion = objGlobal(Globales().goGestorPantallas).Definiciones().Item(strNombre);
        if (!ppDefinicion || !*ppDefinicion) throw ErrorEjecucion(plataforma::fallo::kArgumento);
        (*ppDefinicion)->booInicializarPantalla(this, strIdioma, false);
    });
    booPaso(strTitulo, [this] {
        VarGlobal& g = Globales();
        objGlobal(g.goGestorPantallas).InicializarInterfaz(this, objGlobal(g.goGestorObjetos), strNombre, strIdioma);
    });
    // From here on txt_LostFocus applies its rules; a focus loss during the two steps above is
    // ignored.
    booActivo = true;
    booPaso(strTitulo, [this] {
        // An empty Datos means a new filer. The blank object is added to Datos so that the MEM_PAN
        // below finds one in either case, and m_booNuevo later tells booMEM_BAS which kind of
        // storing is wanted.
        if (Datos.Count() > 0) {
            // An existing filer keeps its NIF.
            objGlobal(Globales().goGestorPantallas).DesHabilitar(kObjeto, QStringLiteral("NIF"), this, strNombre);
            ProvinciaEnIdioma(Datos);
        } else {
            auto objNuevo = std::make_shared<gestor_objetos::ObjetoMemoria>();
            m_objDeclarante.booNUEVO(*objNuevo);
            Datos.Add(objNuevo, kObjeto);
            m_booNuevo = true;
        }
    });
    booPaso(strTitulo, [this] { MEM_PAN(Datos); });
}

void F_DECLARANTE::Form_Unload() { booActivo = false; }

// The validation compares the province in the window's language, so a filer stored under the other
// language's name of its province is shown, and stored again, under this language's name.
void F_DECLARANTE::ProvinciaEnIdioma(gestor_objetos::ConjuntoValores& p_Valores) {
    gestor_objetos::ObjetoMemoria& objFiler = objDeclarante(p_Valores);
    Variante varCodigo{qint32(0)};
    objGlobal(Globales().goGestorObjetos).RecuperarValor(kObjeto, QStringLiteral("PRO_COD"), varCodigo, objFiler);
    // The list is keyed by the code with a prefix, so code 1 looks for K_1. A code without an
    // entry leaves the stored name alone.
    const gestor_datos::ItemCodigo* pItem =
        colLista(kListaProvincias).Item(QStringLiteral("K_") + QString::number(varCodigo.lngValor()));
    if (!pItem) return;
    const bool booEuskera = strIdioma == QLatin1String("E");
    const QString* pPropio = pItem->Item(booEuskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS"));
    const QString* pOtro = pItem->Item(booEuskera ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS"));
    if (!pPropio || !pOtro) return;
    const QString strProvincia =
        plataforma::strMayusculas(plataforma::strRecortar(strLeerTexto(QStringLiteral("PROVINCIA"), objFiler)));
    // Only an exact match with the other language's name, ignoring case and outer spaces, is
    // replaced. An empty name or one that matches neither language stays as stored, for the
    // validation to judge.
    if (strProvincia.isEmpty() || strProvincia != plataforma::strMayusculas(plataforma::strRecortar(*pOtro))) return;
    EscribirTexto(QStringLiteral("PROVINCIA"), plataforma::strRecortar(*pPropio), objFiler);
}

// Builds the filer from the boxes, starting from a blank object and not from Datos. Each later
// step works on what the earlier ones left in p_Valores, so the steps cannot be reordered.
void F_DECLARANTE::PAN_MEM(gestor_objetos::ConjuntoValores& p_Valores) {
    const QString strTitulo = QStringLiteral("PAN->MEM");
    booPaso(strTitulo, [&] {
        auto objNuevo = std::make_shared<gestor_objetos::ObjetoMemoria>();
        m_objDeclarante.booNUEVO(*objNuevo);
        // The caller must pass a set without a filer; a second one under the same key is refused
        // and raises an error.
        if (!p_Valores.Add(objNuevo, kObjeto)) throw ErrorEjecucion(plataforma::fallo::kClaveRepetida);
    });
    booPaso(strTitulo, [&] {
        VarGlobal& g = Globales();
        const auto* ppInterfaz = objGlobal(g.goGestorPantallas).Interfaces().Item(strNombre);
        if (!ppInterfaz || !*ppInterfaz) throw ErrorEjecucion(plataforma::fallo::kArgumento);
        (*ppInterfaz)->booPAN_MEM(this, p_Valores, objGlobal(g.goGestorObjetos), strIdioma);
    });
    booPaso(strTitulo, [&] {
        gestor_objetos::ObjetoMemoria& objFiler = objDeclarante(p_Valores);
        // PRO_COD is derived from the name just read, so the two agree. A name the list does not
        // hold gives code 0.
        const qint32 lngCodigo = lngCodigoProvincia(strLeerTexto(QStringLiteral("PROVINCIA"), objFiler), strIdioma);
        objGlobal(Globales().goGestorObjetos)
            .AsignarValor(kObjeto, QStringLiteral("PRO_COD"), Variante(lngCodigo), objFiler);
    });
    booPaso(strTitulo, [&] {
        // The street number keeps only its leading number, and none at all for 0.
        gestor_objetos::ObjetoMemoria& objFiler = objDeclarante(p_Valores);
        // A box with 12 bis is thus stored as 12, while 0 becomes an empty text.
        const double dblPortal = plataforma::dblVal(strLeerTexto(QStringLiteral("PORTAL"), objFiler));
        EscribirTexto(QStringLiteral("PORTAL"), dblPortal == 0 ? QString() : plataforma::regional::strDoble(dblPortal),
                      objFiler);
    });
}

// Writes the filer of p_Valores to the boxes, after completing its postcode in the object itself.
void F_DECLARANTE::MEM_PAN(gestor_objetos::ConjuntoValores& p_Valores) {
    const QString strTitulo = QStringLiteral("MEM->PAN");
    booPaso(strTitulo, [&] {
        // A province number typed alone becomes that province's general postcode: 1 gives 01000.
        gestor_objetos::ObjetoMemoria& objFiler = objDeclarante(p_Valores);
        QString strCP = strLeerTexto(QStringLiteral("CP"), objFiler);
        if (strCP.isEmpty()) return;
        const double dblCP = plataforma::dblVal(strCP);
        // Works from the number and not the text, so that 8 and 08 both become 08, and then 08000
        // by the padding below. A text of two digits such as 28 only needs the padding and gives
        // 28000; five characters or more from 10 upwards stay unchanged.
        if (dblCP < 10) strCP = QStringLiteral("0") + plataforma::regional::strDoble(dblCP);
        if (strCP.size() < 5) strCP = strCP.leftJustified(5, QLatin1Char('0'));
        EscribirTexto(QStringLiteral("CP"), strCP, objFiler);
    });
    booPaso(strTitulo, [&] {
        VarGlobal& g = Globales();
        const auto* ppInterfaz = objGlobal(g.goGestorPantallas).Interfaces().Item(strNombre);
        if (!ppInterfaz || !*ppInterfaz) throw ErrorEjecucion(plataforma::fallo::kArgumento);
        (*ppInterfaz)->booMEM_PAN(this, p_Valores, objGlobal(g.goGestorObjetos), strIdioma);
    });
    // Writing the fields raised their changes.
    m_booCambio = false;
    // Cleared after the boxes are written, or the program's own writing would count as typing and
    // the next focus loss would repeat the whole round trip.
    m_booCambioNif = false;
}

// Runs for changes made by code as well as by the user, which is why the writers of the boxes
// reset the flags afterwards.
void F_DECLARANTE::txt_Change(int p_intIndex) {
    m_booCambio = true;
    if (p_intIndex == kNif) m_booCambioNif = true;
}

void F_DECLARANTE::txt_LostFocus(int p_intIndex) {
    if (!booActivo) return;
    gestor_pantallas::ctlTextBox& txt = *m_txt[p_intIndex];
    try {
        VarGlobal& g = Globales();
        switch (p_intIndex) {
            case kNif: {
                if (m_booCambioNif) {
                    // Short identifiers are completed with zeros; the verdict is the validation's, on accept.
                    generales::clsValNIF objValNif;
                    objValNif.booAutoFormato(true);
                    objValNif.strValor(txt.Text());
                    txt.Text(objValNif.strValor());
                    // Reset after the text is written back, because that writing can raise Change
                    // and set the flag again.
                    m_booCambioNif = false;
                }
                // The lookup runs at every focus loss of the NIF, changed or not. A NIF already
                // stored is reported, the box emptied and the focus returned to it, so a duplicate
                // is caught before the other fields are filled in.
                const gestor_datos::BaseDatos Dtb = objGlobal(g.goBDEscritura).Dtb();
                if (!Dtb) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
                plataforma::SentenciaSqlite sen;
                if (Dtb->booPreparar(QStringLiteral("SELECT NIF FROM DECLARANTES WHERE NIF = ?"), &sen) &&
                    sen.booEnlazarTexto(1, txt.Text()) && sen.booPaso()) {
                    // Ends the read before the message box waits for the user; an open statement
                    // would keep its hold on the SQLite database all that time.
                    sen.finalizar();
                    plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("CLS"), 3, strIdioma),
                                       plataforma::Icono::Informacion, kTituloAutoridad);
                    txt.Text(QString());
                    objGlobal(g.goGestorPantallas).Enfocar(kObjeto, QStringLiteral("NIF"), this, strNombre);
                }
                break;
            }
            case kSiglas:
                // A code that is not in the list is cleared, not corrected.
                if (!objGlobal(g.goGestorValidaciones).booValidarSiglas(colLista(kListaSiglas), txt.Text()))
                    txt.Text(QString());
                break;
            case kProvincia: {
                // The search works on the box itself, so the comparison and the check below read
                // the text it leaves there.
                QH582_MAIN::booBuscarCampo(txt, kListaProvincias, strIdioma);
                // The territory's other name, before the check.
                if (plataforma::strMayusculas(plataforma::strRecortar(txt.Text())) == QLatin1String("VELORIA"))
                    txt.Text(QStringLiteral("ZARVIA"));
                bool booEncontrada = false;
                lngCodigoProvincia(txt.Text(), strIdioma, &booEncontrada);
                // What remains in the box is therefore a name the list accepts in the window's
                // language, or nothing.
                if (!booEncontrada) txt.Text(QString());
                break;
            }
            case kCodigoPostal:
                // A postcode of 00000 counts as none. The emptied field also makes MEM_PAN skip
                // its padding, which would otherwise fill it with zeros again.
                if (plataforma::dblVal(txt.Text()) == 0) txt.Text(QString());
                break;
            default: break;
        }
    } catch (...) {
    }
    // Kept apart from the block above so that a failure in a field's rule does not prevent the
    // refresh.
    try {
        // Every normalisation shows at once; Datos is left as it is.
        if (m_booCambio) {
            // A fresh set each time, as PAN_MEM refuses one that already holds a filer. MEM_PAN
            // clears the change flag at the end, so leaving the next field untouched does no work.
            gestor_objetos::ConjuntoValores colTemporal;
            PAN_MEM(colTemporal);
            MEM_PAN(colTemporal);
        }
    } catch (...) {
    }
}

void F_DECLARANTE::cmd_Click(int p_intIndex) {
    if (p_intIndex == 1) {
        close();
        return;
    }
    try {
        // The focus loss of the field being left runs its rules first.
        QCoreApplication::processEvents();
        // Reads the boxes again after the pending events, so that validation and storing see what
        // the focus rules left in them.
        gestor_objetos::ConjuntoValores colValores;
        PAN_MEM(colValores);
        QString strPropiedad;
        QString strIdiomaValidacion = strIdioma;
        if (!m_objDeclarante.booVALIDAR(colValores, strPropiedad, strIdiomaValidacion)) {
            // The validation names the property it refused, and the focus goes there; a blank name
            // leaves the focus where it is. In both cases the window stays open with the typed
            // data.
            if (!plataforma::booBlanco(strPropiedad))
                objGlobal(Globales().goGestorPantallas).Enfocar(kObjeto, strPropiedad, this, strNombre);
            return;
        }
        bool booImportacion = false;
        if (!m_objDeclarante.booMEM_BAS(colValores, m_booNuevo, strIdioma, booImportacion)) return;
        // Set only after the store succeeded: after a cancel, a refusal or a failed store it keeps
        // its earlier content, so the opener can tell whether something was saved.
        DatosGrabados = colValores;
        close();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Acción"));
    }
}

void F_DECLARANTE::cmdL_Click(int p_intIndex) {
    try {
        VarGlobal& g = Globales();
        const bool booProvincia = p_intIndex == 1;
        const gestor_datos::ListaCodigos& objLista = colLista(booProvincia ? kListaProvincias : kListaSiglas);
        gestor_pantallas::clsGestorPantallas& objPantallas = objGlobal(g.goGestorPantallas);
        QString strCodigo, strDescripcion;
        // False means that no entry was chosen, and the box keeps its text.
        if (!objPantallas.booDesplegarListaDescripciones(objLista, strIdioma, strCodigo, strDescripcion,
                                                         kTituloAutoridad, 0, 0, true, QString(), QString()))
            return;
        QObject* pControl = nullptr;
        if (!objPantallas.booObtenerReferenciaControl(
                this, strNombre, kObjeto, booProvincia ? QStringLiteral("PROVINCIA") : QStringLiteral("SIGLAS"),
                pControl))
            return;
        auto* pTexto = qobject_cast<gestor_pantallas::ctlTextBox*>(pControl);
        if (!pTexto) throw ErrorEjecucion(plataforma::fallo::kTipos);
        // Each box receives the form that its own focus rule checks: the province by name, SIGLAS
        // by code. With the other form the rule could clear the choice as soon as the box is left.
        pTexto->Text(booProvincia ? strDescripcion : strCodigo);
        pTexto->strCodigo(strCodigo);
        // The list was the active window: without this window active again the focus would move
        // between its boxes unseen, and the chosen box would keep the focus colour.
        activateWindow();
        pTexto->Enfocar();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QString());
    }
}

}  // namespace programa
