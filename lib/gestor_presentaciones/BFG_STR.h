#pragma once

#include "plataforma/Variante.h"

#include <QString>

// Text procedures of the reporting windows.
namespace gestor_presentaciones::BFG_STR {

// The text trimmed and fitted into p_lngLongitud characters with blanks, by the screen manager's
// strJustificar in text mode: 10 right, 11 left, 12 centred; a longer text keeps its first characters.
// A length below 0 gives an empty variant, and nothing is reported.
plataforma::Variante varJustificar(const QString& p_strTexto, qint16 p_intAlineacion, qint32 p_lngLongitud);

}  // namespace gestor_presentaciones::BFG_STR
