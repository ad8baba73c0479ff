#pragma once

#include <QByteArray>
#include <QIODevice>

#include <limits>

namespace soporte_pruebas {

// A device for the failure paths of readers and writers: it can refuse to open, gives its content up
// to a point and then fails the read, and takes written bytes up to a limit and then fails the write.
class DispositivoFallido : public QIODevice {
public:
    static constexpr qint64 kSinLimite = std::numeric_limits<qint64>::max();

    // Reads give p_bytContenido up to byte p_llFalloLectura; the read after that fails. With no
    // failure point inside the content, the content simply ends.
    explicit DispositivoFallido(const QByteArray& p_bytContenido = QByteArray(), qint64 p_llFalloLectura = kSinLimite);

    // Writes take p_llLimite bytes in all: the write that crosses the limit takes what fits, as a full
    // disk does, and every later write fails.
    void FijarLimiteEscritura(qint64 p_llLimite) { m_llLimiteEscritura = p_llLimite; }
    // open() fails, as for a file without permission.
    void RechazarApertura() { m_booRechazarApertura = true; }
    const QByteArray& bytEscritos() const { return m_bytEscritos; }

    bool open(OpenMode p_modo) override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // Not at the end while a failure is still to come, so that a reader meets it; after it, at the end,
    // so that a reader that ignores it does not loop for ever.
    bool atEnd() const override;

protected:
    qint64 readData(char* p_datos, qint64 p_llMaximo) override;
    qint64 writeData(const char* p_datos, qint64 p_llLongitud) override;

private:
    qint64 llLegibles() const;

    QByteArray m_bytContenido;
    qint64 m_llFalloLectura;
    qint64 m_llLeidos = 0;
    bool m_booLecturaFallida = false;
    qint64 m_llLimiteEscritura = kSinLimite;
    QByteArray m_bytEscritos;
    bool m_booRechazarApertura = false;
};

}  // namespace soporte_pruebas
