#pragma once

#include "TiposBaseDatos.h"

#include <QString>

namespace gestor_datos {

namespace BFG_COL {

// Empties a collection.
template <typename T>
void VaciarColeccion(plataforma::Coleccion<T>& p_col) {
    p_col.Clear();
}

}  // namespace BFG_COL

namespace BFG_BAS {

// The rows of a SELECT text, each keyed by its column names in upper case, values as stored (not
// trimmed, NULL as the empty text); at most p_lngMaximo rows when that is above 0.
bool booBAS_CargarColeccion(const BaseDatos& p_Dtb, ListaFilas& p_Col, const QString& p_strSQL, qint32 p_lngMaximo);

}  // namespace BFG_BAS

}  // namespace gestor_datos
