/*
 * Writes a set of registered files into one backup, a fixed-width text header followed by the
 * compressed files, and reads such a backup back. A save compresses the sources one by one into a
 * blob file, puts the header before it, then reopens the result and compares its expanded entries
 * with the sources before the chosen file is replaced. The entry list is shared state: the save
 * builds it, and the verification reads it again from disk. The private folder pointer is set for
 * the running command and must be valid before entries are unpacked. Steps catch their own
 * exceptions and hand failure on as false.
 */
#include "clsGestorCopiaSeguridad.h"

#include "BFG_FIC.h"
#include "CarpetaPrivada.h"
#include "CursorEspera.h"
#include "F_GUARDAR.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "modimp/lib/servicios/clsCompresorPkware.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/FicherosPrivados.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/VentanasModales.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace gestor_copias {

namespace {

QString strLocal(const QString& p_strRuta) { return plataforma::strRutaLocal(p_strRuta.trimmed()); }

// Throws for a missing path or a folder instead of giving 0, so that a file that is not there is
// not recorded as an empty entry.
qint64 lngTamano(const QString& p_strRuta) {
    const QFileInfo inf(strLocal(p_strRuta));
    if (!inf.isFile()) throw plataforma::ErrorEjecucion(plataforma::fallo::kFicheroNoEncontrado);
    return inf.size();
}

// Takes no exception argument, because the text comes from falloActual(). The calls therefore
// stand inside catch blocks.
void AvisarTrampa(const QString& p_strTitulo) {
    plataforma::Avisar(plataforma::strTextoFallo(plataforma::falloActual()), p_strTitulo);
}

// Appends p_strOrigen to the open device in units of 512 bytes.
void Anadir(QIODevice& p_destino, const QString& p_strOrigen) {
    QFile ficOrigen(strLocal(p_strOrigen));
    if (!ficOrigen.open(QIODevice::ReadOnly)) throw plataforma::ErrorEjecucion(plataforma::fallo::kFicheroNoEncontrado);
    // The size is taken once, so bytes added to the source meanwhile are left out, and a source
    // that shrinks ends in the empty read below and throws. A file of 1300 bytes is copied as 512,
    // 512 and 276. An empty one writes nothing and succeeds.
    qint64 lngQueda = ficOrigen.size();
    while (lngQueda > 0) {
        const QByteArray byt = ficOrigen.read(std::min<qint64>(512, lngQueda));
        if (byt.isEmpty()) throw plataforma::ErrorEjecucion(plataforma::fallo::kLecturaFinal);
        if (p_destino.write(byt) != byt.size()) throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
        lngQueda -= byt.size();
    }
}

// A new file beside the target, for a file that replaces it only once complete.
QString strCrearAlLado(const QString& p_strDestino) {
    // Tries "copia.zrm.tmp1" up to "copia.zrm.tmp999" for a target "copia.zrm". A name already
    // taken is skipped and its file left alone, while a failed creation ends the search at once.
    // Both that failure and running out of numbers give an empty string, which the caller must
    // test.
    const QString strDestino = strLocal(p_strDestino);
    for (int n = 1; n < 1000; ++n) {
        const QString strRuta = strDestino + QStringLiteral(".tmp%1").arg(n);
        switch (plataforma::resCrearFicheroNuevo(strRuta)) {
            case plataforma::ResultadoCreacion::Creado: return strRuta;
            case plataforma::ResultadoCreacion::YaExiste: continue;
            case plataforma::ResultadoCreacion::Fallo: return QString();
        }
    }
    return QString();
}

// The separator of a composed path: "/" for a folder written with "/" only, "\" otherwise.
QChar chrSeparador(const QString& p_strCarpeta) {
    // "/srv/datos" gives "/", while "C:/a\b" and a name without separators give "\".
    return p_strCarpeta.contains(u'/') && !p_strCarpeta.contains(u'\\') ? u'/' : u'\\';
}

}  // namespace

// The converter lives as long as the instance, so the reference from objConversorBD() stays valid
// for that time.
clsGestorCopiaSeguridad::clsGestorCopiaSeguridad() : m_objConversorBD(std::make_unique<ClsConversionBD>()) {}

