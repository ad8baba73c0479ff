#pragma once

// Folders where writes run out of room, for the tests of the writers that replace a file: a small
// tmpfs filled up, a real full disk where this process may mount one, or a file-size limit, which any
// user may lower. Header only, so that every test program can use it without linking anything more.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soporte_pruebas {

enum class FaltaSitio { DiscoLleno, LimiteTamano };

struct EscenarioSinSitio {
    const char* strNombre;
    FaltaSitio tipo;
    qint64 llBytes;  // the room left on the disk, or the largest size a file may reach
};

// A full disk used to leave the old file empty, a nearly full one or a size limit cut it short.
inline constexpr EscenarioSinSitio kEscenariosSinSitio[] = {
    {"DiscoLleno", FaltaSitio::DiscoLleno, 0},
    {"DiscoCasiLleno", FaltaSitio::DiscoLleno, 8192},
    {"Limite1024", FaltaSitio::LimiteTamano, 1024},
};

// The size of the content a writer test should write: more than the room of any scenario, and less
// than the 16 KiB a Qt file buffers, so that the bytes reach the disk only when the file is flushed.
inline constexpr qsizetype kTamanoSinSitio = 12000;

inline void PrintTo(const EscenarioSinSitio& p_escenario, std::ostream* p_os) { *p_os << p_escenario.strNombre; }

inline std::string strNombreEscenario(const ::testing::TestParamInfo<EscenarioSinSitio>& p_info) {
    return p_info.param.strNombre;
}

// A folder "datos" where the scenario's room runs out once bytEjecutar starts its action.
class CarpetaSinSitio {
public:
    explicit CarpetaSinSitio(const EscenarioSinSitio& p_escenario) : m_escenario(p_escenario) {
        if (!m_dir.isValid()) {
            m_strNoDisponible = QStringLiteral("no hay carpeta temporal");
            return;
        }
        if (m_escenario.tipo == FaltaSitio::DiscoLleno) {
            const QByteArray bytRaiz = QFile::encodeName(m_dir.path());
            if (::mount("tmpfs", bytRaiz.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=0700") != 0) {
                m_strNoDisponible = QStringLiteral("no se puede montar un tmpfs aquí: ") + QString::fromLocal8Bit(std::strerror(errno));
                return;
            }
            m_booMontado = true;
        }
        if (!QDir(m_dir.path()).mkdir(QStringLiteral("datos"))) m_strNoDisponible = QStringLiteral("no se crea la carpeta");
    }
    ~CarpetaSinSitio() {
        if (m_booMontado) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    CarpetaSinSitio(const CarpetaSinSitio&) = delete;
    CarpetaSinSitio& operator=(const CarpetaSinSitio&) = delete;

    // Empty when the folder is ready; otherwise the reason it cannot be had here.
    QString strNoDisponible() const { return m_strNoDisponible; }
    QString strCarpeta() const { return m_dir.filePath(QStringLiteral("datos")); }
    QString strRuta(const QString& p_strNombre) const { return strCarpeta() + QLatin1Char('/') + p_strNombre; }
    QStringList lstEntradas() const {
        return QDir(strCarpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    // Runs the action in a child process whose room has run out and gives back what it returned; empty
    // when the child did not finish. The child holds a copy of the test's state: what the action finds
    // out must come back in the text.
    std::optional<QByteArray> bytEjecutar(const std::function<QByteArray()>& p_accion) {
        int fds[2];
        if (::pipe(fds) != 0) return std::nullopt;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            return std::nullopt;
        }
        if (pid == 0) {
            ::close(fds[0]);
            if (!booQuitarSitio()) ::_exit(3);
            const QByteArray bytResultado = p_accion();
            qsizetype lngHecho = 0;
            while (lngHecho < bytResultado.size()) {
                const ssize_t n = ::write(fds[1], bytResultado.constData() + lngHecho, size_t(bytResultado.size() - lngHecho));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) ::_exit(4);
                lngHecho += n;
            }
            ::_exit(0);  // neither the test's exit handlers nor its sanitizer report run twice
        }
        ::close(fds[1]);
        QByteArray bytResultado;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            bytResultado.append(buffer, n);
        }
        ::close(fds[0]);
        int intEstado = 0;
        while (::waitpid(pid, &intEstado, 0) < 0 && errno == EINTR) {
        }
        QFile::remove(m_dir.filePath(QStringLiteral("relleno")));
        if (!WIFEXITED(intEstado) || WEXITSTATUS(intEstado) != 0) return std::nullopt;
        return bytResultado;
    }

private:
    // In the child: fills the tmpfs up to the room wanted, or lowers the file-size limit with SIGXFSZ
    // ignored, so that a write past it fails (EFBIG) instead of ending the process.
    bool booQuitarSitio() const {
        if (m_escenario.tipo == FaltaSitio::LimiteTamano) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit lim{};
            if (::getrlimit(RLIMIT_FSIZE, &lim) != 0) return false;
            lim.rlim_cur = rlim_t(m_escenario.llBytes);
            return ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
        }
        const QByteArray bytRelleno = QFile::encodeName(m_dir.filePath(QStringLiteral("relleno")));
        const int fd = ::open(bytRelleno.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        static const char kCeros[4096] = {};
        off_t llEscritos = 0;
        for (;;) {
            const ssize_t n = ::write(fd, kCeros, sizeof kCeros);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            llEscritos += n;
        }
        const bool booLleno = errno == ENOSPC && llEscritos >= m_escenario.llBytes;
        const bool booOk = booLleno && ::ftruncate(fd, llEscritos - m_escenario.llBytes) == 0;
        return ::close(fd) == 0 && booOk;
    }

    EscenarioSinSitio m_escenario;
    QTemporaryDir m_dir;
    bool m_booMontado = false;
    QString m_strNoDisponible;
};

}  // namespace soporte_pruebas
