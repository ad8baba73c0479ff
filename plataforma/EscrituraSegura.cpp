#include "EscrituraSegura.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QDir>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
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

// The process's umask, read without setting it: umask() sets it as it reads it, for every thread at once.
// Where it cannot be read, a file is its owner's alone.
mode_t modMascara() {
    QFile fic(QStringLiteral("/proc/self/status"));
    if (fic.open(QIODevice::ReadOnly)) {
        for (const QByteArray& bytLinea : fic.readAll().split('\n')) {
            if (!bytLinea.startsWith("Umask:")) continue;
            bool booOk = false;
            const uint intMascara = bytLinea.mid(6).trimmed().toUInt(&booOk, 8);
            if (booOk) return mode_t(intMascara & 0777);
        }
    }
    return 077;
}

// The new files that writers leave beside their targets are named after the target with this mark
// and eight hexadecimal digits.
const QLatin1String kMarcaNuevo(".nuevo-");

// A write lock on the open file, held as long as one descriptor of it stays open; where the file
// system has no such locks, true without one.
bool booBloquear(int p_fd, bool* p_booOcupado) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    *p_booOcupado = false;
    if (::fcntl(p_fd, F_OFD_SETLK, &fl) == 0) return true;
    *p_booOcupado = errno == EAGAIN || errno == EACCES;
    return !*p_booOcupado;
}

// The new file beside the old one until it is renamed over it; removed if it never is, however the
// writer leaves (an exception from the content's writer too). It is locked from its creation until it
// has its name, so that the removal of what a dead process left never takes a file being written.
class FicheroNuevo {
public:
    ~FicheroNuevo() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_bytRuta.isEmpty()) ::unlink(m_bytRuta.constData());
        if (m_fdBloqueo >= 0) ::close(m_fdBloqueo);
    }
    bool booCrear(const QString& p_strDestino, mode_t p_modo, int* p_intErrno) {
        for (int intIntento = 0; intIntento < 100; ++intIntento) {
            const QByteArray bytRuta = QFile::encodeName(
                p_strDestino + kMarcaNuevo +
                QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            const int fd = ::open(bytRuta.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, p_modo);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                break;
            }
            bool booOcupado = false;
            if (!booBloquear(fd, &booOcupado) && booOcupado) {
                // Taken for a leftover between its creation and its lock: its remover deletes it.
                ::close(fd);
                continue;
            }
            m_fd = fd;
            m_fdBloqueo = ::dup(fd);
            m_bytRuta = bytRuta;
            return true;
        }
        *p_intErrno = errno;
        return false;
    }
    int fd() const { return m_fd; }
    // The close reports what a network file system could not write; the lock stays until the rename.
    bool booCerrar(int* p_intErrno) {
        const int intResultado = ::close(m_fd);
        m_fd = -1;
        *p_intErrno = errno;
        return intResultado == 0;
    }
    // p_booSustituir false: a file of the target's name is left alone and the rename fails (EEXIST).
    bool booRenombrar(const QString& p_strDestino, bool p_booSustituir, int* p_intErrno) {
        const QByteArray bytDestino = QFile::encodeName(p_strDestino);
        int intResultado = 0;
        if (p_booSustituir) {
            intResultado = ::rename(m_bytRuta.constData(), bytDestino.constData());
        } else {
            intResultado = ::renameat2(AT_FDCWD, m_bytRuta.constData(), AT_FDCWD, bytDestino.constData(), RENAME_NOREPLACE);
            // A file system without the flag: a second name, which is refused where one exists.
            if (intResultado != 0 && errno == EINVAL) {
                intResultado = ::link(m_bytRuta.constData(), bytDestino.constData());
                if (intResultado == 0) ::unlink(m_bytRuta.constData());
            }
        }
        if (intResultado != 0) {
            *p_intErrno = errno;
            return false;
        }
        m_bytRuta.clear();
        return true;
    }

private:
    int m_fd = -1;
    int m_fdBloqueo = -1;
    QByteArray m_bytRuta;
};

// The files that wait for the run's one sync, and their folders.
struct Pendientes {
    std::mutex mtx;
    QList<QByteArray> lstFicheros;
    QSet<QByteArray> setCarpetas;
};

