#pragma once

#include "gestor_presentaciones/IGrabarDatosBanco.h"

#include <QString>

namespace programa {

// The bank-data saver that the filing callback hands to the filing manager before a payment window:
// it stores a filer's four bank texts through the named connection DATOS_BANCARIOS, under the filer's
// workstation lock, so that a filer open for editing on another workstation is not changed under it.
class ClsObjGrabarDatosBanco : public gestor_presentaciones::IGrabarDatosBanco {
public:
    QString strNif() const override { return m_strNif; }
    void strNif(const QString& p_strValor) override { m_strNif = p_strValor; }
    QString strCuenta() const override { return m_strCuenta; }
    void strCuenta(const QString& p_strValor) override { m_strCuenta = p_strValor; }
    QString strDC() const override { return m_strDC; }
    void strDC(const QString& p_strValor) override { m_strDC = p_strValor; }
    QString strEntidad() const override { return m_strEntidad; }
    void strEntidad(const QString& p_strValor) override { m_strEntidad = p_strValor; }
    QString strSucursal() const override { return m_strSucursal; }
    void strSucursal(const QString& p_strValor) override { m_strSucursal = p_strValor; }
    // The language of the lock box; nothing stored depends on it.
    QString strIdioma() const override { return m_strIdioma; }
    void strIdioma(const QString& p_strValor) override { m_strIdioma = p_strValor; }

    // One UPDATE of the filer's row, the values as given (the caller has validated them). A filer locked
    // by another workstation gives its box and false, with nothing stored; a NIF without a row changes
    // nothing and is true.
    bool booMEM_BAS() override;

private:
    QString m_strNif;
    QString m_strCuenta;
    QString m_strDC;
    QString m_strEntidad;
    QString m_strSucursal;
    QString m_strIdioma;
};

}  // namespace programa
