#pragma once

#include <QString>
#include <QTemporaryDir>

namespace gestor_copias {

// The folder of one backup or restore command for its temporary files: made for this user alone
// (0700) in the system's temporary folder, each file in it new and 0600, and removed whole when the
// command ends, whatever its outcome.
class CarpetaPrivada {
public:
    CarpetaPrivada();
    bool booValida() const { return m_dir.isValid(); }
    QString strRuta() const { return m_dir.path(); }
    // The path of a new empty file; empty when none could be made.
    QString strCrear();

private:
    QTemporaryDir m_dir;
    int m_intSiguiente = 0;
};

}  // namespace gestor_copias
