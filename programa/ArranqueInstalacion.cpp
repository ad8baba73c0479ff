/*
 * Runs the installation step of the start-up through one ClsConfInstalacion and copies its outcome
 * into a plain struct.
 */
#include "ArranqueInstalacion.h"

#include "ClsConfInstalacion.h"
#include "IniPrograma.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/Rutas.h"

namespace programa::QH582_MAIN {

DatosInstalacion datCompletarInstalacionPuesto(bool& p_booFallo) {
    const QString strCarpetaPrograma = plataforma::strCarpetaPrograma();
    ClsConfInstalacion objInstalacion;
    // The network files and the INI path must be set first: completing the installation reads
    // both.
    objInstalacion.AgregarArchivosRed(gestor_ficheros::BFG_FIC::strComponerRuta(strCarpetaPrograma, QStringLiteral("QH582W05.MDB")));
    objInstalacion.AgregarArchivosRed(gestor_ficheros::BFG_FIC::strComponerRuta(strCarpetaPrograma, QStringLiteral("QH582N05.MDB")));
    objInstalacion.StrFicheroINI(gestor_ficheros::BFG_FIC::strComponerRuta(strCarpetaPrograma, QString::fromUtf16(kIniPrograma)));
    // The flag is only ever raised, so a failure noted earlier by the caller survives.
    if (!objInstalacion.booCompletarInstalacion()) p_booFallo = true;
    // A network installation without its folder must not work in an empty one.
    else if (!objInstalacion.booCarpetaTrabajoValida()) p_booFallo = true;

    DatosInstalacion datos;
    // Completing writes the type and the folder but not PrimeraVez, so a first run still reads as
    // one here.
    datos.booPrimeraVez = objInstalacion.booPrimeraVez();
    datos.booPrimerPuesto = objInstalacion.booPrimerPuesto();
    datos.strCarpetaTrabajo = objInstalacion.strCarpetaTrabajo();
    return datos;
}

}  // namespace programa::QH582_MAIN
