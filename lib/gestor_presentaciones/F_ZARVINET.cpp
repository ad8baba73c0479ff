/*
 * Asks whether to open a login page, hands the page's address to the shell and records in an INI
 * whether to ask again. booConectarZarvinet takes the caller's texts, reads the INI, lets Cargar
 * fill the controls and waits in a local event loop, or goes through the modal service. Buttons,
 * Esc and the close box end in Descargar, which clears m_booActivo and releases the loop.
 * m_booActivo is not set back to true afterwards, so one object serves one shown prompt.
 */
#include "F_ZARVINET.h"

#include "ImagenesAvisos.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_pantallas/PropiedadesControl.h"
#include "plataforma/Ini.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Procesos.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/VentanasModales.h"
#include "ui_F_ZARVINET.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPixmap>
#include <QUrl>

#ifndef ZRM_SERVIDOR_ZARVINET
// A build may define its own server. The value is a bare host: strDireccion puts the scheme before
// it and a path that starts with a slash after it.
#define ZRM_SERVIDOR_ZARVINET "zarvinet.example"
#endif

namespace gestor_presentaciones {

namespace {

const QString kSeccionLectura = QStringLiteral("ZarviNet");
// The profile functions match sections without regard to case; the key is written under this spelling.
const QString kSeccionEscritura = QStringLiteral("Zarvinet");
constexpr int kTamBuffer = 256;

// The trimming is applied to whatever the read gives back, so a default is trimmed as well as a
// stored value.
QString strLeerINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                   const QString& p_strDefecto) {
    return plataforma::strRecortar(
        plataforma::strLeerIni(plataforma::strRutaLocal(p_strFichero), p_strSeccion, p_strClave, p_strDefecto, kTamBuffer));
}

// The outcome of the write is not passed on: the prompt closes in the same way whether or not the
// INI could be written.
void EscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor) {
    plataforma::booEscribirIni(plataforma::strRutaLocal(p_strFichero), p_strSeccion, p_strClave, p_strValor);
}

// Only a lone S in either case counts as yes: " s " is true, while "Si", "1" and an empty value
// are false.
bool booEsS(const QString& p_strValor) {
    return plataforma::strMayusculas(plataforma::strRecortar(p_strValor)) == QStringLiteral("S");
}

QString strDireccion(const char* p_szRuta) {
    return QStringLiteral("https://") + QString::fromUtf8(ZRM_SERVIDOR_ZARVINET) + QString::fromUtf8(p_szRuta);
}

}  // namespace

QString F_ZARVINET::strDireccionCastellanoDefecto() {
    return strDireccion("/zarvinet/castellano/oltandia/ogasuna/seguridad/caLoginNet.asp");
}

QString F_ZARVINET::strDireccionEuskeraDefecto() {
    return strDireccion("/zarvinet/euskara/oltandia/ogasuna/segurtasuna/euLoginNet.asp");
}

// The texts set here are Castilian. A caller that asks in "E" must pass its own, or the Basque
// buttons appear under a Castilian question.
F_ZARVINET::F_ZARVINET(QWidget* p_padre)
    : QDialog(p_padre, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::F_ZARVINET>()),
      m_strFicheroINI(gestor_ficheros::BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(),
                                                               QStringLiteral("ZARVINET.INI"))),
      m_strPregunta(QStringLiteral("¿Desea Acceder a la página de Zarvinet para realizar la transmisión de la "
                                   "declaración?")),
      m_strCheck(QStringLiteral("No volver a preguntar.")),
      m_strAviso(QStringLiteral("Para transmitir por Internet, debe estar dado de alta en el sistema Zarvinet")),
      m_strWWWCas(strDireccionCastellanoDefecto()),
      m_strWWWEus(strDireccionEuskeraDefecto()) {
    m_ui->setupUi(this);
    QFont fntVentana = font();
    fntVentana.setFamily(QStringLiteral("MS Sans Serif"));
    fntVentana.setPointSizeF(8.25);
    setFont(fntVentana);
    QFont fntPregunta = fntVentana;
    fntPregunta.setBold(true);
    m_ui->lblPregunta->setFont(fntPregunta);
    m_ui->Img->setPixmap(QPixmap::fromImage(ImagenesPresentaciones::imgZarvinet(48)));
    setWindowIcon(ImagenesPresentaciones::icoZarvinet());
    // Has to follow setupUi, which gives the window the size that is frozen here.
    setFixedSize(size());
    // The tick box's text is a separate label, so its clicks reach the box only through
    // eventFilter.
    m_ui->lblCheck->installEventFilter(this);
    connect(m_ui->cmd_0, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_ui->cmd_1, &QPushButton::clicked, this, [this] { cmd_Click(1); });
}

