#pragma once

#include "plataforma/FallosEjecucion.h"

#include <QString>

#include <utility>

// The traps of the main program's procedures, which report a run-time failure in a box titled with the
// procedure and go on with their next step.
namespace programa {

// A manager of the program's set that must be there: a missing one is the run-time failure "object not
// set", which the caller's trap reports.
template <typename Puntero>
auto& objGlobal(const Puntero& p_obj) {
    if (!p_obj) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *p_obj;
}

// One step under its trap: a failure shows its text under the procedure's title. False when it failed.
template <typename F>
bool booPaso(const QString& p_strTitulo, F&& p_fn) {
    try {
        std::forward<F>(p_fn)();
        return true;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strTitulo);
        return false;
    }
}

// The same, also making the procedure's result false.
template <typename F>
bool booPaso(const QString& p_strTitulo, bool& p_booBien, F&& p_fn) {
    if (booPaso(p_strTitulo, std::forward<F>(p_fn))) return true;
    p_booBien = false;
    return false;
}

}  // namespace programa
