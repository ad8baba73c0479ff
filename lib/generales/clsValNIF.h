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
    // The text the next value is written into: one that no one else shares.
    QString& strTextoLibre();
    bool Analizar(Disposicion p_disposicion, QStringView p_strValor);
    bool AnalizarComoNif(QStringView p_strValor);
    bool AnalizarComoCif(QStringView p_strValor);
    bool Validar(Disposicion p_disposicion, QStringView p_strValor);
    // Shows the failure under "[ValNif] <operation>" and records its number as the error code.
    void Tratar_Error(const QString& p_strOperacion, const FalloEjecucion& p_fallo);
    // Records a layout failure; always false.
    bool booFallo(qint16 p_intError);
    // Whether the first letter of the last layout tried has that place in the layout's list of letters.
    bool booClase(qsizetype p_lngLugar) const { return p_lngLugar >= 0 && p_lngLugar == m_lngClasificacion; }

    std::unique_ptr<clsValidacion> m_objValidacion;
    bool m_booAutoFormato = false;
    bool m_booDesconocido = false;
    bool m_booPJ = false;
    bool m_booPF = false;
    QChar m_chrLetra_Control;   // null: none
    QChar m_chrDigito_Control;  // null: none (foreign entities)
    qsizetype m_lngClasificacion = -1;  // place of the first letter in the list of the last layout tried
    // Values are written in turn into these two: the validation state keeps a share of the last one,
    // so the other is free to be written again and no value costs a text of its own.
    QString m_strTextos[2];
};

}  // namespace generales
