#pragma once

#include "TiposFicheros.h"

#include <QString>

namespace gestor_ficheros {

// One field of a custom record type kept in an INI file: where its value lies in a fixed-width record,
// its type ("NUM" digits, right-aligned with zeros; "TXT" free text, left-aligned with blanks; any
// other type is held and has no behaviour), and how it is validated and written.
class clsFPCampo {
public:
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_str) { m_strNombre = p_str; }
    const QString& strDescripcionCAS() const { return m_strDescripcionCAS; }
    void strDescripcionCAS(const QString& p_str) { m_strDescripcionCAS = p_str; }
    const QString& strDescripcionEUS() const { return m_strDescripcionEUS; }
    void strDescripcionEUS(const QString& p_str) { m_strDescripcionEUS = p_str; }
    const QString& strTipo() const { return m_strTipo; }
    void strTipo(const QString& p_str) { m_strTipo = p_str; }
    qint32 lngPosicionInicial() const { return m_lngPosicionInicial; }
    void lngPosicionInicial(qint32 p_lng) { m_lngPosicionInicial = p_lng; }
    qint32 lnglongitud() const { return m_lnglongitud; }
    void lnglongitud(qint32 p_lng) { m_lnglongitud = p_lng; }
    qint32 lngLongitudMaxima() const { return m_lngLongitudMaxima; }
    void lngLongitudMaxima(qint32 p_lng) { m_lngLongitudMaxima = p_lng; }
    const QString& strValorDefecto() const { return m_strValorDefecto; }
    void strValorDefecto(const QString& p_str) { m_strValorDefecto = p_str; }
    const QString& strTag() const { return m_strTag; }
    void strTag(const QString& p_str) { m_strTag = p_str; }
    bool booImportable() const { return m_booImportable; }
    void booImportable(bool p_boo) { m_booImportable = p_boo; }
    bool booModificable() const { return m_booModificable; }
    void booModificable(bool p_boo) { m_booModificable = p_boo; }
    bool booObligatorio() const { return m_booObligatorio; }
    void booObligatorio(bool p_boo) { m_booObligatorio = p_boo; }
    bool booClave() const { return m_booClave; }
    void booClave(bool p_boo) { m_booClave = p_boo; }
    qint32 lngContador() const { return m_lngContador; }
    void lngContador(qint32 p_lng) { m_lngContador = p_lng; }
    qint32 lngNumero() const { return m_lngNumero; }
    void lngNumero(qint32 p_lng) { m_lngNumero = p_lng; }

    // Writes the 14 keys into the section p_strClaveFormato + "_Campo" + p_lngNumero; lngNumero stays.
    bool booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato, qint32 p_lngNumero) const;
    // Reads the 14 keys from that section; a key that does not convert is reported and its member
    // keeps its value. The default ends in its key form. lngNumero stays: the record type numbers it.
    bool booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI, qint32 p_lngNumero);
    // The field's part of the record, untrimmed; empty when the field lies nowhere or beyond the record.
    QString strExtraerValor(const QString& p_strRegistro) const;
    // The form in which a value is compared with the default: "NUM" its leading number in decimal,
    // "TXT" trimmed in capitals, any other type empty.
    QString strValorClave(const QString& p_strValor) const;
    // True when the value passes its type and mandatory checks; the flags say which one failed.
    bool booValidar(const QString& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const;
    // The value under the field's name, fitted to the field's length; a "NUM" value that is not all
    // digits keeps the digits before the first other character, after a notice.
    QString strObtenerValorSalida(const Mascara& p_colValores) const;
    // Appends start, end, length, type, default, name, Castilian description, mandatory, key, length
    // and "" or "IMPORTACION_OCULTO".
    void ObtenerDatosCampo(plataforma::Coleccion<plataforma::Variante>& p_colValores) const;
    qint32 lngPosicionFinal() const;

    // Digits of a number with at least two of them: 1 gives "01", 100 gives "100".
    static QString strNumeroSeccion(qint32 p_lngNumero);

private:
    static QString strClaveCampoINI(const QString& p_strClaveFormato, qint32 p_lngNumero);
    // Whether the text is all digits; p_strDigitos gets the digits before the first other character
    // and p_booCeros whether all of those are "0".
    bool booComprobarValorNumerico(const QString& p_strValor, QString& p_strDigitos, bool& p_booCeros) const;
    QString strValorColeccion(const Mascara& p_colValores) const;

    QString m_strNombre;
    QString m_strDescripcionCAS;
    QString m_strDescripcionEUS = QStringLiteral("@");
    QString m_strTipo = QStringLiteral("TXT");
    qint32 m_lngPosicionInicial = 0;
    qint32 m_lnglongitud = 0;
    qint32 m_lngLongitudMaxima = -1;
    QString m_strValorDefecto;
    QString m_strTag;
    bool m_booImportable = false;
    bool m_booModificable = true;
    bool m_booObligatorio = false;
    bool m_booClave = false;
    qint32 m_lngContador = 0;
    qint32 m_lngNumero = 0;
};

}  // namespace gestor_ficheros
