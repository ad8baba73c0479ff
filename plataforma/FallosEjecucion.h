#pragma once

#include <QString>

#include <exception>

// The run-time failures that the traps of every component report: their numbers and texts, worded as
// the run-time library of the original system worded them, and the box that shows them.
namespace plataforma {

namespace fallo {
inline constexpr qint16 kArgumento = 5;
inline constexpr qint16 kDesbordamiento = 6;
inline constexpr qint16 kMemoria = 7;
inline constexpr qint16 kSubindice = 9;
inline constexpr qint16 kDivisionPorCero = 11;
inline constexpr qint16 kTipos = 13;
inline constexpr qint16 kFicheroNoEncontrado = 53;
inline constexpr qint16 kEscritura = 57;
inline constexpr qint16 kLecturaFinal = 62;
inline constexpr qint16 kAccesoFichero = 75;
inline constexpr qint16 kRutaNoEncontrada = 76;
inline constexpr qint16 kObjetoNoEstablecido = 91;
inline constexpr qint16 kObjetoRequerido = 424;
inline constexpr qint16 kClaveRepetida = 457;
inline constexpr qint16 kImagen = 481;
inline constexpr qint16 kImpresora = 482;
}  // namespace fallo

// The text of a failure number of the catalogue; a number outside it gives "Error <n>".
QString strFallo(qint16 p_intNumero);

// A failure as a trap reports it: its number and description, shown as "[n]:description".
struct FalloEjecucion {
    qint16 intNumero = 0;
    QString strDescripcion;
};

// Raised inside a component for a failure of the catalogue, so that the trap of the operation reports
// it with its number.
class ErrorEjecucion : public std::exception {
public:
    ErrorEjecucion(qint16 p_intNumero, QString p_strDescripcion)
        : m_fallo{p_intNumero, std::move(p_strDescripcion)} {}
    explicit ErrorEjecucion(qint16 p_intNumero) : ErrorEjecucion(p_intNumero, strFallo(p_intNumero)) {}
    const char* what() const noexcept override { return "ErrorEjecucion"; }
    const FalloEjecucion& fallo() const { return m_fallo; }

private:
    FalloEjecucion m_fallo;
};

// The failure being handled; call only inside a catch block.
FalloEjecucion falloActual();

// The description of a failure caught at a public member: memory exhaustion by its text, a failure of
// the catalogue by its description, anything else by what it says of itself.
QString strTextoExcepcion(const std::exception& p_e);

// "[n]:description".
QString strTextoFallo(const FalloEjecucion& p_fallo);

// The box of a trap: information icon, the text, the operation's title and OK.
void Avisar(const QString& p_strTexto, const QString& p_strTitulo);

}  // namespace plataforma
