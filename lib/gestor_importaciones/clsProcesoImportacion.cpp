/*
 * Reads a data file record by record, checks each against a format and the host, and holds the
 * accepted ones in memory until they are handed to the host for import. ProcesarFichero drives the
 * first stage: LectorLineas cuts the file into lines, TratarLinea finds format and entity,
 * TratarRegistro links, validates and stores. RealizarImportacion is the second stage and works on
 * what the last run left in m_colDatosImportar, so it must come after. Parents and children are
 * tied by keys such as K_7, which restart with each run. m_booError, set through FalloProceso,
 * ends the reading loop.
 */
#include "clsProcesoImportacion.h"

#include "generales/FuncionesBasicas.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/FicherosPrivados.h"
#include "plataforma/Mensajes.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Textos.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace gestor_importaciones {

using plataforma::Avisar;
using plataforma::ErrorEjecucion;

namespace {

const QString kTituloProceso = QStringLiteral("Procesar Fichero");
const QString kTituloImportacion = QStringLiteral("Realizar Importación");
const QString kRechazarTodo = QStringLiteral("No se tratan más registros debido un error graves en el fichero.");

// Makes comparisons blind to case and outer blanks: " ascii" matches ASCII, and a format is
// brought to this form before it is compared with an entity's record type.
QString strNormalizado(const QString& p_str) { return plataforma::strRecortar(plataforma::strMayusculas(p_str)); }

// The ordinal of a log entry: right-justified in 7, a longer number cut to its first 7 characters.
QString strOrdinal(qint32 p_lngOrdinal) {
    const QString strNumero = QString::number(p_lngOrdinal);
    return strNumero.size() >= 7 ? strNumero.left(7) : strNumero.rightJustified(7, QLatin1Char(' '));
}

// The data file line by line, CR LF or LF ending a line. A line is held up to the longest one the run
// treats; the rest of a longer line is skipped, so memory stays bounded whatever the file holds.
class LectorLineas {
public:
    // Keeps a reference only: the file must be open before the first booLeer and must outlive the
    // reader.
    explicit LectorLineas(QFile& p_fic) : m_fic(p_fic) {}

    // False at the end of the file; p_booLarga for a line cut to kLongitudMaximaLinea;
    // p_llLongitud is the line's whole length in bytes, its end left out.
    bool booLeer(QByteArray& p_bytLinea, bool& p_booLarga, qint64& p_llLongitud) {
        p_bytLinea.clear();
        p_booLarga = false;
        p_llLongitud = 0;
        // Tells a last line without LF from the end of the file. "A\r\nB" yields A, B and then
        // false, while "A\r\n" yields A alone and no empty line after it.
        bool booAlgo = false;
        for (;;) {
            // The block is refilled only when every byte of it has been used, so one block can
            // serve many lines and one line can span many blocks.
            if (m_lngPos >= m_bytBuffer.size()) {
                m_bytBuffer.resize(kBloque);
                const qint64 llLeidos = m_fic.read(m_bytBuffer.data(), kBloque);
                if (llLeidos < 0) throw ErrorEjecucion(plataforma::fallo::kAccesoFichero);
                m_bytBuffer.resize(llLeidos);
                m_lngPos = 0;
                if (llLeidos == 0) break;
            }
            booAlgo = true;
            // Without an LF in the rest of the block, all of that rest belongs to the line and the
            // loop goes on to the next block.
            const qsizetype lngFin = m_bytBuffer.indexOf('\n', m_lngPos);
            const qsizetype lngHasta = lngFin < 0 ? m_bytBuffer.size() : lngFin;
            Anadir(p_bytLinea, p_llLongitud, lngHasta);
            if (lngFin >= 0) {
                m_lngPos = lngFin + 1;
                Terminar(p_bytLinea, p_booLarga, p_llLongitud);
                return true;
            }
            m_lngPos = m_bytBuffer.size();
        }
        if (!booAlgo) return false;
        Terminar(p_bytLinea, p_booLarga, p_llLongitud);
        return true;
    }

private:
    static constexpr qint64 kBloque = 1 << 14;

