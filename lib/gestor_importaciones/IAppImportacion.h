#pragma once

#include "TiposImportacion.h"

#include <QString>

namespace gestor_importaciones {

class clsGesImportacion;

// What the wizard window offers the host while it is open.
class IVentanaImportacion {
public:
    virtual ~IVentanaImportacion() = default;
    // A box with the text, the style number and the title; the number of the button pressed.
    virtual qint32 lngMsgBox(const QString& p_strCaption, qint32 p_lngParametros, const QString& p_strTitulo) = 0;
    // Yes/No with the question icon, titled with the wizard's caption: 6 Yes, 7 No.
    virtual qint32 MensajeSiNo(const QString& p_strMensaje) = 0;
};

// The host program that drives the wizard: the members the wizard calls back, with their arguments in
// the order in which the wizard passes them. A member that throws is reported by the wizard as a
// failing call.
class IAppImportacion {
public:
    virtual ~IAppImportacion() = default;

    // Once per run, with the chosen format's definition file.
    virtual void CargarFormato(QString& p_strFichero) = 0;
    // Set to false before the data file is read; while true every further record is rejected.
    virtual bool booRechazarTodo() const = 0;
    virtual void booRechazarTodo(bool p_booValor) = 0;
    // True when the host identified the record itself and left its format name in p_strFormato; the
    // record text as the host leaves it is used either way.
    virtual bool booIdentificarRegistrosEspeciales(QString& p_strRegistro, QString& p_strFormato, bool p_booConstante,
                                                   QString& p_strFichero) = 0;
    // True for a correct record, false for an erroneous but importable one; p_booRechazar rejects it,
    // p_booAviso says it already exists in the host's data. The record is held under the keys as the
    // host leaves them.
    virtual bool booValidar(ColDatos& p_colDatos, QString p_strEntidad, clsGesImportacion* p_objGesImportacion,
                            QString& p_strClave, QString& p_strClavePadre, bool& p_booRechazar, bool& p_booAviso,
                            ColModificaciones& p_colModificaciones) = 0;
    // Once before the first record is imported, with the wizard window.
    virtual void AntesDeImportar(IVentanaImportacion* p_frmImportar) = 0;
    // Stores one accepted record. p_colDatosSig and p_strEntidadSig show the next one (empty for the
    // last); p_booSaltarSiguiente skips it. Messages appended to p_colErrores are shown to the user.
    virtual bool booImportar(ColDatos& p_colDatos, QString p_strEntidad, ColDatos& p_colDatosSig,
                             QString& p_strEntidadSig, bool& p_booSaltarSiguiente, bool& p_booSustituir,
                             bool p_booConstante, ColTextos& p_colErrores) = 0;
};

}  // namespace gestor_importaciones
