#pragma once

class QApplication;

namespace programa {

// The life of the main program's process: the services of the platform for this kind of run, the
// start-up, the main window until it closes. Gives the process's exit status: 0 after a normal close,
// 1 after a failed start-up.
int intEjecutarPrograma(QApplication& p_app);

}  // namespace programa
