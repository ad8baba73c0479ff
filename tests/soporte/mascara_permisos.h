#pragma once

// The umask a test runs under, and the permission bits of the files it makes, read with stat. Header
// only, so that every test program can use it without linking anything more.

#include <QFile>
#include <QString>

#include <string>

#include <sys/stat.h>

namespace soporte_pruebas {

// Sets the process's umask for the life of the object, and puts the previous one back.
class MascaraEnUso {
public:
    explicit MascaraEnUso(mode_t p_mascara) : m_anterior(::umask(p_mascara)), m_mascara(p_mascara) {}
    ~MascaraEnUso() { ::umask(m_anterior); }
    MascaraEnUso(const MascaraEnUso&) = delete;
    MascaraEnUso& operator=(const MascaraEnUso&) = delete;
    // The bits a new file of read and write for all gets under this umask.
    mode_t modNuevo() const { return 0666 & ~m_mascara; }

private:
    mode_t m_anterior;
    mode_t m_mascara;
};

// The permission bits of the file at the path (a link followed), or -1 when there is none.
inline int intModo(const QString& p_strFichero) {
    struct stat st {};
    return ::stat(QFile::encodeName(p_strFichero).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A umask as it is written, for readable failures: "umask 022".
inline std::string strUmask(mode_t p_mascara) {
    return "umask 0" + std::to_string((p_mascara >> 6) & 7) + std::to_string((p_mascara >> 3) & 7) +
           std::to_string(p_mascara & 7);
}

// Bits as ls shows them, for readable failures: "rw-r--r--".
inline std::string strModo(int p_intModo) {
    if (p_intModo < 0) return "(no file)";
    std::string str;
    for (int intBit = 8; intBit >= 0; --intBit) str += (p_intModo & (1 << intBit)) ? "rwx"[(8 - intBit) % 3] : '-';
    return str;
}

}  // namespace soporte_pruebas