// Defined here because the unique_ptr needs the complete Ui::F_ZARVINET to delete it, and the
// header only declares that class.
F_ZARVINET::~F_ZARVINET() = default;

bool F_ZARVINET::booConectarZarvinet(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                                     const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                                     const QString& p_strFicheroConfiguracion) {
    // The file is settled before the reads below, which all use it.
    if (!p_strFicheroConfiguracion.isEmpty()) m_strFicheroINI = p_strFicheroConfiguracion;
    // From here on the language is exactly "E" or "C": " e " becomes "E", and an empty text
    // becomes "C".
    m_strIdioma = plataforma::strMayusculas(plataforma::strRecortar(p_strIdioma)) == QStringLiteral("E")
                      ? QStringLiteral("E")
                      : QStringLiteral("C");
    if (!p_strMensajePregunta.isEmpty()) m_strPregunta = p_strMensajePregunta;
    if (!p_strMensajeCheck.isEmpty()) m_strCheck = p_strMensajeCheck;
    if (!p_strMensajeAviso.isEmpty()) m_strAviso = p_strMensajeAviso;

    m_booMostrarCheck = booEsS(strLeerINI(m_strFicheroINI, kSeccionLectura, QStringLiteral("MostrarCheck"),
                                          QStringLiteral("S")));
    const bool booPreguntar =
        booEsS(strLeerINI(m_strFicheroINI, kSeccionLectura, QStringLiteral("Mostrar"), QStringLiteral("S")));
    // The address already held goes in as the default, so an INI without the key leaves the
    // built-in page in place.
    m_strWWWCas = strLeerINI(m_strFicheroINI, kSeccionLectura, QStringLiteral("WWWCas"), m_strWWWCas);
    m_strWWWEus = strLeerINI(m_strFicheroINI, kSeccionLectura, QStringLiteral("WWWEus"), m_strWWWEus);

    // Cleared before the early return, so that a prompt the INI suppresses also answers false.
    m_booSiPulsado = false;
    if (!booPreguntar) return false;
    Cargar();
    // With a user the prompt stays modeless above every window while the caller waits for it to go; a
    // run without one (or a test's script) has it answered through the modal service.
    if (dynamic_cast<plataforma::VentanasQt*>(&plataforma::ServicioVentanas())) {
        show();
        // A tool window is not given the keyboard when it appears; the one that asks takes it, so that
        // Enter and Esc answer it.
        raise();
        activateWindow();
        // The window may already have been closed while it was being shown. Descargar would then
        // have found no loop to quit, and exec would wait for an end that had already passed.
        if (m_booActivo) {
            QEventLoop bucle;
            // The loop lives on this stack frame and is only lent to Descargar; the pointer goes
            // back to null as soon as exec returns.
            m_bucle = &bucle;
            bucle.exec();
            m_bucle = nullptr;
        }
    } else {
        plataforma::intMostrarModal(
            *this, [this] { m_ui->cmd_1->click(); }, QStringLiteral("No"));
        // Marks the window as gone however the modal service ended. Repeating it after a button is
        // harmless, since m_bucle is null on this branch.
        Descargar();
    }
    return m_booSiPulsado;
}

void F_ZARVINET::Cargar() {
    m_ui->lblPregunta->setText(m_strPregunta);
    m_ui->lblCheck->setText(m_strCheck);
    const bool booCastellano = m_strIdioma == QStringLiteral("C");
    // The letter after each ampersand is the button's Alt key: S and N in Castilian, B and E in
    // Basque.
    m_ui->cmd_0->setText(booCastellano ? QStringLiteral("&Sí") : QStringLiteral("&Bai"));
    m_ui->cmd_1->setText(booCastellano ? QStringLiteral("&No") : QStringLiteral("&Ez"));
    m_ui->chk->setVisible(m_booMostrarCheck);
    // The label is hidden together with the box; left visible, a click on it would still toggle
    // the hidden box.
    m_ui->lblCheck->setVisible(m_booMostrarCheck);
    m_ui->lblAviso->setText(m_strAviso);
    gestor_pantallas::propiedades::CentrarVentana(this);
}

