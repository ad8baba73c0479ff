#pragma once

#include "plataforma/Coleccion.h"
#include "UsoAlmacen.h"
#include "plataforma/Variante.h"

#include <QString>

#include <memory>

namespace gestor_datos {

// Generated statements, in the order they are to run.
using ListaSQL = ListaTextos;

// Kinds of statement of a connection.
inline constexpr qint16 kSQL_INSERT = 1;
inline constexpr qint16 kSQL_UPDATE = 2;
inline constexpr qint16 kSQL_DELETE = 3;
inline constexpr qint16 kSQL_SELECT = 4;

// A condition of a consultation: the generator reads "CAMPO" (a column of the connection's table) and
// "OPERADOR"; its callers also keep "PROPIEDAD" and "VALOR" in it.
using CondicionConsulta = plataforma::Coleccion<plataforma::Variante>;
using ListaCondiciones = plataforma::Coleccion<CondicionConsulta>;

// An order item given as a record: "CAMPO" and "TIPO_ORDEN" ("ASC" or "DESC").
class CampoOrden : public plataforma::ObjetoBase, public plataforma::Coleccion<QString> {};
// The order of a consultation: all column names (ascending) or all CampoOrden records; the first
// item decides which.
using ListaCamposOrden = plataforma::Coleccion<plataforma::Variante>;

inline plataforma::Variante varCampoOrden(const QString& p_strCampo, const QString& p_strTipoOrden) {
    auto obj = std::make_shared<CampoOrden>();
    obj->Add(p_strCampo, QStringLiteral("CAMPO"));
    obj->Add(p_strTipoOrden, QStringLiteral("TIPO_ORDEN"));
    return plataforma::Variante(std::shared_ptr<plataforma::ObjetoBase>(std::move(obj)));
}

inline CondicionConsulta objCondicionConsulta(const QString& p_strCampo, const QString& p_strOperador) {
    CondicionConsulta obj;
    obj.Add(plataforma::Variante(p_strCampo), QStringLiteral("CAMPO"));
    obj.Add(plataforma::Variante(p_strOperador), QStringLiteral("OPERADOR"));
    return obj;
}

}  // namespace gestor_datos