Pendientes& pendientes() {
    static Pendientes s_pendientes;
    return s_pendientes;
}

void AnotarPendiente(const QString& p_strFichero) {
    Pendientes& p = pendientes();
    const std::lock_guard<std::mutex> bloqueo(p.mtx);
    p.lstFicheros.append(QFile::encodeName(p_strFichero));
    p.setCarpetas.insert(QFile::encodeName(QFileInfo(p_strFichero).absolutePath()));
}

// Writes the new file, puts it in place and syncs it as asked.
bool booEscribirNuevo(FicheroNuevo& p_nuevo, const QString& p_strFichero, const QString& p_strDestinoFinal,
                      const std::function<bool(QIODevice&)>& p_escribir, bool p_booSustituir,
                      Sincronizacion p_sincronizacion, QString* p_strMotivo) {
    DispositivoDescriptor dispositivo(p_nuevo.fd());
    const bool booEscrito = p_escribir(dispositivo);
    if (dispositivo.intErrno() != 0)
        return booFallo(p_strMotivo,
                        QStringLiteral("No se ha podido escribir %1: %2").arg(p_strFichero, strSistema(dispositivo.intErrno())));
    if (!booEscrito) return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1").arg(p_strFichero));
    // Where the disk allocates late, a full disk shows only here.
    if (p_sincronizacion == Sincronizacion::Inmediata && ::fsync(p_nuevo.fd()) != 0)
        return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1: %2").arg(p_strFichero, strSistema(errno)));
    int intErrno = 0;
    if (!p_nuevo.booCerrar(&intErrno))
        return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1: %2").arg(p_strFichero, strSistema(intErrno)));
    if (!p_nuevo.booRenombrar(p_strDestinoFinal, p_booSustituir, &intErrno))
        return booFallo(p_strMotivo, QStringLiteral("No se puede sustituir %1: %2").arg(p_strFichero, strSistema(intErrno)));
    if (p_sincronizacion == Sincronizacion::Inmediata) SincronizarCarpeta(p_strDestinoFinal);
    if (p_sincronizacion == Sincronizacion::AlFinal) AnotarPendiente(p_strDestinoFinal);
    return true;
}

// A file that lives within one step is written over in place: nobody reads it meanwhile, and a second
// file and a rename for each would cost more than the writing on a busy disk. It is cut to its new
// length after the writing rather than emptied before it: ext4 writes out at its close every file
// emptied by truncation, a disk write for each of these.
bool booEscribirEnSitio(const QString& p_strFichero, const QString& p_strDestinoFinal,
                        const std::function<bool(QIODevice&)>& p_escribir, mode_t p_modo, bool p_booSoloPropietario,
                        QString* p_strMotivo) {
    const int fd = ::open(QFile::encodeName(p_strDestinoFinal).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, p_modo);
    if (fd < 0)
        return booFallo(p_strMotivo, QStringLiteral("No se puede escribir %1: %2").arg(p_strFichero, strSistema(errno)));
    if (p_booSoloPropietario) ::fchmod(fd, 0600);
    DispositivoDescriptor dispositivo(fd);
    const bool booEscrito = p_escribir(dispositivo);
    int intErrnoEscritura = dispositivo.intErrno();
    if (booEscrito && intErrnoEscritura == 0) {
        struct stat st {};
        const off_t lngFin = ::lseek(fd, 0, SEEK_CUR);
        if (lngFin < 0 || ::fstat(fd, &st) != 0 || (st.st_size > lngFin && ::ftruncate(fd, lngFin) != 0))
            intErrnoEscritura = errno;
    }
    const bool booCerrado = ::close(fd) == 0;
    const int intErrnoCierre = errno;
    if (intErrnoEscritura != 0)
        return booFallo(p_strMotivo,
                        QStringLiteral("No se ha podido escribir %1: %2").arg(p_strFichero, strSistema(intErrnoEscritura)));
    if (!booEscrito) return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1").arg(p_strFichero));
    if (!booCerrado)
        return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1: %2").arg(p_strFichero, strSistema(intErrnoCierre)));
    return true;
}

}  // namespace

