#pragma once

#include "FuncConversionSQL.h"
#include "UsoAlmacen.h"
#include "gestor_objetos/TiposObjetos.h"
#include "TiposSQL.h"
#include "clsConexionCampo.h"

#include <QString>

#include <memory>

namespace gestor_datos {

// One table of a named connection with its bound columns, in the order of their names; it writes the
// table's statements and copies a row of it into memory objects.
class clsConexionTabla {
public:
    explicit clsConexionTabla(std::shared_ptr<const FuncConversionSQL> p_objConversion)
        : m_objConversion(std::move(p_objConversion)) {}

    QString strNombre() const { return m_strNombre; }
    QString strNombreSQL() const { return QLatin1Char('[') + m_strNombre + QLatin1Char(']'); }
    // Each row starts with CAMPO; the rows are consumed.
    bool booCargarTabla(const QString& p_strConexion, const QString& p_strTabla, ListaFilas& p_Filas);
    bool booGenerarINSERT(const gestor_objetos::ConjuntoValores& p_Datos,
                          const gestor_objetos::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    // A key column without a value fails: the statement would change no row.
    bool booGenerarUPDATE(const gestor_objetos::ConjuntoValores& p_Datos,
                          const gestor_objetos::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    bool booGenerarSELECT(const gestor_objetos::ConjuntoValores& p_Datos,
                          const gestor_objetos::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    bool booGenerarDELETE(const gestor_objetos::ConjuntoValores& p_Datos,
                          const gestor_objetos::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    bool booGenerarCONSULTA(const gestor_objetos::ConjuntoValores& p_Valores, const ListaCamposOrden& p_CamposOrden,
                            const ListaCondiciones& p_CamposWhere,
                            const gestor_objetos::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const;
    bool booBAS_MEM(const FilaDatos& p_BAS, gestor_objetos::ConjuntoValores& p_MEM,
                    const gestor_objetos::clsgestorObjetos& p_GestorObjetos) const;
    void DiseñoBaseDatos(ListaDisenoBD& p_Lista) const;
    QString strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const;

    // The comparison operators a consultation accepts.
    static bool booOperadorAdmitido(const QString& p_strOperador);

private:
    // The literal of every column (p_booSoloClaves: of the key columns alone, the others left empty);
    // false after a box titled p_strTitulo when a value cannot be written.
    bool booLiterales(const gestor_objetos::ConjuntoValores& p_Datos,
                      const gestor_objetos::clsgestorObjetos& p_GestorObjetos, bool p_booSoloClaves,
                      const QString& p_strTitulo, QStringList& p_lstLiterales) const;
    bool booClavesConValor(const QStringList& p_lstLiterales, const QString& p_strTitulo) const;
    QString strCondicionClaves(const QStringList& p_lstLiterales) const;
    bool booOrden(const ListaCamposOrden& p_CamposOrden, QString& p_strOrden) const;

    std::shared_ptr<const FuncConversionSQL> m_objConversion;
    QString m_strNombre;
    QString m_strConexion;
    plataforma::Coleccion<std::shared_ptr<clsConexionCampo>> m_colCampos;
};

}  // namespace gestor_datos
