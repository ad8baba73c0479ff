#pragma once

#include "clsValidacion.h"

#include "plataforma/Coleccion.h"

#include <QString>

#include <functional>
#include <memory>

namespace generales {

// Analyses a Spanish vehicle plate: a prefix of up to two characters, one to six digits and up to
// three suffix characters, with optional separators; classifies the layout and checks the province.
class clsValMatricula {
public:
    clsValMatricula();
    ~clsValMatricula();
    clsValMatricula(const clsValMatricula&) = delete;
    clsValMatricula& operator=(const clsValMatricula&) = delete;

    // The plate with separators ("-" when none was typed) after a prefix and before a suffix that
    // hold more than blanks.
    QString strMatriculaS() const;
    QString strMatricula() const;
    qint16 intNum_Car_Prefijo() const { return booFmt_Correcto() ? m_intNum_Car_Prefijo : 0; }
    qint16 intNum_Digitos() const { return booFmt_Correcto() ? m_intNum_Digitos : 0; }
    qint16 intNum_Car_Sufijo() const { return booFmt_Correcto() ? m_intNum_Car_Sufijo : 0; }
    // An empty list accepts every character that is not a letter, blank or digit. Re-analyses.
    void strSeparadores_Validos(const QString& p_strSeparadores);
    QString strSeparadores_Validos() const { return m_strSeparadores_Validos; }
    // Layout code and province of the last analysis; they outlive an empty value.
    QString strFormato() const { return m_strFormato; }
    QString strProvincia() const { return m_strProvincia; }
    QString strPrefijo() const { return booFmt_Correcto() ? m_strPrefijo : QString(); }
    bool booFmt_Correcto() const { return m_objValidacion->booFormato_Correcto(); }
    bool booVal_Correcto() const { return m_objValidacion->booValor_Correcto(); }
    bool booHay_Separador() const { return booFmt_Correcto() && m_booHay_Separador; }
    bool booHay_Espacio_Sufijo() const { return booFmt_Correcto() && m_booHay_Espacio_Sufijo; }
    bool booHay_Espacio_Prefijo() const { return booFmt_Correcto() && m_booHay_Espacio_Prefijo; }
    QString strDigitos() const { return booFmt_Correcto() ? m_strDigitos : QString(); }
    QString strSeparador() const { return booFmt_Correcto() ? m_strSeparador : QString(); }
    QString strSufijo() const { return booFmt_Correcto() ? m_strSufijo : QString(); }
    // Stores the text unchanged (neither trimmed nor upper-cased) and analyses it.
    void strValor(const QString& p_strValor);
    QString strValor() const { return m_objValidacion->strValor(); }
    qint16 intError() const { return m_objValidacion->intError(); }

private:
    void Iniciar_Propiedades();
    bool Analizar();
    qsizetype Analizar_Prefijo();
    qsizetype Analizar_Digitos(qsizetype p_lngPos);
    qsizetype Analizar_Sufijo(qsizetype p_lngPos);
    bool Validar();
    bool ValidarProvincia();
    // Shows the failure under the title and leaves code 100.
    void Tratar_Error(const QString& p_strTitulo) const;
    std::function<void()> Trampa(const char* p_szTitulo) const;

    std::unique_ptr<clsValidacion> m_objValidacion;
    plataforma::Coleccion<QString> m_colProvincias;
    QString m_strSeparadores_Validos = QStringLiteral("-");
    bool m_booError = false;
    QString m_strPrefijo;
    qint16 m_intNum_Car_Prefijo = 0;
    bool m_booHay_Espacio_Prefijo = false;
    QString m_strDigitos;
    qint16 m_intNum_Digitos = 0;
    QString m_strSufijo;
    qint16 m_intNum_Car_Sufijo = 0;
    bool m_booHay_Espacio_Sufijo = false;
    bool m_booHay_Separador = false;
    QString m_strSeparador = QStringLiteral("0");
    QString m_strFormato;
    QString m_strProvincia;
};

}  // namespace generales
