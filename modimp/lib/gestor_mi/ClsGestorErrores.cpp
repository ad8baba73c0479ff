/*
 * Turns error items into formatted lines and adds them to the errors file. booGrabar appends to
 * the file directly, while booGrabarErroresFinales builds the whole content in memory and then
 * replaces the file. Both pass each item to booEscribirError, which cuts the description into
 * pieces, formats one record per piece and writes it through booEscribirLinea. The formats must
 * have been loaded with booInicializar and the file name set before anything is written. Failures
 * detected here raise a message box and return false.
 */
#include "ClsGestorErrores.h"

#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/LecturaDispositivo.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace gestor_mi {

namespace {

// Name under which both the record and the width of its description are looked up in the loaded
// formats.
const QString kFormato = QStringLiteral("ERROR");

// Shows the standard text of a numbered fault; the title tells which operation failed.
void AvisarFallo(qint16 p_intNumero, const QString& p_strTitulo) {
    plataforma::Avisar(plataforma::strTextoFallo({p_intNumero, plataforma::strFallo(p_intNumero)}), p_strTitulo);
}

}  // namespace

bool ClsGestorErrores::booInicializar(const QString& p_strFichero) {
    if (!QFileInfo::exists(plataforma::strRutaLocal(p_strFichero))) {
        AvisarFallo(plataforma::fallo::kFicheroNoEncontrado, QStringLiteral("Formato De Errores"));
        return false;
    }
    return m_objProcesador.booFormatos_Cargar(plataforma::strRutaLocal(p_strFichero));
}

bool ClsGestorErrores::booActualizarColeccionErrores(qint32 p_lngNumeroDeclaracion, const QString& p_strCodigo,
                                                     const QString& p_strTipo, const QString& p_strDescripcion,
                                                     const QString& p_strReferencia, ListaErrores& p_colErrores) {
    // The keys given here are the ones booEscribirError looks up; renaming one on one side only
    // would make every write of the item fail.
    ItemError item;
    item.Add(plataforma::Variante(p_lngNumeroDeclaracion), QStringLiteral("CORRELATIVO"));
    item.Add(plataforma::Variante(p_strCodigo), QStringLiteral("CODIGO"));
    item.Add(plataforma::Variante(p_strTipo), QStringLiteral("TIPO"));
    item.Add(plataforma::Variante(p_strDescripcion), QStringLiteral("DESCRIPCION"));
    item.Add(plataforma::Variante(p_strReferencia), QStringLiteral("REFERENCIA"));
    p_colErrores.Add(std::move(item));
    return true;
}

bool ClsGestorErrores::booGrabarError(const ItemError& p_Errores) { return booGrabar({&p_Errores}); }

bool ClsGestorErrores::booGrabarListaErrores(const ListaErrores& p_Errores) {
    QList<const ItemError*> lst;
    // Only addresses are gathered, so p_Errores must stay unchanged until booGrabar returns.
    for (const ItemError& item : p_Errores) lst.append(&item);
    return booGrabar(lst);
}

bool ClsGestorErrores::booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef) {
    ListaErrores col;
    booActualizarColeccionErrores(0, m_strCodigoErroresEjecucion, QStringLiteral("GRAVE"), p_strDescripcion, p_strRef,
                                  col);
    // Item counts from 1. The pointer refers into col, which lives until the write is over.
    return booGrabar({col.Item(1)});
}

bool ClsGestorErrores::booGrabar(const QList<const ItemError*>& p_lstItems) {
    QFile fic(plataforma::strRutaLocal(m_strFicheroErrores));
    // A blank name or a folder is turned away before opening. Append mode creates a missing file,
    // so even an empty list leaves a file behind. Unbuffered writes reach the system at once, so a
    // failure shows at the record that caused it.
    if (m_strFicheroErrores.trimmed().isEmpty() || QFileInfo(fic.fileName()).isDir() ||
        !fic.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        AvisarFallo(plataforma::fallo::kRutaNoEncontrada, QStringLiteral("Grabar Error"));
        return false;
    }
    bool booCorrecto = true;
    for (const ItemError* pItem : p_lstItems) {
        if (!booEscribirError(fic, *pItem)) {
            // The first item that fails ends the run; records written before it stay in the file.
            booCorrecto = false;
            break;
        }
    }
    fic.close();
    // Asked after closing, so that a failure of the close itself counts too.
    if (fic.error() != QFileDevice::NoError) {
        AvisarFallo(plataforma::fallo::kEscritura, QStringLiteral("Grabar Error"));
        return false;
    }
    return booCorrecto;
}

