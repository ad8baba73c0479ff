#pragma once

#include <QString>
#include <QStringList>

// The backup's file and folder procedures: folder listings, the name of a file without its extension,
// emptying and removing folders, comparing two files and deleting a file whatever its marks. Folders
// and names are joined by one separator; hidden entries (a name that starts with a point) are never
// listed, and symbolic links are never followed: a link is an entry of its own folder, removed as itself.
namespace gestor_copias::BFG_FIC {

// The last failure of booBorrarFichero, for callers that report it themselves.
QString strUltimoError();
// Makes the file writable by its owner again, as the archive-only mark of the original cleared the
// read-only mark; false when that fails (a missing file).
bool booPonerAtributoArchivo(const QString& p_strRuta);
// Clears the file's read-only mark and deletes it; false (the reason in strUltimoError) when it could not.
bool booBorrarFichero(const QString& p_strRuta);

// Copies a file over another in one step: the copy is written beside the destination, flushed to disk,
// given the destination's permissions and renamed over it; on failure the destination stays whole and
// *p_strMotivo says why.
bool booCopiarSobre(const QString& p_strOrigen, const QString& p_strDestino, QString* p_strMotivo = nullptr);
// The same with the box of the general file copy ("Origen: ", "Destino: ", "Error: ").
bool booCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino);

// The files of a folder that match the pattern ("" stands for "*.*", "*.*" matches every name). Flat:
// the list is emptied first and receives bare names. Recursive: it is appended to, each subfolder's
// files first (depth first), all as full paths.
bool booObtenerListaArchivos(const QString& p_strCarpeta, const QString& p_strPatron, QStringList& p_col,
                             bool p_booRecursivo);
// The bare names of the subfolders of a folder ("." and ".." never).
bool booObtenerListaCarpetas(const QString& p_strCarpeta, QStringList& p_col);
// The file name without its last extension: copia.final for ...\copia.final.mdb, empty for ".BAK".
QString strExtraerNombreSinExtension(const QString& p_strRuta);
// Removes an empty folder; false without a message otherwise.
bool booBorrarCarpeta(const QString& p_strCarpeta);
// Deletes the files of a folder (not its subfolders, nor its hidden files); the first file that cannot
// be deleted ends it with a box.
void VaciarCarpeta(const QString& p_strCarpeta);
// Same length and the same bytes, read in blocks of 5000.
bool booCompararFicheros(const QString& p_strFichero1, const QString& p_strFichero2);
// Deletes a folder with everything below it, depth first; a link found in it is deleted, never followed.
bool booEliminarCarpeta(const QString& p_strCarpeta);

}  // namespace gestor_copias::BFG_FIC
