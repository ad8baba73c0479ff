#pragma once

#include <QString>

namespace programa::QH582_MAIN {

// What the start-up keeps of this workstation's installation.
struct DatosInstalacion {
    bool booPrimeraVez = false;
    bool booPrimerPuesto = false;
    QString strCarpetaTrabajo;
};

// Completes a first-run installation (the dialogs ask local or network) and reads what it decided; a
// failure sets p_booFallo, and the keys are read whatever happened.
DatosInstalacion datCompletarInstalacionPuesto(bool& p_booFallo);

}  // namespace programa::QH582_MAIN
