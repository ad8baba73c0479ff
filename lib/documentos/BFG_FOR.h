#pragma once

#include <QString>

// Conversions between database text, numbers and screen text of the documents.
namespace documentos::BFG_FOR {

// The whole number a trimmed text holds; 0 for an empty text or one that is no number.
qint32 lngBAS_VAL(const QString& p_strValor);
// lngBAS_VAL as a floating-point number.
double lngPAN_VAL(const QString& p_strValor);
// The decimal digits with a leading minus when negative; 0 gives the empty text.
QString strLongVAL_PAN(qint32 p_lngValor);
// strLongVAL_PAN of lngBAS_VAL.
QString strLongBAS_PAN(const QString& p_strValor);

}  // namespace documentos::BFG_FOR