bool booReemplazarFichero(const QString& p_strFichero, const QByteArray& p_bytDatos, QString* p_strMotivo,
                          PermisosFichero p_permisos, Sincronizacion p_sincronizacion) {
    return booReemplazarFichero(
        p_strFichero, [&p_bytDatos](QIODevice& p_dispositivo) { return p_dispositivo.write(p_bytDatos) == p_bytDatos.size(); },
        p_strMotivo, p_permisos, p_sincronizacion);
}

bool booReemplazarFichero(const QString& p_strFichero, const std::function<bool(QIODevice&)>& p_escribir,
                          QString* p_strMotivo, PermisosFichero p_permisos, Sincronizacion p_sincronizacion) {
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
    if (p_sincronizacion == Sincronizacion::Ninguna)
        return booEscribirEnSitio(p_strFichero, strDestinoFinal, p_escribir, booParaTodos ? 0666 : 0600,
                                  p_permisos == PermisosFichero::SoloPropietario, p_strMotivo);
    FicheroNuevo nuevo;
    int intErrno = 0;
    if (!nuevo.booCrear(strDestinoFinal, booParaTodos ? 0666 : 0600, &intErrno))
        return booFallo(p_strMotivo, QStringLiteral("No se puede crear un fichero en %1: %2")
                                         .arg(QFileInfo(strDestinoFinal).absolutePath(), strSistema(intErrno)));
    // A file system without permission bits refuses the change; the file then stays its owner's alone.
    if (p_permisos == PermisosFichero::DelAnterior && booExiste) ::fchmod(nuevo.fd(), st.st_mode & 07777);

    return booEscribirNuevo(nuevo, p_strFichero, strDestinoFinal, p_escribir, true, p_sincronizacion, p_strMotivo);
}

bool booCrearFicheroCompleto(const QString& p_strFichero, const QByteArray& p_bytDatos, QString* p_strMotivo,
                             PermisosFichero p_permisos, Sincronizacion p_sincronizacion) {
    const QByteArray bytRuta = QFile::encodeName(p_strFichero);
    struct stat st {};
    if (::lstat(bytRuta.constData(), &st) == 0)
        return booFallo(p_strMotivo, QStringLiteral("No se puede crear el fichero %1: %2").arg(p_strFichero, strSistema(EEXIST)));
    FicheroNuevo nuevo;
    int intErrno = 0;
    if (!nuevo.booCrear(p_strFichero, p_permisos == PermisosFichero::DelAnterior ? 0666 : 0600, &intErrno))
        return booFallo(p_strMotivo, QStringLiteral("No se puede crear el fichero %1: %2").arg(p_strFichero, strSistema(intErrno)));
    return booEscribirNuevo(
        nuevo, p_strFichero, p_strFichero,
        [&p_bytDatos](QIODevice& p_dispositivo) { return p_dispositivo.write(p_bytDatos) == p_bytDatos.size(); }, false,
        p_sincronizacion, p_strMotivo);
}

