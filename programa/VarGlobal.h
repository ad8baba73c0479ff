#pragma once

#include "gestor_datos/TiposBaseDatos.h"

#include <QString>

#include <memory>

namespace gestor_datos {
class clsGestorConexSQL;
class clsGestorMensajes;
class clsInterfazAlmacDAO36;
}  // namespace gestor_datos
namespace gestor_errores {
class clsGesVal582;
class clsGestorErrores;
}  // namespace gestor_errores
namespace gestor_ficheros {
class clsProcesadorFicheros;
}
namespace gestor_objetos {
class clsgestorObjetos;
}
namespace gestor_pantallas {
class clsGestorPantallas;
}

namespace programa {

class clsGestorRed;

// The long-lived managers of the main program, made by the start-up and released together when the main
// window closes (or when the start-up fails).
struct VarGlobal {
    VarGlobal();
    ~VarGlobal();
    VarGlobal(const VarGlobal&) = delete;
    VarGlobal& operator=(const VarGlobal&) = delete;

    QString gstrCarpetaTrabajo;
    std::unique_ptr<gestor_pantallas::clsGestorPantallas> goGestorPantallas;
    std::unique_ptr<clsGestorRed> goGestorRed;
    std::unique_ptr<gestor_datos::clsInterfazAlmacDAO36> goBDLectura;
    std::unique_ptr<gestor_datos::clsInterfazAlmacDAO36> goBDEscritura;
    std::unique_ptr<gestor_datos::clsGestorMensajes> goGestorMensajes;
    std::shared_ptr<gestor_objetos::clsgestorObjetos> goGestorObjetos;
    std::shared_ptr<gestor_datos::ColeccionListas> gcolListas;
    std::shared_ptr<gestor_errores::clsGestorErrores> goGestorErrores;
    std::unique_ptr<gestor_errores::clsGesVal582> goGestorValidaciones;
    std::unique_ptr<gestor_datos::clsGestorConexSQL> goGestorConexSQL;
    std::unique_ptr<gestor_ficheros::clsProcesadorFicheros> goProcesadorFicheros;
};

// The program's one set.
VarGlobal& Globales();
// Drops the whole set, managers and working folder, for a fresh start (tests).
void ReiniciarGlobales();

}  // namespace programa
