#pragma once

#include "plataforma/Variante.h"

#include <QList>
#include <QString>

namespace documentos {

struct VarGlobal;

// Statements written by hand on the documents database (the run's storage object), their values bound
// as parameters 1, 2, ... in order. A statement the database cannot run raises the failure, for the
// caller's trap to report.
namespace consultas {

// The rows of a SELECT, each column as the storage reads it (trimmed text, NULL as the empty text).
QList<QList<QString>> lstFilas(VarGlobal& p_Var, const QString& p_strSQL, const QList<plataforma::Variante>& p_lstValores);

}  // namespace consultas
}  // namespace documentos
