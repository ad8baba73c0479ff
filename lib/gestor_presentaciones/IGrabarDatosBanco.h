#pragma once

#include <QString>

namespace gestor_presentaciones {

// The bank-data saver the host hands to the filing manager before it shows a payment window: the
// change window sets the filer's NIF, the four bank texts and the language, then asks it to store them.
// The host's own database stays behind it.
class IGrabarDatosBanco {
public:
    virtual ~IGrabarDatosBanco() = default;

    virtual QString strNif() const = 0;
    virtual void strNif(const QString& p_strValor) = 0;
    virtual QString strCuenta() const = 0;
    virtual void strCuenta(const QString& p_strValor) = 0;
    virtual QString strDC() const = 0;
    virtual void strDC(const QString& p_strValor) = 0;
    virtual QString strEntidad() const = 0;
    virtual void strEntidad(const QString& p_strValor) = 0;
    virtual QString strSucursal() const = 0;
    virtual void strSucursal(const QString& p_strValor) = 0;
    virtual QString strIdioma() const = 0;
    virtual void strIdioma(const QString& p_strValor) = 0;

    // Stores the four bank texts for the filer of strNif; true when the store was done.
    virtual bool booMEM_BAS() = 0;
};

}  // namespace gestor_presentaciones
