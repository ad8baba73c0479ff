#pragma once

// What happens to one name of a folder while it is watched, for the tests of the writers that must
// replace a file in one step. Header only, so that every test program can use it.

#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

namespace soporte_pruebas {

class ObservadorCarpeta {
public:
    ObservadorCarpeta(const QString& p_strCarpeta, const QString& p_strNombre) : m_strNombre(p_strNombre) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0 &&
            ::inotify_add_watch(m_fd, QFile::encodeName(p_strCarpeta).constData(), IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~ObservadorCarpeta() {
        if (m_fd >= 0) ::close(m_fd);
    }
    ObservadorCarpeta(const ObservadorCarpeta&) = delete;
    ObservadorCarpeta& operator=(const ObservadorCarpeta&) = delete;

    bool booValido() const { return m_fd >= 0; }

    // What befell the name since the last call, in order: "borrado", "retirado" (moved away) and
    // "llegado" (moved in). A name replaced in one step only sees "llegado".
    QStringList lstSucesos() {
        QStringList lst;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t i = 0; i < n;) {
                const auto* pSuceso = reinterpret_cast<const inotify_event*>(buffer + i);
                if (pSuceso->len > 0 && QFile::decodeName(pSuceso->name) == m_strNombre) {
                    if (pSuceso->mask & IN_DELETE) lst << QStringLiteral("borrado");
                    if (pSuceso->mask & IN_MOVED_FROM) lst << QStringLiteral("retirado");
                    if (pSuceso->mask & IN_MOVED_TO) lst << QStringLiteral("llegado");
                }
                i += ssize_t(sizeof(inotify_event) + pSuceso->len);
            }
        }
        return lst;
    }

private:
    int m_fd = -1;
    QString m_strNombre;
};

}  // namespace soporte_pruebas
