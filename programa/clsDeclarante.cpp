#include "clsDeclarante.h"

#include "VarGlobal.h"

#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/FallosEjecucion.h"

namespace programa {

bool clsDeclarante::booNUEVO(gestor_objetos::ObjetoMemoria& p_Datos) {
    try {
        while (p_Datos.Count() > 0) p_Datos.Remove(1);
        Globales().goGestorObjetos->booCrearObjeto(QStringLiteral("DECLARANTE"), p_Datos);
        return true;
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("NUEVO Declarante"));
        return false;
    }
}

// The operations below are still to come; until then they do nothing and fail.
bool clsDeclarante::booBAS_MEM(gestor_objetos::ObjetoMemoria&, const QString&) { return false; }
bool clsDeclarante::booIMPORTACION_BAS_MEM(gestor_objetos::ConjuntoValores&, const QString&, const QStringList&,
                                           almacen::IInterfazAlmac&, const QString&) {
    return false;
}
bool clsDeclarante::booMEM_BAS(gestor_objetos::ConjuntoValores&, bool, const QString&, bool&) { return false; }
bool clsDeclarante::booELIMINAR(gestor_objetos::ObjetoMemoria&, const QString&) { return false; }
bool clsDeclarante::booVALIDAR(gestor_objetos::ConjuntoValores&, QString&, QString&) { return false; }
bool clsDeclarante::booIMPORTACION_CompletarDatos(gestor_objetos::ConjuntoValores&, const QString&) { return false; }

}  // namespace programa
