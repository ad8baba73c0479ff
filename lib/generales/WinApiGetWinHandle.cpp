#include "WinApiGetWinHandle.h"

#include "plataforma/Procesos.h"

#include <QFile>

namespace generales::WinApiGetWinHandle {

namespace {

// A process that has ended but is not yet reaped still answers to its id; its state in /proc says Z.
bool booZombi(qint32 p_lngPid) {
    QFile fic(QStringLiteral("/proc/%1/stat").arg(p_lngPid));
    if (!fic.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytEstado = fic.read(1024);
    // "pid (name) S ...": the name may hold blanks and parentheses, so the state follows the last ')'.
    const qsizetype i = bytEstado.lastIndexOf(')');
    return i >= 0 && i + 2 < bytEstado.size() && bytEstado[i + 2] == 'Z';
}

}  // namespace

qint32 lngGetWinHandle(qint32 p_hInstanceShell) {
    if (!plataforma::booProcesoVivo(p_hInstanceShell) || booZombi(p_hInstanceShell)) return 0;
    return p_hInstanceShell;
}

bool booIsAppRunning(qint32 p_hInstanceShell) { return lngGetWinHandle(p_hInstanceShell) != 0; }

}  // namespace generales::WinApiGetWinHandle
