#pragma once

#include <QString>

// One INI key read or written, with the 256-character buffer of the engine and of the main
// program's shared reader. Paths may use "\" and any letter case; they are resolved to the local form.
namespace gestor_ficheros::BFG_FINI {

// The value (at most 255 characters) trimmed of blanks, or the default trimmed when the file, section
// or key is missing.
QString strLeerINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                   const QString& p_strDefecto);

// Writes the key, creating the file, section or key as needed. A write that cannot be done (a text with
// a line break among them) leaves the file as it was and shows a plain box with its reason.
void EscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor);

}  // namespace gestor_ficheros::BFG_FINI
