#pragma once

#include "gestor_ficheros/clsProcesadorFicheros.h"

#include <QString>

#include <memory>

namespace gestor_importaciones {

// One import format the user may choose: a definition file loaded into an engine of its own, so that
// formats never share loaded definitions.
class clsFtoImportacion {
public:
    clsFtoImportacion() : m_objGesFicheros(std::make_unique<gestor_ficheros::clsProcesadorFicheros>()) {}

    // Trimmed and upper-cased: the key in the manager's formats.
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_str) { m_strNombre = p_str; }
    const QString& strFichero() const { return m_strFichero; }
    void strFichero(const QString& p_str) { m_strFichero = p_str; }
    const QString& strDescripcion() const { return m_strDescripcion; }
    void strDescripcion(const QString& p_str) { m_strDescripcion = p_str; }
    // Held for the host.
    bool booEditable() const { return m_booEditable; }
    void booEditable(bool p_boo) { m_booEditable = p_boo; }
    const QString& strNotaAviso() const { return m_strNotaAviso; }
    void strNotaAviso(const QString& p_str) { m_strNotaAviso = p_str; }
    gestor_ficheros::clsProcesadorFicheros& objGesFicheros() { return *m_objGesFicheros; }
    const gestor_ficheros::clsProcesadorFicheros& objGesFicheros() const { return *m_objGesFicheros; }

private:
    QString m_strNombre;
    QString m_strFichero;
    QString m_strDescripcion;
    bool m_booEditable = false;
    QString m_strNotaAviso;
    std::unique_ptr<gestor_ficheros::clsProcesadorFicheros> m_objGesFicheros;
};

}  // namespace gestor_importaciones
