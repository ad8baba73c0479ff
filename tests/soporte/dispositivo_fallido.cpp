/*
 * Serves bytes from memory as a QIODevice and fails on demand when opening, reading or writing, so
 * tests can reach their error handling. Reads advance through the content up to the failure
 * offset, and writes collect in a buffer up to a limit. Provoked failures all set the same error
 * text.
 */
#include "dispositivo_fallido.h"

#include <algorithm>
#include <cstring>

namespace soporte_pruebas {

namespace {
const QString kFalloProvocado = QStringLiteral("Error de E/S provocado por la prueba");
}

DispositivoFallido::DispositivoFallido(const QByteArray& p_bytContenido, qint64 p_llFalloLectura)
    : m_bytContenido(p_bytContenido), m_llFalloLectura(p_llFalloLectura) {}

bool DispositivoFallido::open(OpenMode p_modo) {
    if (m_booRechazarApertura) {
        setErrorString(kFalloProvocado);
        return false;
    }
    return QIODevice::open(p_modo);
}

qint64 DispositivoFallido::llLegibles() const {
    return std::min<qint64>(m_bytContenido.size(), m_llFalloLectura) - m_llLeidos;
}

qint64 DispositivoFallido::bytesAvailable() const { return llLegibles() + QIODevice::bytesAvailable(); }

// Stays false while a read failure is pending; otherwise a loop that runs until atEnd would stop
// before meeting the error.
bool DispositivoFallido::atEnd() const {
    const bool booFalloPendiente = m_llFalloLectura < m_bytContenido.size() && !m_booLecturaFallida;
    return QIODevice::atEnd() && !booFalloPendiente;
}

// With 10 bytes and a failure at 4, the first four are delivered and the next read returns -1.
qint64 DispositivoFallido::readData(char* p_datos, qint64 p_llMaximo) {
    const qint64 llLegibles = this->llLegibles();
    if (llLegibles == 0 && m_llFalloLectura < m_bytContenido.size()) {
        m_booLecturaFallida = true;
        setErrorString(kFalloProvocado);
        return -1;
    }
    const qint64 llLeer = std::min(llLegibles, p_llMaximo);
    std::memcpy(p_datos, m_bytContenido.constData() + m_llLeidos, size_t(llLeer));
    m_llLeidos += llLeer;
    return llLeer;
}

// A write that crosses the limit is cut short, and the next one fails.
qint64 DispositivoFallido::writeData(const char* p_datos, qint64 p_llLongitud) {
    const qint64 llCaben = std::min(p_llLongitud, m_llLimiteEscritura - m_bytEscritos.size());
    if (llCaben <= 0 && p_llLongitud > 0) {
        setErrorString(kFalloProvocado);
        return -1;
    }
    m_bytEscritos.append(p_datos, llCaben);
    return llCaben;
}

}  // namespace soporte_pruebas
