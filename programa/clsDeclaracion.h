#pragma once

#include "gestor_objetos/TiposObjetos.h"
#include "plataforma/Moneda.h"

#include <QString>

namespace programa {

// The quarterly return "DEC582": made fresh, loaded, stored with its sequence number, deleted,
// calculated and validated, through the named connection DATOS_DEC582 and the program's managers. It
// keeps no state between calls.
class clsDeclaracion {
public:
    // Empties the object and fills it as a fresh return with the definition's defaults.
    bool booNUEVA(gestor_objetos::ObjetoMemoria& p_Datos);
    bool booBAS_MEM(gestor_objetos::ObjetoMemoria& p_Datos, const std::shared_ptr<gestor_objetos::ObjetoMemoria>& p_Declarante,
                    qint32 p_lngEjercicio, const QString& p_strPeriodo, qint32 p_lngContador);
    // p_Datos holds "DEC582" and "DECLARANTE".
    bool booMEM_BAS(gestor_objetos::ConjuntoValores& p_Datos, bool p_booAlta, const QString& p_strIdioma);
    bool booELIMINAR(gestor_objetos::ObjetoMemoria& p_Datos,
                     const std::shared_ptr<gestor_objetos::ObjetoMemoria>& p_Declarante, const QString& p_strIdioma);
    void CALCULAR(gestor_objetos::ObjetoMemoria& p_Datos);
    bool booVALIDAR(gestor_objetos::ConjuntoValores& p_Datos, QString& p_strProp, QString& p_strIdioma);

private:
    plataforma::Moneda curAplicarPorcentaje(const plataforma::Moneda& p_curImporte,
                                            const plataforma::Moneda& p_curPorcentaje);
};

}  // namespace programa
