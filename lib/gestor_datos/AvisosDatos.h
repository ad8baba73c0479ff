#pragma once

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"

#include <QString>

// Boxes and failure descriptions shared by the classes of the data layer.
namespace gestor_datos::avisos {

using plataforma::Avisar;

inline QString strClaveRepetida(const QString& p_strClave) {
    return QStringLiteral("La clave '") + p_strClave + QStringLiteral("' ya está en la colección.");
}

inline QString strNoEncontrado(const QString& p_strClave) {
    return QStringLiteral("No se encuentra el elemento '") + p_strClave + QStringLiteral("' en la colección.");
}

}  // namespace gestor_datos::avisos
