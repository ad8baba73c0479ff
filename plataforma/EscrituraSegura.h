#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace plataforma {

// Writers that replace a file whole or not at all. The content goes to a new file beside the old one;
// every write, the flush to disk (when it is asked for now) and the close are checked, and only then is
// the new file renamed over the old one, in one step. On any failure the old file stays byte for byte,
// nothing is left beside it and *p_strMotivo (when given) says what failed, for the caller's own box. A
// process that ends halfway leaves the new file beside the old one, which EliminarRestos takes away. A
// link is followed: the file it names is replaced and the link stays. The file-size limit ends a process
// that has not ignored SIGXFSZ, as it would with any write.

// When the new file reaches the disk. A file that outlives its step is on disk before anyone is told it
// exists; a file that lives within one step of a run is never synced, and is lost with a crash like
// the run it belonged to.
enum class Sincronizacion {
    Inmediata,  // the file and its folder, before the call returns
    AlFinal,    // at the next booSincronizarPendientes, the run's one sync of its outputs
    Ninguna,    // never; and the file is written over in place, so that a failure leaves it cut short
};

// How the new file's permission bits are chosen.
enum class PermisosFichero {
    DelAnterior,      // the old file's; a new file gets read and write for all, less the umask
    SoloPropietario,  // read and write for the owner alone, whatever the old file had
};

bool booReemplazarFichero(const QString& p_strFichero, const QByteArray& p_bytDatos, QString* p_strMotivo = nullptr,
                          PermisosFichero p_permisos = PermisosFichero::DelAnterior,
                          Sincronizacion p_sincronizacion = Sincronizacion::Inmediata);

// The same with the content written by p_escribir onto the device it is handed (write only, unbuffered).
// False from p_escribir, or any write that failed on the device even if p_escribir did not look, leaves
// the old file. An exception from p_escribir leaves it too, and goes on to the caller.
bool booReemplazarFichero(const QString& p_strFichero, const std::function<bool(QIODevice&)>& p_escribir,
                          QString* p_strMotivo = nullptr, PermisosFichero p_permisos = PermisosFichero::DelAnterior,
                          Sincronizacion p_sincronizacion = Sincronizacion::Inmediata);

// A new file of that name, which must not exist: the content goes beside it and takes the name only
// once complete, so that the name never shows part of it; a file that took the name meanwhile is left
// alone and makes this fail. Its bits are those p_permisos gives a new file.
bool booCrearFicheroCompleto(const QString& p_strFichero, const QByteArray& p_bytDatos, QString* p_strMotivo = nullptr,
                             PermisosFichero p_permisos = PermisosFichero::SoloPropietario,
                             Sincronizacion p_sincronizacion = Sincronizacion::Inmediata);

// Syncs the files written with Sincronizacion::AlFinal since the last call, then their folders; a file
// gone since is skipped. False, with the first reason in *p_strMotivo, when one could not be synced.
bool booSincronizarPendientes(QString* p_strMotivo = nullptr);

// Removes from a folder the new files that writers of this kind left beside their targets when their
// process ended halfway. A file still being written is held by its writer and stays.
void EliminarRestos(const QString& p_strCarpeta);

// Puts a complete file made by someone else (p_strNuevo, in the same folder) in the place of p_strFichero
// in one step, once it is flushed to disk, so that there is never a moment without a file of that name.
// On failure both stay as they were.
bool booSustituirFichero(const QString& p_strNuevo, const QString& p_strFichero, QString* p_strMotivo = nullptr);
// The same, the new file first given the bits p_permisos chooses, as booReemplazarFichero gives them: a
// file made beside the old one for its owner alone takes the old file's bits, or with no old file those
// the umask leaves.
bool booSustituirFichero(const QString& p_strNuevo, const QString& p_strFichero, PermisosFichero p_permisos,
                         QString* p_strMotivo = nullptr);

}  // namespace plataforma
