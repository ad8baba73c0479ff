/*
 * Asks the user where a database file is, starting from the path in m_strBDE. Form_Load proposes
 * that path, the browse button may replace the text, and accepting checks it before storing it
 * back. m_strBDE changes only on acceptance, and m_booAceptado tells the two endings apart.
 * m_strBDE and m_strAplicacion must be set before intMostrar, since the texts are built from them.
 */
#include "F_BUSCAR_BD.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/DialogosFicheros.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_BUSCAR_BD.h"

namespace programa {

namespace {

const QString kstrTitulo = QStringLiteral("Buscar Base de Datos");

QString strNombreComparable(const QString& p_strRuta) {
    return plataforma::strRecortar(gestor_ficheros::BFG_FIC::strExtraerNombreFichero(p_strRuta)).toUpper();
}

}  // namespace

// The filter text holds pairs of description and pattern separated by bars; lstFiltrosDeTexto
// splits it when the file dialog opens.
F_BUSCAR_BD::F_BUSCAR_BD(QWidget* p_padre)
    : QDialog(p_padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::F_BUSCAR_BD>()),
      m_strFiltro(QStringLiteral("Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb")),
      m_strErrorNombreFichero(QStringLiteral("Nombre de Fichero incorrecto.")),
      m_strErrorFicheroInexistente(QStringLiteral("No existe el fichero.")) {
    m_ui->setupUi(this);
    connect(m_ui->cmdExaminar, &QPushButton::clicked, this, &F_BUSCAR_BD::cmdExaminar_Click);
    connect(m_ui->cmdAceptar, &QPushButton::clicked, this, &F_BUSCAR_BD::cmdAceptar_Click);
    connect(m_ui->cmdCancelar, &QPushButton::clicked, this, &F_BUSCAR_BD::cmdCancelar_Click);
}

F_BUSCAR_BD::~F_BUSCAR_BD() = default;

int F_BUSCAR_BD::intMostrar() {
    Form_Load();
    // An unattended close presses the cancel button, so it ends the same way as a user's refusal.
    return plataforma::intMostrarModal(
        *this, [this]() { m_ui->cmdCancelar->click(); }, QStringLiteral("Cancelar"));
}

// Qt calls this for the Escape key and the window's close box, which thus also clear
// m_booAceptado.
void F_BUSCAR_BD::reject() { cmdCancelar_Click(); }

void F_BUSCAR_BD::Form_Load() {
    try {
        // Cleared on every showing, so an acceptance from an earlier use of the same window does
        // not linger.
        m_booAceptado = false;
        m_ui->lblMensaje->setText(
            QStringLiteral("Indique la ubicación del archivo ") +
            gestor_ficheros::BFG_FIC::strExtraerNombreFichero(m_strBDE) +
            QStringLiteral(" si desea importar los datos que tenía grabados en la versión anterior."));
        setWindowTitle(m_strAplicacion + QStringLiteral(" - Recuperación de datos de la versión anterior."));
        m_ui->txtRuta->setText(m_strBDE);
        // The box has the focus as the window opens: the proposal is selected, so that a path typed at once
        // replaces it.
        m_ui->txtRuta->selectAll();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Form Load"));
    }
}

void F_BUSCAR_BD::cmdExaminar_Click() {
    m_booAceptado = false;
    try {
        plataforma::PeticionAbrirFichero peticion;
        peticion.strTitulo = QStringLiteral("Abrir");
        // The dialog starts from what the box holds now, which may be a path the user typed.
        peticion.strInicio = m_ui->txtRuta->text();
        peticion.lstFiltros = plataforma::lstFiltrosDeTexto(m_strFiltro);
        peticion.intFiltro = 1;
        QString strElegido;
        // A cancelled file dialog changes nothing and says nothing.
        if (plataforma::booAbrirFichero(this, peticion, strElegido)) m_ui->txtRuta->setText(strElegido);
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kstrTitulo);
    }
}

void F_BUSCAR_BD::cmdAceptar_Click() {
    m_booAceptado = false;
    try {
        const QString strRuta = m_ui->txtRuta->text();
        // Existence is checked before the name. Either failure leaves the window open with
        // m_strBDE unchanged, so the user can correct the path and try again.
        if (!gestor_ficheros::BFG_FIC::booExisteFichero(strRuta)) {
            plataforma::MsgBox(m_strErrorFicheroInexistente, plataforma::Icono::Informacion, windowTitle());
            m_ui->txtRuta->setFocus();
            return;
        }
        // The file may be in another folder but must bear the proposed name. With "datos.mdb"
        // proposed, "otros.mdb" is refused, and the message quotes the expected name in capitals.
        if (strNombreComparable(strRuta) != strNombreComparable(m_strBDE)) {
            plataforma::MsgBox(
                m_strErrorNombreFichero + QStringLiteral(" '") + strNombreComparable(m_strBDE) + QLatin1Char('\''),
                plataforma::Icono::Informacion, windowTitle());
            return;
        }
        // The path is stored before accept() ends the modal loop, so it is already in place when
        // intMostrar returns.
        m_strBDE = plataforma::strRecortar(strRuta);
        m_booAceptado = true;
        accept();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, kstrTitulo);
    }
}

void F_BUSCAR_BD::cmdCancelar_Click() {
    m_booAceptado = false;
    // Calls the base class directly, because the override of reject() leads back here and would
    // recurse without end.
    QDialog::reject();
}

}  // namespace programa
