#pragma once

#include <QString>

// Fixed-width columns for the engine's listings and the record-sequence check of data files.
namespace gestor_ficheros::ModFunction {

// The text completed with blanks on the right to p_intLongitud characters; a longer text is cut to
// that width when p_booCortar is set and returned whole otherwise. A negative width shows a plain box
// and gives the empty text.
QString strAjustarTexto(int p_intLongitud, const QString& p_strTexto, bool p_booCortar);

// The number right-aligned in p_lngLongitud characters: 0 gives blanks only, a longer number keeps its
// first p_lngLongitud characters.
QString strAjustarNumero(qint32 p_lngNumero, qint32 p_lngLongitud);

// Accepts data-file records in blocks of "INI", one data record and "FIR" (a block may run straight
// into the next "INI"). p_strEstado is " " outside a block, "I" after INI, "D" after the data record;
// it moves on only for an accepted record.
bool booComprobarSecuencia(const QString& p_strTipoRegistro, QString& p_strEstado);

}  // namespace gestor_ficheros::ModFunction