clsGestorCopiaSeguridad::~clsGestorCopiaSeguridad() = default;

// One leading separator at most is removed from the second part. The nested calls rely on this: a
// blank sub-path with "x.db" gives "\x.db", and joining that to "/srv/d" drops the "\" and gives
// "/srv/d/x.db". The separator is chosen from the first part alone.
QString clsGestorCopiaSeguridad::strComponerRutaCs(const QString& p_strPrimero, const QString& p_strSegundo) {
    QString strPrimero = p_strPrimero.trimmed();
    QString strSegundo = p_strSegundo.trimmed();
    const QChar chr = chrSeparador(strPrimero);
    if (!strPrimero.endsWith(u'\\') && !strPrimero.endsWith(u'/')) strPrimero += chr;
    if (strSegundo.startsWith(u'\\') || strSegundo.startsWith(u'/')) strSegundo.remove(0, 1);
    return strPrimero + strSegundo;
}

// With model "ABC" and year 2020 this is "Copia Seguridad ABC 2020". No extension is added here.
QString clsGestorCopiaSeguridad::strNombreCopiaDefecto() const {
    return QStringLiteral("Copia Seguridad ") + strModelo + u' ' + QString::number(intEjercicio);
}

QString clsGestorCopiaSeguridad::strTextoCopiaNoValida(const QString& p_strIdioma) {
    if (p_strIdioma == QStringLiteral("C"))
        return QStringLiteral("El fichero elegido no es una copia de seguridad válida o está dañado. No se ha modificado ningún dato.");
    return QStringLiteral("Aukeratutako fitxategia ez da baliozko segurtasun-kopia bat edo hondatuta dago. Ez da daturik aldatu.");
}

// The text says that no data has been changed, so this may be called only while the program's
// database is still untouched. The present callers all run before booReemplazarBase.
void clsGestorCopiaSeguridad::AvisarCopiaNoValida() {
    m_booRechazada = true;
    plataforma::MsgBox(strTextoCopiaNoValida(strIdioma), plataforma::Icono::Informacion, strTituloRestaurar());
}

// The order of registration becomes the order of entries in the backup. Nothing filters
// duplicates, so a file registered twice is saved twice.
bool clsGestorCopiaSeguridad::booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo) {
    try {
        m_colFicheros.append({p_strSubRuta, p_strArchivo});
        return true;
    } catch (...) {
        AvisarTrampa(QStringLiteral("Agregar fichero"));
        return false;
    }
}

// Position in this list is what ties an entry to its blob, so one call must go with one appended
// blob, in the same order. The sizes are kept as text because the header stores them that way.
bool clsGestorCopiaSeguridad::booRellenarCabeceras(const QString& p_strSubRuta, const QString& p_strNombre,
                                                   qint64 p_lngComp, qint64 p_lngOrig) {
    try {
        m_colCabeceras.append({p_strSubRuta, p_strNombre, QString::number(p_lngComp), QString::number(p_lngOrig)});
        return true;
    } catch (...) {
        AvisarTrampa(QStringLiteral("Rellenar cabeceras"));
        return false;
    }
}

bool clsGestorCopiaSeguridad::booAgregarFicheroBinario(const QString& p_strDestino, const QString& p_strOrigen) {
    try {
        QFile ficDestino(strLocal(p_strDestino));
        // Append mode puts the new bytes behind those of earlier calls, which stacks the blobs in
        // order. Without buffering a failed write shows in write() itself. With it the failure
        // could surface only at the close, whose result is not looked at here.
        if (!ficDestino.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        Anadir(ficDestino, p_strOrigen);
        return true;
    } catch (...) {
        AvisarTrampa(QStringLiteral("Agregar fichero binario"));
        return false;
    }
}

bool clsGestorCopiaSeguridad::booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen) {
    try {
        QFile ficDestino(strLocal(p_strDestino));
        // ReadWrite opens without truncating, which WriteOnly alone would do, so the header
        // already in the file survives. The position then has to be moved to the end by hand.
        if (!ficDestino.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !ficDestino.seek(ficDestino.size()))
            throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        Anadir(ficDestino, p_strOrigen);
        return true;
    } catch (...) {
        AvisarTrampa(QStringLiteral("Concatenar Ficheros"));
        return false;
    }
}

