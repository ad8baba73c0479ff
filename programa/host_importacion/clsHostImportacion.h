#pragma once

#include "gestor_datos/TiposBaseDatos.h"
#include "gestor_importaciones/IAppImportacion.h"
#include "plataforma/BaseSqlite.h"

#include <QString>

#include <array>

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
// Each imported recipient's NIF is marked with the import marks in the same file, in the same
// transaction as its rows.
//
// The store: records go in batches, one transaction each, and within it each record under a savepoint
// of its own, so a record that fails leaves none of its rows and takes nothing else with it. A batch is
// committed once it holds kRegistrosLote records, at the last record (the one handed without a next),
// and whenever the host takes the next record with the current one: the run then skips that record, and
// it may have been the last. So every record is committed before the run reports the import finished.
// The statements are prepared once and run again with their values bound.
class clsHostImportacion : public IAppImportacion {
public:
    static constexpr int kEjercicio = 2024;
    static constexpr int kRegistrosLote = 1000;

    // p_Dtb: the host's open, writable store; its tables are created when missing.
    explicit clsHostImportacion(gestor_datos::BaseDatos p_Dtb);
    // A batch still open is committed.
    ~clsHostImportacion() override;
    clsHostImportacion(const clsHostImportacion&) = delete;
    clsHostImportacion& operator=(const clsHostImportacion&) = delete;
    bool booPreparada() const { return m_booPreparada; }
    // The wizard has reached its import step; a wizard closed before it was cancelled.
    bool booImportacionComenzada() const { return m_booImportacionComenzada; }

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
    enum Sentencia {
        kInsertarDeclarante,
        kBorrarDetalles,
        kBorrarPerceptor,
        kInsertarPerceptor,
        kInsertarDetalle,
        kBuscarPerceptor,
        kNumeroSentencias
    };

    bool booPerceptorGuardado(const QString& p_strNif);
    bool booGuardarDetalle(const ValoresRegistro& p_colDetalle, const QString& p_strNifPerceptor, ColTextos& p_colErrores);
    // Runs the statement with the values bound in order; a SELECT is true when it gives a row.
    bool booEjecutar(Sentencia p_sentencia, const QList<QVariant>& p_lstValores);
    // Commits the open batch; on failure it is undone and p_colErrores says so.
    bool booConfirmarLote(ColTextos& p_colErrores);

    gestor_datos::BaseDatos m_Dtb;
    bool m_booPreparada = false;
    bool m_booRechazarTodo = false;
    bool m_booImportacionComenzada = false;
    // Records in the open batch; -1 when none is open.
    int m_lngRegistrosLote = -1;
    // The last statement's failure.
    QString m_strError;
    // Declared after the store, so that they are finalised before it goes.
    std::array<plataforma::SentenciaSqlite, kNumeroSentencias> m_sentencias;
};

}  // namespace host_importacion
