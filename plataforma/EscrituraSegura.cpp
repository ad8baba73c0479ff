#include "EscrituraSegura.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plataforma {

namespace {

QString strSistema(int p_intErrno) { return QString::fromLocal8Bit(std::strerror(p_intErrno)); }

bool booFallo(QString* p_strMotivo, const QString& p_strTexto) {
    if (p_strMotivo) *p_strMotivo = p_strTexto;
    return false;
}

// Unbuffered writes onto a descriptor. QSaveFile buffers and, with a write that fails while its buffer
// is flushed, still commits; here every write reaches the system at once and the first failure is
// kept, so a writer that ignores one still cannot have its file put in place.
class DispositivoDescriptor : public QIODevice {
public:
    explicit DispositivoDescriptor(int p_fd) : m_fd(p_fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    int intErrno() const { return m_intErrno; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* p_datos, qint64 p_llLongitud) override {
        if (m_intErrno != 0) return -1;
        qint64 llHecho = 0;
        while (llHecho < p_llLongitud) {
            const ssize_t n = ::write(m_fd, p_datos + llHecho, size_t(p_llLongitud - llHecho));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A short write is followed by one that says why; a write of nothing says nothing.
                m_intErrno = n < 0 ? errno : EIO;
                setErrorString(strSistema(m_intErrno));
                return -1;
            }
            llHecho += n;
        }
        return llHecho;
    }

private:
    int m_fd;
    int m_intErrno = 0;
};

// The file a path names, links followed, so that a link keeps pointing at the new content. A loop of
// links leaves the path as given.
QString strDestino(const QString& p_strFichero) {
    QFileInfo fi(p_strFichero);
    for (int i = 0; i < 40 && fi.isSymLink(); ++i) fi.setFile(fi.symLinkTarget());
    return fi.isSymLink() ? p_strFichero : fi.filePath();
}

// A rename reaches the disk with its folder. Nothing is undone if this fails: the file is in place
// already, and the system writes the folder out in its own time.
void SincronizarCarpeta(const QString& p_strFichero) {
    const int fd = ::open(QFile::encodeName(QFileInfo(p_strFichero).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The new file beside the old one until it is renamed over it; removed if it never is, however the
// writer leaves (an exception from the content's writer too).
class FicheroNuevo {
public:
    ~FicheroNuevo() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_bytRuta.isEmpty()) ::unlink(m_bytRuta.constData());
    }
    bool booCrear(const QString& p_strDestino, mode_t p_modo, int* p_intErrno) {
        for (int intIntento = 0; intIntento < 100; ++intIntento) {
            const QByteArray bytRuta = QFile::encodeName(
                p_strDestino + QStringLiteral(".nuevo-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            m_fd = ::open(bytRuta.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, p_modo);
            if (m_fd >= 0) {
                m_bytRuta = bytRuta;
                return true;
            }
            if (errno != EEXIST) break;
        }
        *p_intErrno = errno;
        return false;
    }
    int fd() const { return m_fd; }
    // The close reports what a network file system could not write.
    bool booCerrar(int* p_intErrno) {
        const int intResultado = ::close(m_fd);
        m_fd = -1;
        *p_intErrno = errno;
        return intResultado == 0;
    }
    bool booRenombrar(const QString& p_strDestino, int* p_intErrno) {
        if (::rename(m_bytRuta.constData(), QFile::encodeName(p_strDestino).constData()) != 0) {
            *p_intErrno = errno;
            return false;
        }
        m_bytRuta.clear();
        return true;
    }

private:
    int m_fd = -1;
    QByteArray m_bytRuta;
};

}  // namespace

bool booReemplazarFichero(const QString& p_strFichero, const QByteArray& p_bytDatos, QString* p_strMotivo,
                          PermisosFichero p_permisos) {
    return booReemplazarFichero(
        p_strFichero, [&p_bytDatos](QIODevice& p_dispositivo) { return p_dispositivo.write(p_bytDatos) == p_bytDatos.size(); },
        p_strMotivo, p_permisos);
}

bool booReemplazarFichero(const QString& p_strFichero, const std::function<bool(QIODevice&)>& p_escribir,
                          QString* p_strMotivo, PermisosFichero p_permisos) {
    const QString strDestinoFinal = strDestino(p_strFichero);
    struct stat st {};
    const bool booExiste = ::stat(QFile::encodeName(strDestinoFinal).constData(), &st) == 0;
    if (!booExiste && errno != ENOENT)
        return booFallo(p_strMotivo, QStringLiteral("No se puede consultar %1: %2").arg(p_strFichero, strSistema(errno)));
    if (booExiste && S_ISDIR(st.st_mode)) return booFallo(p_strMotivo, QStringLiteral("%1 es una carpeta").arg(p_strFichero));
    if (booExiste && !S_ISREG(st.st_mode))
        return booFallo(p_strMotivo, QStringLiteral("%1 no es un fichero corriente").arg(p_strFichero));
    // A file its owner made read-only is not replaced behind his back, though the folder would allow it.
    if (booExiste && ::access(QFile::encodeName(strDestinoFinal).constData(), W_OK) != 0)
        return booFallo(p_strMotivo, QStringLiteral("No se puede escribir %1: %2").arg(p_strFichero, strSistema(errno)));

    // Until its bits are set the new file is its owner's alone; a new file for all is left to the umask.
    const bool booParaTodos = p_permisos == PermisosFichero::DelAnterior && !booExiste;
    FicheroNuevo nuevo;
    int intErrno = 0;
    if (!nuevo.booCrear(strDestinoFinal, booParaTodos ? 0666 : 0600, &intErrno))
        return booFallo(p_strMotivo, QStringLiteral("No se puede crear un fichero en %1: %2")
                                         .arg(QFileInfo(strDestinoFinal).absolutePath(), strSistema(intErrno)));
    // A file system without permission bits refuses the change; the file then stays its owner's alone.
    if (p_permisos == PermisosFichero::DelAnterior && booExiste) ::fchmod(nuevo.fd(), st.st_mode & 07777);

    DispositivoDescriptor dispositivo(nuevo.fd());
    const bool booEscrito = p_escribir(dispositivo);
    if (dispositivo.intErrno() != 0)
        return booFallo(p_strMotivo,
                        QStringLiteral("No se ha podido escribir %1: %2").arg(p_strFichero, strSistema(dispositivo.intErrno())));
    if (!booEscrito) return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1").arg(p_strFichero));
    // Where the disk allocates late, a full disk shows only here.
    if (::fsync(nuevo.fd()) != 0)
        return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1: %2").arg(p_strFichero, strSistema(errno)));
    if (!nuevo.booCerrar(&intErrno))
        return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1: %2").arg(p_strFichero, strSistema(intErrno)));
    if (!nuevo.booRenombrar(strDestinoFinal, &intErrno))
        return booFallo(p_strMotivo, QStringLiteral("No se puede sustituir %1: %2").arg(p_strFichero, strSistema(intErrno)));
    SincronizarCarpeta(strDestinoFinal);
    return true;
}

bool booSustituirFichero(const QString& p_strNuevo, const QString& p_strFichero, QString* p_strMotivo) {
    const QByteArray bytNuevo = QFile::encodeName(p_strNuevo);
    const int fd = ::open(bytNuevo.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return booFallo(p_strMotivo, QStringLiteral("No se puede abrir %1: %2").arg(p_strNuevo, strSistema(errno)));
    const bool booEnDisco = ::fsync(fd) == 0;
    const int intErrno = errno;
    ::close(fd);
    if (!booEnDisco)
        return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1: %2").arg(p_strNuevo, strSistema(intErrno)));
    const QString strDestinoFinal = strDestino(p_strFichero);
    // rename() replaces the old name in one step; removing it first would leave a moment without it.
    if (::rename(bytNuevo.constData(), QFile::encodeName(strDestinoFinal).constData()) != 0)
        return booFallo(p_strMotivo, QStringLiteral("No se puede sustituir %1: %2").arg(p_strFichero, strSistema(errno)));
    SincronizarCarpeta(strDestinoFinal);
    return true;
}

}  // namespace plataforma
