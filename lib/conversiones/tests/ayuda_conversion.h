#pragma once

#include "plataforma/ConversionRegional.h"
#include "plataforma/Moneda.h"
#include "plataforma/Variante.h"
#include "tests/soporte/soporte_pruebas.h"

#include <QString>

#include <ostream>

namespace ayuda_conversion {

inline QString strU(const char* p_str) { return QString::fromUtf8(p_str); }

// A currency written with "." as the point, as the cases of the tests write it.
inline plataforma::Moneda cur(const char* p_str) {
    plataforma::Moneda curValor;
    plataforma::regional::booLeerMoneda(QString::fromUtf8(p_str).replace(QLatin1Char('.'), QLatin1Char(',')), &curValor);
    return curValor;
}

}  // namespace ayuda_conversion
