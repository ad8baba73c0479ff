#pragma once

#include "plataforma/Coleccion.h"

#include <QString>
#include <QtGlobal>

// String routines of the validation library.
namespace gestor_errores::BFG_STR {

// Splits at the first occurrence of the separator's first character ("|" when it is empty). Without
// the separator, a non-empty text is all left part; an empty text gives two empty parts and false.
bool DividirCadena(const QString& p_strTexto, const QString& p_strSeparador, QString& p_strIzquierda,
                   QString& p_strDerecha, bool p_booRecortar = false);

// All the parts of a text, then empty parts up to p_intMinimo. With p_booRecortar a run of blanks
// between parts counts as one separator and a trailing blank adds nothing; a leading separator still
// gives an empty first part.
void DescomponerCadena(const QString& p_strTexto, const QString& p_strSeparador,
                       plataforma::Coleccion<QString>& p_colPartes, qint16 p_intMinimo, bool p_booRecortar);

// True when p_strBuscado occurs in p_strTexto, comparing characters exactly.
bool booContieneCadena(const QString& p_strTexto, const QString& p_strBuscado);

}  // namespace gestor_errores::BFG_STR
