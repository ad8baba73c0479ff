#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>

namespace generales {

// A run-time failure as the traps of this library report it: the number and the description of the
// error, shown as "[n]:description".
struct FalloEjecucion {
    qint16 intNumero = 0;
    QString strDescripcion;
};

// Raised inside the library for the run-time failures of the original language (overflow, a missing
// object) so that the trap of the operation reports them with their number.
class ErrorEjecucion : public std::exception {
public:
    ErrorEjecucion(qint16 p_intNumero, QString p_strDescripcion)
        : m_fallo{p_intNumero, std::move(p_strDescripcion)} {}
    const char* what() const noexcept override { return "ErrorEjecucion"; }
    const FalloEjecucion& fallo() const { return m_fallo; }

private:
    FalloEjecucion m_fallo;
};

inline constexpr qint16 kErrDesbordamiento = 6;
inline constexpr qint16 kErrMemoria = 7;
inline constexpr qint16 kErrObjetoRequerido = 424;

[[noreturn]] void Desbordamiento();

// The failure being handled; call only inside a catch block.
FalloEjecucion falloActual();

// "[n]:description".
QString strTextoFallo(const FalloEjecucion& p_fallo);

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
