#pragma once

#include "plataforma/Variante.h"

#include <QList>
#include <QString>

// Statements written by hand on the data database (the program's storage goBDEscritura), their values
// bound as parameters 1, 2, ... in order.
namespace programa::consultas {

// Whether the query yields a row. A statement the database cannot run raises the failure, for the
// caller's trap to report.
bool booHayFila(const QString& p_strSQL, const QList<plataforma::Variante>& p_lstValores);
// Runs an action statement. A failure, a duplicate key included, shows the storage object's own box
// and gives false.
bool booEjecutar(const QString& p_strSQL, const QList<plataforma::Variante>& p_lstValores);

}  // namespace programa::consultas