// False means that the address was empty or refused; true means that it was handed to the shell,
// even if no browser took it.
bool F_ZARVINET::booAbrirDireccion(const QString& p_strDireccion) {
    if (p_strDireccion.isEmpty()) return false;
    // Only the authority's secure page is handed to the browser: an address of another kind in the INI
    // is named to the user and not opened.
    const QUrl url(p_strDireccion);
    // The scheme is compared without regard to case. An address written without any scheme is
    // refused like an http one, because its scheme is empty.
    if (!url.isValid() || url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0) {
        plataforma::MsgBox((m_strIdioma == QStringLiteral("E")
                                ? QStringLiteral("Helbide hau ez da segurua (https) eta ez da irekiko: ")
                                : QStringLiteral("La dirección no es segura (https) y no se abre: ")) +
                               p_strDireccion,
                           plataforma::Icono::Informacion, windowTitle());
        return false;
    }
    // The address goes whole to the shell, which takes it as one argument: no quotes are added.
    if (!plataforma::Shell().booAbrir(p_strDireccion)) {
        // Without a browser the desktop opens nothing and tells only its console: the user is told
        // which page did not open, so that it can be opened by hand.
        plataforma::MsgBox(
            (m_strIdioma == QStringLiteral("E") ? QStringLiteral("Ezin izan da orria nabigatzailean ireki: ")
                                                : QStringLiteral("No se ha podido abrir la página en el navegador: ")) +
                p_strDireccion,
            plataforma::Icono::Informacion, QStringLiteral("Abrir con programa asociado"));
    }
    return true;
}

// Index 0 is yes and 1 is no. Both write the INI, so a ticked box counts with either answer.
void F_ZARVINET::cmd_Click(int p_intIndice) {
    if (p_intIndice == 0) {
        // The window stays on top of the others, so it is hidden first to keep it from covering
        // the browser or a message. Hiding does not end the caller's wait; Descargar does.
        hide();
        if (booAbrirDireccion(m_strIdioma == QStringLiteral("E") ? m_strWWWEus : m_strWWWCas)) m_booSiPulsado = true;
    }
    // "N" makes the next booConectarZarvinet that reads this file return before it shows anything.
    EscribirINI(m_strFicheroINI, kSeccionEscritura, QStringLiteral("Mostrar"),
                m_ui->chk->isChecked() ? QStringLiteral("N") : QStringLiteral("S"));
    // quit() only asks the loop to end, so done() still runs before booConectarZarvinet continues.
    Descargar();
    done(p_intIndice == 0 ? QDialog::Accepted : QDialog::Rejected);
}

// May run more than once for the same closing: it sets the same flag and repeats the same request.
void F_ZARVINET::Descargar() {
    m_booActivo = false;
    if (m_bucle) m_bucle->quit();
}

// The base class would answer Esc with reject(), which leaves the INI untouched. Other keys, Enter
// among them, go on to it.
void F_ZARVINET::keyPressEvent(QKeyEvent* p_evento) {
    // Esc is the No button, which writes the INI; the close box is not.
    if (p_evento->key() == Qt::Key_Escape && p_evento->modifiers() == Qt::NoModifier) {
        m_ui->cmd_1->click();
        return;
    }
    QDialog::keyPressEvent(p_evento);
}

// While the window is visible, QDialog::closeEvent calls reject(), which has already run
// Descargar; for a hidden window the call here is the one that counts.
void F_ZARVINET::closeEvent(QCloseEvent* p_evento) {
    QDialog::closeEvent(p_evento);
    if (p_evento->isAccepted()) Descargar();
}

// Leaves Mostrar and m_booSiPulsado as they were, so the prompt answers false and is asked again
// next time.
void F_ZARVINET::reject() {
    Descargar();
    QDialog::reject();
}

// Returning true ends the handling of the release at this point; other events take the base
// class's course.
bool F_ZARVINET::eventFilter(QObject* p_objeto, QEvent* p_evento) {
    if (p_objeto == m_ui->lblCheck && p_evento->type() == QEvent::MouseButtonRelease) {
        m_ui->chk->toggle();
        return true;
    }
    return QDialog::eventFilter(p_objeto, p_evento);
}

}  // namespace gestor_presentaciones
