/*
 * Holds an advisory lock on a whole file for as long as its descriptor stays open; m_fd at -1
 * means nothing is held. booTomar opens the file, asks for the lock and stores the descriptor only
 * when both succeed, else it leaves the cause in m_fallo and m_intErrno. The calls that check,
 * empty, delete or upgrade need that descriptor and return false without it.
 */
#include "BloqueoFichero.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace plataforma {

BloqueoFichero::~BloqueoFichero() { Soltar(); }

BloqueoFichero::BloqueoFichero(BloqueoFichero&& p_otro) noexcept
    : m_fd(std::exchange(p_otro.m_fd, -1)),
      m_strRuta(std::move(p_otro.m_strRuta)),
      m_bytRuta(std::move(p_otro.m_bytRuta)),
      m_fallo(p_otro.m_fallo),
      m_intErrno(p_otro.m_intErrno) {}

BloqueoFichero& BloqueoFichero::operator=(BloqueoFichero&& p_otro) noexcept {
    if (this != &p_otro) {
        // Overwriting m_fd without this would leak the old descriptor with its lock still held.
        Soltar();
        m_fd = std::exchange(p_otro.m_fd, -1);
        m_strRuta = std::move(p_otro.m_strRuta);
        m_bytRuta = std::move(p_otro.m_bytRuta);
        m_fallo = p_otro.m_fallo;
        m_intErrno = p_otro.m_intErrno;
    }
    return *this;
}

void BloqueoFichero::Soltar() {
    // Closing the descriptor is what lets the lock go.
    if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
}

bool BloqueoFichero::booTomar(const QString& p_strRuta, Modo p_modo, const OpcionesBloqueo& p_opciones) {
    Soltar();
    m_strRuta = p_strRuta;
    m_bytRuta = QFile::encodeName(p_strRuta);
    m_fallo = Fallo::Ninguno;
    m_intErrno = 0;
    const bool booCompartido = p_modo == Modo::Compartido;
    // O_NONBLOCK: a FIFO put at the name must not hang the opening.
    const int intBase = O_CLOEXEC | O_NONBLOCK | (p_opciones.booSinEnlaces ? O_NOFOLLOW : 0);
    int fd = ::open(m_bytRuta.constData(), O_RDWR | intBase | (p_opciones.booCrear ? O_CREAT : 0),
                    static_cast<mode_t>(p_opciones.intPermisos));
    bool booCreando = p_opciones.booCrear;
    // Only a shared lock falls back, since a write lock needs a descriptor open for writing. The
    // second opening cannot create, so a file missing from a read-only folder ends in ENOENT and
    // is reported as NoExiste.
    if (fd < 0 && booCompartido && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(m_bytRuta.constData(), O_RDONLY | intBase);
        booCreando = false;
    }
    if (fd < 0) {
        m_intErrno = errno;
        // Where the file was to be created, a missing name means a missing folder.
        m_fallo = (m_intErrno == ENOENT && !booCreando) ? Fallo::NoExiste : Fallo::NoSeAbre;
        return false;
    }
    // Zeroed l_start and l_len cover the whole file however it grows, and the
    // open-file-description commands require l_pid to be 0.
    struct flock fl {};
    fl.l_type = booCompartido ? F_RDLCK : F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
        // Saved before close(), which may change errno.
        m_intErrno = errno;
        ::close(fd);
        m_fallo = (m_intErrno == EAGAIN || m_intErrno == EACCES) ? Fallo::Ocupado : Fallo::NoSeBloquea;
        return false;
    }
    m_fd = fd;
    return true;
}

QString BloqueoFichero::strErrorSistema() const {
    return m_intErrno != 0 ? QString::fromLocal8Bit(std::strerror(m_intErrno)) : QString();
}

bool BloqueoFichero::booSigueEnSuRuta() const {
    if (m_fd < 0) return false;
    struct stat stAbierto = {};
    struct stat stNombre = {};
    if (::fstat(m_fd, &stAbierto) != 0 || ::lstat(m_bytRuta.constData(), &stNombre) != 0) return false;
    // Device and inode together identify a file. lstat does not follow links, so a symbolic link
    // at the name never matches the file opened through it.
    return S_ISREG(stAbierto.st_mode) && stAbierto.st_nlink > 0 && stAbierto.st_dev == stNombre.st_dev &&
           stAbierto.st_ino == stNombre.st_ino;
}

bool BloqueoFichero::booVaciar() { return m_fd >= 0 && ::ftruncate(m_fd, 0) == 0; }

bool BloqueoFichero::booBorrarFichero() { return booSigueEnSuRuta() && ::unlink(m_bytRuta.constData()) == 0; }

bool BloqueoFichero::booHacerExclusivo() {
    if (m_fd < 0) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(m_fd, F_OFD_SETLK, &fl) == 0;
}

}  // namespace plataforma