    // Takes the bytes from m_lngPos up to p_lngHasta into the line. The length counts them all,
    // even those that are not kept, since Terminar decides from it whether the line is too long.
    void Anadir(QByteArray& p_bytLinea, qint64& p_llLongitud, qsizetype p_lngHasta) {
        const qsizetype lngTrozo = p_lngHasta - m_lngPos;
        // Nothing to add when the LF is the first byte of a block; m_chrUltimo must then keep the
        // last byte of the block before, which may be the CR of this line's end.
        if (lngTrozo <= 0) return;
        p_llLongitud += lngTrozo;
        m_chrUltimo = m_bytBuffer.at(p_lngHasta - 1);
        // One byte more than the limit is kept: a line of exactly 65535 bytes followed by CR fills
        // 65536, and Terminar then drops the CR, so the line is not taken for a long one.
        const qsizetype lngCabe = clsProcesoImportacion::kLongitudMaximaLinea + 1 - p_bytLinea.size();
        if (lngCabe > 0) p_bytLinea.append(m_bytBuffer.constData() + m_lngPos, qMin(lngTrozo, lngCabe));
    }
    // A CR before the LF belongs to the line's end; only then is the length known for sure.
    void Terminar(QByteArray& p_bytLinea, bool& p_booLarga, qint64& p_llLongitud) {
        if (p_llLongitud > 0 && m_chrUltimo == '\r') {
            --p_llLongitud;
            // The CR is in the buffer only if the whole line was kept. With 70000 bytes and a CR,
            // the buffer holds 65536 bytes of content and there is nothing to chop.
            if (p_bytLinea.size() > p_llLongitud) p_bytLinea.chop(1);
        }
        // Reset for the next line, which must not inherit this one's last byte.
        m_chrUltimo = '\0';
        p_booLarga = p_llLongitud > clsProcesoImportacion::kLongitudMaximaLinea;
        if (p_booLarga) p_bytLinea.truncate(clsProcesoImportacion::kLongitudMaximaLinea);
    }

    QFile& m_fic;
    QByteArray m_bytBuffer;
    // Index of the first byte of the block not yet given to a line.
    qsizetype m_lngPos = 0;
    char m_chrUltimo = '\0';
};

}  // namespace

// Inserts the points from the right, so the positions still to come do not shift: 1234567 becomes
// 1234.567 and then 1.234.567. The sign is set aside first so that it never counts as a digit.
QString clsProcesoImportacion::strMiles(qint64 p_llValor) {
    QString strDigitos = QString::number(p_llValor < 0 ? -p_llValor : p_llValor);
    for (qsizetype i = strDigitos.size() - 3; i > 0; i -= 3) strDigitos.insert(i, QLatin1Char('.'));
    return p_llValor < 0 ? QLatin1Char('-') + strDigitos : strDigitos;
}

// Works in whole hundredths of a percent: 1 of 3 gives 3333, shown as 33,33; 1 of 32 gives 312.5,
// which rounds to the even 312 and shows 3,12. A total below 1 counts as 1, so an empty file does
// not divide by zero.
QString clsProcesoImportacion::strPorcentaje(qint64 p_llParte, qint64 p_llTotal) {
    const double dblFraccion = double(p_llParte) / double(p_llTotal < 1 ? 1 : p_llTotal);
    // Four decimals of the fraction, half to even, are the hundredths of the percentage.
    const qint64 llCentesimas = qint64(std::nearbyint(dblFraccion * 10000.0));
    const QString strCentesimas = QString::number(llCentesimas % 100).rightJustified(2, QLatin1Char('0'));
    return strMiles(llCentesimas / 100) + QLatin1Char(',') + strCentesimas;
}

// Shows the failure and marks the run as failed. It does not unwind: the caller carries on with
// the current line, and the loop in ProcesarFichero stops before reading another.
void clsProcesoImportacion::FalloProceso(const std::exception& p_e) {
    Avisar(plataforma::strTextoExcepcion(p_e), kTituloProceso);
    m_booError = true;
}

