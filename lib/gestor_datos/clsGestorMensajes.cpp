/*
 * Answers with the text of a numbered message in one of two languages, read from a SQLite table
 * whose name and column names can be set. booInicializar goes first, since it opens the database
 * that every later query uses and fills the two preloaded groups. strMensaje then serves those two
 * from memory and passes any other group to strMensajeInmediato, which tries the cache before the
 * table. The configured names become part of the SQL text, so they must be in place before a load.
 * Failures are shown through Avisar and come back as false or as an empty text.
 */
#include "clsGestorMensajes.h"

#include "AvisosDatos.h"
#include "ErroresBaseDatos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/TextosErrorBD.h"

#include <utility>

using plataforma::ResultadoPaso;
using plataforma::SentenciaSqlite;
using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_datos {

using avisos::Avisar;

namespace {

const QString kTituloCargar = QStringLiteral("Cargar Tabla");
const QString kTituloInmediato = QStringLiteral("Mensaje Inmediato");

// The one form in which group names are compared, bound and used in keys: " ventas " becomes
// "VENTAS". A group stored in lower case is therefore found only if its column's collation ignores
// case.
QString strGrupo(const QString& p_str) { return strMayusculas(strRecortar(p_str)); }

// The result column of a name, found without regard to case; -1 when the result lacks it.
int lngColumna(const SentenciaSqlite& p_sen, const QString& p_strNombre) {
    const QString strBuscado = plataforma::strPlegarClave(p_strNombre);
    for (int i = 0; i < p_sen.lngColumnas(); ++i) {
        if (plataforma::strPlegarClave(p_sen.strNombreColumna(i)) == strBuscado) return i;
    }
    return -1;
}

QString strSinColumna(const QString& p_strNombre) {
    return QStringLiteral("La tabla de mensajes no tiene la columna '") + p_strNombre + QStringLiteral("'.");
}

}  // namespace

// Stops at the first step that fails and leaves the earlier ones done. The connection comes first
// because both loads read through it, and the cache is emptied last, once both groups are in.
bool clsGestorMensajes::booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal,
                                       const QString& p_strTablaLocal) {
    const QString strGlobal = strGrupo(p_strTablaGlobal);
    const QString strLocal = strGrupo(p_strTablaLocal);
    if (!booConectarServidorMensajes(p_strBaseDatos)) return false;
    if (!booCargarGrupo(strGlobal, m_objTablaGlobal)) return false;
    if (!booCargarGrupo(strLocal, m_objTablaLocal)) return false;
    m_colCache.Clear();
    return true;
}

// The name alone decides whether to read: asking for the group that is already local runs no
// query, so later changes in the table are not picked up this way.
bool clsGestorMensajes::booCargarTablaMensajes(const QString& p_strNombre) {
    const QString strNombre = strGrupo(p_strNombre);
    if (strNombre.isEmpty()) return false;
    if (strNombre == m_objTablaLocal.strNombre()) return true;
    return booCargarGrupo(strNombre, m_objTablaLocal);
}

// The global group is tested first and so wins if both groups have one name. A number that a
// preloaded group lacks is not searched for in the database.
QString clsGestorMensajes::strMensaje(const QString& p_strObjeto, qint32 p_lngCodigo, const QString& p_strIdioma) {
    const QString strObjeto = strGrupo(p_strObjeto);
    const QString strIdioma = clsTablaMensajes::strIdiomaMensaje(p_strIdioma);
    QString strTexto;
    if (strObjeto == m_objTablaGlobal.strNombre())
        strTexto = m_objTablaGlobal.strMensaje(p_lngCodigo, strIdioma);
    else if (strObjeto == m_objTablaLocal.strNombre())
        strTexto = m_objTablaLocal.strMensaje(p_lngCodigo, strIdioma);
    else
        strTexto = strMensajeInmediato(strObjeto, p_lngCodigo, strIdioma);
    return strRecortar(strTexto);
}

