#include "ArranqueInstalacion.h"

#include "IniPrograma.h"

#include "plataforma/Rutas.h"
#include "utilidades_comun/B_Utilidades_Comun.h"

namespace programa::QH582_MAIN {

DatosInstalacion datCompletarInstalacionPuesto(bool& p_booFallo) {
    (void)p_booFallo;
    DatosInstalacion datos;
    datos.booPrimeraVez = utilidades_comun::B_Utilidades_Comun::strLeerINI_Carpeta(
                              plataforma::strCarpetaPrograma(), QString::fromUtf16(kIniPrograma),
                              QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral("S"))
                              .trimmed()
                              .toUpper() == QStringLiteral("S");
    datos.booPrimerPuesto = true;
    datos.strCarpetaTrabajo = plataforma::strCarpetaPrograma();
    return datos;
}

}  // namespace programa::QH582_MAIN