bool ClsGestorErrores::booGrabarErroresFinales(const ListaErrores& p_Errores) {
    const QString strFichero = plataforma::strRutaLocal(m_strFicheroErrores);
    if (m_strFicheroErrores.trimmed().isEmpty() || QFileInfo(strFichero).isDir()) {
        AvisarFallo(plataforma::fallo::kRutaNoEncontrada, QStringLiteral("Grabar Error"));
        return false;
    }
    QByteArray bytContenido;
    QFile ficAnterior(strFichero);
    // A file that does not exist yet is no failure: the content simply starts empty.
    if (ficAnterior.exists()) {
        // A file that exists but cannot be read stops the operation, because replacing it would
        // lose the records it holds.
        if (!ficAnterior.open(QIODevice::ReadOnly) || !plataforma::booLeerTodo(ficAnterior, &bytContenido)) {
            AvisarFallo(plataforma::fallo::kRutaNoEncontrada, QStringLiteral("Grabar Error"));
            return false;
        }
        ficAnterior.close();
    }
    // The buffer writes straight into bytContenido, starting after the old content. The array must
    // outlive it and is used again only once the buffer is closed.
    QBuffer buffer(&bytContenido);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    bool booCorrecto = true;
    for (const ItemError& item : p_Errores) {
        // Unlike booGrabar, a failed item does not stop the others; it only turns the final result
        // to false.
        if (!booEscribirError(buffer, item)) booCorrecto = false;
    }
    buffer.close();
    // The replacement takes place even if some items failed, so the records that could be written
    // are kept.
    if (!plataforma::booReemplazarFichero(strFichero, bytContenido)) {
        AvisarFallo(plataforma::fallo::kEscritura, QStringLiteral("Grabar Error"));
        return false;
    }
    return booCorrecto;
}

bool ClsGestorErrores::booEscribirError(QIODevice& p_fic, const ItemError& p_Error) {
    // The order matters: the values are used below by position, 0 for CORRELATIVO up to 4 for
    // REFERENCIA.
    const char* const kClaves[] = {"CORRELATIVO", "CODIGO", "TIPO", "DESCRIPCION", "REFERENCIA"};
    QStringList lstValores;
    for (const char* strClave : kClaves) {
        const plataforma::Variante* pVar = p_Error.Item(QString::fromLatin1(strClave));
        // A missing key is found before any line of this item is written, so it leaves no partial
        // record.
        if (!pVar) {
            AvisarFallo(plataforma::fallo::kArgumento, QStringLiteral("Escribir Fichero Errores"));
            return false;
        }
        lstValores.append(pVar->strTexto());
    }
    QString strCodigo = lstValores[1];
    QString strTipo = lstValores[2];
    // One record is one line of the file, which the main program reads line by line.
    QString strDescripcion = lstValores[3];
    // Each control character becomes one blank, so the length stays the same and the blank can
    // serve as a place to cut.
    for (QChar& c : strDescripcion) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
    }
    QStringList lstPiezas = DescomponerDescripcion(strDescripcion);
    // No item is dropped: an empty description still writes its record.
    if (lstPiezas.isEmpty()) lstPiezas.append(QString());
    for (const QString& strPieza : lstPiezas) {
        gestor_ficheros::Mascara colValores;
        // Nine values in the order the format takes them, the empty ones holding their places
        // between the data.
        for (const QString& str : {lstValores[0], QString(), lstValores[4], QString(), strCodigo, QString(), strTipo,
                                   QString(), strPieza})
            colValores.Add(str);
        if (!booEscribirLinea(p_fic, m_objProcesador.strCOL_FTO(kFormato, colValores))) return false;
        // Only the first record carries the real code and type. Continuation records get these
        // marks but repeat the number and the reference.
        strCodigo = QStringLiteral("000");
        strTipo = QStringLiteral("-----");
    }
    return true;
}

// Cuts the text at blanks into pieces no wider than the format's description field. With a width
// of 10, "UNO DOS TRES" gives "UNO DOS" and " TRES": the blank at the cut opens the next piece, so
// the pieces joined give the text back. An empty text gives an empty list.
QStringList ClsGestorErrores::DescomponerDescripcion(const QString& p_strDescripcion) const {
    QStringList lstPiezas;
    const qint32 lngAncho = m_objProcesador.lngLongitudCampo(kFormato, QString(), QStringLiteral("DESCRIPCION_ERROR"));
    QString strResto = p_strDescripcion;
    while (!strResto.isEmpty()) {
        if (strResto.size() <= lngAncho) {
            lstPiezas.append(strResto);
            break;
        }
        QString strPieza;
        QString strPalabra;
        // Looks one character beyond the width, so that a word ending exactly at the limit is seen
        // as complete: with a width of 7, "UNO DOS" still fits whole.
        for (qsizetype i = 0; i <= lngAncho && i < strResto.size(); ++i) {
            const QChar c = strResto[i];
            if (c == QLatin1Char(' ')) {
                // A word joins the piece only when the blank after it is reached; one still
                // unfinished at the limit is left for the next piece.
                strPieza += strPalabra;
                strPalabra.clear();
            }
            strPalabra += c;
        }
        // With no blank to cut at, or only one at the very start, the text is split at the width
        // itself. Taking at least one character keeps the outer loop moving when the width is 0.
        if (strPieza.isEmpty()) strPieza = strResto.left(qMax<qint32>(lngAncho, 1));
        lstPiezas.append(strPieza);
        strResto = strResto.mid(strPieza.size());
    }
    return lstPiezas;
}

bool ClsGestorErrores::booEscribirLinea(QIODevice& p_fic, const QString& p_strRegistro) {
    // The text goes out in code page 1252 with a Windows line end, whether the target is the file
    // or the buffer in memory.
    const QByteArray byt = plataforma::bytA1252(p_strRegistro) + QByteArrayLiteral("\r\n");
    // A write cut short counts as a failure just like one that is refused.
    if (p_fic.write(byt) != byt.size()) {
        AvisarFallo(plataforma::fallo::kEscritura, QStringLiteral("Escritura De Fichero Errores"));
        return false;
    }
    return true;
}

}  // namespace gestor_mi