// Runs in three steps: reset and checks, the reading loop, and the final state of the buttons. A
// failure in the checks returns before cursor, buttons and progress are changed; a failure to open
// the file skips the loop but still passes through the last step, which restores them.
void clsProcesoImportacion::ProcesarFichero(const DatosProceso& p_Datos) {
    m_booError = false;
    m_booListable = false;
    m_lngRechazados = 0;
    m_booFrasesHabilitadas = false;
    m_colDatosImportar.Clear();
    m_booHayDatosImportar = false;
    // Field names are cached for one run only, so the next run reads the format's definition
    // again.
    m_hshCamposGrid.clear();

    QString strFichero;
    qint64 llLongitud = 0;
    try {
        if (!p_Datos.objFormato || !p_Datos.colEntidades) throw ErrorEjecucion(plataforma::fallo::kSubindice);
        strFichero = p_Datos.objFormato->strFichero();
        m_frmPanel.VaciarArbolErrores();
        // Without a host the records are only counted.
        if (p_Datos.objAppImportacion) p_Datos.objAppImportacion->CargarFormato(strFichero);
        // The log is opened for appending, so the entries of an earlier run have to go first. This
        // comes before the check of the data file: a run that fails on a missing file has already
        // asked for the removal.
        gestor_ficheros::BFG_FIC::booBorrarFichero(p_Datos.strFicheroLog);
        const QFileInfo info(p_Datos.strFicheroDatos);
        if (!info.exists() || !info.isFile()) throw ErrorEjecucion(plataforma::fallo::kFicheroNoEncontrado);
        llLongitud = info.size();
        m_frmPanel.ReiniciarContadores();
    } catch (const std::exception& e) {
        FalloProceso(e);
    }
    // Keys can restart at K_1 because the record store was emptied above.
    m_lngNumRegistro = 0;
    m_colClaves.Clear();
    // Each entity starts with an empty key, meaning that no record of it has been seen.
    // TratarRegistro only fills entries made here, so an entity name absent from this list has no
    // key at all.
    if (p_Datos.colEntidades)
        for (const auto& objEntidad : *p_Datos.colEntidades) m_colClaves.Add(QString(), objEntidad->strNombre());
    if (m_booError) return;

    m_frmPanel.CursorEspera(true);
    for (int i = 0; i < kNumeroBotones; ++i) m_frmPanel.HabilitarBoton(i, false);
    m_frmPanel.ProgresoVisible(true);
    QFile fic(p_Datos.strFicheroDatos);
    try {
        if (p_Datos.objAppImportacion) p_Datos.objAppImportacion->booRechazarTodo(false);
        // The reader holds its own block; a second buffer in the file would only copy it.
        if (!fic.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw ErrorEjecucion(plataforma::fallo::kAccesoFichero);
    } catch (const std::exception& e) {
        FalloProceso(e);
    }
    // From here on a failure no longer returns early: the controls changed above must be given
    // back below.
    if (!m_booError) {
        // The progress range is 32 bits wide, so the size of a larger file is capped at INT32_MAX.
        m_frmPanel.AbrirAvance(p_Datos.strCaption, qint32(qMin<qint64>(llLongitud, INT32_MAX)), true, false,
                               m_frmPanel.strTextoMensaje(QStringLiteral("M_CANCELAR")));
        const gestor_ficheros::clsProcesadorFicheros& objGesFicheros = p_Datos.objFormato->objGesFicheros();
        LectorLineas lector(fic);
        QByteArray bytLinea;
        bool booLarga = false;
        qint64 llLineaLongitud = 0;
        qint64 llBytes = 0;
        const bool booAscii = strNormalizado(p_Datos.strJuego) == QLatin1String("ASCII");
        while (!m_booError) {
            // Cancelling only stops the reading. The records accepted so far stay in the store and
            // can still be imported.
            if (m_frmPanel.booAvanceCancelado()) break;
            try {
                if (!lector.booLeer(bytLinea, booLarga, llLineaLongitud)) break;
            } catch (const std::exception& e) {
                FalloProceso(e);
                break;
            }
            // The 2 stands for CR LF and is too much for a line ended by LF alone or by the end of
            // the file, hence the cap. In the 10-byte file "ABCD\r\nEFGH" the count goes to 6,
            // then to 12, held at 10.
            llBytes = qMin(llBytes + llLineaLongitud + 2, llLongitud);
            m_frmPanel.AvanceIncrementar(qint32(qMin<qint64>(llLineaLongitud + 2, INT32_MAX)),
                                         strMiles(llBytes) + QStringLiteral(" / ") + strMiles(llLongitud) +
                                             QStringLiteral(" Bytes."));
            m_frmPanel.Progreso(strPorcentaje(llBytes, llLongitud) + QLatin1Char('%'));
            m_frmPanel.ProcesarEventos();
            // The bytes are always decoded as Windows-1252 first; strOemToAnsi then works on that
            // text, so the two steps cannot be swapped.
            QString strLinea = plataforma::strDe1252(bytLinea);
            if (booAscii) strLinea = generales::FuncionesBasicas::strOemToAnsi(strLinea);
            // strFichero lives for the whole run and is passed by non-const reference, so a change
            // made while one line is treated is seen by the lines after it.
            TratarLinea(strLinea, booLarga, p_Datos, objGesFicheros, strFichero);
        }
        fic.close();
        // EscribirLogRechazo sets the file name only when the log is closed; left open, it would
        // send the next run's entries to this run's file.
        m_ficLog.close();
        m_frmPanel.CerrarAvance(false);
    }
    // All buttons are enabled first and the four that depend on the result are set afterwards; the
    // reverse order would undo them.
    for (int i = 0; i < kNumeroBotones; ++i) m_frmPanel.HabilitarBoton(i, true);
    m_frmPanel.HabilitarBoton(kBotonAnterior, false);
    m_frmPanel.HabilitarBoton(kBotonRechazados, m_lngRechazados > 0);
    m_frmPanel.HabilitarBoton(kBotonErrores, m_booListable);
    m_frmPanel.HabilitarBoton(kBotonSiguiente, m_booHayDatosImportar);
    m_colClaves.Clear();
    m_frmPanel.ProgresoVisible(false);
    m_frmPanel.CursorEspera(false);
}

// Takes one line from text to a final verdict. The format comes from the host or else from the
// engine, the line is corrected and verified, and the matching entity's TratarRegistro does the
// rest. Whatever leaves a text in colErrores makes the line a reject, which is counted and logged
// at the end.
void clsProcesoImportacion::TratarLinea(const QString& p_strLineaLeida, bool p_booLarga, const DatosProceso& p_Datos,
                                        const gestor_ficheros::clsProcesadorFicheros& p_objGesFicheros,
                                        QString& p_strFichero) {
    QString strLinea = p_strLineaLeida;
    generales::FuncionesBasicas::booConvertir_HOST(strLinea);
    ColTextos colErrores;
    ColModificaciones colModificaciones;
    bool booVerificado = false;
    bool booEntidad = false;
    QString strFormato;
    IAppImportacion* objApp = p_Datos.objAppImportacion;

    // Too long for any record: neither the engine nor the host sees it.
    if (!p_booLarga) {
        try {
            // Asked again for each line, so once the host refuses the rest, the remaining lines
            // are rejected without being identified or verified.
            if (objApp && objApp->booRechazarTodo()) {
                colErrores.Add(kRechazarTodo);
            } else {
                // The host has the first say on the format. When it does not recognise the line,
                // anything it left in strFormato is dropped so that the engine decides.
                if (!objApp || !objApp->booIdentificarRegistrosEspeciales(strLinea, strFormato, false, p_strFichero))
                    strFormato.clear();
                if (strFormato.isEmpty()) strFormato = p_objGesFicheros.strFormato(strLinea);
                if (!strFormato.isEmpty()) {
                    const QString strCorregido =
                        p_objGesFicheros.strCorregirErroresFormato(strLinea, strFormato, colModificaciones);
                    // An empty result leaves the line as it was. Otherwise the corrected text
                    // replaces it, and that is what gets verified, stored and, on a reject,
                    // logged.
                    if (!strCorregido.isEmpty()) strLinea = strCorregido;
                    booVerificado = p_objGesFicheros.booVerificarRegistro_Extendida(strLinea, colErrores, strFormato);
                }
            }
        } catch (const std::exception& e) {
            FalloProceso(e);
        }
    }
    if (booVerificado) {
        const QString strTipo = strNormalizado(strFormato);
        for (int i = 0; i < p_Datos.colEntidades->Count(); ++i) {
            // Item counts from 1 while i counts from 0; i is also the entity's index in the
            // panel's counters and grids. The first entity with this record type wins.
            const clsEntidad& objEntidad = **p_Datos.colEntidades->Item(i + 1);
            if (objEntidad.strTipoRegistro() != strTipo) continue;
            TratarRegistro(i, objEntidad, strLinea, strFormato, colErrores, colModificaciones, p_Datos, p_objGesFicheros);
            m_frmPanel.ProcesarEventos();
            booEntidad = true;
            break;
        }
    }
    // Reached by a line that is too long, has no known format, fails verification or matches no
    // entity. For a failed verification this text follows the engine's own.
    if (!booEntidad) colErrores.Add(m_frmPanel.strTextoMensaje(QStringLiteral("M_FORMATO_NO_TRATABLE")));
    if (colErrores.Count() > 0) {
        ++m_lngRechazados;
        m_frmPanel.Sumar(Contador::Rechazados, kIndiceOtros);
        EscribirLogRechazo(m_lngRechazados, strLinea, colErrores, p_Datos.strFicheroLog);
    }
}

// Gives the record a key, gathers its ancestors, lets the host validate it and stores it unless it
// is refused. A refusal is reported by adding a text to p_colErrores, which makes TratarLinea log
// it.
void clsProcesoImportacion::TratarRegistro(int p_intIndice, const clsEntidad& p_objEntidad, QString& p_strLinea,
                                           const QString& p_strFormato, ColTextos& p_colErrores,
                                           ColModificaciones& p_colModificaciones, const DatosProceso& p_Datos,
                                           const gestor_ficheros::clsProcesadorFicheros& p_objGesFicheros) {
    m_frmPanel.Sumar(Contador::Procesados, p_intIndice);
    IAppImportacion* objApp = p_Datos.objAppImportacion;
    // Without a host the record is counted as processed and nothing more: no key, no validation,
    // nothing stored.
    if (!objApp) return;
    ++m_lngNumRegistro;
    QString strClave = QStringLiteral("K_") + QString::number(m_lngNumRegistro);
    QString strClavePadre;
    if (!p_objEntidad.booRaiz()) {
        const QString* pstrPadre = m_colClaves.Item(p_objEntidad.strPadre());
        if (pstrPadre)
            strClavePadre = *pstrPadre;
        else
            FalloProceso(ErrorEjecucion(plataforma::fallo::kArgumento));
    }
    // Set before the record is accepted, on purpose of order: if parent K_1 was accepted and
    // parent K_2 is then rejected, a following child looks for K_2, does not find it in the store
    // and is rejected too, instead of being tied to K_1.
    if (QString* pstrClave = m_colClaves.Item(p_objEntidad.strNombre())) *pstrClave = strClave;

    auto colMac = std::make_shared<ValoresRegistro>();
    QString strFormato = p_strFormato;
    bool booRechazar = false;
    bool booAviso = false;
    ColDatos colDatos;
    try {
        p_objGesFicheros.booFTO_MAC(p_strLinea, *colMac, strFormato);
    } catch (const std::exception& e) {
        FalloProceso(e);
    }
    // The host must get the record together with all its ancestors, so an incomplete chain is
    // rejected before validation.
    if (!booObtenerDatosAsociados(colDatos, p_objEntidad, colMac, *p_Datos.colEntidades)) {
        m_frmPanel.Sumar(Contador::Rechazados, p_intIndice);
        p_colErrores.Add(m_frmPanel.strTextoMensaje(QStringLiteral("M_ERROR_ASOCIAR")));
        return;
    }
    bool booCorrecto = false;
    try {
        booCorrecto = objApp->booValidar(colDatos, p_objEntidad.strNombre(), p_Datos.objGesImportacion, strClave,
                                         strClavePadre, booRechazar, booAviso, p_colModificaciones);
    } catch (const std::exception& e) {
        FalloProceso(e);
    }
    // Refusal and correctness are separate answers: a refused record is not stored, whereas one
    // that is merely not correct is stored below and counted as erroneous.
    if (booRechazar) {
        m_frmPanel.Sumar(Contador::Rechazados, p_intIndice);
        p_colErrores.Add(p_objEntidad.strMensajeRechazo());
        return;
    }
    // One such notice in the run is enough; without it RealizarImportacion ignores the user's
    // replace choice.
    if (booAviso) m_booFrasesHabilitadas = true;
    // Stores the keys as they stand after booValidar, not necessarily as they were generated
    // above.
    AlmacenarDato(colMac, p_objEntidad, strClave, strClavePadre);
    // Limits only what is shown; records beyond the grid's limit are stored and counted like the
    // others.
    if (m_frmPanel.lngFilasGrid(p_intIndice) <= kFilasMaximasGrid) {
        QStringList& lstCampos = m_hshCamposGrid[strFormato];
        // Only the first row of a format pays for reading its fields; the names are kept in the
        // format's order, which is the order of the cells.
        if (lstCampos.isEmpty()) {
            gestor_ficheros::ColFilasDatos colCampos;
            p_objGesFicheros.ObtenerDatosFormato(strFormato, colCampos);
            for (const auto& colCampo : colCampos) {
                const plataforma::Variante* pvarNombre = colCampo.Item(8);
                lstCampos.append(pvarNombre ? pvarNombre->strTexto() : QString());
            }
        }
        QStringList lstCeldas;
        lstCeldas.reserve(lstCampos.size());
        for (const QString& strCampo : lstCampos)
            lstCeldas.append(p_objGesFicheros.strFTO_ExtraerCampo(p_strLinea, strCampo, QString(), 0, strFormato));
        m_frmPanel.AgregarFilaGrid(p_intIndice, lstCeldas);
    }
    if (booCorrecto) {
        m_frmPanel.Sumar(Contador::Correctos, p_intIndice);
    } else {
        m_frmPanel.Sumar(Contador::Erroneos, p_intIndice);
        m_booListable = true;
    }
    m_booHayDatosImportar = true;
    // A corrected record is worth listing even if it is correct, so it enables the errors button
    // as well.
    if (p_colModificaciones.Count() > 0) m_booListable = true;
}

// Collects the record's values and those of each ancestor, up to a root entity. It climbs by the
// latest key of each entity in m_colClaves, whereas ObtenerDatosImportacion follows the parent
// keys saved in the records. With root A at K_1, B at K_2 and a new C, it adds C, then B through
// K_2, then A through K_1, and returns true.
bool clsProcesoImportacion::booObtenerDatosAsociados(ColDatos& p_colDatos, const clsEntidad& p_objEntidad,
                                                     const PtrValores& p_colMac, const ColEntidades& p_colEntidades) {
    // Two ancestors of one entity (a loop in the parents) cannot both be held under its name.
    auto booAgregar = [&](const PtrValores& p_col, const QString& p_strEntidad) {
        if (p_colDatos.Add(p_col, p_strEntidad)) return true;
        Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QString());
        return false;
    };
    if (!booAgregar(p_colMac, p_objEntidad.strNombre())) return false;
    if (p_objEntidad.booRaiz()) return true;
    const QString* pstrClave = m_colClaves.Item(p_objEntidad.strPadre());
    // The walk ends even if the parents form a loop, because an entity name that comes up again
    // cannot be added twice.
    while (pstrClave && !pstrClave->isEmpty()) {
        std::shared_ptr<clsDatoImp> objPadre;
        // A parent that was rejected leaves its children unlinked.
        if (!booObtenerDato(objPadre, *pstrClave)) return false;
        if (!booAgregar(objPadre->colMac(), objPadre->strEntidad())) return false;
        const auto* pobjEntidadPadre = p_colEntidades.Item(objPadre->strEntidad());
        if (!pobjEntidadPadre) {
            Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QString());
            return false;
        }
        if ((*pobjEntidadPadre)->booRaiz()) return true;
        pstrClave = m_colClaves.Item((*pobjEntidadPadre)->strPadre());
    }
    // An ancestor entity has no key, or an empty one since no record of it has come yet: the chain
    // never reached a root.
    return false;
}

