#pragma once

#include "gestor_ficheros/TiposFicheros.h"

#include <QString>

// The descriptor text kept in front of each file packed in a multi-file container: values each between
// "{" and "}", joined by ",".
namespace gestor_ficheros::B_FICHEROS_ESPECIALES {

// Empties the list, then adds the values of the text in order: a "{" opens a value, the first "}" closes
// it (trimmed), a "," after it lets the next one open; anything else between values is skipped and a
// value still open at the end is dropped. So "{a,b}" is one value and "x{1}y,{2}" two.
bool booDescomponerDescriptor(const QString& p_strDescriptor, ColTextos& p_colValores);

// The values trimmed, each between "{" and "}", joined by ","; an empty list gives the empty text.
QString strComponerDescriptor(ColTextos& p_colValores);

}  // namespace gestor_ficheros::B_FICHEROS_ESPECIALES
