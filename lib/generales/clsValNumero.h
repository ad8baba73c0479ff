#pragma once

#include "clsValidacion.h"

#include "plataforma/Variante.h"

#include <QString>

#include <functional>
#include <memory>

namespace generales {

// Checks a number typed as text and splits it into sign, integer part, decimal separator and decimal
// part, with their values and the integer part grouped in thousands.
class clsValNumero {
public:
    clsValNumero();
    ~clsValNumero();
    clsValNumero(const clsValNumero&) = delete;
    clsValNumero& operator=(const clsValNumero&) = delete;

    // The integer digits grouped in thousands with the first character of the argument ("." when it is
    // missing); no sign, no decimals.
    QString strEntero_con_miles(const plataforma::Variante& p_strSeparador_de_miles = {}) const;
    qint16 intError() const { return m_objValidacion->intError(); }
    bool booVal_Correcto() const { return m_objValidacion->booValor_Correcto(); }
    bool booFmt_Correcto() const { return m_objValidacion->booFormato_Correcto(); }
    QString strValor() const { return m_objValidacion->strValor(); }
    bool booEs_Cero() const { return booFmt_Correcto() && m_booEs_Cero; }
    bool booEs_Decimal() const { return booFmt_Correcto() && m_booEs_Decimal; }
    QString strSeparador_Decimal() const { return booFmt_Correcto() ? m_strSeparador_Decimal : QString(); }
    double dblValor_Entero() const { return booFmt_Correcto() ? m_dblValor_Entero : 0; }
    double dblValor_Numerico() const { return booFmt_Correcto() ? m_dblValor_Numerico : 0; }
    double dblValor_Decimal() const { return booFmt_Correcto() ? m_dblValor_Decimal : 0; }
    QString strValor_Entero() const { return booFmt_Correcto() ? m_strValor_Entero : QString(); }
    QString strValor_Decimal() const;
    qint16 intNum_Enteros() const { return booFmt_Correcto() ? m_intNum_Enteros : 0; }
    qint16 intNum_Decimales() const { return booFmt_Correcto() ? m_intNum_Decimales : 0; }
    QString strSigno() const;
    bool booNegativo() const { return booFmt_Correcto() && m_booNegativo; }
    bool booPositivo() const { return booFmt_Correcto() && m_booPositivo; }
    qint16 intNum_Ceros_Izquierda() const { return booFmt_Correcto() ? m_intNum_Ceros_Izquierda : 0; }
    bool booTiene_Signo() const { return booFmt_Correcto() && m_booTiene_Signo; }
    // Stores the text unchanged (no trimming) and analyses it.
    void strValor(const QString& p_strValor);
    // An empty list accepts any character that is not a digit as decimal separator.
    void strSeparadores_Decimales_Validos(const QString& p_strSeparadores);
    QString strSeparadores_Decimales_Validos() const { return m_strSeparadores_Decimales_Validos; }

private:
    void Iniciar_Propiedades();
    void Analizar();
    // Shows the failure under the title and leaves code 100.
    void Tratar_Error(const QString& p_strTitulo) const;
    std::function<void()> Trampa(const char* p_szTitulo) const;

    std::unique_ptr<clsValidacion> m_objValidacion;
    QString m_strSeparadores_Decimales_Validos = QStringLiteral(".,");
    bool m_booTiene_Signo = false;
    QString m_strSigno = QStringLiteral(" ");
    bool m_booPositivo = false;
    bool m_booNegativo = false;
    qint16 m_intNum_Ceros_Izquierda = 0;
    qint16 m_intNum_Enteros = 0;
    double m_dblValor_Entero = 0;
    QString m_strValor_Entero;
    bool m_booEs_Decimal = false;
    QString m_strSeparador_Decimal = QStringLiteral(" ");
    qint16 m_intNum_Decimales = 0;
    double m_dblValor_Decimal = 0;
    QString m_strValor_Decimal;
    bool m_booEs_Cero = false;
    double m_dblValor_Numerico = 0;
};

}  // namespace generales
