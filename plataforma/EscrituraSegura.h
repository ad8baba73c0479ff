#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace plataforma {

// Writers that replace a file whole or not at all. The content goes to a new file beside the old one;
// every write, the flush to disk and the close are checked, and only then is the new file renamed over
// the old one, in one step. On any failure the old file stays byte for byte, nothing is left beside it
// and *p_strMotivo (when given) says what failed, for the caller's own box. A link is followed: the
// file it names is replaced and the link stays. The file-size limit ends a process that has not
// ignored SIGXFSZ, as it would with any write.

// How the new file's permission bits are chosen.
enum class PermisosFichero {
    DelAnterior,      // the old file's; a new file gets read and write for all, less the umask
    SoloPropietario,  // read and write for the owner alone, whatever the old file had
};

bool booReemplazarFichero(const QString& p_strFichero, const QByteArray& p_bytDatos, QString* p_strMotivo = nullptr,
                          PermisosFichero p_permisos = PermisosFichero::DelAnterior);

// The same with the content written by p_escribir onto the device it is handed (write only, unbuffered).
// False from p_escribir, or any write that failed on the device even if p_escribir did not look, leaves
// the old file. An exception from p_escribir leaves it too, and goes on to the caller.
bool booReemplazarFichero(const QString& p_strFichero, const std::function<bool(QIODevice&)>& p_escribir,
                          QString* p_strMotivo = nullptr, PermisosFichero p_permisos = PermisosFichero::DelAnterior);

// Puts a complete file made by someone else (p_strNuevo, in the same folder) in the place of p_strFichero
// in one step, once it is flushed to disk, so that there is never a moment without a file of that name.
// On failure both stay as they were.
bool booSustituirFichero(const QString& p_strNuevo, const QString& p_strFichero, QString* p_strMotivo = nullptr);

}  // namespace plataforma
