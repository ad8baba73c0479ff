#pragma once

#include "TiposFicheros.h"
#include "clsFPCampo.h"
#include "clsFPFormato.h"

#include <QString>

#include <memory>

namespace gestor_ficheros {

class clsProcesadorFicheros;

// A custom format set kept in an INI file: descriptions in both languages and the record types,
// keyed by name in load order. It identifies, decomposes, validates and builds fixed-width records,
// and takes record types from the registry of definition files.
class clsFPFichero {
public:
    using ColFormatos = plataforma::Coleccion<std::shared_ptr<clsFPFormato>>;

    const QString& strDescripcionCAS() const { return m_strDescripcionCAS; }
    void strDescripcionCAS(const QString& p_str) { m_strDescripcionCAS = p_str; }
    const QString& strDescripcionEUS() const { return m_strDescripcionEUS; }
    void strDescripcionEUS(const QString& p_str) { m_strDescripcionEUS = p_str; }
    ColFormatos& colFormatos() { return m_colFormatos; }
    const ColFormatos& colFormatos() const { return m_colFormatos; }
    void colFormatos(const ColFormatos& p_col) { m_colFormatos = p_col; }
    // The file of the last successful load; empty until then.
    const QString& strFichero() const { return m_strFichero; }

    // Replaces the whole set by the file's content; the record types that load stay even on failure.
    bool booCargar(const QString& p_strFichero);
    // Writes one field's section into the file of the last load, after renumbering.
    bool booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo);
    // Puts the given object in place of the field of its name, and writes it when a file is loaded.
    bool booModificarCampo(const QString& p_strFormato, const std::shared_ptr<clsFPCampo>& p_objCampo);
    // Writes the whole set; sections of a larger earlier set stay in the file. strFichero stays.
    bool booGuardar(const QString& p_strFichero);
    // booRecuperarValoresRegistro with the values keyed by counter; shows nothing of its own.
    bool booFTO_MAC(const QString& p_strRegistro, Mascara& p_colValores, QString& p_strFormato, bool p_booValidar,
                    bool p_booRecuperarValoresNoImportables, ColTextos* p_colErrores);
    // Identifies the record's type unless p_strFormato names one (and then returns its name there),
    // decomposes the record into p_colValores and, when asked, validates it. Validation always sees
    // the values keyed by name; with p_booPorContador the caller gets them keyed by counter.
    bool booRecuperarValoresRegistro(const QString& p_strRegistro, Mascara& p_colValores, QString& p_strFormato,
                                     bool p_booValidar, bool p_booRecuperarValoresNoImportables,
                                     ColTextos* p_colErrores, bool p_booPorContador);
    // Adds record types copied from the registry: p_colFormatos lists names or 1-based positions; without
    // it, every format from the last to the first. Formats with repeated tables are refused.
    bool booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros,
                            const plataforma::Coleccion<plataforma::Variante>* p_colFormatos);
    // The record of that type built over blanks from values keyed by field name; "" on failure.
    QString strGenerarRegistro(const QString& p_strFormato, const Mascara& p_colValores) const;
    void GenerarDatosCalculados();
    void ObtenerDatosFormato(const QString& p_strFormato, ColFilasDatos& p_colDatos) const;

private:
    QString m_strDescripcionCAS;
    QString m_strDescripcionEUS;
    ColFormatos m_colFormatos;
    QString m_strFichero;
};

}  // namespace gestor_ficheros
