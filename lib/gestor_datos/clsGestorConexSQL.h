#pragma once

#include "FuncConversionSQL.h"
#include "almacen/IInterfazAlmac.h"
#include "UsoAlmacen.h"
#include "gestor_objetos/TiposObjetos.h"
#include "TiposSQL.h"
#include "clsConexion.h"

#include <QString>

#include <memory>

namespace gestor_objetos {
class clsgestorObjetos;
}

namespace gestor_datos {

// The SQL generator: the named connections of INTERFACES_BAS held as connection -> tables -> bound
// columns, and from them and a value set the INSERT, UPDATE, DELETE and SELECT statements of a record,
// the grid consultation, the copy of a row into memory objects and the design list of the bound tables.
class clsGestorConexSQL {
public:
    clsGestorConexSQL();

    // Tables the design list leaves out (any case, blanks around them allowed).
    ListaTextos& colTablasExternas() { return m_colTablasExternas; }
    void colTablasExternas(ListaTextos p_col) { m_colTablasExternas = std::move(p_col); }
    // The load request: fields, tables, order fields and conditions of the storage request.
    ListaTextos& CARGA_Conexiones_Campos() { return m_colCargaCampos; }
    void CARGA_Conexiones_Campos(ListaTextos p_col) { m_colCargaCampos = std::move(p_col); }
    ListaTextos& CARGA_Conexiones_Tablas() { return m_colCargaTablas; }
    void CARGA_Conexiones_Tablas(ListaTextos p_col) { m_colCargaTablas = std::move(p_col); }
    ListaTextos& CARGA_Conexiones_Campos_Orden() { return m_colCargaOrden; }
    void CARGA_Conexiones_Campos_Orden(ListaTextos p_col) { m_colCargaOrden = std::move(p_col); }
    ListaOpciones& CARGA_Conexiones_Opciones() { return m_colCargaOpciones; }
    void CARGA_Conexiones_Opciones(ListaOpciones p_col) { m_colCargaOpciones = std::move(p_col); }
    // Replaces every connection held with those the storage returns.
    bool booCargarConexiones(almacen::IInterfazAlmac* p_InterfazAlmacenamiento);
    // The grid's SELECT DISTINCT over a connection of one table. p_strSQL is left as it was when the
    // connection is missing or has other than one table, and holds the statement only on success.
    bool booGenerarCONSULTA(const QString& p_strConexion, const gestor_objetos::ConjuntoValores& p_Valores,
                            const ListaCamposOrden& p_CamposOrden, const ListaCondiciones& p_CamposWhere,
                            const gestor_objetos::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    // These four append one statement per table of the connection to p_SQL. The name is looked up as
    // given: case does not matter, surrounding blanks do.
    bool booGenerarINSERT(const QString& p_strConexion, const gestor_objetos::ConjuntoValores& p_Datos,
                          const gestor_objetos::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const;
    bool booGenerarSELECT(const QString& p_strConexion, const gestor_objetos::ConjuntoValores& p_Datos,
                          const gestor_objetos::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const;
    bool booGenerarUPDATE(const QString& p_strConexion, const gestor_objetos::ConjuntoValores& p_Datos,
                          const gestor_objetos::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const;
    bool booGenerarDELETE(const QString& p_strConexion, const gestor_objetos::ConjuntoValores& p_Datos,
                          const gestor_objetos::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const;
    // Every bound table of every connection with its columns, in brackets, for the design check.
    void DiseñoBaseDatos(ListaDisenoBD& p_Lista) const;
    // Copies a row of a one-table connection into the memory objects of p_MEM by position. True on
    // success, empty on failure. The name is upper-cased and trimmed first.
    plataforma::Variante booBAS_MEM(const QString& p_strConexion, const FilaDatos& p_BAS,
                                    gestor_objetos::ConjuntoValores& p_MEM,
                                    const gestor_objetos::clsgestorObjetos& p_GestorObjetos) const;
    // The column of the connection's first table bound to the property (names in upper case); empty
    // when there is none.
    QString strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                              const QString& p_strPropiedad) const;

private:
    bool booGenerar(const QString& p_strConexion, const gestor_objetos::ConjuntoValores& p_Datos,
                    const gestor_objetos::clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL, qint16 p_intTipo) const;

    std::shared_ptr<FuncConversionSQL> m_objConversion;
    plataforma::Coleccion<std::shared_ptr<clsConexion>> m_colConexiones;
    ListaTextos m_colTablasExternas;
    ListaTextos m_colCargaCampos;
    ListaTextos m_colCargaTablas;
    ListaTextos m_colCargaOrden;
    ListaOpciones m_colCargaOpciones;
};

}  // namespace gestor_datos