// Values are bound: the group comes from the caller.
QString clsGestorMensajes::strMensajeInmediato(const QString& p_strObjeto, qint32 p_lngCodigo,
                                               const QString& p_strIdioma) {
    const QString strObjeto = strGrupo(p_strObjeto);
    const QString strIdioma = strGrupo(p_strIdioma);
    // The key holds the language code as given, not the column it leads to: "C" and "X" both read
    // the Castilian column but are cached apart.
    const QString strClave = strClaveMensaje(strObjeto, p_lngCodigo, strIdioma);
    // A cached text is returned before the connection is looked at, so it needs no open database.
    if (const QString* pTexto = m_colCache.Item(strClave)) return *pTexto;

    if (!m_dtbMensajes.booAbierta()) {
        Avisar(strTextoError(kErrorSinBaseDatos), kTituloInmediato);
        return QString();
    }
    SentenciaSqlite sen;
    // Table and column names cannot be SQL parameters, so they are joined into the text; only the
    // group and the number are bound.
    if (!m_dtbMensajes.booPreparar(QStringLiteral("SELECT * FROM ") + m_strTabla + QStringLiteral(" WHERE ") +
                                       m_strCampoObjeto + QStringLiteral("=?1 AND ") + m_strCampoCodigo +
                                       QStringLiteral("=?2"),
                                   &sen)) {
        Avisar(strDescripcionError(lngNumeroError(m_dtbMensajes.lngCodigoSqlite()), m_dtbMensajes.strError()),
               kTituloInmediato);
        return QString();
    }
    sen.booEnlazarTexto(1, strObjeto);
    sen.booEnlazarEntero(2, p_lngCodigo);
    const QString strCampo = strIdioma == QLatin1String("E") ? m_strCampoEus : m_strCampoCas;
    // The query asks for every column, so the text's position has to be looked up by name. Doing
    // it before the first step reports a misnamed column even when no record matches.
    const int lngTexto = lngColumna(sen, strCampo);
    if (lngTexto < 0) {
        Avisar(strSinColumna(strCampo), kTituloInmediato);
        return QString();
    }
    QString strTexto;
    // Only the first matching record is read. A message that does not exist gives an empty text
    // without a box, unlike a NULL text, which is reported.
    switch (sen.resPaso()) {
        case ResultadoPaso::Fin: return QString();
        case ResultadoPaso::Error:
            Avisar(strDescripcionError(lngNumeroError(sen.lngCodigoSqlite()), sen.strError()), kTituloInmediato);
            return QString();
        case ResultadoPaso::Fila:
            if (sen.booNulo(lngTexto)) {
                Avisar(QStringLiteral("El mensaje ") + QString::number(p_lngCodigo) + QStringLiteral(" del grupo '") +
                           strObjeto + QStringLiteral("' no tiene texto en la columna '") + strCampo +
                           QStringLiteral("'."),
                       kTituloInmediato);
                return QString();
            }
            strTexto = sen.strTexto(lngTexto);
            break;
    }
    // Empty texts stay out of the cache, so the next request for one queries the table again.
    if (!strTexto.isEmpty()) GuardarMensajeCache(strClave, strTexto);
    return strRecortar(strTexto);
}

// The earlier connection is closed before the new path is tried, so a failed open does not bring
// it back.
bool clsGestorMensajes::booConectarServidorMensajes(const QString& p_strBaseDatos) {
    m_dtbMensajes.cerrar();
    plataforma::ModoApertura modo;
    modo.booSoloLectura = true;
    if (m_dtbMensajes.booAbrir(plataforma::strRutaLocal(p_strBaseDatos), modo)) return true;
    Avisar(plataforma::strTextoErrorBD(m_dtbMensajes, plataforma::strIdiomaPrograma()),
           QStringLiteral("Conectar Servidor de Mensajes"));
    return false;
}

