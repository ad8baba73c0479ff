#pragma once

#include "plataforma/Variante.h"

#include <QString>

namespace generales {

// Hands out unique temporary file names in a folder (the temporary folder unless told otherwise):
// each name is a new empty file, created for this user alone (mode 0600). Releasing the object
// leaves the file on disk.
class clsFicheroTemporal {
public:
    // Deletes the file and forgets the name.
    void Borrar();
    bool booCreado() const { return m_booCreado; }
    // Empties the file again, creating it if it vanished.
    bool booReCrear();
    // A new unique name, folder + first three characters of the prefix ("_$$" by default) + a
    // hexadecimal number + ".TMP", and its empty file; the folder is the one of the first call. With an
    // index other than 0 the name is built from it and no file is created. Empty on failure.
    QString strCrear(const QString& p_strPath, const plataforma::Variante& p_strPrefijo = {},
                     const plataforma::Variante& p_intIndice = {});
    QString strNF_Temporal() const { return m_booCreado ? m_strNF_Temporal : QString(); }
    void strPath(const QString& p_strPath) { m_strPath = p_strPath; }
    QString strPath() const { return m_strPath; }

private:
    QString m_strNF_Temporal;
    bool m_booCreado = false;
    QString m_strPath;
};

}  // namespace generales
