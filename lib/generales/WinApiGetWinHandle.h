#pragma once

#include <QtGlobal>

// The "main window of a process" of the general utilities. Linux has no window list that tells the
// owning process, so a process counts as having its window while it runs: the handle is the process
// id itself.
namespace generales::WinApiGetWinHandle {

// The process id while that process is alive (not ended, not a zombie); 0 otherwise.
qint32 lngGetWinHandle(qint32 p_hInstanceShell);
bool booIsAppRunning(qint32 p_hInstanceShell);

}  // namespace generales::WinApiGetWinHandle
