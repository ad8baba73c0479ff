#pragma once

#include <QString>
#include <QtGlobal>

namespace gestor_errores {

// One error definition: code, texts in Castilian and Basque, type and rank among errors on one field.
class clsDefError {
public:
    qint32 lngCodigo() const { return m_lngCodigo; }
    void lngCodigo(qint32 p_lngCodigo) { m_lngCodigo = p_lngCodigo; }
    QString strDesCas() const { return m_strDesCas; }
    void strDesCas(const QString& p_strDesCas) { m_strDesCas = p_strDesCas; }
    QString strDesEus() const { return m_strDesEus; }
    void strDesEus(const QString& p_strDesEus) { m_strDesEus = p_strDesEus; }
    qint32 lngOrden() const { return m_lngOrden; }
    void lngOrden(qint32 p_lngOrden) { m_lngOrden = p_lngOrden; }
    // Kept as read: the searches of the error list compare it exactly with "GRAVE" and "AVISO".
    QString strTipo() const { return m_strTipo; }
    void strTipo(const QString& p_strTipo) { m_strTipo = p_strTipo; }

    // Trims and upper-cases the type in place; true for "GRAVE", "AVISO" and "MENSAJE".
    bool booValidarTipoError(QString& p_strTipo) const;

private:
    qint32 m_lngCodigo = 0;
    QString m_strDesCas;
    QString m_strDesEus;
    qint32 m_lngOrden = 0;
    QString m_strTipo;
};

}  // namespace gestor_errores
