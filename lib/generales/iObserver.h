#pragma once

#include "plataforma/Variante.h"

namespace generales {

// The observer side of an observer arrangement. This class does nothing; implementers override.
class iObserver {
public:
    virtual ~iObserver() = default;
    virtual void obsUpdate(
        [[maybe_unused]] const plataforma::Variante& p_varDatos = plataforma::Variante(qint16(0))) {}
};

}  // namespace generales
