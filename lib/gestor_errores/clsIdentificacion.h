#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_errores {

// A small list of texts keyed by name; keys and values are kept trimmed and in upper case.
class clsIdentificacion {
public:
    // False after a box when the key is already there (without regard to case).
    bool booAgregarClave(const QString& p_strCampo, const QString& p_strValorCampo);
    // The value under the key; empty after a box when there is none.
    QString strValorClave(const QString& p_strCampo) const;

private:
    plataforma::Coleccion<QString> m_colClaves;
};

}  // namespace gestor_errores
