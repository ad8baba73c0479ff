#pragma once

#include "plataforma/BaseSqlite.h"
#include "plataforma/Coleccion.h"
#include "clsTablaMensajes.h"

#include <QString>

namespace gestor_datos {

// The text of message number N of a group in a language, from a message table of a database file that
// the manager opens itself, read-only. Two groups are preloaded; every other one is looked up on demand
// and kept in a cache of the last 500 texts found.
class clsGestorMensajes {
public:
    static constexpr int kMaximoCache = 500;

    QString strCampoCas() const { return m_strCampoCas; }
    void strCampoCas(const QString& p_str) { m_strCampoCas = p_str; }
    QString strCampoEus() const { return m_strCampoEus; }
    void strCampoEus(const QString& p_str) { m_strCampoEus = p_str; }
    QString strCampoObjeto() const { return m_strCampoObjeto; }
    void strCampoObjeto(const QString& p_str) { m_strCampoObjeto = p_str; }
    QString strCampoCodigo() const { return m_strCampoCodigo; }
    void strCampoCodigo(const QString& p_str) { m_strCampoCodigo = p_str; }
    QString strTabla() const { return m_strTabla; }
    void strTabla(const QString& p_str) { m_strTabla = p_str; }
    // Connects to p_strBaseDatos, loads both groups and empties the cache.
    bool booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal, const QString& p_strTablaLocal);
    // Makes p_strNombre the local group.
    bool booCargarTablaMensajes(const QString& p_strNombre);
    // "E" is Basque and every other code Castilian; the text comes back trimmed.
    QString strMensaje(const QString& p_strObjeto, qint32 p_lngCodigo, const QString& p_strIdioma);
    // The direct lookup, through the cache.
    QString strMensajeInmediato(const QString& p_strObjeto, qint32 p_lngCodigo, const QString& p_strIdioma);

private:
    bool booConectarServidorMensajes(const QString& p_strBaseDatos);
    bool booCargarGrupo(const QString& p_strGrupo, clsTablaMensajes& p_objTabla);
    void GuardarMensajeCache(const QString& p_strClave, const QString& p_strTexto);
    static QString strClaveMensaje(const QString& p_strGrupo, qint32 p_lngCodigo, const QString& p_strIdioma);

    QString m_strCampoCas = QStringLiteral("TXT_CAS");
    QString m_strCampoEus = QStringLiteral("TXT_EUS");
    QString m_strCampoObjeto = QStringLiteral("OBJETO");
    QString m_strCampoCodigo = QStringLiteral("CODIGO");
    QString m_strTabla = QStringLiteral("MENSAJES");
    plataforma::ConexionSqlite m_dtbMensajes;
    clsTablaMensajes m_objTablaGlobal;
    clsTablaMensajes m_objTablaLocal;
    plataforma::Coleccion<QString> m_colCache;
};

}  // namespace gestor_datos
