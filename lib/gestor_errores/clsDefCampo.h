#pragma once

#include <QString>
#include <QtGlobal>

namespace gestor_errores {

// One field of an object that errors can name, with the description messages show.
class clsDefCampo {
public:
    QString strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_strNombre) { m_strNombre = p_strNombre; }
    QString strDesCas() const { return m_strDesCas; }
    void strDesCas(const QString& p_strDesCas) { m_strDesCas = p_strDesCas; }
    QString strDesEus() const { return m_strDesEus; }
    void strDesEus(const QString& p_strDesEus) { m_strDesEus = p_strDesEus; }
    qint32 lngOrden() const { return m_lngOrden; }
    void lngOrden(qint32 p_lngOrden) { m_lngOrden = p_lngOrden; }

private:
    QString m_strNombre;
    QString m_strDesCas;
    QString m_strDesEus;
    qint32 m_lngOrden = 0;
};

}  // namespace gestor_errores
