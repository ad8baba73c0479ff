#pragma once

#include <QString>

// Splitting and joining file paths as texts. "\" is the folder separator of the paths the system
// composes; "/" counts as one too, so local paths split the same way.
namespace gestor_ficheros::BFG_FIC {

// The folder part up to and including the last separator, trimmed; empty when there is none.
QString strExtraerRuta(const QString& p_strRuta);
// The part after the last separator, trimmed; the whole trimmed path when there is no separator and
// the empty text when the path ends with one.
QString strExtraerNombreFichero(const QString& p_strRuta);
// Folder and name joined by one separator ("\", or "/" for a folder written with "/" only); an empty
// folder gives the name, and one leading separator of the name is dropped.
QString strComponerRuta(const QString& p_strCarpeta, const QString& p_strFichero);

}  // namespace gestor_ficheros::BFG_FIC
