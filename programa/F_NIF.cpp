/*
 * Asks for a new NIF and writes it over the current one in PERSONAS. Form_Load moves the caller's
 * NIF from strNif to m_strNifActual, which leaves strNif free to carry the result. Accepting runs
 * a chain in Cmd_Click: check the form, look for a person with that NIF, update the row, and only
 * then set strNif and booModificado. A step that refuses leaves the dialog open with an empty
 * result.
 */
#include "F_NIF.h"
#include "Trampas.h"

#include "CentrarDialogo.h"
#include "PantallaPrograma.h"
#include "QH582_MAIN.h"
#include "VarGlobal.h"

#include "generales/clsValNIF.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsDefinicionPantalla.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "gestor_pantallas/ctlTextBox.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_NIF.h"

#include <QCoreApplication>
#include <QFocusEvent>

namespace programa {

namespace {

using plataforma::Variante;

void AvisarFallo(const QString& p_strTitulo) {
    plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strTitulo);
}

}  // namespace

F_NIF::F_NIF(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::F_NIF>()) {
    m_ui->setupUi(this);
    // The filter sees the box's focus loss, which eventFilter turns into a call to Txt_LostFocus.
    m_ui->Txt_0->installEventFilter(this);
    connect(m_ui->Cmd_0, &QPushButton::clicked, this, [this] { Cmd_Click(0); });
    connect(m_ui->Cmd_1, &QPushButton::clicked, this, [this] { Cmd_Click(1); });
}

F_NIF::~F_NIF() = default;

int F_NIF::intMostrar() {
    // Loads once per dialog object: strNif is emptied by the first load, so a second one would
    // take an empty or changed value as the current NIF.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    CentrarEnPropietario(this);
    return plataforma::intMostrarModal(
        *this, [this] { m_ui->Cmd_1->click(); }, QStringLiteral("Cancelar"));
}

// Sends Escape through the cancel command, so the result is emptied there too.
void F_NIF::reject() { Cmd_Click(1); }

void F_NIF::Form_Load() {
    try {
        // The current NIF must be saved before strNif is cleared; booActualizarNif needs it to
        // find the row.
        m_strNifActual = strNif;
        strNif.clear();
        booModificado = false;
        VarGlobal& g = Globales();
        defPantalla(m_strNombre).booInicializarPantalla(this, strIdioma, false);
        objGlobal(g.goGestorPantallas).InicializarInterfaz(this, objGlobal(g.goGestorObjetos), m_strNombre, strIdioma);
        m_ui->Txt_0->Text(m_strNifActual);
    } catch (...) {
        AvisarFallo(QStringLiteral("Form load"));
    }
}

bool F_NIF::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    if (p_objeto == m_ui->Txt_0 && p_evento->type() == QEvent::FocusOut) {
        // Focus that goes to another window or a context menu is not leaving the box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(p_evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            // The box handles its own focus loss first and its text is put right afterwards.
            // Returning true then keeps Qt from delivering the same event to it a second time.
            p_objeto->event(p_evento);
            Txt_LostFocus();
            return true;
        }
    }
    return QDialog::eventFilter(p_objeto, p_evento);
}

void F_NIF::Txt_LostFocus() {
    // Only the form is put right here; whether the NIF is valid is the acceptance's to say.
    try {
        generales::clsValNIF objValNif;
        // Automatic formatting is switched on before the value is given; reading strValor back
        // yields the text to show.
        objValNif.booAutoFormato(true);
        objValNif.strValor(m_ui->Txt_0->Text());
        m_ui->Txt_0->Text(objValNif.strValor());
    } catch (...) {
    }
}

void F_NIF::Cmd_Click(int p_intIndex) {
    try {
        if (p_intIndex == 1) {
            booModificado = false;
            strNif.clear();
            // Calls the base class by name: this class's own reject() leads back here and would
            // recurse without end.
            QDialog::reject();
            return;
        }
        // The box being left puts its text right first.
        QCoreApplication::processEvents();
        // The result is emptied before the checks, so each early return below reports no change.
        booModificado = false;
        strNif.clear();
        const QString strNuevo = m_ui->Txt_0->Text();
        if (!booValidarNif(strNuevo)) return;
        // The filer's own NIF again ends here too.
        if (booExisteNif(strNuevo)) {
            plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("CLS"), 3, strIdioma),
                               plataforma::Icono::Informacion, windowTitle());
            return;
        }
        if (!booActualizarNif(strNuevo)) return;
        // Set only after the update has succeeded, since the caller takes booModificado as proof
        // that the row carries the new NIF.
        strNif = strNuevo;
        booModificado = true;
        accept();
    } catch (...) {
        AvisarFallo(QStringLiteral("Cmd Click"));
    }
}

// Shows message 7 when the NIF is not correct and message 8 when it is correct but booPF does not
// hold; the second test is reached only after the first passes. An exception is reported and
// counts as not valid.
bool F_NIF::booValidarNif(const QString& p_strNif) {
    try {
        generales::clsValNIF objValNif;
        objValNif.strValor(p_strNif);
        qint32 lngMensaje = 0;
        if (!objValNif.booVal_Correcto())
            lngMensaje = 7;
        else if (!objValNif.booPF())
            lngMensaje = 8;
        if (lngMensaje == 0) return true;
        plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("VAL"), lngMensaje, strIdioma),
                           plataforma::Icono::Informacion, windowTitle());
        return false;
    } catch (...) {
        AvisarFallo(QStringLiteral("Validar Nif"));
        return false;
    }
}

// True when the query succeeds and returns at least one row. The NIF goes in as a parameter, so
// its text never becomes part of the SQL.
bool F_NIF::booExisteNif(const QString& p_strNif) {
    const QString strTitulo = QStringLiteral("Existe Nif");
    try {
        almacen::ListaFilas colFilas;
        return objGlobal(Globales().goBDEscritura)
                   .booRecuperarDatosSQL(QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF = ?"), {Variante(p_strNif)},
                                         colFilas, strTitulo) &&
               !colFilas.booVacia();
    } catch (...) {
        AvisarFallo(strTitulo);
        return false;
    }
}

// The parameters follow the question marks: the new NIF for SET, then the one saved by Form_Load
// for WHERE. Swapped, the statement would look for the new NIF, which booExisteNif has just failed
// to find.
bool F_NIF::booActualizarNif(const QString& p_strNif) {
    try {
        // The data database carries the change into the filer's row and its returns.
        return objGlobal(Globales().goBDEscritura)
            .booEjecutarSQL(QStringLiteral("UPDATE PERSONAS SET NIF = ? WHERE NIF = ?"),
                            {Variante(p_strNif), Variante(m_strNifActual)}, true, true);
    } catch (...) {
        AvisarFallo(QStringLiteral("Update NIf"));
        return false;
    }
}

}  // namespace programa