// Builds the header first and appends the blobs last, because the header's length is known only
// once its lines are written. A blank target path returns false without a notice.
bool clsGestorCopiaSeguridad::booCrearFichero(const QString& p_strFicheroBlobs, const QString& p_strFicheroCopia) {
    if (p_strFicheroCopia.trimmed().isEmpty()) return false;
    try {
        QFile fic;
        if (!plataforma::booAbrirParaEscribir(fic, strLocal(p_strFicheroCopia)))
            throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        const QDateTime dtm = QDateTime::currentDateTime();
        // With each field at its given width, this line takes 10 + 40 + 12 + 10 + 40 + 6 = 118
        // characters plus CR LF, 120 in all. An entry line takes 30 + 15 + 9 + 9 = 63 plus 2, so
        // two files give a header of 120 + 130 = 250 bytes.
        QString strTexto = QString(10, u' ') + cabecera::strAjustar(strClave, 40) +
                           cabecera::strAjustar(dtm.toString(QStringLiteral("dd/MM/yyyy")), 12) +
                           cabecera::strAjustar(dtm.toString(QStringLiteral("HH:mm:ss")), 10) +
                           cabecera::strAjustar(QStringLiteral("Comentario"), 40) +
                           cabecera::strAjustar(QString::number(m_colFicheros.size()), 6) + QStringLiteral("\r\n");
        // The count above comes from the registered files but the lines from the entry list, so
        // the two must have the same length. The loop in booSalvar brings that about by adding one
        // entry for each registered file.
        for (const cabecera::LineaFichero& lin : m_colCabeceras) {
            strTexto += cabecera::strAjustar(lin.strSubRutina, 30) + cabecera::strAjustar(lin.strNombre, 15) +
                        cabecera::strAjustar(lin.strTamComp, 9) + cabecera::strAjustar(lin.strTamOrig, 9) +
                        QStringLiteral("\r\n");
        }
        // Latin-1 uses one byte per character, so widths in characters are also widths in bytes.
        // In UTF-8 an accented name would take more bytes and shift the columns behind it.
        const QByteArray byt = strTexto.toLatin1();
        if (fic.write(byt) != byt.size()) throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
        // The header length goes over the first 10 blanks once the lines are written.
        const QByteArray bytLargo = cabecera::strAjustar(QString::number(fic.size()), 10).toLatin1();
        if (!fic.seek(0) || fic.write(bytLargo) != bytLargo.size())
            throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
        // The file is closed before the blobs are added, because booConcatenarFicheros opens it
        // again by name. close() returns nothing, so a failure while flushing is found through
        // error().
        fic.close();
        if (fic.error() != QFileDevice::NoError) throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
    } catch (...) {
        AvisarTrampa(QStringLiteral("Crear fichero"));
        return false;
    }
    // The blobs start at exactly the offset the header now records. This call reports its own
    // failures, so it stands outside the try block.
    return booConcatenarFicheros(p_strFicheroCopia, p_strFicheroBlobs);
}

