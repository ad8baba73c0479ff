/*
 * Checks the records the import wizard hands over and writes them to SQLite. Validation rejects a
 * record, reports it as already stored or lists it in the error tree. Importing then writes the
 * record under a savepoint inside a batch transaction that spans several calls. m_lngRegistrosLote
 * carries the batch state between those calls, and both booConfirmarLote and the destructor can
 * close it. Field values are read by position as K_1, K_2 and so on, so their meaning depends on
 * the entity. The constructor must have succeeded before any record is handled, because the later
 * methods use m_Dtb without testing it.
 */
#include "clsHostImportacion.h"

#include "generales/clsValNIF.h"
#include "gestor_importaciones/clsGesImportacion.h"
#include "gestor_importaciones/clsGestorMarImpPA.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/Textos.h"

namespace host_importacion {

namespace {

// Key of the one group that holds the host's own notices; Avisar uses it both to test whether the
// group exists and to file errors under it.
const QString kGrupoAvisos = QStringLiteral("G_AVISOS");

// Every statement is IF NOT EXISTS, so the script runs on each start and leaves existing tables as
// they are. NIF is unique in DECLARANTES but not in PERCEPTORES, where importing the same
// recipient again without replacing adds a second row. DETALLES refers to a recipient by NIF, not
// by ID, so rows sharing a NIF share their details. NOCASE makes '12345678z' match '12345678Z'.
const QString kEsquema = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS DECLARANTES (NIF TEXT(9) COLLATE NOCASE NOT NULL PRIMARY KEY, "
    "EJERCICIO INTEGER NOT NULL, NOMBRE TEXT(40) NOT NULL);"
    "CREATE TABLE IF NOT EXISTS PERCEPTORES (ID INTEGER PRIMARY KEY, NIF TEXT(9) COLLATE NOCASE NOT NULL, "
    "DECLARANTE TEXT(9) COLLATE NOCASE NOT NULL, NOMBRE TEXT(30) NOT NULL, IMPORTE INTEGER NOT NULL, "
    "RETENCION INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS DETALLES (ID INTEGER PRIMARY KEY, PERCEPTOR TEXT(9) COLLATE NOCASE NOT NULL, "
    "CLAVE TEXT(2) NOT NULL, CONCEPTO TEXT(20) NOT NULL, UNIDADES INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS I_PERCEPTORES_NIF ON PERCEPTORES (NIF);"
    "CREATE INDEX IF NOT EXISTS I_DETALLES_PERCEPTOR ON DETALLES (PERCEPTOR)");
// The marks are looked up once per imported recipient: in the host's own file they may have an index.
const QString kIndiceMarcas =
    QStringLiteral("CREATE INDEX IF NOT EXISTS I_MARCAS_IMPORTACION ON MARCAS_IMPORTACION (IDENTIFICADOR COLLATE NOCASE)");

// Fields are numbered from 1, so 3 reads "K_3". A missing field gives an empty string, just as a
// blank one does.
QString strValor(const ValoresRegistro& p_col, int p_intContador) {
    const QString* pstr = p_col.Item(QStringLiteral("K_") + QString::number(p_intContador));
    return pstr ? plataforma::strRecortar(*pstr) : QString();
}

// The pointer returned belongs to p_colDatos and must not outlive it. Null covers both an absent
// entity and an entry that holds no values.
const ValoresRegistro* pcolEntidad(const ColDatos& p_colDatos, const QString& p_strEntidad) {
    const PtrValores* p = p_colDatos.Item(p_strEntidad);
    return p && *p ? p->get() : nullptr;
}

bool booNifValido(const QString& p_strNif) {
    generales::clsValNIF objNif;
    objNif.strValor(p_strNif);
    return objNif.booVal_Correcto();
}

// The conversion to qint64 drops any fraction.
qint64 llNumero(const QString& p_str) { return qint64(plataforma::dblVal(p_str)); }

// In the order of the host's Sentencia.
const QString kSql[] = {
    QStringLiteral("INSERT OR REPLACE INTO DECLARANTES (NIF, EJERCICIO, NOMBRE) VALUES (?1, ?2, ?3)"),
    QStringLiteral("DELETE FROM DETALLES WHERE PERCEPTOR = ?1"),
    QStringLiteral("DELETE FROM PERCEPTORES WHERE NIF = ?1"),
    QStringLiteral("INSERT INTO PERCEPTORES (NIF, DECLARANTE, NOMBRE, IMPORTE, RETENCION) VALUES (?1, ?2, ?3, ?4, ?5)"),
    QStringLiteral("INSERT INTO DETALLES (PERCEPTOR, CLAVE, CONCEPTO, UNIDADES) VALUES (?1, ?2, ?3, ?4)"),
    QStringLiteral("SELECT 1 FROM PERCEPTORES WHERE NIF = ?1 LIMIT 1"),
};

}  // namespace

// The steps are chained with &&, so the first failure stops the rest and leaves m_booPreparada
// false, as a null store does. The index on the marks comes last because SQLite refuses an index
// on a table that does not exist, and booComprobarBD has to run before it. In WAL mode,
// synchronous=NORMAL may lose the latest commits on a power cut but keeps the database consistent.
clsHostImportacion::clsHostImportacion(gestor_datos::BaseDatos p_Dtb) : m_Dtb(std::move(p_Dtb)) {
    // A transaction per batch: the journal is kept between them rather than made and deleted each time.
    m_booPreparada = m_Dtb && m_Dtb->booEjecutar(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=16384")) && m_Dtb->booEjecutar(kEsquema) &&
                     gestor_importaciones::clsGestorMarImpPA().booComprobarBD(m_Dtb) && m_Dtb->booEjecutar(kIndiceMarcas);
}

// There is no error list to write to here, so a failed commit is rolled back without a message.
clsHostImportacion::~clsHostImportacion() {
    // Only a batch that no commit point closed; the run always meets one.
    if (m_lngRegistrosLote >= 0 && m_Dtb && !m_Dtb->booConfirmar()) m_Dtb->booDeshacer();
}

// p_sentencia indexes both kSql and m_sentencias, so the enum and the SQL array must keep the same
// order. A statement is prepared on its first use and kept for later records.
bool clsHostImportacion::booEjecutar(Sentencia p_sentencia, const QList<QVariant>& p_lstValores) {
    plataforma::SentenciaSqlite& sen = m_sentencias[p_sentencia];
    if (!sen.booPreparada() && !m_Dtb->booPreparar(kSql[p_sentencia], &sen)) {
        m_strError = m_Dtb->strError();
        return false;
    }
    // SQLite keeps bound values across a reset, so the previous record's values are cleared first.
    sen.limpiarEnlaces();
    for (int i = 0; i < p_lstValores.size(); ++i) {
        const QVariant& var = p_lstValores[i];
        // SQLite numbers parameters from 1, hence i + 1. Only a LongLong variant is bound as an
        // integer; a plain int would go in as text, which is why callers wrap numbers as qint64.
        const bool booEnlazado = var.typeId() == QMetaType::LongLong ? sen.booEnlazarEntero(i + 1, var.toLongLong())
                                                                     : sen.booEnlazarTexto(i + 1, var.toString());
        if (!booEnlazado) {
            m_strError = sen.strError();
            return false;
        }
    }
    const plataforma::ResultadoPaso res = sen.resPaso();
    if (res == plataforma::ResultadoPaso::Error) m_strError = sen.strError();
    // Reset at once, so that a kept statement holds no lock between records.
    sen.booReiniciar();
    // The lookup succeeds on a row, the other statements on completion. A lookup that finds
    // nothing returns false without touching m_strError, so false alone does not tell an empty
    // result from a failure.
    return res == (p_sentencia == kBuscarPerceptor ? plataforma::ResultadoPaso::Fila : plataforma::ResultadoPaso::Fin);
}

// Needs an open batch. The count is copied for the message and the state set to -1 before
// committing, so whatever the outcome the next record starts a new transaction.
bool clsHostImportacion::booConfirmarLote(ColTextos& p_colErrores) {
    const int lngRegistros = m_lngRegistrosLote;
    m_lngRegistrosLote = -1;
    if (m_Dtb->booConfirmar()) return true;
    // The message is built before the rollback, while strError still describes the failed commit.
    p_colErrores.Add(QStringLiteral("No se guardaron los ") + QString::number(lngRegistros) +
                     QStringLiteral(" registros del último lote: ") + m_Dtb->strError());
    m_Dtb->booDeshacer();
    return false;
}

void clsHostImportacion::CargarFormato(QString&) {}

// Rewrites the record in place so that it reads as an ordinary detail: "4A1..." becomes "3A1..."
// with format DETALLE. An empty record, or one starting with another character, is left unchanged
// and returns false.
bool clsHostImportacion::booIdentificarRegistrosEspeciales(QString& p_strRegistro, QString& p_strFormato, bool,
                                                           QString&) {
    if (!p_strRegistro.startsWith(QLatin1Char('4'))) return false;
    p_strRegistro[0] = QLatin1Char('3');
    p_strFormato = QStringLiteral("DETALLE");
    return true;
}

bool clsHostImportacion::booPerceptorGuardado(const QString& p_strNif) { return booEjecutar(kBuscarPerceptor, {p_strNif}); }

// Two results travel separately: p_booRechazar keeps the record out, while a false return without
// it marks the record as erroneous but still importable.
bool clsHostImportacion::booValidar(ColDatos& p_colDatos, QString p_strEntidad, clsGesImportacion* p_objGesImportacion,
                                    QString&, QString&, bool& p_booRechazar, bool& p_booAviso,
                                    ColModificaciones& p_colModificaciones) {
    const ValoresRegistro* pcol = pcolEntidad(p_colDatos, p_strEntidad);
    if (!pcol) {
        p_booRechazar = true;
        return false;
    }
    // Does nothing without a manager or an error tree. The group is added with the first notice,
    // so an import without notices shows no empty group.
    auto Avisar = [&](const QString& p_strTexto, const QString& p_strCampo, const QString& p_strValor) {
        if (!p_objGesImportacion || !p_objGesImportacion->objArbolErrores()) return;
        auto& objArbol = *p_objGesImportacion->objArbolErrores();
        if (objArbol.colErrores() && !objArbol.colErrores()->booExiste(kGrupoAvisos))
            objArbol.AgregarGrupo(QStringLiteral("Avisos de la importación"), kGrupoAvisos, QString(), true, QString());
        objArbol.booAgregarError(kGrupoAvisos, p_strTexto, p_strCampo, p_strValor);
    };
    bool booCorrecto = true;
    if (p_strEntidad == QLatin1String("DECLARANTE")) {
        // K_1 of the header is the year. With kEjercicio at 2024, a header holding 2023 sets
        // m_booRechazarTodo, which refuses the file and not just this record.
        if (llNumero(strValor(*pcol, 1)) != kEjercicio) {
            m_booRechazarTodo = true;
            p_booRechazar = true;
            return false;
        }
        p_booRechazar = !booNifValido(strValor(*pcol, 2));
    } else if (p_strEntidad == QLatin1String("PERCEPTOR")) {
        const QString strNif = strValor(*pcol, 1);
        p_booRechazar = !booNifValido(strNif);
        // Leaves before the lookup and the notices, so a rejected recipient adds nothing to the
        // tree here.
        if (p_booRechazar) return false;
        p_booAviso = booPerceptorGuardado(strNif);
        if (llNumero(strValor(*pcol, 3)) == 0) {
            Avisar(QStringLiteral("Perceptor sin importe"), QStringLiteral("IMPORTE"), strNif);
            booCorrecto = false;
        }
    }
    // The collection counts from 1. Each correction becomes one notice and makes the record
    // erroneous, whichever entity it belongs to; missing descriptions are shown as empty text.
    for (int i = 1; i <= p_colModificaciones.Count(); ++i) {
        const auto& colMod = *p_colModificaciones.Item(i);
        const QString* pstrError = colMod.Item(QStringLiteral("ERROR_DESCRIPCION"));
        const QString* pstrCampo = colMod.Item(QStringLiteral("CAMPO_DESCRIPCION"));
        const QString* pstrValor = colMod.Item(QStringLiteral("CAMPO_VALOR"));
        Avisar(pstrError ? *pstrError : QString(), pstrCampo ? *pstrCampo : QString(), pstrValor ? *pstrValor : QString());
        booCorrecto = false;
    }
    return booCorrecto;
}

// Nothing resets this flag, so it covers the host's whole life and not a single run.
void clsHostImportacion::AntesDeImportar(IVentanaImportacion*) { m_booImportacionComenzada = true; }

// Works inside the caller's savepoint and undoes nothing itself. On failure it adds its own
// message, and booImportar then adds a second one for the record.
bool clsHostImportacion::booGuardarDetalle(const ValoresRegistro& p_colDetalle, const QString& p_strNifPerceptor,
                                           ColTextos& p_colErrores) {
    if (booEjecutar(kInsertarDetalle, {p_strNifPerceptor, strValor(p_colDetalle, 1), strValor(p_colDetalle, 2),
                                       QVariant::fromValue(llNumero(strValor(p_colDetalle, 3)))}))
        return true;
    p_colErrores.Add(QStringLiteral("No se pudo guardar un detalle de ") + p_strNifPerceptor + QStringLiteral(": ") + m_strError);
    return false;
}

bool clsHostImportacion::booImportar(ColDatos& p_colDatos, QString p_strEntidad, ColDatos& p_colDatosSig,
                                     QString& p_strEntidadSig, bool& p_booSaltarSiguiente, bool& p_booSustituir, bool,
                                     ColTextos& p_colErrores) {
    // Cleared so that the failure message below cannot pick up the reason of an earlier record.
    m_strError.clear();
    const ValoresRegistro* pcol = pcolEntidad(p_colDatos, p_strEntidad);
    const ValoresRegistro* pcolDeclarante = pcolEntidad(p_colDatos, QStringLiteral("DECLARANTE"));
    bool booOk = pcol && pcolDeclarante;
    // The transaction is opened by the first record that needs it. If it cannot start, the count
    // stays at -1 and the next call tries again.
    if (booOk && m_lngRegistrosLote < 0) {
        if (!m_Dtb->booComenzar()) {
            p_colErrores.Add(m_Dtb->strError());
            return false;
        }
        m_lngRegistrosLote = 0;
    }
    if (booOk && !m_Dtb->booEjecutar(QStringLiteral("SAVEPOINT registro"))) {
        p_colErrores.Add(m_Dtb->strError());
        booOk = false;
    } else if (booOk) {
        const QString strDeclarante = strValor(*pcolDeclarante, 2);
        QString strMarca;
        if (p_strEntidad == QLatin1String("DECLARANTE")) {
            booOk = booEjecutar(kInsertarDeclarante, {strDeclarante, QVariant::fromValue(llNumero(strValor(*pcol, 1))), strValor(*pcol, 3)});
        } else if (p_strEntidad == QLatin1String("PERCEPTOR")) {
            const QString strNif = strValor(*pcol, 1);
            // Details go along with the recipient because they are tied to it by NIF. The delete
            // takes every row with that NIF, including one imported earlier from the same file.
            if (p_booSustituir) booOk = booEjecutar(kBorrarDetalles, {strNif}) && booEjecutar(kBorrarPerceptor, {strNif});
            booOk = booOk && booEjecutar(kInsertarPerceptor, {strNif, strDeclarante, strValor(*pcol, 2),
                                                              QVariant::fromValue(llNumero(strValor(*pcol, 3))),
                                                              QVariant::fromValue(llNumero(strValor(*pcol, 4)))});
            // The detail that follows its recipient goes in with it.
            if (booOk && p_strEntidadSig == QLatin1String("DETALLE")) {
                if (const ValoresRegistro* pcolSig = pcolEntidad(p_colDatosSig, QStringLiteral("DETALLE"))) {
                    booOk = booGuardarDetalle(*pcolSig, strNif, p_colErrores);
                    // The run is told to skip the next record only once its row has been written
                    // here.
                    p_booSaltarSiguiente = booOk;
                }
            }
            strMarca = strNif;
        } else if (p_strEntidad == QLatin1String("DETALLE")) {
            const ValoresRegistro* pcolPerceptor = pcolEntidad(p_colDatos, QStringLiteral("PERCEPTOR"));
            booOk = pcolPerceptor && booGuardarDetalle(*pcol, strValor(*pcolPerceptor, 1), p_colErrores);
        }
        // Only recipients set strMarca. Marking before the savepoint is released means a failed
        // mark also takes back the recipient's rows.
        if (booOk && !strMarca.isEmpty()) booOk = gestor_importaciones::clsGestorMarImpPA().booMarcar(strMarca, m_Dtb);
        if (booOk) booOk = m_Dtb->booEjecutar(QStringLiteral("RELEASE registro"));
        if (booOk) {
            ++m_lngRegistrosLote;
        } else {
            // m_strError is empty when the failure did not come from a prepared statement, for
            // example in RELEASE; the connection's own error is used then. It is read before the
            // rollback runs another command.
            const QString strError = m_strError.isEmpty() ? m_Dtb->strError() : m_strError;
            p_colErrores.Add(QStringLiteral("No se importó un registro de ") + p_strEntidad + QStringLiteral(": ") + strError);
            // The record's own rows go; the batch's earlier records stay.
            m_Dtb->booEjecutar(QStringLiteral("ROLLBACK TO registro; RELEASE registro"));
            // The detail written with the recipient has been rolled back too, so the run must not
            // skip it.
            p_booSaltarSiguiente = false;
        }
    }
    // A recipient and its detail count as one record. A header followed by such a pair gives a
    // count of 2 and commits at once, because the pair sets p_booSaltarSiguiente, long before
    // kRegistrosLote is reached.
    const bool booPuntoConfirmacion =
        m_lngRegistrosLote >= kRegistrosLote || p_strEntidadSig.isEmpty() || p_booSaltarSiguiente;
    // This also runs when the current record failed, so earlier records in the batch are still
    // committed at the end of the file. A failed commit returns false even if the current record
    // itself went in.
    if (m_lngRegistrosLote >= 0 && booPuntoConfirmacion && !booConfirmarLote(p_colErrores)) {
        p_booSaltarSiguiente = false;
        return false;
    }
    return booOk;
}

}  // namespace host_importacion
