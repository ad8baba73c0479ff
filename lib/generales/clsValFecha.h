#pragma once

#include "clsValidacion.h"

#include "plataforma/Variante.h"

#include <QString>

#include <functional>
#include <memory>

namespace generales {

// Order of the fields of a date. A plain enumeration: a caller may hand over any 32-bit value, and
// one that is not listed leaves every date with an incorrect layout.
enum tipFormatoFecha : qint32 {
    tipffDDMMAAAA = 0,
    tipffaaaammdd = 1,
};

// Checks a date typed as text (day first or year first, with or without separators) and, once its
// layout is correct, gives its parts and renderings.
class clsValFecha {
public:
    clsValFecha();
    ~clsValFecha();
    clsValFecha(const clsValFecha&) = delete;
    clsValFecha& operator=(const clsValFecha&) = delete;

    qint16 intDia() const;
    // The renderings with a separator take it from p_strSeparador (its first character), else the one
    // typed, else "/".
    QString strFechaS_ddmmaa(const plataforma::Variante& p_strSeparador = {}) const;
    QString strFechaS_ddmmaaaa(const plataforma::Variante& p_strSeparador = {}) const;
    QString strFechaS_aammdd(const plataforma::Variante& p_strSeparador = {}) const;
    QString strFechaS_aaaammdd(const plataforma::Variante& p_strSeparador = {}) const;
    QString strFecha_ddmmaa() const;
    QString strFecha_ddmmaaaa() const;
    QString strFecha() const;
    QString strFechaS() const;
    // A text variant, or an empty variant while the layout is not correct.
    plataforma::Variante strFecha_aammdd() const;
    QString strFecha_aaaammdd() const;
    qint16 intNum_Digitos_Dia() const;
    qint16 intNum_Digitos_Mes() const;
    qint16 intNum_Digitos_Ano() const;
    qint16 intMes() const;
    qint16 intAno() const;
    qint16 intAno_con_siglo() const;
    // An empty list accepts any character that is not a digit as separator.
    void strSeparadores_Validos(const QString& p_strSeparadores);
    void Formato(tipFormatoFecha p_Formato);
    QString strSeparadores_Validos() const { return m_strSeparadores_Validos; }
    tipFormatoFecha Formato() const { return m_Formato; }
    qint16 intAno_Menor_Valido() const { return m_intAno_Menor_Valido; }
    qint16 intAno_Mayor_Valido() const { return m_intAno_Mayor_Valido; }
    // Values outside 1500-2500, or not above the lowest year, are ignored.
    void intAno_Mayor_Valido(qint16 p_intAno);
    // Values outside 1500-2500, or not below the highest year, are ignored.
    void intAno_Menor_Valido(qint16 p_intAno);
    QString strDia() const;
    bool booFmt_Correcto() const { return m_objValidacion->booFormato_Correcto(); }
    bool booVal_Correcto() const { return m_objValidacion->booValor_Correcto(); }
    bool booHay_Separador() const;
    QString strMes() const;
    QString strSeparador() const;
    QString strAno() const;
    QString strMes_mm() const;
    QString strDia_dd() const;
    QString strAno_aaaa() const;
    QString strAno_aa() const;
    QString strAno_con_Siglo() const;
    // Stores the text unchanged (no trimming) and analyses it.
    void strValor(const QString& p_strValor);
    QString strValor() const { return m_objValidacion->strValor(); }
    qint16 intError() const { return m_objValidacion->intError(); }

private:
    enum class Campo { Primero, Mes, Ultimo };

    void Iniciar_Propiedades();
    bool Analizar();
    // Each reader returns the position after its field (0-based), or -1 when the field is wrong.
    qsizetype Analizar_Dia(qsizetype p_lngPos);
    qsizetype Analizar_Mes(qsizetype p_lngPos);
    qsizetype Analizar_Ano(qsizetype p_lngPos);
    qsizetype LeerCampo(qsizetype p_lngPos, int p_intMaximo, Campo p_campo, QString* p_strDigitos);
    void Asignar_Siglo_Ano();
    bool Validar();
    static bool booBisiesto(int p_intAno);
    // Shows the failure under the title and leaves code 100.
    void Tratar_Error(const QString& p_strTitulo) const;
    std::function<void()> Trampa(const char* p_szTitulo) const;
    void ReAnalizar();
    QString strSeparadorElegido(const plataforma::Variante& p_strSeparador) const;

    std::unique_ptr<clsValidacion> m_objValidacion;
    QString m_strSeparadores_Validos = QStringLiteral("/-.");
    qint16 m_intAno_Menor_Valido = 1500;
    qint16 m_intAno_Mayor_Valido = 2500;
    tipFormatoFecha m_Formato = tipffDDMMAAAA;
    bool m_booCampoErroneo = false;
    qint16 m_intNum_Digitos_Dia = 0;
    qint16 m_intDia = 0;
    QString m_strDia;
    qint16 m_intNum_Digitos_Mes = 0;
    qint16 m_intMes = 0;
    QString m_strMes;
    qint16 m_intNum_Digitos_Ano = 0;
    qint16 m_intAno = 0;
    QString m_strAno;
    bool m_booHay_Separador = false;
    QString m_strSeparador = QStringLiteral("0");
    qint16 m_intAno_con_siglo = 0;
    QString m_strAno_con_Siglo;
};

}  // namespace generales
