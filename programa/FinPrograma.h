#pragma once

#include "plataforma/Servicio.h"

#include <memory>

namespace programa {

// Ends the run at once, from wherever a command stands (inside the nested loops of the windows that
// wait for others): the program's windows leave the screen and every event loop ends, so that the
// program returns the status. Tests put a recorder in its place.
class IFinPrograma {
public:
    virtual ~IFinPrograma() = default;
    virtual void Terminar(int p_intEstado) = 0;
};

// Hides every top-level window and ends the application's event loops with the status.
class FinProgramaQt : public IFinPrograma {
public:
    void Terminar(int p_intEstado) override;
};

}  // namespace programa

template <>
std::unique_ptr<programa::IFinPrograma> plataforma::Servicio<programa::IFinPrograma>::Defecto();
