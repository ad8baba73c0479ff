#pragma once

#include "FuncConversionSQL.h"
#include "UsoAlmacen.h"
#include "gestor_objetos/TiposObjetos.h"

#include <QString>

#include <memory>

namespace gestor_objetos {
class clsgestorObjetos;
}

namespace gestor_datos {

// One bound column of a named connection: the column, whether it is a key, the object property that
// holds its value and how the value is written in SQL ("NUM", "TXT" or "FEC").
class clsConexionCampo {
public:
    explicit clsConexionCampo(std::shared_ptr<const FuncConversionSQL> p_objConversion)
        : m_objConversion(std::move(p_objConversion)) {}

    QString strNombre() const { return m_strNombre; }
    QString strNombreSQL() const { return QLatin1Char('[') + m_strNombre + QLatin1Char(']'); }
    bool booClave() const { return m_booClave; }
    QString strObjeto() const { return m_strObjeto; }
    QString strPropiedad() const { return m_strPropiedad; }
    QString strTipo() const { return m_strTipo; }
    // The SQL literal of the column's value in p_Datos: NULL for an empty value, the number of a NUM
    // column, the quoted text of a TXT column, the quoted 'YYYY-MM-DD' of a FEC column. A NUM column
    // whose value is not a number gives a null text and the reason in *p_strError.
    QString strValorBAS(const gestor_objetos::ConjuntoValores& p_Datos,
                        const gestor_objetos::clsgestorObjetos& p_GestorObjetos, QString* p_strError) const;
    // Reads CAMPO, CLAVE, OBJETO, PROPIEDAD and TIPO_BAS from the start of the row.
    bool booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla, const FilaDatos& p_Fila);

private:
    std::shared_ptr<const FuncConversionSQL> m_objConversion;
    QString m_strNombre;
    bool m_booClave = false;
    QString m_strObjeto;
    QString m_strPropiedad;
    QString m_strTipo;
};

}  // namespace gestor_datos
