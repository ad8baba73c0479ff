#pragma once

#include "almacen/IInterfazAlmac.h"
#include "TiposBaseDatos.h"
#include "clsSGBD.h"

#include <QString>

namespace gestor_datos {

// The storage over one database file: connects and disconnects, runs action statements and tells a
// duplicate key, reads rows from a SELECT text or from a request in parts, builds code lists, runs stored
// queries and checks the database's design.
class clsInterfazAlmacDAO36 : public almacen::IInterfazAlmac {
public:
    clsInterfazAlmacDAO36() = default;
    ~clsInterfazAlmacDAO36() override;
    clsInterfazAlmacDAO36(const clsInterfazAlmacDAO36&) = delete;
    clsInterfazAlmacDAO36& operator=(const clsInterfazAlmacDAO36&) = delete;

    // The open database (nullptr when there is none). Setting it replaces the connection every member uses.
    BaseDatos Dtb() const { return m_Dtb; }
    void Dtb(BaseDatos p_Dtb) { m_Dtb = std::move(p_Dtb); }
    bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    // The same for a statement written by hand, its values bound to parameters 1, 2, ... in order.
    bool booEjecutarSQL(const QString& p_strSQL, const ValoresEnlazados& p_lstValores, bool p_booMensajeError,
                        bool p_booMensajeSiDuplicado);
    bool booClaveDuplicada() const;
    // Shows the box that booEjecutarSQL shows for its last failure, for a caller that asked it to stay
    // silent until it had released what it held (a write transaction).
    void MostrarErrorEjecucion(const QString& p_strSQL) const;
    // Closes the current connection first. An exclusive open that fails says nothing, so that the caller
    // can give the refusal in its own words; a shared one asks Retry or Cancel.
    bool booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura);
    // Reads the code table p_strTabla into a list added to p_Listas under p_strNombre (upper case, trimmed).
    bool booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo, bool p_booCodigoNumerico,
                         const QString& p_strCampoDesCas, const QString& p_strCampoDesEus,
                         const QString& p_strCampoOrden, const QString& p_strTabla, ColeccionListas& p_Listas,
                         bool p_booKeyOrden = false);
    bool booRecuperarDatosSQL(const QString& p_strSQL, ListaFilas& p_Datos, bool p_booIndexar = false) override;
    // The same for a query written by hand, its values bound to parameters 1, 2, ... in order; its
    // failures are shown under p_strTitulo (the caller's operation) when one is given.
    bool booRecuperarDatosSQL(const QString& p_strSQL, const ValoresEnlazados& p_lstValores, ListaFilas& p_Datos,
                              const QString& p_strTitulo = QString());
    // Begins a write transaction: when another workstation is writing, waits as the connection waits and
    // then asks Retry or Cancel under p_strTitulo. Other failures show their text under that title; with
    // p_booMensajes false nothing is shown.
    bool booComenzarTransaccion(const QString& p_strTitulo, bool p_booMensajes = true);
    bool booObtenerDatosQuery(const QString& p_strNombreQuery, const ListaParametros& p_colParametrosQuery,
                              ListaFilas& p_colResultado);
    // A condition whose TIPO is "NUMERICO" compares with its VALOR unquoted, so that VALOR must be a number.
    bool booRecuperarDatos(const ListaTextos& p_Campos, const ListaTextos& p_Tablas, const ListaOpciones& p_Opciones,
                           const ListaTextos& p_CamposOrdenacion, ListaFilas& p_Datos) override;
    void CerrarBD();
    bool booValidarDiseñoBaseDatos(ListaDisenoBD& p_Diseño);
    bool booCargarColeccion(ListaFilas& p_Col, const QString& p_strSQL, qint32 p_lngMaximo);

    // The condition clause of a request in parts; false (after its box) for an item that cannot be written.
    static bool booConstruirWhere(const ListaOpciones& p_Opciones, QString* p_strWhere);

private:
    bool booCrearLista(const QString& p_strCampoCodigo, bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                       const QString& p_strCampoDesEus, const QString& p_strCampoOrden, const QString& p_strTabla,
                       bool p_booKeyOrden, ListaCodigos& p_Lista);

    BaseDatos m_Dtb;
    clsSGBD m_objSGBD;
};

}  // namespace gestor_datos
