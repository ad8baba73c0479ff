#pragma once

#include "conversiones/FuncConversionYColecciones.h"
#include "plataforma/Variante.h"

#include <QString>

namespace gestor_datos {

// The SQL generator's copy of the value conversions: amounts are formed without the "Importe demasiado
// grande" notice, and memory values turn into the database texts of SQL literals.
class FuncConversionSQL : public conversiones::FuncConversionYColecciones {
public:
    FuncConversionSQL() { FijarFormarSinAviso(true); }

    // The database text of a memory value with the property's NUM: a whole number's digits, an amount
    // with NUM decimals and "." as the point, a text trimmed and cut to NUM characters, "S" or "N"; zero
    // and the empty text give "", which the literal writes as NULL.
    QString strMEM_BAS(const plataforma::Variante& p_varValor, qint32 p_lngNumero) const;
    // A whole number's digits ("-" in front when negative); with p_booRellenarCeros and a length, the
    // digits of its absolute value cut or zero-filled on the left to that length.
    QString strLNG_PAN_CerosIzq(qint32 p_lngValor, qint32 p_lngLongitud, bool p_booMostrarCero,
                                bool p_booSeparadorMiles, bool p_booRellenarCeros) const;
    // A date text as YYYY-MM-DD; empty when it is no valid date.
    static QString strFechaMEM_BAS(const QString& p_strFecha);
};

}  // namespace gestor_datos
