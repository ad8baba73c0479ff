#pragma once

#include <QByteArray>
#include <QString>

namespace plataforma {

// How BloqueoFichero opens its file.
struct OpcionesBloqueo {
    bool booCrear = false;       // create the file when missing
    int intPermisos = 0600;      // of a created file, within the umask
    bool booSinEnlaces = false;  // a symbolic link at the name is refused
};

// An advisory lock on a file, held from a successful booTomar until Soltar or the object's end: the
// lock files of the databases, the unique files, the workstations' presence files. The locks belong to
// the open file (open-file-description locks), so two objects conflict even within one process, and a
// process that ends leaves nothing held. Taking never waits.
class BloqueoFichero {
public:
    enum class Modo { Compartido, Exclusivo };
    // Why the last booTomar failed.
    enum class Fallo {
        Ninguno,
        Ocupado,      // another holder's lock conflicts with the one asked for
        NoExiste,     // the file is missing and was not to be created
        NoSeAbre,     // the file cannot be opened (or created): strErrorSistema() says why
        NoSeBloquea,  // the system refuses the lock for another reason than a holder
    };

    BloqueoFichero() = default;
    ~BloqueoFichero();
    // Movable, and so not copyable: one object, one lock.
    BloqueoFichero(BloqueoFichero&& p_otro) noexcept;
    BloqueoFichero& operator=(BloqueoFichero&& p_otro) noexcept;

    // Lets go of any lock held first. A shared lock needs only reading, so where the file cannot be
    // opened for writing (a read-only folder, someone else's file) it is opened for reading.
    bool booTomar(const QString& p_strRuta, Modo p_modo, const OpcionesBloqueo& p_opciones = {});
    void Soltar();

    bool booTomado() const { return m_fd >= 0; }
    QString strRuta() const { return m_strRuta; }
    Fallo fallo() const { return m_fallo; }
    // The system's text for the last failure.
    QString strErrorSistema() const;

    // Whether the locked file is still the one its name leads to: a holder may have deleted or replaced
    // it between our opening and our lock, and a file without a name holds nothing for anyone.
    bool booSigueEnSuRuta() const;
    // Empties the locked file.
    bool booVaciar();
    // Deletes the name while the lock is still held, so that nobody takes a file that then vanishes;
    // only when the name still leads to the locked file.
    bool booBorrarFichero();
    // Turns the lock held into an exclusive one, without waiting: false while anyone else holds a lock
    // on the file, or when it was opened for reading only. On failure the lock held stays as it was.
    bool booHacerExclusivo();

private:
    int m_fd = -1;
    QString m_strRuta;
    QByteArray m_bytRuta;
    Fallo m_fallo = Fallo::Ninguno;
    int m_intErrno = 0;
};

}  // namespace plataforma
