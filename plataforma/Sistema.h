#pragma once

#include "Servicio.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace plataforma {

// The computer's network name; empty when the system cannot tell.
QString strNombreEquipo();

// Suspends the calling thread.
void Parar(qint64 p_lngMilisegundos);

// Today's date and the current time, behind a clock that tests replace.
class IReloj {
public:
    virtual ~IReloj() = default;
    virtual QDateTime Ahora() const = 0;
};

// The system's clock is the default.
template <>
std::unique_ptr<IReloj> Servicio<IReloj>::Defecto();

// A clock stopped at a given moment, for tests.
class RelojFijo : public IReloj {
public:
    explicit RelojFijo(const QDateTime& p_fecAhora) : m_fecAhora(p_fecAhora) {}
    QDateTime Ahora() const override { return m_fecAhora; }
    void Fijar(const QDateTime& p_fecAhora) { m_fecAhora = p_fecAhora; }

private:
    QDateTime m_fecAhora;
};

// The clock in use (the system's until one is installed).
inline const IReloj& Reloj() { return Servicio<IReloj>::EnUso(); }
// Installs a clock and returns the one it replaces; nullptr puts the system clock back.
inline std::unique_ptr<IReloj> InstalarReloj(std::unique_ptr<IReloj> p_reloj) {
    return Servicio<IReloj>::Instalar(std::move(p_reloj));
}

QDateTime Ahora();
QDate Hoy();

// Installs a fixed clock for the life of a scope (a test).
using RelojFijoEnUso = ServicioEnUso<IReloj, RelojFijo>;

}  // namespace plataforma
