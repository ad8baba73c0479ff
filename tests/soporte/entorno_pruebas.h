/*
 * Saves a variable's previous state in the constructor before overwriting it and puts that state
 * back in the destructor, so overlapping objects on one variable must end in reverse order.
 */
#pragma once

#include <QByteArray>
#include <QString>

// Holds an environment variable at a value for the life of a scope.
class EntornoEnUso {
public:
    EntornoEnUso(const char* p_szNombre, const QString& p_strValor)
        : m_szNombre(p_szNombre),
          m_bytAnterior(qgetenv(p_szNombre)),
          m_booHabia(qEnvironmentVariableIsSet(p_szNombre)) {
        qputenv(p_szNombre, p_strValor.toLocal8Bit());
    }
    ~EntornoEnUso() {
        if (m_booHabia)
            qputenv(m_szNombre, m_bytAnterior);
        else
            qunsetenv(m_szNombre);
    }
    EntornoEnUso(const EntornoEnUso&) = delete;
    EntornoEnUso& operator=(const EntornoEnUso&) = delete;

private:
    // The pointer is kept, not the text, so the name must outlive the object, as a literal does.
    const char* m_szNombre;
    QByteArray m_bytAnterior;
    // Tells an unset variable from an empty one, since qgetenv gives an empty array for both.
    bool m_booHabia;
};
