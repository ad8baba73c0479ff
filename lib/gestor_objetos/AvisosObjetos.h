/*
 * Builds the Spanish sentences that tell the user a definition, property, value or collection key
 * was missing or already present. The functions only return text: the caller hands it to Avisar,
 * made visible here by the using declaration, together with its own title.
 */
#pragma once

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"

#include <QString>

// Boxes and failure descriptions shared by the classes of the object model.
namespace gestor_objetos::avisos {

using plataforma::Avisar;

inline QString strNoExisteObjeto(const QString& p_strObjeto) {
    return QStringLiteral("No existe la definición del objeto '") + p_strObjeto + QStringLiteral("'.");
}

// Object first, property second: both are QString, so swapped arguments would still compile.
inline QString strNoExistePropiedad(const QString& p_strObjeto, const QString& p_strPropiedad) {
    return QStringLiteral("El objeto '") + p_strObjeto + QStringLiteral("' no tiene la propiedad '") + p_strPropiedad +
           QStringLiteral("'.");
}

inline QString strNoExisteValor(const QString& p_strPropiedad) {
    return QStringLiteral("El objeto en memoria no tiene valor para la propiedad '") + p_strPropiedad +
           QStringLiteral("'.");
}

inline QString strClaveRepetida(const QString& p_strClave) {
    return QStringLiteral("La clave '") + p_strClave + QStringLiteral("' ya está en la colección.");
}
}  // namespace gestor_objetos::avisos
