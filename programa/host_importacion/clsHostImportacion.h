#pragma once

#include "gestor_datos/TiposBaseDatos.h"
#include "gestor_importaciones/IAppImportacion.h"

#include <QString>

namespace host_importacion {

using namespace gestor_importaciones;

// The import host of our own: it answers the wizard's calls and keeps what it imports in a SQLite file
// of its own. Its rules:
// - a declarant or recipient whose NIF is not valid is rejected;
// - a header of another year than the host's refuses the rest of the file;
// - a recipient already stored is reported (booAviso), so the wizard asks whether to add or replace;
// - a recipient without amount, or one the engine corrected, is erroneous but importable, and said so
//   in the error tree;
// - records of type "4" are details of the old layout: the host identifies them itself;
// - a recipient is stored together with the detail that follows it, and that detail is then skipped.
// Each record is one transaction with its values bound; each imported recipient's NIF is marked with
// the import marks in the same file.
class clsHostImportacion : public IAppImportacion {
public:
    static constexpr int kEjercicio = 2024;

    // p_Dtb: the host's open, writable store; its tables are created when missing.
    explicit clsHostImportacion(gestor_datos::BaseDatos p_Dtb);
    bool booPreparada() const { return m_booPreparada; }

    void CargarFormato(QString& p_strFichero) override;
    bool booRechazarTodo() const override { return m_booRechazarTodo; }
    void booRechazarTodo(bool p_booValor) override { m_booRechazarTodo = p_booValor; }
    bool booIdentificarRegistrosEspeciales(QString& p_strRegistro, QString& p_strFormato, bool p_booConstante,
                                           QString& p_strFichero) override;
    bool booValidar(ColDatos& p_colDatos, QString p_strEntidad, clsGesImportacion* p_objGesImportacion, QString& p_strClave,
                    QString& p_strClavePadre, bool& p_booRechazar, bool& p_booAviso,
                    ColModificaciones& p_colModificaciones) override;
    void AntesDeImportar(IVentanaImportacion* p_frmImportar) override;
    bool booImportar(ColDatos& p_colDatos, QString p_strEntidad, ColDatos& p_colDatosSig, QString& p_strEntidadSig,
                     bool& p_booSaltarSiguiente, bool& p_booSustituir, bool p_booConstante,
                     ColTextos& p_colErrores) override;

private:
    bool booPerceptorGuardado(const QString& p_strNif) const;
    bool booGuardarDetalle(const ValoresRegistro& p_colDetalle, const QString& p_strNifPerceptor, ColTextos& p_colErrores);

    gestor_datos::BaseDatos m_Dtb;
    bool m_booPreparada = false;
    bool m_booRechazarTodo = false;
};

}  // namespace host_importacion
