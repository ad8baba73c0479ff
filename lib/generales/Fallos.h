#pragma once

#include "plataforma/FallosEjecucion.h"

#include <QString>

#include <functional>
#include <type_traits>

// The traps of the validators and utilities: the failure being handled and its box.
namespace generales {

using plataforma::ErrorEjecucion;
using plataforma::FalloEjecucion;
using plataforma::falloActual;
using plataforma::strTextoFallo;

[[noreturn]] void Desbordamiento();

// The box of the validators' traps, information icon and OK; a failure while showing it is ignored.
void MostrarFallo(const FalloEjecucion& p_fallo, const QString& p_strTitulo);

// Runs an operation under its trap: on any failure p_alFallar runs inside the catch block (so it can
// ask falloActual()) and the operation gives its empty result.
template <typename F>
auto Atrapar(const std::function<void()>& p_alFallar, F&& p_fn) -> decltype(p_fn()) {
    using R = decltype(p_fn());
    try {
        return p_fn();
    } catch (...) {
        p_alFallar();
        if constexpr (!std::is_void_v<R>) return R{};
    }
}

}  // namespace generales
