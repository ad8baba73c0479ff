#pragma once

#include "clsValidacion.h"

#include "plataforma/Variante.h"

#include <QString>

#include <memory>

namespace generales {

// Checks a taxpayer reference number: an optional kind character, seven digits and a control letter.
// Shows no message; faults are told through the error code and the flags.
class clsValNumFijo {
public:
    clsValNumFijo();
    ~clsValNumFijo();
    clsValNumFijo(const clsValNumFijo&) = delete;
    clsValNumFijo& operator=(const clsValNumFijo&) = delete;

    qint16 intError() const { return m_objValidacion->intError(); }
    QString strValor() const { return m_objValidacion->strValor(); }
    bool booValCorrecto() const { return m_objValidacion->booValor_Correcto(); }
    bool booAutoFormato() const { return m_booAutoFormato; }
    // Takes effect with the next value.
    void booAutoFormato(bool p_booAutoFormato) { m_booAutoFormato = p_booAutoFormato; }
    bool booFmtCorrecto() const { return m_objValidacion->booFormato_Correcto(); }
    QString strLetraControl() const;
    // Trims, upper-cases, completes a short number when auto-format is on, stores and analyses.
    void strValor(const QString& p_strValor);
    // The kind character of the last analysed number (a text variant, empty when it had none).
    plataforma::Variante strTipo() const { return plataforma::Variante(m_strTipo); }

private:
    QString strAutoFormato(const QString& p_strValor) const;
    bool booAnalizar();
    bool booValidar();

    std::unique_ptr<clsValidacion> m_objValidacion;
    bool m_booAutoFormato = false;
    QString m_strTipo;
    QString m_strLetraControl;
};

}  // namespace generales
