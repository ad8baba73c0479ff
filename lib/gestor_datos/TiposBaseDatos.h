#pragma once

#include "UsoAlmacen.h"
#include "plataforma/Coleccion.h"
#include "plataforma/Variante.h"

#include <QList>
#include <QString>

#include <memory>

namespace plataforma {
class ConexionSqlite;
}

namespace gestor_datos {

// An open database file. The storage object owns it; a caller that needs the connection itself (the
// import marks) shares it, and closing the storage closes it for everyone.
using BaseDatos = std::shared_ptr<plataforma::ConexionSqlite>;

// One code of a code list: the texts under "CODIGO", "DES_CAS" and "DES_EUS".
using ItemCodigo = plataforma::Coleccion<QString>;
// The codes of one list, keyed "K_" and the code (or the order value).
using ListaCodigos = plataforma::Coleccion<ItemCodigo>;
// Code lists keyed by their name in upper case.
using ColeccionListas = plataforma::Coleccion<ListaCodigos>;

// A parameter value for a stored query.
struct ParametroQuery {
    QString strParametro;
    plataforma::Variante varValor;
};
using ListaParametros = plataforma::Coleccion<ParametroQuery>;

// The values of a statement written by hand, bound to its parameters 1, 2, ... in order.
using ValoresEnlazados = QList<plataforma::Variante>;

}  // namespace gestor_datos
