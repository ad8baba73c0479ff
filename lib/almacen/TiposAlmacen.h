#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

#include <initializer_list>

namespace almacen {

// A row of a storage answer: one text per requested column, in request order (keyed by column name
// only when a full-text request asks for it).
using FilaDatos = plataforma::Coleccion<QString>;
// The rows of an answer.
using ListaFilas = plataforma::Coleccion<FilaDatos>;
// A condition: the texts under "CAMPO", "TIPO" ("NUMERICO" for a number column) and "VALOR".
using OpcionConsulta = plataforma::Coleccion<QString>;
using ListaOpciones = plataforma::Coleccion<OpcionConsulta>;
// Column, table and order-column names of a request.
using ListaTextos = plataforma::Coleccion<QString>;

inline OpcionConsulta objOpcionConsulta(const QString& p_strCampo, const QString& p_strTipo, const QString& p_strValor) {
    OpcionConsulta objOpcion;
    objOpcion.Add(p_strCampo, QStringLiteral("CAMPO"));
    objOpcion.Add(p_strTipo, QStringLiteral("TIPO"));
    objOpcion.Add(p_strValor, QStringLiteral("VALOR"));
    return objOpcion;
}

// An unkeyed list of texts, in order.
inline ListaTextos colTextos(std::initializer_list<QString> p_lstTextos) {
    ListaTextos col;
    for (const QString& str : p_lstTextos) col.Add(str);
    return col;
}

}  // namespace almacen
