#pragma once

#include "plataforma/Coleccion.h"
#include "plataforma/Moneda.h"
#include "plataforma/Variante.h"

#include <QString>

#include <memory>

namespace generales {

// Typed reading of a keyed collection of values that the caller owns (the object reads it in place).
// A key is a text; a number is a position. Where the collection or a conversion fails, the getter
// gives its empty value and, when p_booCorrecto is given, says false there.
class clsColPropiedades {
public:
    using Coleccion = plataforma::Coleccion<plataforma::Variante>;

    void colPropiedades(std::shared_ptr<Coleccion> p_colPropiedades) {
        m_colPropiedades = std::move(p_colPropiedades);
    }
    // The element unconverted; an absent key or position is a failure.
    plataforma::Variante Propiedad(const plataforma::Variante& p_varClave,
                                   bool* p_booCorrecto = nullptr) const;
    // The value converted (whole numbers rounding halves to even); the empty value when the key is
    // absent or holds no value, a failure when the value does not convert.
    QString strPropiedad(const plataforma::Variante& p_varClave, bool* p_booCorrecto = nullptr) const;
    qint32 lngPropiedad(const plataforma::Variante& p_varClave, bool* p_booCorrecto = nullptr) const;
    qint16 intPropiedad(const plataforma::Variante& p_varClave, bool* p_booCorrecto = nullptr) const;
    plataforma::Moneda curPropiedad(const plataforma::Variante& p_varClave,
                                    bool* p_booCorrecto = nullptr) const;
    double dblPropiedad(const plataforma::Variante& p_varClave, bool* p_booCorrecto = nullptr) const;
    // The key is present; copies the value out when asked.
    bool booExiste(const plataforma::Variante& p_varClave, plataforma::Variante* p_varValor = nullptr) const;
    // The key is present with a value that is neither empty nor null; only then is it copied out.
    bool booTieneValor(const plataforma::Variante& p_varClave,
                       plataforma::Variante* p_varValor = nullptr) const;

private:
    const plataforma::Variante* pElemento(const plataforma::Variante& p_varClave) const;
    template <typename T, typename F>
    T Convertir(const plataforma::Variante& p_varClave, bool* p_booCorrecto, F p_convertir) const;

    std::shared_ptr<Coleccion> m_colPropiedades;
};

}  // namespace generales
