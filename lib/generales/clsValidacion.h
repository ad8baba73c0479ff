#pragma once

#include "Fallos.h"

#include <QString>

namespace generales {

// The state of one validation, owned by each validator with a state: the value under analysis, what
// the analysis found and the code of the last failure. The getters hide findings that do not hold
// yet (no layout without a value, no value or province without a layout).
class clsValidacion {
public:
    clsValidacion() { Reiniciar(); }

    // Empties value, tags and flags; the error code stays.
    void Reiniciar();
    qint16 intError() const { return m_intError; }
    qint16 intTag() const { return m_intTag; }
    QString strTag() const { return m_strTag; }
    void intTag(qint16 p_intTag) { m_intTag = p_intTag; }
    void strTag(const QString& p_strTag) { m_strTag = p_strTag; }
    void intError(qint16 p_intError) { m_intError = p_intError; }
    // Stores a value; the same text again while analysed and unchanged does nothing.
    void strValor(const QString& p_strValor);
    QString strValor() const { return m_booValor_Iniciado ? m_strValor : QString(); }
    void booValor_Cambiado(bool p_boo) { m_booValor_Cambiado = p_boo; }
    // False also clears the value flag.
    void booFormato_Correcto(bool p_boo);
    // True also clears the error code.
    void booValor_Correcto(bool p_boo);
    // True also clears the error code.
    void booProvincia_Correcto(bool p_boo);
    bool booValor_Correcto() const {
        return booFormato_Correcto() && m_booValor_Iniciado && m_booValor_Correcto;
    }
    bool booProvincia_Correcto() const {
        return booFormato_Correcto() && m_booValor_Iniciado && m_booProvincia_Correcto;
    }
    bool booFormato_Correcto() const { return m_booValor_Iniciado && m_booFormato_Correcto; }
    bool booValor_Iniciado() const { return m_booValor_Iniciado; }
    bool booValor_Cambiado() const { return m_booValor_Cambiado; }
    // Shows "[n]:description" under the title; records nothing.
    void Tratar_Error(const QString& p_strTitulo, const FalloEjecucion& p_fallo) const;

private:
    void booValor_Iniciado(bool p_boo) { m_booValor_Iniciado = p_boo; }

    QString m_strValor;
    bool m_booValor_Iniciado = false;
    bool m_booValor_Cambiado = false;
    bool m_booFormato_Correcto = false;
    bool m_booValor_Correcto = false;
    bool m_booProvincia_Correcto = false;
    qint16 m_intError = 0;
    qint16 m_intTag = 0;
    QString m_strTag;
};

}  // namespace generales
