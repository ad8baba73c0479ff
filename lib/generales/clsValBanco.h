#pragma once

#include <QString>

namespace generales {

// Checks the two control digits of a Spanish bank account code (entity, branch, control digits,
// account). Keeps no error code and never shows a message: false is the answer to every doubt.
class clsValBanco {
public:
    clsValBanco();

    // Each part is stored zero-filled to its width when it reads as a number, unchanged otherwise.
    void strEntidad(const QString& p_strEntidad);
    void strSucursal(const QString& p_strSucursal);
    void strDC(const QString& p_strDC);
    void strCuenta(const QString& p_strCuenta);
    QString strEntidad() const { return m_strEntidad; }
    QString strSucursal() const { return m_strSucursal; }
    QString strDC() const { return m_strDC; }
    QString strCuenta() const { return m_strCuenta; }
    // True when entity and account are not zero and the stored control digits are the computed ones.
    bool booValidar() const;

private:
    static QString strNormalizar(const QString& p_strParte, int p_intDigitos);
    int intDigitoControl(const QString& p_strTexto, int p_intPrimerPeso, int p_intPosiciones) const;

    QString m_strEntidad;
    QString m_strSucursal;
    QString m_strDC;
    QString m_strCuenta;
    int m_intPesos[10];
};

}  // namespace generales
