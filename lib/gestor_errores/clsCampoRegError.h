#pragma once

#include <QString>
#include <QtGlobal>

namespace gestor_errores {

// One field part of an error record: the field (or "$GENERAL", "$AVISO"), its index and the value.
class clsCampoRegError {
public:
    QString strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_strNombre) { m_strNombre = p_strNombre; }
    qint32 lngNdx() const { return m_lngNdx; }
    void lngNdx(qint32 p_lngNdx) { m_lngNdx = p_lngNdx; }
    QString strValor() const { return m_strValor; }
    void strValor(const QString& p_strValor) { m_strValor = p_strValor; }

private:
    QString m_strNombre;
    qint32 m_lngNdx = 0;
    QString m_strValor;
};

}  // namespace gestor_errores
