/*
 * Restores a backup by unpacking its one database into a temporary folder, checking it there, and
 * only then replacing the database in use. booRestaurar drives the sequence and booLeerCopia does
 * the reading; the latter calls booRecomponerFicheros, which comes back here for the content check
 * and the unpacking. Refusals return false, while a user's cancellation travels in its own flag
 * with a true result, so both must be looked at after each step. The header entries, the private
 * folder and the recorded size of the current entry are shared members that must be set before the
 * unpacking starts.
 */
#include "clsGestorCopiaSeguridad.h"

#include "BFG_BAS.h"
#include "BFG_FIC.h"
#include "CarpetaPrivada.h"
#include "ClsLLamarInforme.h"
#include "CursorEspera.h"
#include "F_ELEGIR.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "modimp/lib/servicios/clsCompresorPkware.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextosErrorBD.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace gestor_copias {

namespace {

QString strLocal(const QString& p_strRuta) { return plataforma::strRutaLocal(p_strRuta.trimmed()); }

void AvisarTrampa(const QString& p_strTitulo) {
    // A failure with number 0 is shown by its own description, the others by the text
    // strTextoFallo makes for them.
    const plataforma::FalloEjecucion fallo = plataforma::falloActual();
    plataforma::Avisar(fallo.intNumero == 0 ? fallo.strDescripcion : plataforma::strTextoFallo(fallo), p_strTitulo);
}

// MAX(NUMERO) of T_VERSION of an open database; 0 when it cannot be read.
qint64 lngVersion(plataforma::ConexionSqlite& p_dtb) {
    plataforma::SentenciaSqlite sen;
    // MAX over an empty table still gives one row, holding NULL, so the null test is needed
    // besides the step. The callers take 0 as a refusal.
    if (!p_dtb.booPreparar(QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION"), &sen) || !sen.booPaso() || sen.booNulo(0))
        return 0;
    return sen.lngEntero(0);
}

// Table name in upper case -> its columns in upper case, in order.
bool booDiseno(plataforma::ConexionSqlite& p_dtb, QMap<QString, QStringList>& p_mapDiseno) {
    QStringList lstTablas;
    if (!BFG_BAS::booListarTablas(p_dtb, lstTablas)) return false;
    for (const QString& strTabla : lstTablas) {
        QStringList lstColumnas;
        for (const QString& strColumna : p_dtb.lstColumnas(strTabla)) lstColumnas << strColumna.toUpper();
        // A SQLite table has at least one column, so an empty list means that it could not be
        // read.
        if (lstColumnas.isEmpty()) return false;
        // The map is keyed by table, so comparing two layouts ignores the order of the tables but
        // not that of the columns within one.
        p_mapDiseno.insert(strTabla.toUpper(), lstColumnas);
    }
    return true;
}

}  // namespace

bool clsGestorCopiaSeguridad::booEntradasRestaurables() const {
    // The header must have been read by booRecuperarCabeceras. An entry list built by a save does
    // not qualify by itself.
    if (!m_booCabeceraLeida || m_colCabeceras.size() != 1) return false;
    const cabecera::LineaFichero& lin = m_colCabeceras.first();
    if (!lin.strSubRutina.trimmed().isEmpty()) return false;
    const QString strNombre = lin.strNombre.trimmed();
    if (!cabecera::booNombreFicheroSimple(strNombre)) return false;
    for (const Fichero& fic : m_colFicheros) {
        // Case is ignored, so an entry "DATOS.DB" matches a registered "datos.db". Files
        // registered with a sub-path are passed over, because the entry has none.
        if (fic.strSubRutina.trimmed().isEmpty() && fic.strNombre.trimmed().compare(strNombre, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool clsGestorCopiaSeguridad::booExisteArchivo(const QString& p_strRuta) const {
    return !p_strRuta.trimmed().isEmpty() && plataforma::booExisteRuta(p_strRuta.trimmed());
}

// Expands the blob to exactly m_lngTamOrigActual bytes, which booRecomponerFicheros sets for the
// current entry. It is used twice for an accepted backup: for the copy to be checked and for the
// final file. A refusal shows its notice here, so callers add none.
bool clsGestorCopiaSeguridad::booDescomprimirFichero(const QString& p_strDestino, const QString& p_strBlob) {
    try {
        // Only files the restore made itself are written here (its private folder, its emptied work
        // folder), so none of them needs a safety copy.
        // The expansion stops as soon as it would pass the header's size, and must end with the blob.
        if (!servicios::clsCompresorPkware().bPKWExtract(p_strBlob, p_strDestino, m_lngTamOrigActual) ||
            QFileInfo(strLocal(p_strDestino)).size() != m_lngTamOrigActual) {
            AvisarCopiaNoValida();
            return false;
        }
        return true;
    } catch (...) {
        AvisarTrampa(QStringLiteral("Descomprimir fichero"));
        return false;
    }
}

// Decides whether an unpacked database may stand in for the one in use, opening both read-only. It
// shows no notice itself; resAceptarContenido does that for a false result.
bool clsGestorCopiaSeguridad::booComprobarBaseRestaurada(const QString& p_strBD, const QString& p_strDestino) {
    plataforma::ConexionSqlite dtb;
    if (!dtb.booAbrir(strLocal(p_strBD), {.booSoloLectura = true, .booExterno = true})) return false;
    // The limit is set before the first statement, so that the integrity check runs under it too.
    dtb.fijarPlazo(lngPlazoConsultas);
    plataforma::SentenciaSqlite sen;
    // A sound database answers with the single row "ok", a damaged one with rows describing the
    // problems. The last step makes sure that no second row follows.
    if (!dtb.booPreparar(QStringLiteral("PRAGMA quick_check"), &sen) || !sen.booPaso() ||
        sen.strTexto(0) != QStringLiteral("ok") || sen.booPaso())
        return false;
    sen.finalizar();
    // One trigger is enough to refuse the file, since a trigger kept in a database runs its own
    // statements when the tables it watches are changed.
    if (!dtb.booPreparar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'"), &sen) ||
        !sen.booPaso() || sen.lngEntero(0) != 0)
        return false;
    sen.finalizar();
    const qint64 lngOrigen = lngVersion(dtb);
    if (lngOrigen <= 0) return false;
    QMap<QString, QStringList> mapOrigen;
    if (!booDiseno(dtb, mapOrigen)) return false;
    plataforma::ConexionSqlite dtbDestino;
    if (!dtbDestino.booAbrir(strLocal(p_strDestino), {.booSoloLectura = true, .booExterno = true})) return false;
    const qint64 lngDestino = lngVersion(dtbDestino);
    if (lngDestino <= 0) return false;
    // Layouts are compared only between equal versions. Versions 3 and 5 are accepted without a
    // comparison, while 5 and 5 must have the same tables with the same columns in the same order.
    if (lngOrigen != lngDestino) return true;
    QMap<QString, QStringList> mapDestino;
    return booDiseno(dtbDestino, mapDestino) && mapOrigen == mapDestino;
}

// Judges a backup on a copy in the private folder: size first, then kind of database, then
// soundness against the database in use, then the user's own decision. The cheaper outcomes come
// first, so the report opens only for data that passed the checks.
clsGestorCopiaSeguridad::Contenido clsGestorCopiaSeguridad::resAceptarContenido(const QString& p_strFicheroCopia,
                                                                                 const QString& p_strBlob) {
    Contenido res = Contenido::Aceptado;
    const QString strTemporal = m_pCarpeta ? m_pCarpeta->strCrear() : QString();
    try {
        if (strTemporal.isEmpty()) throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        if (!booDescomprimirFichero(strTemporal, p_strBlob)) {
            // booDescomprimirFichero has already told the user why.
            res = Contenido::Rechazado;
        } else if (BFG_BAS::booComprobarBaseDatos(strTemporal, BFG_BAS::kTipoConsulta,
                                                  QStringLiteral("RESUMEN_DECLARANTES"), strIdioma)) {
            // The database in use under the entry's name serves as the model for version and
            // layout. first() needs a non-empty list, which holds because the caller comes here
            // only with one entry.
            const QString strDestino = strComponerRutaCs(strCarpetaTrabajo, m_colCabeceras.first().strNombre.trimmed());
            if (!booComprobarBaseRestaurada(strTemporal, strDestino)) {
                AvisarCopiaNoValida();
                res = Contenido::Rechazado;
            } else if (!colConsultas.isEmpty()) {
                // The report is shown only when queries were registered. Without them a database
                // that passed the checks is accepted with no dialog.
                ClsLLamarInforme objInforme;
                objInforme.strBDL = strBDLectura;
                objInforme.strConfiguracion = strFIni;
                objInforme.strRutaCs(p_strFicheroCopia);
                objInforme.strIdioma = strIdioma;
                objInforme.strBDE = strTemporal;
                objInforme.lngPlazoConsultas = lngPlazoConsultas;
                for (const QString& strConsulta : colConsultas) objInforme.booAgregarConsultas(strConsulta);
                objInforme.strTituloListaElementos = strTituloListaElementos;
                objInforme.strTituloNumElementos = strTituloNumElementos;
                objInforme.MostrarFormularioInforme();
                // This must come before booAceptar is read, or a report that could not read the
                // data might pass for one the user declined.
                if (objInforme.booLecturaFallida()) {
                    AvisarCopiaNoValida();
                    res = Contenido::Rechazado;
                } else if (!objInforme.booAceptar) {
                    res = Contenido::Cancelado;
                }
            }
        } else if (!colConsultas.isEmpty()) {
            // This has its own notice and counts as a cancellation, so the restore ends without
            // being reported as failed.
            plataforma::MsgBox(strIdioma == QStringLiteral("C")
                                   ? QStringLiteral("No se recuperarán los datos por no ser una copia de seguridad de este ejercicio")
                                   : QStringLiteral("Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak segurtasun-kopia"),
                               plataforma::Icono::Informacion, QStringLiteral("ZRM"));
            res = Contenido::Cancelado;
        }
    } catch (...) {
        AvisarTrampa(QStringLiteral("Aceptar Contenido"));
        res = Contenido::Cancelado;
    }
    // The try block has no return, so the checked copy is removed whatever the outcome. An
    // accepted blob is expanded afresh by the caller.
    if (!strTemporal.isEmpty()) BFG_FIC::booBorrarFichero(strTemporal);
    return res;
}

// Copies the database in use to the first free numbered file in "_bak". It must succeed before the
// database is replaced, and booReemplazarBase stops when it returns false.
bool clsGestorCopiaSeguridad::booCopiaSeguridadActual(const QString& p_strBD) {
    // A journal left by a crash is rolled back by the first reader of an exclusive opening, so that
    // the copy and the replacement start from a consistent file.
    {
        plataforma::ConexionSqlite dtb;
        if (!dtb.booAbrir(strLocal(p_strBD), {.booExclusivo = true})) {
            plataforma::Avisar(plataforma::strTextoErrorBD(dtb, strIdioma), QStringLiteral("Restaurar"));
            return false;
        }
        plataforma::SentenciaSqlite sen;
        // SQLite does not read the file on opening, so a statement that really reads is needed to
        // bring about the rollback.
        if (!dtb.booPreparar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), &sen) || !sen.booPaso()) {
            // If preparing failed, the error text is taken from the connection; if the step
            // failed, from the statement.
            plataforma::Avisar(sen.booPreparada() ? plataforma::strTextoErrorBD(sen, strIdioma)
                                                  : plataforma::strTextoErrorBD(dtb, strIdioma),
                               QStringLiteral("Restaurar"));
            return false;
        }
    }
    // The block above has closed its connection, so the exclusive opening no longer stands in the
    // way of the copy.
    const QString strCarpetaBak = strComponerRutaCs(strCarpetaTrabajo, QStringLiteral("_bak"));
    if (!gestor_ficheros::BFG_FIC::booExisteCarpeta(strCarpetaBak)) gestor_ficheros::BFG_FIC::CrearCarpeta(strCarpetaBak);
    const QString strBase = BFG_FIC::strExtraerNombreSinExtension(p_strBD);
    for (qint32 n = 1; n <= cabecera::kMaxEntradas; ++n) {
        const QString strBak = strComponerRutaCs(strCarpetaBak, strBase + QString::number(n) + QStringLiteral(".BAK"));
        // Existing copies are kept, and the lowest free number is used: with datos1.BAK and
        // datos3.BAK present, the new copy of datos.db is datos2.BAK. When every number up to the
        // limit is taken, the overflow notice is shown and nothing is replaced.
        if (booExisteArchivo(strBak)) continue;
        QString strMotivo;
        if (!BFG_FIC::booCopiarSobre(p_strBD, strBak, &strMotivo)) {
            plataforma::Avisar(strMotivo, QStringLiteral("Restaurar"));
            return false;
        }
        // The copy holds the same data as the database, so it is given the same permissions.
        QFile::setPermissions(strLocal(strBak), QFile::permissions(strLocal(p_strBD)));
        // Set only once the copy exists, so after a failure it does not name a file that was not
        // made.
        strFicheroBAK = strBak;
        return true;
    }
    plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), QStringLiteral("Restaurar"));
    return false;
}

// The order matters: the safety copy comes first, and its failure returns before the destination
// is written. The converter then moves the data into the existing database, while the other way
// copies the whole file over it.
bool clsGestorCopiaSeguridad::booReemplazarBase(const QString& p_strRestaurada, const QString& p_strDestino,
                                                bool p_booUtilizarConversor) {
    if (!booCopiaSeguridadActual(p_strDestino)) return false;
    if (p_booUtilizarConversor) return m_objConversorBD->booTranspasarDatos(p_strRestaurada, p_strDestino);
    return BFG_FIC::booCopiarFichero(p_strRestaurada, p_strDestino);
}

bool clsGestorCopiaSeguridad::booLeerCopia(const QString& p_strElegido, const QString& p_strCarpetaTemp,
                                           bool& p_booCancelado, QString& p_strRestaurado) {
    // A direct call makes a private folder of its own, while booRestaurar has already set one,
    // which is used as it is.
    std::unique_ptr<CarpetaPrivada> pCarpetaPropia;
    if (!m_pCarpeta) {
        pCarpetaPropia = std::make_unique<CarpetaPrivada>();
        m_pCarpeta = pCarpetaPropia.get();
    }
    bool booBien = true;
    if (p_strElegido.trimmed().isEmpty()) {
        booBien = false;
    } else if (!booRecuperarCabeceras(p_strElegido)) {
        // A wrong key has already been reported by booRecuperarCabeceras. Only the layout error is
        // still unannounced at this point.
        if (m_booFormatoErroneo) AvisarCopiaNoValida();
        booBien = false;
    } else if (!booEntradasRestaurables()) {
        AvisarCopiaNoValida();
        booBien = false;
    } else if (!booRecomponerFicheros(p_strElegido, false, p_booCancelado, p_strCarpetaTemp, p_strRestaurado)) {
        booBien = false;
    }
    // The pointer is cleared only when the folder belongs to this call. Clearing it otherwise
    // would take the folder away from booRestaurar while it is still running.
    if (pCarpetaPropia) m_pCarpeta = nullptr;
    return booBien;
}

// The caller passes p_booCancelado as false, since it is not reset before the first test, and true
// on entry would skip the reading. Later steps run only while neither failure nor cancellation is
// set, and the clean-up at the end runs for all of them.
bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor) {
    CarpetaPrivada carpeta;
    m_pCarpeta = &carpeta;
    m_booRechazada = false;
    bool booFallo = false;
    const QString strCarpetaTemp = strComponerRutaCs(strCarpetaTrabajo, QStringLiteral("_TmpCs"));
    try {
        if (!carpeta.booValida()) throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        // A link or a file of the work folder's name is removed, never followed.
        const QFileInfo infTemp(strLocal(strCarpetaTemp));
        if (infTemp.isSymLink() || (infTemp.exists() && !infTemp.isDir())) QFile::remove(infTemp.filePath());
        if (!gestor_ficheros::BFG_FIC::booExisteCarpeta(strCarpetaTemp) &&
            !gestor_ficheros::BFG_FIC::booCrearRutaCarpetas(strCarpetaTemp)) {
            plataforma::MsgBox(QStringLiteral("No se pudo crear '") + strCarpetaTemp + QStringLiteral("'."),
                               plataforma::Icono::Informacion, QString());
            booFallo = true;
        }
        // Files left by an interrupted run are removed, so that what is found here later comes
        // from this backup.
        if (!booFallo) BFG_FIC::VaciarCarpeta(strCarpetaTemp);
        QString strElegido;
        if (!booFallo) {
            F_ELEGIR dlg;
            dlg.strIdioma = strIdioma;
            dlg.strPathDefecto = strCarpetaSeleccionArchivos;
            dlg.AddExtension(QStringLiteral("*") + QStringLiteral(".ZRM"), QStringLiteral("Copia de seguridad"),
                             QStringLiteral("Segurtasun  kopia"));
            dlg.Mostrar();
            if (!dlg.booAceptar) p_booCancelado = true;
            else strElegido = dlg.strArchivoEscogido();
        }
        QString strRestaurado;
        if (!booFallo && !p_booCancelado) {
            CursorEspera cursor;
            if (!booLeerCopia(strElegido, strCarpetaTemp, p_booCancelado, strRestaurado)) booFallo = true;
        }
        if (!booFallo && !p_booCancelado) {
            // A true result from the reading is not relied on alone; the file must really be there
            // before the database in use is touched.
            if (!gestor_ficheros::BFG_FIC::booExisteFichero(strRestaurado)) {
                plataforma::MsgBox(QStringLiteral("No se pudo completar la restauración ya que no se encontró el archivo "
                                                  "temporal de la copia: '") +
                                       strRestaurado + QStringLiteral("'."),
                                   plataforma::Icono::Informacion, QString());
                booFallo = true;
            }
        }
        QString strDestino;
        if (!booFallo && !p_booCancelado) {
            // The destination keeps the name of the unpacked file: _TmpCs\datos.db replaces
            // datos.db one folder up. That database must already exist, because a restore replaces
            // one and does not create it.
            strDestino = strComponerRutaCs(strCarpetaTrabajo, gestor_ficheros::BFG_FIC::strExtraerNombreFichero(strRestaurado));
            if (!gestor_ficheros::BFG_FIC::booExisteFichero(strDestino)) {
                plataforma::MsgBox(QStringLiteral("No se pudo encontrar la base de datos del programa."),
                                   plataforma::Icono::Informacion, QString());
                booFallo = true;
            }
        }
        if (!booFallo && !p_booCancelado) {
            CursorEspera cursor;
            // The only step that changes the program's data. It comes after the last point where
            // the user can cancel.
            if (!booReemplazarBase(strRestaurado, strDestino, p_booUtilizarConversor)) booFallo = true;
        }
    } catch (...) {
        AvisarTrampa(QStringLiteral("Restaurar"));
        booFallo = true;
    }
    const QFileInfo infTemp(strLocal(strCarpetaTemp));
    // isDir() follows links, so a link to a folder would pass that test alone. The second test
    // keeps the deletion from reaching what such a link points to.
    if (infTemp.isDir() && !infTemp.isSymLink()) BFG_FIC::booEliminarCarpeta(strCarpetaTemp);
    m_pCarpeta = nullptr;
    return !booFallo;
}

}  // namespace gestor_copias