// False has two forms: a notice has been shown, or m_booFormatoErroneo is set and nothing was said
// about the layout. The caller decides what to tell the user in the second case.
bool clsGestorCopiaSeguridad::booRecuperarCabeceras(const QString& p_strFicheroCopia) {
    // The former state is dropped first, so a failed reading cannot leave the entries of an
    // earlier backup looking current.
    m_colCabeceras.clear();
    m_booCabeceraLeida = false;
    m_booFormatoErroneo = false;
    QFile fic(strLocal(p_strFicheroCopia));
    QByteArray bytLinea;
    if (!fic.open(QIODevice::ReadOnly)) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado), QStringLiteral("Recuperar cabeceras"));
    } else {
        bytLinea = cabecera::bytPrimeraLinea(fic);
    }
    // The key is compared without regard to case, and before the layout, so a backup made with
    // another key is reported as such and not as a damaged one.
    if (cabecera::strClaveLeida(bytLinea).toUpper() != strClave.toUpper()) {
        plataforma::MsgBox(QStringLiteral("La clave no coincide con la de ésta copia de ") + QStringLiteral("seguridad (") +
                               strClave + u')',
                           plataforma::Icono::Informacion, strTituloRestaurar());
        return false;
    }
    if (!cabecera::booLeerCabecera(fic, fic.size(), &m_cabLeida)) {
        m_booFormatoErroneo = true;
        return false;
    }
    // From here on, index i means the same entry in this list and in the size lists of m_cabLeida,
    // which booRecomponerFicheros relies on.
    m_colCabeceras = m_cabLeida.lstLineas;
    m_booCabeceraLeida = true;
    return true;
}

// Walks the entries in order and cuts each blob out of the backup into a private file. With
// p_booModo true the blob is compared with the file on disk and no destination is written; with
// false it is unpacked to the destination. A cancellation is not a failure: the result is then
// true and p_booCancelado is set.
bool clsGestorCopiaSeguridad::booRecomponerFicheros(const QString& p_strFicheroCopia, bool p_booModo, bool& p_booCancelado,
                                                    const QString& p_strCarpetaDestino, QString& p_strUltimoDestino) {
    p_booCancelado = false;
    p_strUltimoDestino.clear();
    bool booFallo = false;
    try {
        QFile fic(strLocal(p_strFicheroCopia));
        // booRecuperarCabeceras must have succeeded and a private folder must be active. The seek
        // skips the header, so reading starts at the first blob.
        if (!m_booCabeceraLeida || !m_pCarpeta || !fic.open(QIODevice::ReadOnly) ||
            !fic.seek(m_cabLeida.lngLargoCabecera))
            throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        for (qsizetype i = 0; i < m_colCabeceras.size() && !booFallo && !p_booCancelado; ++i) {
            const cabecera::LineaFichero& lin = m_colCabeceras[i];
            // When verifying, this is the original to compare with; when restoring, it is the file
            // to write. A restore also requires its parent to be the destination folder itself, so
            // an entry with sub-path "sub" is refused there.
            const QString strDestino = strComponerRutaCs(p_strCarpetaDestino, strComponerRutaCs(lin.strSubRutina, lin.strNombre));
            const QString strBlob = m_pCarpeta->strCrear();
            QFile ficBlob;
            if (strBlob.isEmpty() || !plataforma::booAbrirParaEscribir(ficBlob, strBlob))
                throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
            // Taking exactly the recorded number of bytes leaves the backup positioned at the next
            // blob. With a header of 250 bytes and blobs of 1000 and 400, the first covers offsets
            // 250 to 1249 and the second starts at 1250. A backup that ends too soon gives an
            // empty read and throws.
            qint64 lngQueda = m_cabLeida.lstTamComp[i];
            while (lngQueda > 0) {
                const QByteArray byt = fic.read(std::min<qint64>(65536, lngQueda));
                if (byt.isEmpty()) throw plataforma::ErrorEjecucion(plataforma::fallo::kLecturaFinal);
                if (ficBlob.write(byt) != byt.size()) throw plataforma::ErrorEjecucion(plataforma::fallo::kEscritura);
                lngQueda -= byt.size();
            }
            // Closing flushes the blob before the extractor opens it by name.
            ficBlob.close();
            // Must be set before any unpacking of this entry, since booDescomprimirFichero takes
            // its size limit from here.
            m_lngTamOrigActual = m_cabLeida.lstTamOrig[i];
            if (p_booModo) {
                if (!booComprobarArchivo(strBlob, strDestino)) booFallo = true;
            } else if (QFileInfo(strLocal(strDestino)).absolutePath() !=
                       QFileInfo(strLocal(p_strCarpetaDestino)).absoluteFilePath()) {
                // Whatever the header names, nothing is written outside the work folder.
                AvisarCopiaNoValida();
                booFallo = true;
            } else if (m_colCabeceras.size() == 1) {
                // The content is judged on a separate temporary copy, and only an accepted blob is
                // expanded again to its destination. Nothing therefore reaches the destination
                // folder when the user cancels.
                switch (resAceptarContenido(p_strFicheroCopia, strBlob)) {
                    case Contenido::Cancelado: p_booCancelado = true; break;
                    case Contenido::Rechazado: booFallo = true; break;
                    case Contenido::Aceptado:
                        if (!booDescomprimirFichero(strDestino, strBlob)) booFallo = true;
                        break;
                }
            } else if (!booDescomprimirFichero(strDestino, strBlob)) {
                booFallo = true;
            }
            // A cancelled entry also passes here although no file was written, so callers must
            // look at p_booCancelado before using the path.
            if (!booFallo) p_strUltimoDestino = strDestino;
            BFG_FIC::booBorrarFichero(strBlob);
        }
    } catch (...) {
        AvisarTrampa(QStringLiteral("Recomponer ficheros"));
        booFallo = true;
    }
    return !booFallo;
}

