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

// Where another help program of the family keeps its data: the folder of the file that the shared
// ZRM.INI of the Windows folder registers under [PROGRAMAS DE AYUDA] p_strClave, or, when that
// program's INI p_strFicheroINI says [Instalacion] TipoInstalacion=RED, its CarpetaRed. Empty when the
// key is missing or blank.
QString strCarpetaDatosPrograma(const QString& p_strClave, const QString& p_strFicheroINI);

// Copies [Opciones] TIPO_ORIGEN of Instal.ini in the program folder ("I" when missing) into
// [Parametros] TIPO_ORIGEN of a print run's parameter file. A write that cannot be done shows its
// reason in a box titled "GrabarMarcaOrigenPrograma".
void GrabarMarcaOrigenPrograma(const QString& p_strFicheroParametros);

}  // namespace gestor_ficheros::BFG_FINI
