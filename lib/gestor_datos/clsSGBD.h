#pragma once

#include "TiposBaseDatos.h"

#include <QList>
#include <QString>

namespace plataforma {
class SentenciaSqlite;
}

namespace gestor_datos {

// The worker behind a storage object: opens database files, builds and runs SELECT statements, turns
// records into rows of text, runs action statements, checks a database's design and runs stored
// queries. It holds no connection; every operation receives the storage object's database.
//
// Stored queries are the views of the database, and the rows of the table CONSULTAS_PARAMETROS
// (NOMBRE, SENTENCIA) where a database has one: a query that takes parameters is a SELECT text whose
// parameters are written ":NAME". The data database holds no such table (its tables are exactly the
// system's), so its stored queries are views.
class clsSGBD {
public:
    static const QString kTablaConsultas;

    // The number and standard text of the error that made the last booEjecutarSQL fail; 0 and empty
    // after a success.
    qint32 lngError() const { return m_lngError; }
    QString strError() const { return m_strError; }

    bool booAbrirBaseDatos(BaseDatos& p_Dtb, const QString& p_strNombre, bool p_booExclusiva, bool p_booSoloLectura,
                           bool p_booSinMensajes);
    QString strConstruirSELECT(const ListaTextos& p_Campos, const ListaTextos& p_Tablas, const QString& p_strWhere,
                               const ListaTextos& p_CamposOrdenacion);
    // With values, they are bound to the statement's parameters in order. A failure is shown under
    // p_strTitulo when one is given.
    bool booConsulta(const BaseDatos& p_Dtb, const QString& p_strSQL, plataforma::SentenciaSqlite& p_Rst,
                     const ValoresEnlazados& p_lstValores = {}, const QString& p_strTitulo = QString());
    bool booObtenerValores_Extendida(const plataforma::SentenciaSqlite& p_Rst, const ListaTextos& p_Campos,
                                     FilaDatos& p_Valores, bool p_booIndexar);
    bool booObtenerValores(const plataforma::SentenciaSqlite& p_Rst, const ListaTextos& p_Campos, FilaDatos& p_Valores);
    // An empty p_Campos receives the names of the result's columns at the first record. Values and title
    // as for booConsulta; the title also heads the box of a record that cannot be fetched.
    bool booRecuperarDatos_Extendida(const BaseDatos& p_Dtb, ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                                     const QString& p_strWhere, const ListaTextos& p_CamposOrdenacion,
                                     ListaFilas& p_Datos, const QString& p_strSQL, bool p_booIndexar,
                                     const ValoresEnlazados& p_lstValores = {},
                                     const QString& p_strTitulo = QString());
    bool booRecuperarDatos(const BaseDatos& p_Dtb, ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                           const QString& p_strWhere, const ListaTextos& p_CamposOrdenacion, ListaFilas& p_Datos,
                           const QString& p_strSQL);
    // With values, they are bound to the statement's parameters in order. A statement that finds the
    // database locked by another workstation, once the connection's wait has run out, asks Retry or Cancel
    // when it may show boxes and holds no transaction; Cancel fails it with no further box.
    bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                        const BaseDatos& p_Dtb, const ValoresEnlazados& p_lstValores = {});
    bool booClaveDuplicada() const;
    // The box of a failed booEjecutarSQL: the error's text, an empty line and the statement.
    void MostrarErrorEjecucion(const QString& p_strSQL) const;
    // BEGIN IMMEDIATE on p_Dtb. When another workstation is writing, it waits as the connection waits and
    // then asks Retry or Cancel under p_strTitulo; any other failure shows the engine's text under that
    // title. With p_booMensajes false it gives up without a box.
    bool booComenzarTransaccion(const BaseDatos& p_Dtb, const QString& p_strTitulo, bool p_booMensajes);
    // The box of a database that another workstation holds, under p_strTitulo: true when the user asks
    // to try again. Cancel is the default, so that a run without a user gives up.
    static bool booReintentarBloqueada(const QString& p_strTitulo);
    // Consumes p_Diseño up to and including the first item that fails.
    bool booValidarDiseñoBaseDatos(const BaseDatos& p_Dtb, ListaDisenoBD& p_Diseño);
    bool booObtenerDatosQuery(const BaseDatos& p_Dtb, const QString& p_strNombreQuery,
                              const ListaParametros& p_colParametros, ListaFilas& p_colResultado);

    // The text of the stored query p_strNombre from the query table; false when there is none.
    static bool booSentenciaConsulta(plataforma::ConexionSqlite& p_con, const QString& p_strNombre, QString* p_strSQL);

private:
    // Bracketed names joined by ","; *p_booBien becomes false for a name that brackets cannot hold.
    QString strListaCampos(const ListaTextos& p_col, bool* p_booBien);
    bool booComprobarTabla(const BaseDatos& p_Dtb, ItemDisenoBD& p_Item);
    // Reads a record with the result column of each name already found (-1: the result lacks it).
    bool booLeerRegistro(const plataforma::SentenciaSqlite& p_Rst, const ListaTextos& p_Campos,
                         const QList<int>& p_lstColumnas, FilaDatos& p_Valores, bool p_booIndexar);

    // The number of the failure of one run of an action statement; 0 on success.
    static qint32 lngEjecutar(const BaseDatos& p_Dtb, const QString& p_strSQL, const ValoresEnlazados& p_lstValores);

    qint32 m_lngError = 0;
    QString m_strError;
};

}  // namespace gestor_datos