// Proves that a blob gives back its source by expanding it and comparing the two files. A failed
// expansion and a difference both return false without a notice; only an exception shows one.
bool clsGestorCopiaSeguridad::booComprobarArchivo(const QString& p_strBlob, const QString& p_strFichero) {
    bool booBien = true;
    const QString strTemporal = m_pCarpeta ? m_pCarpeta->strCrear() : QString();
    try {
        if (strTemporal.isEmpty()) throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        if (!servicios::clsCompresorPkware().bPKWExtract(p_strBlob, strTemporal)) {
            booBien = false;
        } else if (!BFG_FIC::booCompararFicheros(strTemporal, p_strFichero)) {
            booBien = false;
        }
    } catch (...) {
        AvisarTrampa(QStringLiteral("booComprobarArchivo"));
        booBien = false;
    }
    // The try block has no return, so the expanded copy is deleted after a match, a difference and
    // an exception alike.
    if (!strTemporal.isEmpty()) BFG_FIC::booBorrarFichero(strTemporal);
    return booBien;
}

// The header is read again from the finished file, so what is checked is what reached the disk,
// not the list in memory. The working folder is passed as destination because the originals are
// there.
bool clsGestorCopiaSeguridad::booComprobarCopiaSeguridad(const QString& p_strFicheroCopia) {
    try {
        m_colCabeceras.clear();
        if (!booRecuperarCabeceras(p_strFicheroCopia)) return false;
        bool booCancelado = false;
        QString strUltimo;
        return booRecomponerFicheros(p_strFicheroCopia, true, booCancelado, strCarpetaTrabajo, strUltimo);
    } catch (...) {
        AvisarTrampa(QStringLiteral("Comprobar Copia Seguridad"));
        return false;
    }
}

