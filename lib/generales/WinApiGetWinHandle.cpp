/*
 * Both queries rest on one platform check of the process id, which comes back as the handle or
 * becomes 0.
 */
#include "WinApiGetWinHandle.h"

#include "plataforma/Procesos.h"

namespace generales::WinApiGetWinHandle {

qint32 lngGetWinHandle(qint32 p_hInstanceShell) {
    if (!plataforma::booProcesoEnEjecucion(p_hInstanceShell)) return 0;
    return p_hInstanceShell;
}

bool booIsAppRunning(qint32 p_hInstanceShell) { return lngGetWinHandle(p_hInstanceShell) != 0; }

}  // namespace generales::WinApiGetWinHandle
