#include "ArranqueProceso.h"

#include "QH582_MAIN.h"
#include "VarGlobal.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/ImpresoraQt.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Procesos.h"
#include "plataforma/ShellQt.h"
#include "plataforma/VentanasModales.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace programa {

namespace {

// The signal handler only writes a byte; the event loop reads it and asks the window to close.
int g_intTuberiaTerminar[2] = {-1, -1};

void AlTerminar(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_intTuberiaTerminar[0], &c, 1);
}

void InstalarServicios() {
    plataforma::InstalarServiciosVentanas();
    plataforma::Servicio<plataforma::IShell>::Instalar(std::make_unique<plataforma::ShellQt>());
}

}  // namespace

int intEjecutarPrograma(QApplication& p_app) {
    InstalarServicios();
    // The request to close is taken from the first moment: one that comes during the start-up waits in
    // the socket until the main window's event loop reads it.
    QPointer<QWidget> frmPrincipal;
    std::unique_ptr<QSocketNotifier> objAviso;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_intTuberiaTerminar) == 0) {
        objAviso = std::make_unique<QSocketNotifier>(g_intTuberiaTerminar[1], QSocketNotifier::Read);
        QObject::connect(objAviso.get(), &QSocketNotifier::activated, [&frmPrincipal] {
            char c;
            [[maybe_unused]] const ssize_t n = ::read(g_intTuberiaTerminar[1], &c, 1);
            // A close request like any other: the window's own guards may refuse it.
            if (frmPrincipal) frmPrincipal->close();
        });
        struct sigaction accion {};
        accion.sa_handler = AlTerminar;
        sigemptyset(&accion.sa_mask);
        accion.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &accion, nullptr);
    }

    frmPrincipal = QH582_MAIN::Main();
    if (!frmPrincipal) return 1;

    // Printing to PDF writes where the user finds the files: the PDF folder of the working folder.
    auto objProveedor = std::make_unique<plataforma::ProveedorImpresorasQt>();
    objProveedor->FijarCarpetaPdf(
        gestor_ficheros::BFG_FIC::strComponerRuta(Globales().gstrCarpetaTrabajo, QStringLiteral("PDF")));
    plataforma::InstalarProveedorImpresoras(std::move(objProveedor));

    p_app.setQuitOnLastWindowClosed(true);
    const int intEstado = p_app.exec();
    objAviso.reset();
    // A window that ended without its close still leaves nothing behind.
    QH582_MAIN::LiberarObjetosGlobales();
    return intEstado;
}

}  // namespace programa
