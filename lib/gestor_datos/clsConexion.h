#pragma once

#include "FuncConversionSQL.h"
#include "UsoAlmacen.h"
#include "gestor_objetos/TiposObjetos.h"
#include "TiposSQL.h"
#include "clsConexionTabla.h"

#include <QString>

#include <memory>

namespace gestor_datos {

// One named connection: the tables that hold one logical record of the program, in the order of their
// names.
class clsConexion {
public:
    explicit clsConexion(std::shared_ptr<const FuncConversionSQL> p_objConversion)
        : m_objConversion(std::move(p_objConversion)) {}

    QString strNombre() const { return m_strNombre; }
    // Each row starts with TABLA; the rows are consumed.
    bool booCargarConexion(const QString& p_strNombre, ListaFilas& p_Filas);
    // Appends one statement of kind p_intTipo (kSQL_INSERT ... kSQL_SELECT) per table.
    bool booGenerarSQL(const gestor_objetos::ConjuntoValores& p_Datos,
                       const gestor_objetos::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL,
                       qint16 p_intTipo) const;
    bool booGenerarCONSULTA(const gestor_objetos::ConjuntoValores& p_Valores, const ListaCamposOrden& p_CamposOrden,
                            const ListaCondiciones& p_CamposWhere,
                            const gestor_objetos::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    bool booBAS_MEM(const FilaDatos& p_BAS, gestor_objetos::ConjuntoValores& p_MEM,
                    const gestor_objetos::clsgestorObjetos& p_GestorObjetos) const;
    void DiseñoBaseDatos(ListaDisenoBD& p_Lista, const ListaTextos& p_colTablasExternas) const;
    // Searches the first table only.
    QString strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const;

private:
    std::shared_ptr<const FuncConversionSQL> m_objConversion;
    QString m_strNombre;
    plataforma::Coleccion<std::shared_ptr<clsConexionTabla>> m_colTablas;
};

}  // namespace gestor_datos
