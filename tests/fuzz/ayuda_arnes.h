#pragma once

#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every harness shares: the input split into parts, and a check that stops the run loudly.
namespace arnes {

// The input as bytes, without copying.
inline QByteArray bytEntrada(const uint8_t* p_datos, size_t p_lngTamano) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(p_datos), static_cast<qsizetype>(p_lngTamano));
}

// Takes the next part of the input, up to the next NUL byte (or the end).
class Partes {
public:
    explicit Partes(const QByteArray& p_byt) : m_byt(p_byt) {}
    QByteArray bytSiguiente() {
        if (m_lngPos >= m_byt.size()) return {};
        qsizetype lngFin = m_byt.indexOf('\0', m_lngPos);
        if (lngFin < 0) lngFin = m_byt.size();
        QByteArray byt = m_byt.mid(m_lngPos, lngFin - m_lngPos);
        m_lngPos = lngFin + 1;
        return byt;
    }
    // Every character, a leading byte-order mark included.
    QString strSiguiente() { return plataforma::strDeUtf8(bytSiguiente()); }
    bool booQuedan() const { return m_lngPos < m_byt.size(); }

private:
    QByteArray m_byt;
    qsizetype m_lngPos = 0;
};

// A broken property of the code under test: the fuzzer keeps the input that shows it.
[[noreturn]] inline void Fallo(const char* p_strQue) {
    std::fprintf(stderr, "Fallo del oráculo: %s\n", p_strQue);
    std::abort();
}

#define ARNES_COMPROBAR(expr) \
    do {                      \
        if (!(expr)) ::arnes::Fallo(#expr); \
    } while (false)

// Boxes are recorded for the life of one input only, so a long run does not pile them up.
using MensajesDeUnaEntrada = plataforma::RegistroMensajesEnUso;

}  // namespace arnes
