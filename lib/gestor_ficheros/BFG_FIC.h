#pragma once

#include <QString>

// Splitting and joining file paths as texts, and the file and folder procedures that the main program,
// the print module, the import and the backup share. "\" is the folder separator of the paths the system
// composes; "/" counts as one too, so local paths split the same way. Paths that reach the disk go
// through the platform's local form (names found without regard to case) and keep their case.
namespace gestor_ficheros::BFG_FIC {

// The folder part up to and including the last separator, trimmed; empty when there is none.
QString strExtraerRuta(const QString& p_strRuta);
// The part after the last separator, trimmed; the whole trimmed path when there is no separator and
// the empty text when the path ends with one.
QString strExtraerNombreFichero(const QString& p_strRuta);
// Folder and name joined by one separator ("\", or "/" for a folder written with "/" only); an empty
// folder gives the name, and one leading separator of the name is dropped.
QString strComponerRuta(const QString& p_strCarpeta, const QString& p_strFichero);

// Linux has no short names: the local form of the path when something exists there, else empty.
QString strRutaCorta(const QString& p_strRutaLarga);
// A file (not a folder) at the trimmed path.
bool booExisteFichero(const QString& p_strRuta);
// A folder at the path as written.
bool booExisteCarpeta(const QString& p_strRuta);
// Copies a file, replacing the destination in one step. A failure shows origin, destination and reason
// in a box titled "Funciones generales de ficheros:booCopiarFichero" and leaves the destination as it was.
bool booCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino);
// The same copy without a box, for callers whose failures are silent; *p_strMotivo (when given) says
// why it was not made.
bool booCopiarFicheroSinAviso(const QString& p_strOrigen, const QString& p_strDestino, QString* p_strMotivo = nullptr);
// The platform's Windows and System folders, in their own case, ending with their separator.
QString strDirectorioWindows();
QString strDirectorioSystem();
// One folder level; the parent must exist. CrearCarpeta ignores any failure; booCrearCarpeta is false
// also when the folder is already there.
void CrearCarpeta(const QString& p_strRuta);
bool booCrearCarpeta(const QString& p_strRuta);
// Creates every missing folder of the path from the left; true when all exist afterwards (and for an
// empty path). The root counts as existing; "." and ".." are resolved first, so only the folders of the
// resolved path are made. A drive letter ("D:") names a drive that cannot be created here. On a failure
// the folders already made stay.
bool booCrearRutaCarpetas(const QString& p_strRuta);

// The system temporary folder in its own case, ending with its separator.
QString strDirectorioTemporal();
// A new empty file of the temporary folder (mode 0600) named by the first three characters of the
// prefix, trimmed and upper-cased ("_$$" when empty); its path, or the empty text when no file could be
// made.
QString strNombreFicheroTemporal(const QString& p_strPrefijo);
// ZRM.INI of the Windows folder, the INI shared by the authority's help programs.
QString strFicheroINI();
// Clears the marks that would stop a change (Linux: makes the file writable by its owner); false when
// there is no such file or they cannot be cleared. Shows nothing.
bool booPonerAtributoArchivo(const QString& p_strRuta);
// Clears those marks and deletes the file; false when it was not deleted (also when it is missing).
// Shows nothing.
bool booBorrarFichero(const QString& p_strRuta);
// Copies p_strOrigen into p_strDestino (replaced, written for its owner alone) leaving out its first
// p_lngBytes bytes, which come back in *p_strCabecera read as Windows-1252. A source shorter than that is
// copied whole with an empty head; 0 copies it whole. A failure shows its reason in a box titled
// "booExtraerCadenaFichero" and gives false.
bool booExtraerCadenaFichero(const QString& p_strOrigen, const QString& p_strDestino, qint32 p_lngBytes,
                             QString& p_strCabecera);

// The path cut to at most p_lngAncho characters for printing: the whole path when it fits, else its
// head (drive, or empty for a rooted path), the marker (the path's separator and "...") and as much of
// the end as fills the width; the name alone when head, marker and name do not fit; p_lngAncho "#"
// characters when not even the name does.
QString strAcortarRuta(const QString& p_strRuta, qint32 p_lngAncho);
// The text after the last "." of the trimmed path's file-name part; the whole name when it has no
// "."; empty when it ends with one.
QString strExtraerExtension(const QString& p_strRuta);
// Deletes a file after clearing the marks that would stop it; on failure false, with the reason in
// strUltimoError (emptied by each call).
bool booEliminarFichero(const QString& p_strRuta);
QString strUltimoError();

}  // namespace gestor_ficheros::BFG_FIC
