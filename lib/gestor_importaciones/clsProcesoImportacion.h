#pragma once

#include "IPanelImportacion.h"
#include "TiposImportacion.h"
#include "clsDatoImp.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <exception>

namespace gestor_importaciones {

// What one processing run reads: the data file as the wizard's controls name it, the chosen format,
// the entities, the host (may be unset) and the log.
struct DatosProceso {
    QString strFicheroDatos;
    // "ANSI" or "ASCII" (code page 850 converted).
    QString strJuego;
    std::shared_ptr<clsFtoImportacion> objFormato;
    const ColEntidades* colEntidades = nullptr;
    IAppImportacion* objAppImportacion = nullptr;
    // Handed to the host's booValidar.
    clsGesImportacion* objGesImportacion = nullptr;
    QString strFicheroLog;
    // Title of the progress window.
    QString strCaption;
};

// The wizard's processing run and final import, without windows: reads the data file record by record,
// identifies, corrects and verifies each against the chosen format, links it to its parent records,
// lets the host validate it and holds the accepted ones, logs the rejected ones; then hands the held
// records with their ancestors to the host. Everything shown goes through the panel.
class clsProcesoImportacion {
public:
    // A data line longer than this is rejected unread by the engine and the host.
    static constexpr qint32 kLongitudMaximaLinea = 65535;
    // Rejected records beyond this number are counted, not logged.
    static constexpr qint32 kRechazosMaximosLog = 500;

    explicit clsProcesoImportacion(IPanelImportacion& p_frmPanel) : m_frmPanel(p_frmPanel) {}

    void ProcesarFichero(const DatosProceso& p_Datos);
    // p_booSustituir is the replace choice of the add-or-replace step; it counts only when the run
    // found records the host already holds.
    void RealizarImportacion(IAppImportacion* p_objAppImportacion, bool p_booSustituir);

    ColDatosImportar& colDatosImportar() { return m_colDatosImportar; }
    bool booHayDatosImportar() const { return m_booHayDatosImportar; }
    bool booFrasesHabilitadas() const { return m_booFrasesHabilitadas; }
    qint32 lngRechazados() const { return m_lngRechazados; }

    // The record store.
    void AlmacenarDato(const PtrValores& p_colMac, const clsEntidad& p_objEntidad, const QString& p_strClave,
                       const QString& p_strClavePadre);
    bool booObtenerDato(std::shared_ptr<clsDatoImp>& p_objDato, const QString& p_strClave) const;
    // The record's values under its entity, then each ancestor's under its own, up the parent keys.
    void ObtenerDatosImportacion(ColDatos& p_colDatos, const clsDatoImp& p_objDato) const;

    // False for a field whose viewer attributes hold FILLER or IMPORTACION_OCULTO.
    static bool booCampoMostrable(const plataforma::Coleccion<plataforma::Variante>& p_colCampo);
    // The record's fields in the format's order, as a grid row shows them.
    static QStringList lstCeldasFila(const gestor_ficheros::clsProcesadorFicheros& p_objGesFicheros,
                                     const QString& p_strRegistro, const QString& p_strFormato);

    // "1.234" and "33,33" as the wizard shows byte counts and percentages.
    static QString strMiles(qint64 p_llValor);
    static QString strPorcentaje(qint64 p_llParte, qint64 p_llTotal);

private:
    void TratarLinea(const QString& p_strLineaLeida, bool p_booLarga, const DatosProceso& p_Datos,
                     const gestor_ficheros::clsProcesadorFicheros& p_objGesFicheros, QString& p_strFichero);
    void TratarRegistro(int p_intIndice, const clsEntidad& p_objEntidad, QString& p_strLinea, const QString& p_strFormato,
                        ColTextos& p_colErrores, ColModificaciones& p_colModificaciones, const DatosProceso& p_Datos,
                        const gestor_ficheros::clsProcesadorFicheros& p_objGesFicheros);
    bool booObtenerDatosAsociados(ColDatos& p_colDatos, const clsEntidad& p_objEntidad, const PtrValores& p_colMac,
                                  const ColEntidades& p_colEntidades);
    void EscribirLogRechazo(qint32 p_lngOrdinal, const QString& p_strRegistro, ColTextos& p_colErrores,
                            const QString& p_strFicheroLog);
    void FalloProceso(const std::exception& p_e);

    IPanelImportacion& m_frmPanel;
    ColDatosImportar m_colDatosImportar;
    bool m_booHayDatosImportar = false;
    bool m_booFrasesHabilitadas = false;
    qint32 m_lngRechazados = 0;
    bool m_booError = false;
    bool m_booListable = false;
    // The key of the latest record of each entity.
    plataforma::Coleccion<QString> m_colClaves;
    qint32 m_lngNumRegistro = 0;
    // The log of rejected records while the run writes it.
    QFile m_ficLog;
    // The grid fields of each format, read once per run.
    QHash<QString, QStringList> m_hshCamposGrid;
};

}  // namespace gestor_importaciones
