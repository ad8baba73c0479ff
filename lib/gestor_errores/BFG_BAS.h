#pragma once

#include "plataforma/Textos.h"
#include "gestor_datos/TiposBaseDatos.h"

#include <QString>

// Module procedures of the error library over databases and numbers read from them.
namespace gestor_errores {

namespace BFG_BAS {

// True when the database holds a table of that name (compared without regard to case); a view does
// not count. Never shows a box.
bool booExisteTabla(const gestor_datos::BaseDatos& p_Dtb, const QString& p_strTabla);

// The table name as it goes into a statement: as it is when it is a plain name, between brackets
// otherwise, so that no name read from the caller turns into SQL.
QString strTablaSQL(const QString& p_strTabla);

// The text between apostrophes as an SQL literal, its own apostrophes doubled.
QString strLiteralSQL(const QString& p_strTexto);

}  // namespace BFG_BAS

// A whole number of 32 bits read from a text the way the original's conversion read it (regional
// settings, halves to the even neighbour). False with the run-time failure's text in *p_strError when
// the text is no number or the number does not fit.
bool booTextoAEntero32(const QString& p_strTexto, qint32* p_lng, QString* p_strError);

}  // namespace gestor_errores
