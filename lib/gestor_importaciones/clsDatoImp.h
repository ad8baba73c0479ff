#pragma once

#include "TiposImportacion.h"

#include <QString>

namespace gestor_importaciones {

// One record read from the data file and held for the final import; the host receives these.
class clsDatoImp {
public:
    const PtrValores& colMac() const { return m_colMac; }
    void colMac(PtrValores p_col) { m_colMac = std::move(p_col); }
    const QString& strEntidad() const { return m_strEntidad; }
    void strEntidad(const QString& p_str) { m_strEntidad = p_str; }
    // "K_" and the record's running number in the run; its key among the held records.
    const QString& strClave() const { return m_strClave; }
    void strClave(const QString& p_str) { m_strClave = p_str; }
    // The key of the record this one belongs to; empty for an entity without a parent.
    const QString& strClavePadre() const { return m_strClavePadre; }
    void strClavePadre(const QString& p_str) { m_strClavePadre = p_str; }

private:
    PtrValores m_colMac;
    QString m_strEntidad;
    QString m_strClave;
    QString m_strClavePadre;
};

}  // namespace gestor_importaciones
