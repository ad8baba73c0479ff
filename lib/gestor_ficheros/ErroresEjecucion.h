#pragma once

#include "plataforma/FallosEjecucion.h"

#include <QString>

// The two ways the engine's error boxes appear, and its own notices.
namespace gestor_ficheros {

// An information box with a title.
using plataforma::Avisar;
// A box with no icon and no title of its own.
void AvisoSimple(const QString& p_strTexto);

// "El campo <name> es obligatorio. No tiene valor", the notice of a mandatory field found empty
// while values are read or looked up.
QString strMsgCampoObligatorio(const QString& p_strCampo);
}  // namespace gestor_ficheros