// Runs as a chain of steps guarded by booFallo, with no return before the end. False means
// failure; a cancelled dialog returns true with p_booCancelado set.
bool clsGestorCopiaSeguridad::booSalvar(QString& p_strFichero, bool& p_booCancelado) {
    CarpetaPrivada carpeta;
    m_pCarpeta = &carpeta;
    bool booFallo = false;
    try {
        // Starts empty and collects the compressed files one behind the other before the header
        // exists.
        const QString strBlobs = carpeta.strCrear();
        if (strBlobs.isEmpty()) throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
        p_booCancelado = false;
        {
            F_GUARDAR dlg;
            dlg.strIdioma = strIdioma;
            dlg.strPathDefecto = strCarpetaSeleccionArchivos;
            dlg.strArchivoDefecto = strNombreCopiaDefecto();
            dlg.Mostrar();
            if (!dlg.booAceptar) {
                p_booCancelado = true;
            } else {
                p_strFichero = dlg.strArchivoEscogido();
                if (gestor_ficheros::BFG_FIC::booExisteFichero(p_strFichero)) {
                    const QString strPregunta = strIdioma.trimmed().toUpper() == QStringLiteral("E")
                                                    ? QStringLiteral("Fitxategi hau badago. Gainean idatzi nahi duzu?")
                                                    : QStringLiteral("El Fichero ya existe ¿Desea sobreescribirlo?");
                    // Answering no counts as a cancellation, and no second question is asked when
                    // the file is replaced at the end.
                    if (plataforma::MsgBox(strPregunta, plataforma::Icono::Pregunta, QStringLiteral("Zarviako Tenru Oltandia"),
                                           plataforma::Botones::SiNo) == plataforma::Respuesta::No)
                        p_booCancelado = true;
                }
            }
        }
        if (!p_booCancelado) {
            CursorEspera cursor;
            // Entries of an earlier run would otherwise be written as lines without a blob.
            m_colCabeceras.clear();
            for (const Fichero& fic : m_colFicheros) {
                const QString strOrigen = strComponerRutaCs(strCarpetaTrabajo, strComponerRutaCs(fic.strSubRutina, fic.strNombre));
                const QString strComprimido = carpeta.strCrear();
                if (strComprimido.isEmpty()) throw plataforma::ErrorEjecucion(plataforma::fallo::kAccesoFichero);
                if (!servicios::clsCompresorPkware().bPKWCompress(strOrigen, strComprimido)) {
                    plataforma::MsgBox(strIdioma == QStringLiteral("C") ? QStringLiteral("No se ha podido comprimir el fichero")
                                                                        : QStringLiteral("Fitxategia ezin izan da konprimatu"),
                                       plataforma::Icono::Informacion, QStringLiteral("ZRM"));
                    booFallo = true;
                }
                // lngTamano throws when either file is missing. The exception is caught here and
                // not by the outer handler, so the compressed file is still deleted below.
                try {
                    if (!booRellenarCabeceras(fic.strSubRutina, fic.strNombre, lngTamano(strComprimido), lngTamano(strOrigen)))
                        booFallo = true;
                } catch (...) {
                    AvisarTrampa(QStringLiteral("Salvar fichero"));
                    booFallo = true;
                }
                // The blob is added only when its entry was recorded, which keeps lines and blobs
                // in step.
                if (!booFallo && !booAgregarFicheroBinario(strBlobs, strComprimido)) booFallo = true;
                BFG_FIC::booBorrarFichero(strComprimido);
                // The loop is left after the deletion, so a failing file leaves no compressed copy
                // behind.
                if (booFallo) break;
            }
            if (!booFallo) {
                // Written beside the chosen file and put in its place only once verified, so that the
                // backup of that name, if any, stays until a sound one replaces it.
                const QString strNuevo = strCrearAlLado(p_strFichero);
                if (strNuevo.isEmpty() || !booCrearFichero(strBlobs, strNuevo)) {
                    // Only the missing temporary name needs a notice here, because booCrearFichero
                    // has already reported its own failures. In both cases the caller gets an
                    // empty path back.
                    if (strNuevo.isEmpty())
                        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kAccesoFichero), QStringLiteral("Salvar fichero"));
                    booFallo = true;
                    p_strFichero.clear();
                } else if (!booComprobarCopiaSeguridad(strNuevo)) {
                    booFallo = true;
                } else {
                    QString strMotivo;
                    // Made for its owner alone while it was written; in place it has the bits of the
                    // backup it replaces, or those the umask leaves.
                    if (!plataforma::booSustituirFichero(strNuevo, strLocal(p_strFichero),
                                                         plataforma::PermisosFichero::DelAnterior, &strMotivo)) {
                        plataforma::Avisar(strMotivo, QStringLiteral("Salvar fichero"));
                        booFallo = true;
                    }
                }
                // Removes the temporary file when verification or replacement failed. Its path is
                // already a local one, as strCrearAlLado returns it.
                if (!strNuevo.isEmpty() && QFileInfo::exists(strNuevo)) QFile::remove(strNuevo);
            }
        }
    } catch (...) {
        AvisarTrampa(QStringLiteral("Salvar fichero"));
        booFallo = true;
    }
    // The folder object ends with this method, so the pointer would otherwise dangle.
    m_pCarpeta = nullptr;
    return !booFallo;
}

}  // namespace gestor_copias
