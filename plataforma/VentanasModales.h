#pragma once

#include "Mensajes.h"
#include "Servicio.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace plataforma {

// Every modal window of the programs is shown through one service, so that a run without a user never
// waits: with a user the window runs its own loop; without one it takes its unattended answer at once.
class IServicioVentanas {
public:
    virtual ~IServicioVentanas() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted or Rejected). p_fnDesatendida
    // gives the window's unattended answer (its cancel button, or its only button), p_strRespuesta
    // names that answer.
    virtual int Mostrar(QDialog& p_dlg, const std::function<void()>& p_fnDesatendida,
                        const QString& p_strRespuesta) = 0;
    // A window that its caller has shown modeless and then waits for in a loop of its own (the import
    // wizard): true when the caller is to wait. Without a user the window takes its unattended answer
    // instead, written as a modal window's is, and the caller is not to wait.
    virtual bool booEsperarVentana(QWidget& p_ventana, const std::function<void()>& p_fnDesatendida,
                                   const QString& p_strRespuesta);
};

// The unattended service below is the default.
template <>
std::unique_ptr<IServicioVentanas> Servicio<IServicioVentanas>::Defecto();

// The service of a program with a user: QDialog::exec().
class VentanasQt : public IServicioVentanas {
public:
    int Mostrar(QDialog& p_dlg, const std::function<void()>& p_fnDesatendida, const QString& p_strRespuesta) override;
};

// The service of a run without a user: the window is not shown; its unattended answer is given and
// written as "ventana: <title>: <answer>" (the window's name where it has no title).
class VentanasDesatendidas : public IServicioVentanas {
public:
    explicit VentanasDesatendidas(FnEscribirLinea p_fnEscribir = EscribirLineaError);
    int Mostrar(QDialog& p_dlg, const std::function<void()>& p_fnDesatendida, const QString& p_strRespuesta) override;
    bool booEsperarVentana(QWidget& p_ventana, const std::function<void()>& p_fnDesatendida,
                           const QString& p_strRespuesta) override;

private:
    FnEscribirLinea m_fnEscribir;
};

// A step of a test's script on the window on screen: it finds controls by name and works them.
using AccionVentana = std::function<void(QDialog& p_dlg)>;

// What a scripted run showed: the window's name and title when it appeared, and whether the script had
// run out while it was open, so that it took its unattended answer (named in strRespuesta).
struct VentanaMostrada {
    QString strNombre;
    QString strTitulo;
    bool booDesatendida = false;
    QString strRespuesta;
};

// What a test is told when its script ends with actions that no window took, as when a window no
// longer goes through the service: how many were left and the windows that were shown. The test
// programs make it a failure of the running test; while it is empty nothing is told.
using FnGuionSinAcabar = std::function<void(qsizetype p_lngPendientes, const QStringList& p_lstVentanas)>;
inline FnGuionSinAcabar& AvisoGuionSinAcabar() {
    static FnGuionSinAcabar fn;
    return fn;
}

// The service of tests: each window is shown without a loop of its own and the script's actions are
// taken in order while it stays open. A window opened by an action takes the next actions itself, so a
// script reads in the order the user would act. A window still open when the script runs out takes its
// unattended answer (and is closed as rejected if that leaves it open). A script that ends with actions
// left tells AvisoGuionSinAcabar.
class GuionVentanas : public IServicioVentanas {
public:
    ~GuionVentanas() override;
    int Mostrar(QDialog& p_dlg, const std::function<void()>& p_fnDesatendida, const QString& p_strRespuesta) override;

    void Actuar(AccionVentana p_accion) { m_colGuion.push_back(std::move(p_accion)); }
    const QList<VentanaMostrada>& Ventanas() const { return m_lstVentanas; }
    // The names of the windows shown, in order.
    QStringList lstNombres() const;
    int intDesatendidas() const;
    qsizetype lngAccionesPendientes() const { return static_cast<qsizetype>(m_colGuion.size()); }
    // Drops the actions still queued and returns how many there were: for a script that keeps a standing
    // answer, or the answer of a window that did not come, which its test takes back at its end.
    qsizetype lngDescartarPendientes() {
        const qsizetype lng = lngAccionesPendientes();
        m_colGuion.clear();
        return lng;
    }

private:
    std::deque<AccionVentana> m_colGuion;
    QList<VentanaMostrada> m_lstVentanas;
};

// The service in use, and its installation.
inline IServicioVentanas& ServicioVentanas() { return Servicio<IServicioVentanas>::EnUso(); }
inline std::unique_ptr<IServicioVentanas> InstalarServicioVentanas(std::unique_ptr<IServicioVentanas> p_servicio) {
    return Servicio<IServicioVentanas>::Instalar(std::move(p_servicio));
}

// Shows a modal window through the service in use; see IServicioVentanas::Mostrar.
int intMostrarModal(QDialog& p_dlg, const std::function<void()>& p_fnDesatendida, const QString& p_strRespuesta);

// True when no user can answer: no QApplication, or the offscreen platform.
bool booSinUsuario();
// What a program installs at its start: with a user the Qt message box, exec() and the Qt file dialog;
// without one the unattended box, window and file-dialog services, which write to standard error. Both
// wait for the programs they start as EsperaProcesoQt does, with their windows painted and deaf, and
// show Qt's own texts in the program's language (booTraducirTextosQt), following each change of it.
void InstalarServiciosVentanas();

// Installs a script for the life of a scope (a test) and puts the previous service back afterwards.
using GuionVentanasEnUso = ServicioEnUso<IServicioVentanas, GuionVentanas>;

}  // namespace plataforma
