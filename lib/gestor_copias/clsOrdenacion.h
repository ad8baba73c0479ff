#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace gestor_copias {

// Sorts a collection of rows in place by the value at one position of each row, as text (by code
// units, case and accents by their codes) or, for a type that starts with "IM", as an amount; heap
// sort with its exact steps, which fix the order of rows with equal keys. A sort of two or more rows
// leaves them without item keys.
class clsOrdenacion {
public:
    using Fila = plataforma::Coleccion<QString>;
    using Filas = plataforma::Coleccion<Fila>;

    void Ordenar(Filas& p_Col, const QString& p_strTipo, qint16 p_intColumna, bool p_booDescendente);

    // The number an amount text stands for: commas become points, then its leading number.
    static double dblClaveImporte(const QString& p_strValor);

private:
    void Criba(Filas& p_Col, int p_i, int p_n, bool p_booImporte, qint16 p_intColumna, bool p_booDescendente);
    void IntercambiarElementos(Filas& p_Col, int p_a, const QString& p_strClaveA, int p_b, const QString& p_strClaveB);
    void SustituirElemento(Filas& p_Col, int p_lngPosicion, Fila p_Item, const QString& p_strClave);
    // Throws the trap's failure when a row has no value at the column.
    bool booPrecede(const Fila& p_a, const Fila& p_b, bool p_booImporte, qint16 p_intColumna, bool p_booDescendente);
};

}  // namespace gestor_copias
