#pragma once

#include <QString>

#include <memory>

namespace gestor_datos {
class clsGestorConexSQL;
class clsGestorMensajes;
class clsInterfazAlmacDAO36;
}  // namespace gestor_datos
namespace gestor_objetos {
class clsgestorObjetos;
}
namespace gestor_pantallas {
class clsGestorPantallas;
}
namespace gestor_impresion {
class ClsProcesadorImpresion;
}

namespace documentos {

class ImpresoraActual;

// The managers of one run of a document, on the documents database. The controller that runs the
// document owns the set; every form and class of the run receives it. Nothing of it outlives the run, so
// that a second document starts from nothing.
struct VarGlobal {
    VarGlobal();
    ~VarGlobal();
    VarGlobal(const VarGlobal&) = delete;
    VarGlobal& operator=(const VarGlobal&) = delete;

    // The folder the library's files are found below (the program folder), as the start-up was given it.
    QString strCarpetaLibreria;

    // The library's current printer, which outlives the run: the main program owns it and hands it to the
    // controller before the show operation; nullptr, the platform's default printer.
    ImpresoraActual* pImpresoraActual = nullptr;

    // In the order the start-up creates them.
    std::unique_ptr<gestor_datos::clsInterfazAlmacDAO36> objInterfazAlmacenamiento;
    std::unique_ptr<gestor_datos::clsGestorMensajes> objGestorMensajes;
    std::unique_ptr<gestor_pantallas::clsGestorPantallas> objGestorPantallas;
    std::unique_ptr<gestor_objetos::clsgestorObjetos> objGestorObjetos;
    std::unique_ptr<gestor_datos::clsGestorConexSQL> objGestorConexSQL;
    std::unique_ptr<gestor_impresion::ClsProcesadorImpresion> objProcesadorImpresion;
};

}  // namespace documentos
