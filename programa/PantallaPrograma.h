#pragma once

#include <QString>

namespace gestor_pantallas {
class clsDefinicionPantalla;
}

namespace programa {

// The screen definition of that name in the program's screen manager. A manager not loaded, or a name it
// does not hold, raises the failure that the caller's trap reports.
gestor_pantallas::clsDefinicionPantalla& defPantalla(const QString& p_strPantalla);

}  // namespace programa
