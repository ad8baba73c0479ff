#pragma once

#include "ConversionRegional.h"
#include "Moneda.h"
#include "Variante.h"

#include <QString>

#include <ostream>

namespace plataforma {
// Failure messages show amounts and variants as text.
inline void PrintTo(const Moneda& p_cur, std::ostream* p_os) { *p_os << p_cur.strTextoPunto().toStdString(); }
inline void PrintTo(const Variante& p_var, std::ostream* p_os) {
    *p_os << "[" << p_var.intTipo() << "] " << p_var.strTexto().toStdString();
}
}  // namespace plataforma

namespace ayuda_conversion {

inline QString strU(const char* p_str) { return QString::fromUtf8(p_str); }

// A currency written with "." as the point, as the cases of the tests write it.
inline plataforma::Moneda cur(const char* p_str) {
    plataforma::Moneda curValor;
    plataforma::regional::booLeerMoneda(QString::fromUtf8(p_str).replace(QLatin1Char('.'), QLatin1Char(',')), &curValor);
    return curValor;
}

}  // namespace ayuda_conversion