bool booSincronizarPendientes(QString* p_strMotivo) {
    QList<QByteArray> lstFicheros;
    QSet<QByteArray> setCarpetas;
    {
        Pendientes& p = pendientes();
        const std::lock_guard<std::mutex> bloqueo(p.mtx);
        lstFicheros.swap(p.lstFicheros);
        setCarpetas.swap(p.setCarpetas);
    }
    // Each file's own data, then the folders that name them: a sync of the whole file system would
    // also wait for everything other programs have written to it.
    bool booBien = true;
    const auto Fallo = [&](const QByteArray& p_bytRuta, int p_intErrno) {
        if (booBien && p_strMotivo)
            *p_strMotivo =
                QStringLiteral("No se ha podido escribir %1: %2").arg(QFile::decodeName(p_bytRuta), strSistema(p_intErrno));
        booBien = false;
    };
    // The files are synced by several threads at once: the file system commits their waits together
    // instead of one after another.
    std::mutex mtxFallo;
    std::atomic<qsizetype> lngSiguiente{0};
    const auto Sincronizar = [&] {
        for (qsizetype i = lngSiguiente++; i < lstFicheros.size(); i = lngSiguiente++) {
            const QByteArray& bytRuta = lstFicheros.at(i);
            const int fd = ::open(bytRuta.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            int intErrno = 0;
            if (fd < 0) {
                if (errno != ENOENT) intErrno = errno;
            } else {
                if (::fdatasync(fd) != 0) intErrno = errno;
                ::close(fd);
            }
            if (intErrno != 0) {
                const std::lock_guard<std::mutex> bloqueo(mtxFallo);
                Fallo(bytRuta, intErrno);
            }
        }
    };
    std::vector<std::thread> vecHilos;
    const qsizetype lngHilos = std::min<qsizetype>(16, lstFicheros.size() / 8);
    for (qsizetype i = 0; i < lngHilos; ++i) vecHilos.emplace_back(Sincronizar);
    Sincronizar();
    for (std::thread& hilo : vecHilos) hilo.join();
    for (const QByteArray& bytCarpeta : std::as_const(setCarpetas)) {
        const int fd = ::open(bytCarpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::fsync(fd) != 0 && errno != EINVAL) Fallo(bytCarpeta, errno);
        ::close(fd);
    }
    return booBien;
}

void EliminarRestos(const QString& p_strCarpeta) {
    static const QRegularExpression kResto(QStringLiteral("\\.nuevo-[0-9a-f]{8}$"));
    const QDir dir(p_strCarpeta);
    for (const QString& strNombre : dir.entryList({QStringLiteral("*.nuevo-*")}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!kResto.match(strNombre).hasMatch()) continue;
        const QByteArray bytRuta = QFile::encodeName(dir.filePath(strNombre));
        const int fd = ::open(bytRuta.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        // Only a file whose writer is gone can be locked; the name must still lead to it.
        struct stat stAbierto {};
        struct stat stNombre {};
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0 && ::fstat(fd, &stAbierto) == 0 &&
            ::lstat(bytRuta.constData(), &stNombre) == 0 && stAbierto.st_dev == stNombre.st_dev &&
            stAbierto.st_ino == stNombre.st_ino && S_ISREG(stNombre.st_mode))
            ::unlink(bytRuta.constData());
        ::close(fd);
    }
}

namespace {

// p_pPermisos null: the new file keeps its own bits.
bool booSustituir(const QString& p_strNuevo, const QString& p_strFichero, const PermisosFichero* p_pPermisos,
                  QString* p_strMotivo) {
    const QByteArray bytNuevo = QFile::encodeName(p_strNuevo);
    const int fd = ::open(bytNuevo.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return booFallo(p_strMotivo, QStringLiteral("No se puede abrir %1: %2").arg(p_strNuevo, strSistema(errno)));
    const QString strDestinoFinal = strDestino(p_strFichero);
    if (p_pPermisos) {
        struct stat st {};
        mode_t modo = 0600;
        if (*p_pPermisos == PermisosFichero::DelAnterior)
            modo = ::stat(QFile::encodeName(strDestinoFinal).constData(), &st) == 0 ? (st.st_mode & 07777)
                                                                                   : (0666 & ~modMascara());
        // A file system without permission bits refuses the change; the file then keeps its own.
        ::fchmod(fd, modo);
    }
    const bool booEnDisco = ::fsync(fd) == 0;
    const int intErrno = errno;
    ::close(fd);
    if (!booEnDisco)
        return booFallo(p_strMotivo, QStringLiteral("No se ha podido escribir %1: %2").arg(p_strNuevo, strSistema(intErrno)));
    // rename() replaces the old name in one step; removing it first would leave a moment without it.
    if (::rename(bytNuevo.constData(), QFile::encodeName(strDestinoFinal).constData()) != 0)
        return booFallo(p_strMotivo, QStringLiteral("No se puede sustituir %1: %2").arg(p_strFichero, strSistema(errno)));
    SincronizarCarpeta(strDestinoFinal);
    return true;
}

}  // namespace

bool booSustituirFichero(const QString& p_strNuevo, const QString& p_strFichero, QString* p_strMotivo) {
    return booSustituir(p_strNuevo, p_strFichero, nullptr, p_strMotivo);
}

bool booSustituirFichero(const QString& p_strNuevo, const QString& p_strFichero, PermisosFichero p_permisos,
                         QString* p_strMotivo) {
    return booSustituir(p_strNuevo, p_strFichero, &p_permisos, p_strMotivo);
}

}  // namespace plataforma
