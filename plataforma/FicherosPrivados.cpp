#include "FicherosPrivados.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

namespace {

constexpr int kModoPrivado = 0600;

// Opens with the given flags for writing, and closes at once; false when it cannot be opened.
bool booAbrirYCerrar(const QString& p_strRuta, int p_intFlags) {
    const int fd = ::open(QFile::encodeName(p_strRuta).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | p_intFlags,
                          kModoPrivado);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Opens for writing from empty. A file that is already empty is not truncated: ext4 writes out at its
// close every file emptied by truncation (its guard for programs that rewrite a file in place), a disk
// write for each short-lived file of a run.
int intAbrirVacio(const QString& p_strRuta) {
    const int fd = ::open(QFile::encodeName(p_strRuta).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kModoPrivado);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (st.st_size > 0 && ::ftruncate(fd, 0) != 0)) {
        const int intErrno = errno;
        ::close(fd);
        errno = intErrno;
        return -1;
    }
    return fd;
}

}  // namespace

ResultadoCreacion resCrearFicheroNuevo(const QString& p_strRuta) {
    if (booAbrirYCerrar(p_strRuta, O_CREAT | O_EXCL)) return ResultadoCreacion::Creado;
    return errno == EEXIST ? ResultadoCreacion::YaExiste : ResultadoCreacion::Fallo;
}

bool booVaciarFichero(const QString& p_strRuta) {
    const int fd = intAbrirVacio(p_strRuta);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool booAbrirParaEscribir(QFile& p_fic, const QString& p_strRuta) {
    const int fd = intAbrirVacio(p_strRuta);
    if (fd < 0) return false;
    if (p_fic.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) return true;
    ::close(fd);
    return false;
}

}  // namespace plataforma
