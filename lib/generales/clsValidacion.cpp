/*
 * Keeps the value under validation and its flags consistent: a new text withdraws the earlier
 * layout and value findings and the error code, and a non-empty one is marked as changed for the
 * validator to analyse.
 */
#include "clsValidacion.h"

namespace generales {

void clsValidacion::Reiniciar() {
    m_strValor.clear();
    m_strTag.clear();
    m_booValor_Iniciado = false;
    m_booValor_Cambiado = false;
    m_booFormato_Correcto = false;
    m_booValor_Correcto = false;
    m_booProvincia_Correcto = false;
    m_intTag = 0;
}

void clsValidacion::strValor(const QString& p_strValor) {
    // Repeating an analysed text keeps its findings. To force a new analysis, the owner sets the
    // changed flag first, as clsValNumero does when its separators change.
    if (p_strValor == m_strValor && !m_booValor_Cambiado && m_booValor_Iniciado) return;
    m_strValor = p_strValor;
    booFormato_Correcto(false);
    m_intError = 0;
    if (!p_strValor.isEmpty()) {
        booValor_Iniciado(true);
        m_booValor_Cambiado = true;
    } else {
        booValor_Iniciado(false);
    }
}

void clsValidacion::booFormato_Correcto(bool p_boo) {
    m_booFormato_Correcto = p_boo;
    if (!p_boo) booValor_Correcto(false);
}

void clsValidacion::booValor_Correcto(bool p_boo) {
    m_booValor_Correcto = p_boo;
    if (p_boo) m_intError = 0;
}

void clsValidacion::booProvincia_Correcto(bool p_boo) {
    m_booProvincia_Correcto = p_boo;
    if (p_boo) m_intError = 0;
}

void clsValidacion::Tratar_Error(const QString& p_strTitulo, const FalloEjecucion& p_fallo) const {
    MostrarFallo(p_fallo, p_strTitulo);
}

}  // namespace generales
