#pragma once

#include "TiposAlmacen.h"

#include <QString>

namespace almacen {

// The storage through which components read their metadata and rows, whatever holds them.
class IInterfazAlmac {
public:
    virtual ~IInterfazAlmac() = default;

    // The distinct rows of the requested columns of the tables (a cross product when there are several)
    // that meet every condition, ordered ascending by the order columns. p_Datos is emptied first; the
    // request collections are left as they were. On false the storage has already told the user why.
    virtual bool booRecuperarDatos(const ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                                   const ListaOpciones& p_Opciones, const ListaTextos& p_CamposOrdenacion,
                                   ListaFilas& p_Datos) = 0;

    // The rows of a complete SELECT statement, keyed by column name when p_booIndexar is set. A storage
    // that does not offer it says so and answers false.
    virtual bool booRecuperarDatosSQL(const QString& p_strSQL, ListaFilas& p_Datos, bool p_booIndexar = false);
};

}  // namespace almacen
