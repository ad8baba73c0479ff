#pragma once

#include "IAppImportacion.h"

#include <QString>
#include <QStringList>

namespace gestor_importaciones {

// The counters of one entity's row of the counter panel.
enum class Contador { Procesados, Correctos, Erroneos, Rechazados };
// The others row: its rejected counter counts every rejected record.
inline constexpr int kIndiceOtros = 99;
// The wizard's button bar.
inline constexpr int kBotonAnterior = 0;
inline constexpr int kBotonSiguiente = 1;
inline constexpr int kBotonSalir = 2;
inline constexpr int kBotonRechazados = 3;
inline constexpr int kBotonErrores = 4;
inline constexpr int kNumeroBotones = 5;
// A grid shows its header and at most this many records.
inline constexpr int kFilasMaximasGrid = 500;
// The error list of the final import keeps at most this many host messages.
inline constexpr int kErroresMaximosLista = 500;

// What the processing run and the final import do to the wizard window: its counters, buttons, grids,
// percentage, pointer, error list and progress window. F_IMPORTAR implements it with its controls;
// tests record it.
class IPanelImportacion : public IVentanaImportacion {
public:
    // The catalogue's text of a code, in the catalogue's language.
    virtual QString strTextoMensaje(const QString& p_strCodigo) = 0;
    virtual void VaciarArbolErrores() = 0;
    // Every counter back to "0".
    virtual void ReiniciarContadores() = 0;
    // Adds 1 to a counter of the entity row p_intIndice (from 0; kIndiceOtros for the others row).
    virtual void Sumar(Contador p_contador, int p_intIndice) = 0;
    virtual void CursorEspera(bool p_booEspera) = 0;
    virtual void HabilitarBoton(int p_intBoton, bool p_booHabilitado) = 0;
    virtual void ProgresoVisible(bool p_booVisible) = 0;
    // The percentage label's text.
    virtual void Progreso(const QString& p_strTexto) = 0;
    // Rows of the entity's grid, the header and the empty row it starts with included.
    virtual int lngFilasGrid(int p_intIndice) = 0;
    // Adds a record's cells as the grid's last row; the empty first row goes once a record is there.
    virtual void AgregarFilaGrid(int p_intIndice, const QStringList& p_lstCeldas) = 0;
    virtual void ProcesarEventos() = 0;

    // The progress window of the run and of the final import.
    virtual void AbrirAvance(const QString& p_strTitulo, qint32 p_lngMaximo, bool p_booCancelable,
                             bool p_booAutoReverse, const QString& p_strCancelar) = 0;
    virtual bool booAvanceCancelado() = 0;
    virtual void AvanceIncrementar(qint32 p_lngValor, const QString& p_strMensaje) = 0;
    virtual void AvanceAvanzar(const QString& p_strMensaje) = 0;
    virtual void CerrarAvance(bool p_booRapido) = 0;

    // The final import's heading (lbl 9) and its list of the host's messages.
    virtual void TituloImportacion(const QString& p_strTexto) = 0;
    virtual void VaciarListaErrores() = 0;
    virtual int lngListaErrores() = 0;
    // Adds the message as the last entry and selects it.
    virtual void AgregarListaErrores(const QString& p_strTexto) = 0;
};

}  // namespace gestor_importaciones
