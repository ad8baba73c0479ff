#include "clsDeclaracion.h"

#include "VarGlobal.h"

#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/FallosEjecucion.h"

namespace programa {

bool clsDeclaracion::booNUEVA(gestor_objetos::ObjetoMemoria& p_Datos) {
    try {
        while (p_Datos.Count() > 0) p_Datos.Remove(1);
        Globales().goGestorObjetos->booCrearObjeto(QStringLiteral("DEC582"), p_Datos);
        return true;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Declaración NUEVA"));
        return false;
    }
}

// The operations below are still to come; until then they do nothing and fail.
bool clsDeclaracion::booBAS_MEM(gestor_objetos::ObjetoMemoria&, const std::shared_ptr<gestor_objetos::ObjetoMemoria>&,
                                qint32, const QString&, qint32) {
    return false;
}
bool clsDeclaracion::booMEM_BAS(gestor_objetos::ConjuntoValores&, bool, const QString&) { return false; }
bool clsDeclaracion::booELIMINAR(gestor_objetos::ObjetoMemoria&, const std::shared_ptr<gestor_objetos::ObjetoMemoria>&,
                                 const QString&) {
    return false;
}
void clsDeclaracion::CALCULAR(gestor_objetos::ObjetoMemoria&) {}
bool clsDeclaracion::booVALIDAR(gestor_objetos::ConjuntoValores&, QString&, QString&) { return false; }
plataforma::Moneda clsDeclaracion::curAplicarPorcentaje(const plataforma::Moneda&, const plataforma::Moneda&) {
    return plataforma::Moneda();
}

}  // namespace programa
