/*
 * Builds the Spanish sentences for repeated or missing keys, columns, screens, formats and
 * properties, and shows boxes without a title. The text functions only return a sentence, so the
 * caller chooses the title and the moment to show it, as B_Controles does when it hands
 * strNoAdmitePropiedad to Avisar. Everything is inline, so several sources can include the header
 * without duplicate definitions at link time.
 */
#pragma once

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"

#include <QString>

// Boxes and failure descriptions shared by the classes of the screen manager.
namespace gestor_pantallas::avisos {

using plataforma::Avisar;

inline QString strClaveRepetida(const QString& p_strClave) {
    return QStringLiteral("La clave '") + p_strClave + QStringLiteral("' ya está en la colección.");
}

inline QString strClaveNoEncontrada(const QString& p_strClave) {
    return QStringLiteral("No se encuentra la clave '") + p_strClave + QStringLiteral("' en la colección.");
}

// A box without title: with the information icon, or plain.
inline void AvisarSinTitulo(const QString& p_strTexto) { plataforma::MsgBox(p_strTexto, plataforma::Icono::Informacion); }
inline void AvisarSinIcono(const QString& p_strTexto) { plataforma::MsgBox(p_strTexto, plataforma::Icono::Ninguno); }

inline QString strFaltaColumna(const QString& p_strTabla, int p_intColumna) {
    return QStringLiteral("Una fila de la tabla ") + p_strTabla + QStringLiteral(" no tiene la columna ") +
           QString::number(p_intColumna) + QLatin1Char('.');
}

inline QString strNoExistePantalla(const QString& p_strPantalla) {
    return QStringLiteral("No se encuentra la pantalla '") + p_strPantalla + QStringLiteral("'.");
}

inline QString strNoExisteFormato(const QString& p_strFormato) {
    return QStringLiteral("No se encuentra el formato '") + p_strFormato + QStringLiteral("'.");
}

// The property name is read as Latin-1, so a plain ASCII literal such as "Caption" comes out
// right, while a UTF-8 accent would be shown as two characters.
inline QString strNoAdmitePropiedad(const QString& p_strControl, const char* p_strPropiedad) {
    return QStringLiteral("El control '") + p_strControl + QStringLiteral("' no admite la propiedad '") +
           QLatin1String(p_strPropiedad) + QStringLiteral("'.");
}
}  // namespace gestor_pantallas::avisos
