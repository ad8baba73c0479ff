#pragma once

#include "TiposFicheros.h"
#include "clsFPCampo.h"

#include <QString>

#include <memory>

namespace gestor_ficheros {

// One custom record type of an INI-defined set: its fields in record order, keyed by name. The
// numbers, the record length and the key-field index are computed data, rebuilt by
// GenerarDatosCalculados; a caller that changes the fields directly calls it itself.
class clsFPFormato {
public:
    using ColCampos = plataforma::Coleccion<std::shared_ptr<clsFPCampo>>;

    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& p_str) { m_strNombre = p_str; }
    const QString& strDescripcionCAS() const { return m_strDescripcionCAS; }
    void strDescripcionCAS(const QString& p_str) { m_strDescripcionCAS = p_str; }
    const QString& strDescripcionEUS() const { return m_strDescripcionEUS; }
    void strDescripcionEUS(const QString& p_str) { m_strDescripcionEUS = p_str; }
    qint32 lngNumero() const { return m_lngNumero; }
    void lngNumero(qint32 p_lng) { m_lngNumero = p_lng; }
    ColCampos& colCampos() { return m_colCampos; }
    const ColCampos& colCampos() const { return m_colCampos; }
    void colCampos(const ColCampos& p_col) { m_colCampos = p_col; }
    // "Formato" and the number with at least two digits: Formato01, Formato100.
    QString strClaveFormatoINI() const;

    // Writes the record type and all its fields under number p_lngNumero, which it takes.
    bool booGuardar(const QString& p_strFichero, qint32 p_lngNumero);
    // Writes one field's section under this record type's section and the field's number.
    bool booGuardarCampo(const QString& p_strFichero, const clsFPCampo& p_objCampo) const;
    // Reads the record type of number p_lngNumero; fields that fail to load, or repeat a name, are left
    // out. The computed data are built whatever failed.
    bool booCargar(const QString& p_strFichero, qint32 p_lngNumero);
    // Empties p_colValores and fills it with the record's values, keyed by field name or by "K_" and
    // counter (then only for counters above 0). Non-importable fields give "" unless asked for.
    void ObtenerValores(const QString& p_strRegistro, Mascara& p_colValores, bool p_booRecuperarNoImportables,
                        bool p_booRecuperarConNombre) const;
    // True when every key field holds its default (compared in key form); false without key fields.
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    void GenerarDatosCalculados();
    // Checks the values keyed by field name; error texts are appended to p_colErrores.
    bool booValidar(const Mascara& p_colDatos, ColTextos& p_colErrores, bool p_booValidarCamposNoImportables,
                    bool p_booValidarCamposObligatorios) const;
    qint32 lnglongitud() const { return m_lnglongitud; }
    // Appends per field a row: record-type name, the field's place counted here, and its eleven data.
    void ObtenerDatosFormato(ColFilasDatos& p_colDatos) const;

private:
    QString m_strNombre;
    QString m_strDescripcionCAS;
    QString m_strDescripcionEUS;
    qint32 m_lngNumero = 0;
    ColCampos m_colCampos;
    ColCampos m_colCamposClave;
    qint32 m_lnglongitud = 0;
};

}  // namespace gestor_ficheros
