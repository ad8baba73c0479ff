#pragma once

#include "TiposErrores.h"
#include "clsDefCampo.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace gestor_errores {

// One object that errors can concern, with its rank among objects and its fields.
class clsDefObjeto {
public:
    QString strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_strNombre) { m_strNombre = p_strNombre; }
    QString strDesCas() const { return m_strDesCas; }
    void strDesCas(const QString& p_strDesCas) { m_strDesCas = p_strDesCas; }
    QString strDesEus() const { return m_strDesEus; }
    void strDesEus(const QString& p_strDesEus) { m_strDesEus = p_strDesEus; }
    qint32 lngOrden() const { return m_lngOrden; }
    void lngOrden(qint32 p_lngOrden) { m_lngOrden = p_lngOrden; }
    ColeccionDefCampos& colCampos() { return m_colCampos; }
    const ColeccionDefCampos& colCampos() const { return m_colCampos; }
    void colCampos(ColeccionDefCampos p_colCampos) { m_colCampos = std::move(p_colCampos); }

    // The field of that name (trimmed, upper-cased); nullptr after the "Propiedad Obtener Campo" box.
    std::shared_ptr<clsDefCampo> objCampo(const QString& p_strNombreCampo) const;

private:
    QString m_strNombre;
    QString m_strDesCas;
    QString m_strDesEus;
    qint32 m_lngOrden = 0;
    ColeccionDefCampos m_colCampos;
};

}  // namespace gestor_errores
