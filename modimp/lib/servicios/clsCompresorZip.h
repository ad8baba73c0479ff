#pragma once

#include "plataforma/Coleccion.h"

#include <QString>

namespace servicios {

// Packs the queued files into one zip archive, and unpacks every entry of an archive into a folder.
// Each queued file becomes one deflated entry named by the file's name without its folder, case kept.
class clsCompresorZip {
public:
    // Kept for the callers that set it; archives are written and read without a password.
    QString strPassword() const { return m_strPassword; }
    void strPassword(const QString& p_str) { m_strPassword = p_str; }
    qint32 lngFiles() const { return m_lngFiles; }
    void lngFiles(qint32 p_lng) { m_lngFiles = p_lng; }
    // The queue of files to zip, or after an unpacking the entry names in archive order.
    plataforma::Coleccion<QString>& colFiles() { return m_colFiles; }
    void colFiles(const plataforma::Coleccion<QString>& p_col) { m_colFiles = p_col; }

    void AddFile(const QString& p_strFile);
    // Zips every queued file (blank paths left out) into p_strFile, deleting any file of that name
    // first, and empties the queue. An empty queue, a file that cannot be read or an archive that cannot
    // be written give false and no archive.
    bool booComprimir(const QString& p_strFile);
    // Lists the archive's entries into colFiles and extracts them all into the folder. An entry whose
    // name is absolute or climbs out with ".." refuses the whole archive: nothing is written.
    bool booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino);
    // The folder of the last unpacking joined with entry p_lngNumArchivo's name (from 1); "" outside 1
    // to the number of entries.
    QString strArchivo(qint32 p_lngNumArchivo);

private:
    QString m_strPassword;
    qint32 m_lngFiles = 0;
    plataforma::Coleccion<QString> m_colFiles;
    QString m_strCarpeta;
};

}  // namespace servicios