// Writes one entry: ordinal and record, a blank line, one line per error and another blank line.
// Ordinal 12 gives five blanks, 12, two blanks and the record. The errors are removed as they are
// written, so p_colErrores comes back empty.
void clsProcesoImportacion::EscribirLogRechazo(qint32 p_lngOrdinal, const QString& p_strRegistro,
                                               ColTextos& p_colErrores, const QString& p_strFicheroLog) {
    // m_lngRechazados already includes this record, so number 500 is still written and 501 is the
    // first left out.
    if (m_lngRechazados > kRechazosMaximosLog) return;
    // Opened at the run's first reject and kept open until the run ends; each entry is written at once.
    if (!m_ficLog.isOpen()) {
        // The log holds tax ids: a new one is the user's alone.
        plataforma::resCrearFicheroNuevo(p_strFicheroLog);
        m_ficLog.setFileName(p_strFicheroLog);
        // If the log cannot be opened the entry is lost but the run goes on, and the next reject
        // tries again.
        if (!m_ficLog.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
    }
    const QByteArray kFinLinea("\r\n");
    QByteArray bytEntrada = plataforma::bytA1252(strOrdinal(p_lngOrdinal) + QStringLiteral("  ") + p_strRegistro);
    bytEntrada += kFinLinea + " " + kFinLinea;
    // Always takes the first and removes it, which keeps the errors in the order they were added.
    while (p_colErrores.Count() > 0) {
        bytEntrada += plataforma::bytA1252(QStringLiteral("          * ") + *p_colErrores.Item(1)) + kFinLinea;
        p_colErrores.Remove(1);
    }
    bytEntrada += " " + kFinLinea;
    m_ficLog.write(bytEntrada);
}

// Holds the record under its key, sharing the value set with the caller. An empty or repeated key
// is reported and the record is not stored; an empty one is not even tried, since the test comes
// before the Add.
void clsProcesoImportacion::AlmacenarDato(const PtrValores& p_colMac, const clsEntidad& p_objEntidad,
                                          const QString& p_strClave, const QString& p_strClavePadre) {
    auto objDato = std::make_shared<clsDatoImp>();
    objDato->colMac(p_colMac);
    objDato->strClave(p_strClave);
    objDato->strClavePadre(p_strClavePadre);
    objDato->strEntidad(p_objEntidad.strNombre());
    if (p_strClave.isEmpty() || !m_colDatosImportar.Add(std::move(objDato), p_strClave))
        plataforma::MsgBoxEstilo(plataforma::strFallo(p_strClave.isEmpty() ? plataforma::fallo::kArgumento
                                                                           : plataforma::fallo::kClaveRepetida),
                                 64, QStringLiteral("Almacenar Dato"));
}

// Hands out the stored record itself, not a copy, so a change made through it reaches the store.
// On a miss p_objDato is left untouched.
bool clsProcesoImportacion::booObtenerDato(std::shared_ptr<clsDatoImp>& p_objDato, const QString& p_strClave) const {
    const auto* pobjDato = m_colDatosImportar.Item(p_strClave);
    if (!pobjDato) return false;
    p_objDato = *pobjDato;
    return true;
}

// Follows the parent keys saved in the records until one is empty, as a root's is. If the chain
// breaks, a message is shown and p_colDatos keeps what was gathered up to there.
void clsProcesoImportacion::ObtenerDatosImportacion(ColDatos& p_colDatos, const clsDatoImp& p_objDato) const {
    const QString strTitulo = QStringLiteral("Obtener Datos Importación");
    if (!p_colDatos.Add(p_objDato.colMac(), p_objDato.strEntidad())) {
        Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), strTitulo);
        return;
    }
    QString strClavePadre = p_objDato.strClavePadre();
    // A key the host changed to one no record holds, or a loop, ends the chain at the last ancestor found.
    while (!strClavePadre.isEmpty()) {
        std::shared_ptr<clsDatoImp> objPadre;
        if (!booObtenerDato(objPadre, strClavePadre)) {
            Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), strTitulo);
            return;
        }
        if (!p_colDatos.Add(objPadre->colMac(), objPadre->strEntidad())) {
            Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), strTitulo);
            return;
        }
        strClavePadre = objPadre->strClavePadre();
    }
}

