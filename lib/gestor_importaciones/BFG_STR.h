#pragma once

#include "plataforma/Coleccion.h"

#include <QString>
#include <QtGlobal>

// String routines of the import library.
namespace gestor_importaciones::BFG_STR {

// Empties p_colLista, then appends every part of p_strTexto split at the separator's first character
// ("|" when it is empty): two separators in a row give an empty part, a leading one an empty first
// part, a trailing one nothing. With p_booRecortar each part and the rest are trimmed as they are cut;
// with p_booClave each part is keyed by itself (a repeated part is reported and left out). Empty parts,
// without keys, are then added up to p_intMinimo.
void DescomponerCadena(const QString& p_strTexto, const QString& p_strSeparador,
                       plataforma::Coleccion<QString>& p_colLista, qint16 p_intMinimo, bool p_booRecortar,
                       bool p_booClave);

}  // namespace gestor_importaciones::BFG_STR
