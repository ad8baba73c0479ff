/*
 * Packs a queue of files into a zip built in memory, and unpacks an archive entry by entry through
 * whole-file replacements. m_colFiles serves both directions: booComprimir drains it as its queue,
 * while booDescomprimir clears it and refills it with entry names once everything is extracted.
 * strArchivo depends on that second use, joining one of those names to the folder remembered in
 * m_strCarpeta. Most of the work runs inside booPaso, which turns an exception into a titled box
 * and a false result.
 */
#include "modimp/lib/servicios/clsCompresorZip.h"

#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <zip.h>

#include <memory>

namespace servicios {

namespace {

// Runs one step of the operation; a run-time failure shows its text in a box with the step's title
// and makes the step fail.
template <typename F>
bool booPaso(const QString& p_strTitulo, F&& p_paso) {
    // Only an exception shows a box. A plain false from the step passes through silently, so the
    // caller has to report it.
    try {
        return p_paso();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strTitulo);
        return false;
    }
}

// zip_discard closes an archive without writing changes, which suits both the read-only archive
// and one abandoned halfway through packing.
struct CerrarZip {
    void operator()(zip_t* p_zip) const { zip_discard(p_zip); }
};
using Zip = std::unique_ptr<zip_t, CerrarZip>;

struct CerrarEntrada {
    void operator()(zip_file_t* p_fic) const { zip_fclose(p_fic); }
};

// libzip takes a narrow path, so the result is used through constData() and must live until that
// call returns. The callers keep it as a temporary within the same full expression.
QByteArray bytRuta(const QString& p_strRuta) { return QFile::encodeName(plataforma::strRutaLocal(p_strRuta)); }

// An entry name that would land outside the destination folder.
bool booFueraDeCarpeta(const QString& p_strNombre) {
    if (p_strNombre.startsWith(u'/') || p_strNombre.startsWith(u'\\')) return true;
    static const QRegularExpression reUnidad(QStringLiteral("^[A-Za-z]:"));
    // A drive prefix is refused even without a separator after it, as in "C:x.txt".
    if (reUnidad.match(p_strNombre).hasMatch()) return true;
    static const QRegularExpression reSeparador(QStringLiteral("[/\\\\]"));
    // Whole components are compared, after splitting on both kinds of separator: "a\..\b" is
    // refused, while "notas..txt" passes.
    return p_strNombre.split(reSeparador).contains(QStringLiteral(".."));
}

bool booEscribirEntrada(zip_t* p_zip, zip_uint64_t p_intIndice, const QString& p_strNombre,
                        const QString& p_strCarpeta) {
    const QString strDestino = plataforma::strCombinarRuta(p_strCarpeta, p_strNombre);
    // A name ending in a separator is a folder entry: it has no data to extract, only a folder to
    // create.
    if (p_strNombre.endsWith(u'/') || p_strNombre.endsWith(u'\\')) return QDir().mkpath(strDestino);
    zip_stat_t st;
    zip_stat_init(&st);
    // The size is used only when libzip marks it as known, because it fixes the buffer and the end
    // of the read loop.
    if (zip_stat_index(p_zip, p_intIndice, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    std::unique_ptr<zip_file_t, CerrarEntrada> entrada(zip_fopen_index(p_zip, p_intIndice, 0));
    if (!entrada) return false;
    QByteArray byt(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    qsizetype intLeidos = 0;
    // zip_fread may return less than asked for, so reading goes on until the declared size is
    // reached. Zero or a negative count before that means a short or failed entry; an entry of
    // size 0 skips the loop and gives an empty file.
    while (intLeidos < byt.size()) {
        const zip_int64_t n =
            zip_fread(entrada.get(), byt.data() + intLeidos, static_cast<zip_uint64_t>(byt.size() - intLeidos));
        if (n <= 0) return false;
        intLeidos += static_cast<qsizetype>(n);
    }
    // An archive may hold "a/b.txt" with no entry for "a/", so the parent folder is made here.
    if (!QDir().mkpath(QFileInfo(strDestino).absolutePath())) return false;
    return plataforma::booReemplazarFichero(strDestino, byt);
}

}  // namespace

void clsCompresorZip::AddFile(const QString& p_strFile) {
    try {
        m_colFiles.Add(p_strFile);
    } catch (...) {
    }
}

bool clsCompresorZip::booComprimir(const QString& p_strFile) {
    QStringList lstFicheros;
    // Taking item 1 and removing it keeps the order: " a.txt ", "" and "b.txt" become "a.txt" and
    // "b.txt". The queue is drained before packing starts, so a failed packing also leaves it
    // empty.
    const bool booLista = booPaso(QStringLiteral("AddFile"), [&] {
        while (!m_colFiles.booVacia()) {
            const QString strFichero = m_colFiles.Item(1)->trimmed();
            if (!strFichero.isEmpty()) lstFicheros.append(strFichero);
            m_colFiles.Remove(1);
        }
        return true;
    });
    if (!booLista) {
        m_colFiles.Clear();
        return false;
    }
    return booPaso(QStringLiteral("Comprimir"), [&] {
        const QString strArchivo = plataforma::strRutaLocal(p_strFile);
        // The old archive goes before the queue is checked, so a call with an empty queue removes
        // it too.
        QFile::remove(strArchivo);
        if (lstFicheros.isEmpty()) return false;
        // The archive is made in memory and written beside its name, which it takes whole: a failure or
        // a crash leaves none. It reaches the disk with the run's other outputs.
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* memoria = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_error_fini(&error);
        if (!memoria) return false;
        struct Soltar {
            zip_source_t* p;
            ~Soltar() { zip_source_free(p); }
        } soltar{memoria};
        // The archive drops its reference to the source when it closes. This extra one keeps the
        // buffer alive so that the finished bytes can be read back, and soltar releases it on
        // leaving.
        zip_source_keep(memoria);
        zip_error_init(&error);
        Zip zip(zip_open_from_source(memoria, ZIP_TRUNCATE, &error));
        zip_error_fini(&error);
        if (!zip) return false;
        for (const QString& strFichero : lstFicheros) {
            zip_source_t* fuente = zip_source_file(zip.get(), bytRuta(strFichero).constData(), 0, -1);
            if (!fuente) return false;
            const QByteArray bytNombre = gestor_ficheros::BFG_FIC::strExtraerNombreFichero(strFichero).toUtf8();
            // Names carry no folder, so "a/x.txt" and "b/x.txt" collide. Without ZIP_FL_OVERWRITE
            // the second add fails, and with it the whole archive.
            const zip_int64_t intIndice = zip_file_add(zip.get(), bytNombre.constData(), fuente, ZIP_FL_ENC_UTF_8);
            if (intIndice < 0) {
                // libzip takes ownership of the source only when the add succeeds, so it is freed
                // here and must not be freed after a success.
                zip_source_free(fuente);
                return false;
            }
            // Level 0 asks for libzip's default deflate level, not for storing without
            // compression.
            if (zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(intIndice), ZIP_CM_DEFLATE, 0) != 0)
                return false;
        }
        // The queued files are read and compressed here, so an unreadable one may fail only at
        // this point. After a failure the archive is still open and its deleter discards it; after
        // a success it is already freed, hence the release.
        if (zip_close(zip.get()) != 0) return false;
        zip.release();
        if (zip_source_open(memoria) != 0) return false;
        QByteArray byt;
        char bytTrozo[1 << 16];
        zip_int64_t n = 0;
        while ((n = zip_source_read(memoria, bytTrozo, sizeof bytTrozo)) > 0) byt.append(bytTrozo, static_cast<qsizetype>(n));
        zip_source_close(memoria);
        // The loop ends with 0 at the end of the data or a negative count on an error, when byt
        // holds only part of the archive.
        if (n < 0) return false;
        return plataforma::booReemplazarFichero(strArchivo, byt, nullptr, plataforma::PermisosFichero::DelAnterior,
                                                plataforma::Sincronizacion::AlFinal);
    });
}

bool clsCompresorZip::booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino) {
    // Cleared before opening, so that after a failure strArchivo cannot return paths from an
    // earlier archive.
    m_colFiles.Clear();
    m_strCarpeta.clear();
    int intError = 0;
    Zip zip(zip_open(bytRuta(p_strFileZip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &intError));
    if (!zip) return false;

    zip_int64_t intEntradas = -1;
    if (!booPaso(QStringLiteral("Obtener número de Archivos"), [&] {
            intEntradas = zip_get_num_entries(zip.get(), 0);
            return intEntradas >= 0;
        })) {
        return false;
    }
    QStringList lstNombres;
    if (!booPaso(QStringLiteral("Información Archivo"), [&] {
            for (zip_int64_t i = 0; i < intEntradas; ++i) {
                const char* szNombre = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
                if (!szNombre) return false;
                lstNombres.append(QString::fromUtf8(szNombre));
            }
            return true;
        })) {
        return false;
    }
    if (!lstNombres.isEmpty() && !booPaso(QStringLiteral("Descomprimir"), [&] {
            // All names are checked in a pass of their own, so a bad last entry is found before
            // the first one is written.
            for (const QString& strNombre : lstNombres) {
                if (strNombre.isEmpty() || booFueraDeCarpeta(strNombre)) return false;
            }
            if (!QDir().mkpath(plataforma::strRutaLocal(p_strCarpetaDestino))) return false;
            // i indexes both the list and the archive. They match because the listing appended one
            // name per entry in order, so no name may be filtered out.
            for (qsizetype i = 0; i < lstNombres.size(); ++i) {
                if (!booEscribirEntrada(zip.get(), static_cast<zip_uint64_t>(i), lstNombres[i], p_strCarpetaDestino))
                    return false;
            }
            return true;
        })) {
        return false;
    }
    // Filled only when every entry was written: after a failure colFiles stays empty, even if some
    // entries already reached the folder.
    for (const QString& strNombre : lstNombres) m_colFiles.Add(strNombre);
    m_strCarpeta = p_strCarpetaDestino;
    return true;
}

QString clsCompresorZip::strArchivo(qint32 p_lngNumArchivo) {
    QString str;
    booPaso(QStringLiteral("Descomprimir Archivo"), [&] {
        // An index out of range leaves str empty and shows no box, as nothing is thrown.
        if (p_lngNumArchivo < 1 || p_lngNumArchivo > m_colFiles.Count()) return false;
        str = gestor_ficheros::BFG_FIC::strComponerRuta(m_strCarpeta, *m_colFiles.Item(p_lngNumArchivo));
        return true;
    });
    return str;
}

}  // namespace servicios