// Every bad record is reported and skipped, and the others still load; any of them fails the group.
bool clsGestorMensajes::booCargarGrupo(const QString& p_strGrupo, clsTablaMensajes& p_objTabla) {
    // The table gives up its former group before the query runs, and a failed load does not
    // restore it.
    p_objTabla.Inicializar();
    p_objTabla.strNombre(strGrupo(p_strGrupo));
    SentenciaSqlite sen;
    if (!m_dtbMensajes.booPreparar(QStringLiteral("SELECT * FROM ") + m_strTabla + QStringLiteral(" WHERE ") +
                                       m_strCampoObjeto + QStringLiteral("=?1"),
                                   &sen)) {
        Avisar(strDescripcionError(lngNumeroError(m_dtbMensajes.lngCodigoSqlite()), m_dtbMensajes.strError()),
               kTituloCargar);
        return false;
    }
    sen.booEnlazarTexto(1, p_objTabla.strNombre());
    const int lngCodigo = lngColumna(sen, m_strCampoCodigo);
    const int lngCas = lngColumna(sen, m_strCampoCas);
    const int lngEus = lngColumna(sen, m_strCampoEus);
    // A load needs all three columns because it keeps both languages, while the direct lookup asks
    // only for the column of the language wanted.
    const std::pair<int, QString> kColumnas[] = {
        {lngCodigo, m_strCampoCodigo}, {lngCas, m_strCampoCas}, {lngEus, m_strCampoEus}};
    for (const auto& [lng, str] : kColumnas) {
        if (lng < 0) {
            Avisar(strSinColumna(str), kTituloCargar);
            return false;
        }
    }
    bool booBien = true;
    for (;;) {
        const ResultadoPaso res = sen.resPaso();
        if (res == ResultadoPaso::Fin) break;
        // An engine error ends the load at once, since no further record can be relied on; the
        // messages already added stay in the table.
        if (res == ResultadoPaso::Error) {
            Avisar(strDescripcionError(lngNumeroError(sen.lngCodigoSqlite()), sen.strError()), kTituloCargar);
            return false;
        }
        qint32 lngNumero = 0;
        if (!sen.varValor(lngCodigo).booAEntero32(&lngNumero)) {
            Avisar(QStringLiteral("El número de mensaje '") + sen.strTexto(lngCodigo) +
                       QStringLiteral("' del grupo '") + p_objTabla.strNombre() + QStringLiteral("' no es un número."),
                   kTituloCargar);
            booBien = false;
            continue;
        }
        // One missing language drops the whole message. If 15 has a Castilian text and a NULL
        // Basque one, 15 is left out, 16 still loads and the result is false. An empty text is not
        // NULL and passes.
        if (sen.booNulo(lngCas) || sen.booNulo(lngEus)) {
            Avisar(QStringLiteral("El mensaje ") + QString::number(lngNumero) + QStringLiteral(" del grupo '") +
                       p_objTabla.strNombre() + QStringLiteral("' no tiene texto en las dos lenguas."),
                   kTituloCargar);
            booBien = false;
            continue;
        }
        if (!p_objTabla.booAgregarMensaje(lngNumero, sen.strTexto(lngCas), sen.strTexto(lngEus))) booBien = false;
    }
    return booBien;
}

// The oldest text goes when the cache is full; lookups do not change the order.
void clsGestorMensajes::GuardarMensajeCache(const QString& p_strClave, const QString& p_strTexto) {
    // Positions count from 1, so this drops the first text added. With 500 held, the next one
    // pushes out position 1 and the count stays at 500. The key is new at this point because
    // strMensajeInmediato has just failed to find it.
    if (m_colCache.Count() >= kMaximoCache) m_colCache.Remove(1);
    m_colCache.Add(strRecortar(p_strTexto), p_strClave);
}

// Both languages of a message need their own entry, so the language is part of the key.
// Upper-casing the joined text makes the key independent of the case the caller used.
QString clsGestorMensajes::strClaveMensaje(const QString& p_strGrupo, qint32 p_lngCodigo, const QString& p_strIdioma) {
    return strGrupo(p_strGrupo + QLatin1Char('_') + clsTablaMensajes::strNumero(p_lngCodigo) + QLatin1Char('_') +
                    p_strIdioma);
}

}  // namespace gestor_datos
