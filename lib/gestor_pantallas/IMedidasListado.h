#pragma once

#include "ListadoCompuesto.h"

#include <QString>

namespace gestor_pantallas {

// What composing a listing needs to know of the printer it is for, in twips; measuring draws nothing.
class IMedidasListado {
public:
    virtual ~IMedidasListado() = default;
    // The printable area of the page.
    virtual double dblAnchoPagina() const = 0;
    virtual double dblAltoPagina() const = 0;
    // The name of the font the printer takes when asked for p_fuente: a printer without it takes another.
    virtual QString strFuenteDisponible(const FuenteListado& p_fuente) const = 0;
    // As IImpresora measures: a text of several lines gives its widest line and all its lines together.
    virtual double dblAnchoTexto(const FuenteListado& p_fuente, const QString& p_strTexto) const = 0;
    virtual double dblAltoTexto(const FuenteListado& p_fuente, const QString& p_strTexto) const = 0;
};

}  // namespace gestor_pantallas
