#pragma once

#include "Procesos.h"

class QEvent;

namespace plataforma {

// The wait of a program with windows: while the started program runs, the process's windows go on
// painting and resizing, and its timers and its own posted events are served, so that a progress window
// keeps stepping; what the user does to any of its windows meanwhile is thrown away, not kept for later,
// so that nothing he clicked while waiting runs once the wait is over. Qt delivers a window's own close()
// as it delivers the window system's request to close it, so a window cannot be closed during the wait
// either (it can be hidden). Without a window system's application object, or off its thread, it blocks
// as the core's wait does. A quit of the application during the wait ends the serving of events, and
// the wait goes on blocking until the program ends.
class EsperaProcesoQt : public IEsperaProceso {
public:
    void Esperar(QProcess& p_proc) override;

    // Whether the wait throws the event away: mouse buttons, wheel, keys, shortcuts, text input, touch,
    // pen, gestures, context menus, drags and drops, and the requests to close a window (the close event
    // that a widget inside a window is sent goes through).
    static bool booEntradaDescartada(const QEvent& p_evento);
};

}  // namespace plataforma