// Hands the stored records to the host in the order they were read, each with its ancestors and
// with a look at the record after it. A record that makes the host fail is reported and the loop
// moves on to the next.
void clsProcesoImportacion::RealizarImportacion(IAppImportacion* p_objAppImportacion, bool p_booSustituir) {
    bool booError = false;
    m_frmPanel.VaciarListaErrores();
    bool booSaltarSiguiente = false;
    try {
        if (p_objAppImportacion) p_objAppImportacion->AntesDeImportar(&m_frmPanel);
    } catch (const std::exception&) {
        // The host's notice comes and goes without the wizard.
    }
    const QString strImportando = m_frmPanel.strTextoMensaje(QStringLiteral("M_IMPORTANDO"));
    m_frmPanel.TituloImportacion(strImportando);
    const int lngTotal = m_colDatosImportar.Count();
    m_frmPanel.AbrirAvance(strImportando, lngTotal, false, true, m_frmPanel.strTextoMensaje(QStringLiteral("M_CANCELAR")));
    for (int i = 1; i <= lngTotal; ++i) {
        m_frmPanel.AvanceAvanzar(QString::number(i) + QLatin1Char('/') + QString::number(lngTotal));
        m_frmPanel.ProcesarEventos();
        ColDatos colDatos;
        ColTextos colErrores;
        ColDatos colDatosSig;
        const clsDatoImp& objDato = **m_colDatosImportar.Item(i);
        ObtenerDatosImportacion(colDatos, objDato);
        QString strEntidadSig;
        // The last record has no follower: the host then gets an empty collection and an empty
        // entity name.
        if (i < lngTotal) {
            const clsDatoImp& objSiguiente = **m_colDatosImportar.Item(i + 1);
            ObtenerDatosImportacion(colDatosSig, objSiguiente);
            strEntidadSig = objSiguiente.strEntidad();
        }
        // Worked out afresh for each record, so nothing done to it in one call carries over to the
        // next.
        bool booSustituir = m_booFrasesHabilitadas && p_booSustituir;
        if (!booSaltarSiguiente) {
            try {
                if (!p_objAppImportacion) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
                p_objAppImportacion->booImportar(colDatos, objDato.strEntidad(), colDatosSig, strEntidadSig,
                                                 booSaltarSiguiente, booSustituir, true, colErrores);
            } catch (const std::exception& e) {
                Avisar(plataforma::strTextoExcepcion(e), kTituloImportacion);
                booError = true;
            }
            if (!booError) {
                while (colErrores.Count() > 0) {
                    // Beyond the list's limit the texts are dropped, but the collection is still
                    // emptied.
                    if (m_frmPanel.lngListaErrores() < kErroresMaximosLista)
                        m_frmPanel.AgregarListaErrores(*colErrores.Item(1));
                    colErrores.Remove(1);
                }
            }
        } else {
            // The skip holds for one record: if it is set while record 3 is imported, 4 is passed
            // over and 5 goes to the host again.
            booSaltarSiguiente = false;
        }
    }
    m_frmPanel.CerrarAvance(true);
    m_frmPanel.TituloImportacion(m_frmPanel.strTextoMensaje(QStringLiteral("M_FINAL_IMPORTACION")));
    m_frmPanel.HabilitarBoton(kBotonAnterior, false);
    m_frmPanel.HabilitarBoton(kBotonSiguiente, false);
}

