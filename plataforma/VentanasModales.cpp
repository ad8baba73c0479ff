/*
 * Puts a dialog before whichever window service is installed and brings its result back to the
 * caller. intMostrarModal hands the dialog to that service, which runs its own loop, answers
 * without showing it, or works it from a queue of test actions. The last two set the result to
 * Rejected before anything else, so the caller's callback or a script action changes it only by
 * finishing the dialog itself. InstalarServiciosVentanas asks booSinUsuario once and installs
 * message, window and file-dialog services of the same kind, so they agree on whether someone can
 * answer.
 */
#include "VentanasModales.h"

#include "DialogosFicheros.h"
#include "EsperaProcesoQt.h"
#include "MensajesQt.h"
#include "TextosQt.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>

namespace plataforma {

namespace {

QString strTituloVentana(const QWidget& p_ventana) {
    return p_ventana.windowTitle().isEmpty() ? p_ventana.objectName() : p_ventana.windowTitle();
}

}  // namespace

template <>
std::unique_ptr<IServicioVentanas> Servicio<IServicioVentanas>::Defecto() {
    return std::make_unique<VentanasDesatendidas>();
}

bool IServicioVentanas::booEsperarVentana(QWidget&, const std::function<void()>&, const QString&) { return true; }

int VentanasQt::Mostrar(QDialog& p_dlg, const std::function<void()>&, const QString&) { return p_dlg.exec(); }

VentanasDesatendidas::VentanasDesatendidas(FnEscribirLinea p_fnEscribir) : m_fnEscribir(std::move(p_fnEscribir)) {}

int VentanasDesatendidas::Mostrar(QDialog& p_dlg, const std::function<void()>& p_fnDesatendida,
                                  const QString& p_strRespuesta) {
    if (m_fnEscribir)
        m_fnEscribir(strLineaDesatendida(QStringLiteral("ventana"), strTituloVentana(p_dlg), p_strRespuesta));
    // Set before the callback runs: one that calls accept() makes the result Accepted, while an
    // empty callback, or one that finishes nothing, leaves Rejected.
    p_dlg.setResult(QDialog::Rejected);
    if (p_fnDesatendida) p_fnDesatendida();
    return p_dlg.result();
}

bool VentanasDesatendidas::booEsperarVentana(QWidget& p_ventana, const std::function<void()>& p_fnDesatendida,
                                             const QString& p_strRespuesta) {
    if (m_fnEscribir)
        m_fnEscribir(strLineaDesatendida(QStringLiteral("ventana"), strTituloVentana(p_ventana), p_strRespuesta));
    if (p_fnDesatendida) p_fnDesatendida();
    return false;
}

GuionVentanas::~GuionVentanas() {
    // Without a handler in AvisoGuionSinAcabar the leftover actions are dropped silently, as
    // calling an empty std::function would throw.
    if (!m_colGuion.empty() && AvisoGuionSinAcabar()) AvisoGuionSinAcabar()(lngAccionesPendientes(), lstNombres());
}

int GuionVentanas::Mostrar(QDialog& p_dlg, const std::function<void()>& p_fnDesatendida,
                           const QString& p_strRespuesta) {
    p_dlg.setResult(QDialog::Rejected);
    p_dlg.setModal(true);
    p_dlg.show();
    QCoreApplication::processEvents();
    // Nested windows add their own entries while this one is open.
    const qsizetype lngEntrada = m_lstVentanas.size();
    m_lstVentanas.append({p_dlg.objectName(), p_dlg.windowTitle(), false, QString()});
    while (p_dlg.isVisible() && !m_colGuion.empty()) {
        // Taken off the queue before it runs, because an action that opens another window
        // re-enters Mostrar, which must find the next action at the front and not this one again.
        const AccionVentana accion = std::move(m_colGuion.front());
        m_colGuion.pop_front();
        accion(p_dlg);
        QCoreApplication::processEvents();
    }
    // Still visible here means that the queue ran out; a window closed by its last action skips
    // this and keeps its own result.
    if (p_dlg.isVisible()) {
        // Reached by index, since nested windows may have appended to the list and moved its
        // storage.
        m_lstVentanas[lngEntrada].booDesatendida = true;
        m_lstVentanas[lngEntrada].strRespuesta = p_strRespuesta;
        if (p_fnDesatendida) p_fnDesatendida();
        // A window that its answer leaves open would stay on screen for the rest of the test.
        if (p_dlg.isVisible()) p_dlg.done(QDialog::Rejected);
    }
    return p_dlg.result();
}

QStringList GuionVentanas::lstNombres() const {
    QStringList lst;
    for (const VentanaMostrada& v : m_lstVentanas) lst.append(v.strNombre);
    return lst;
}

int GuionVentanas::intDesatendidas() const {
    int intCuenta = 0;
    for (const VentanaMostrada& v : m_lstVentanas) intCuenta += v.booDesatendida ? 1 : 0;
    return intCuenta;
}

int intMostrarModal(QDialog& p_dlg, const std::function<void()>& p_fnDesatendida, const QString& p_strRespuesta) {
    return ServicioVentanas().Mostrar(p_dlg, p_fnDesatendida, p_strRespuesta);
}

bool booSinUsuario() {
    // Covers both no application object and a plain QCoreApplication, for which the cast gives
    // null.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
    return QGuiApplication::platformName() == QStringLiteral("offscreen");
}

void InstalarServiciosVentanas() {
    // Without a user as well: what a window shows does not depend on who answers it.
    booTraducirTextosQt();
    InstalarEsperaProceso(std::make_unique<EsperaProcesoQt>());
    if (booSinUsuario()) {
        InstalarServicioMensajes(std::make_unique<MensajesDesatendidos>());
        InstalarServicioVentanas(std::make_unique<VentanasDesatendidas>());
        InstalarDialogosFicheros(std::make_unique<DialogosFicherosDesatendidos>());
    } else {
        InstalarServicioMensajes(std::make_unique<MensajesQt>());
        InstalarServicioVentanas(std::make_unique<VentanasQt>());
        InstalarDialogosFicheros(std::make_unique<DialogosFicherosQt>());
    }
}

}  // namespace plataforma
