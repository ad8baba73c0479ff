#pragma once

#include "clsValidacion.h"

#include <QString>

#include <memory>

namespace generales {

// Checks a Spanish tax identification number of nine characters: the NIF of a person (foreigners'
// numbers included) or the CIF of an entity; can pad a short number with zeros first.
class clsValNIF {
public:
    clsValNIF();
    ~clsValNIF();
    clsValNIF(const clsValNIF&) = delete;
    clsValNIF& operator=(const clsValNIF&) = delete;

    bool booPFNormal() const;
    bool booPFMenorDeEdad() const;
    bool booPFResidenteEnExtranjero() const;
    bool booPFExtranjeroConNie() const;
    bool booPFExtranjeroConNieNoResidente() const;
    bool booPFExtranjeroSinNie() const;
    bool booPFProvisionalZrm() const;
    bool booPJSociedadAnonima() const;
    bool booPJSociedadLimitada() const;
    bool booPJSociedadColectiva() const;
    bool booPJSociedadComanditaria() const;
    bool booPJComunidadDeBienes() const;
    bool booPJSociedadCooperativa() const;
    bool booPJAsociacion() const;
    bool booPJComunidadDePropietarios() const;
    bool booPJEntidadNoResidente() const;
    bool booPJCorporacionLocal() const;
    bool booPJOrganismoAutonomo() const;
    bool booPJOrganoDeLaAdministracion() const;
    bool booPJOrganismoEstatalLocal() const;
    bool booPJProvisionalZrm() const;
    bool booDesconocido() const { return m_booDesconocido; }
    // A number that is not available: any non-empty value counts as correct. Re-analyses the value.
    void booDesconocido(bool p_booDesconocido);
    qint16 intError() const { return m_objValidacion->intError(); }
    QString strValor() const { return m_objValidacion->strValor(); }
    bool booVal_Correcto() const { return m_objValidacion->booValor_Correcto(); }
    bool booAutoFormato() const { return m_booAutoFormato; }
    // Takes effect with the next value.
    void booAutoFormato(bool p_booAutoFormato) { m_booAutoFormato = p_booAutoFormato; }
    bool booPJ() const { return m_objValidacion->booFormato_Correcto() && m_booPJ; }
    QString strLetra_Control() const;
    QString strDigito_Control() const;
    bool booPF() const { return m_objValidacion->booFormato_Correcto() && m_booPF; }
    // Assigns a value and tries both layouts, the NIF first.
    void strValor(const QString& p_strValor);
    // Assigns a value and tries the NIF layout only.
    void strValorNIF(const QString& p_strValor);
    // Assigns a value and tries the CIF layout only.
    void strValorCIF(const QString& p_strValor);

private:
    enum class Disposicion { Ninguna, Nif, Cif };

    void Asignar_Valor(const QString& p_strValor, Disposicion p_disposicion);
    bool Analizar(Disposicion p_disposicion);
    bool AnalizarComoNif();
    bool AnalizarComoCif();
    bool Validar(Disposicion p_disposicion);
    // Shows the failure under "[ValNif] <operation>" and records its number as the error code.
    void Tratar_Error(const QString& p_strOperacion, const FalloEjecucion& p_fallo);
    // Records a layout failure; always false.
    bool booFallo(qint16 p_intError);
    void MarcarClasificacion(const QString& p_strLetras, QChar p_chrPrimero);
    bool booClase(const QString& p_strLetras, QChar p_chrLetra) const;

    std::unique_ptr<clsValidacion> m_objValidacion;
    bool m_booAutoFormato = false;
    bool m_booDesconocido = false;
    bool m_booPJ = false;
    bool m_booPF = false;
    QString m_strLetra_Control;
    QString m_strDigito_Control;
    QString m_strClasificacion;
};

}  // namespace generales