// Compares whole words between commas, trimmed and case-sensitive: "X, FILLER" hides the field,
// "FILLER2" does not. A field with no attributes entry is hidden, one with an empty text is shown.
bool clsProcesoImportacion::booCampoMostrable(const plataforma::Coleccion<plataforma::Variante>& p_colCampo) {
    const plataforma::Variante* pvarAtributos = p_colCampo.Item(13);
    if (!pvarAtributos) return false;
    const QStringList lstAtributos = pvarAtributos->strTexto().split(QLatin1Char(','));
    for (const QString& strAtributo : lstAtributos) {
        const QString strPalabra = plataforma::strRecortar(strAtributo);
        if (strPalabra == QLatin1String("IMPORTACION_OCULTO") || strPalabra == QLatin1String("FILLER")) return false;
    }
    return true;
}

// Gives one cell per field of the format, including those that booCampoMostrable refuses and those
// without a name, so the cells keep the positions of the fields. The definition is read on each
// call, without the cache that TratarRegistro uses.
QStringList clsProcesoImportacion::lstCeldasFila(const gestor_ficheros::clsProcesadorFicheros& p_objGesFicheros,
                                                 const QString& p_strRegistro, const QString& p_strFormato) {
    gestor_ficheros::ColFilasDatos colCampos;
    p_objGesFicheros.ObtenerDatosFormato(p_strFormato, colCampos);
    QStringList lstCeldas;
    for (const auto& colCampo : colCampos) {
        const plataforma::Variante* pvarNombre = colCampo.Item(8);
        lstCeldas.append(p_objGesFicheros.strFTO_ExtraerCampo(p_strRegistro, pvarNombre ? pvarNombre->strTexto() : QString(),
                                                              QString(), 0, p_strFormato));
    }
    return lstCeldas;
}

}  // namespace gestor_importaciones
