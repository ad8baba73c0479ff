#pragma once

#include "gestor_objetos/TiposObjetos.h"
#include "plataforma/Moneda.h"

#include <QString>

#include <memory>

namespace programa {

// The quarterly return "DEC582": made fresh, loaded, stored with its sequence number, deleted,
// calculated and validated, through the named connection DATOS_DEC582 and the program's managers. It
// keeps no state between calls.
class clsDeclaracion {
public:
    // Empties the object and fills it as a fresh return with the definition's defaults.
    bool booNUEVA(gestor_objetos::ObjetoMemoria& p_Datos);
    // Makes p_Datos fresh and, when the period (trimmed, upper-cased) is not empty and the year not 0, loads
    // the stored row of the filer's NIF, year, period and number into it. False, without a box of its
    // own, when there is no such row; p_Datos then holds the defaults and the three key values.
    bool booBAS_MEM(gestor_objetos::ObjetoMemoria& p_Datos, const std::shared_ptr<gestor_objetos::ObjetoMemoria>& p_Declarante,
                    qint32 p_lngEjercicio, const QString& p_strPeriodo, qint32 p_lngContador);
    // p_Datos holds "DEC582" and "DECLARANTE". A new return (p_booAlta) takes the next number of the
    // whole table into its CONTADOR, read and inserted in one write transaction; a stored one is updated
    // and keeps its number. A duplicate number shows message CLS 2 in p_strIdioma.
    bool booMEM_BAS(gestor_objetos::ConjuntoValores& p_Datos, bool p_booAlta, const QString& p_strIdioma);
    // Deletes the row; a row already gone is no failure. Asks nothing.
    bool booELIMINAR(gestor_objetos::ObjetoMemoria& p_Datos,
                     const std::shared_ptr<gestor_objetos::ObjetoMemoria>& p_Declarante, const QString& p_strIdioma);
    // Computes the instalments, quotas, GP1_ANIO, the totals and the flags DEUDA and APLAZAMIENTO from
    // the entered boxes, into p_Datos.
    void CALCULAR(gestor_objetos::ObjetoMemoria& p_Datos);
    // Validates p_Datos's "DEC582"; on failure shows the first serious error and gives its property in
    // p_strProp, which is left as it was otherwise.
    bool booVALIDAR(gestor_objetos::ConjuntoValores& p_Datos, QString& p_strProp, QString& p_strIdioma);

private:
    // The instalment of a group: the amount divided by 100, times the percentage, to four decimals
    // (halves to even) and then to two (halves away from zero). 0 after a box when out of range.
    plataforma::Moneda curAplicarPorcentaje(const plataforma::Moneda& p_curImporte,
                                            const plataforma::Moneda& p_curPorcentaje);
};

}  // namespace programa
