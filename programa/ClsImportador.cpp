#include "ClsImportador.h"

#include "clsObtenerBdAnterior.h"

#include "gestor_datos/ErroresBaseDatos.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"

#include <QDir>

namespace programa {

namespace {

const QString kstrTitulo = QStringLiteral("Recuperar todos los declarantes");
const QString kstrAlias = QStringLiteral("ANTERIOR");
// PERSONAS first: a filer refers to its person.
constexpr const char16_t* kTablas[] = {u"PERSONAS", u"DECLARANTES"};

bool booAvisar(const QString& p_strTexto) {
    plataforma::MsgBox(p_strTexto, plataforma::Icono::Informacion, kstrTitulo);
    return false;
}

QString strTextoFallo(const plataforma::ConexionSqlite& p_con) {
    return gestor_datos::strDescripcionError(gestor_datos::lngNumeroError(p_con.lngCodigoSqlite()), p_con.strError());
}

// The columns of the data database's own table, bracketed, in its order: the copy names each one on both
// sides, so a previous table with its columns in another order still fills every column with its value.
QString strListaColumnas(plataforma::ConexionSqlite& p_con, const QString& p_strTabla) {
    QStringList lst;
    for (const QString& strColumna : p_con.lstColumnas(p_strTabla)) {
        const QString str = plataforma::ConexionSqlite::strIdentificador(strColumna);
        if (str.isEmpty()) return QString();
        lst.append(str);
    }
    return lst.join(QLatin1Char(','));
}

}  // namespace

bool ClsImportador::booRecuperarDeclarantes() {
    m_resultado = ResultadoImportacion::NingunoEncontrado;
    QString strAnterior;
    bool booRechazado = false;
    try {
        clsObtenerBdAnterior objObtener;
        objObtener.strBaseDatosEscritura = m_strNombreBaseDatosAnterior;
        objObtener.strRutaInstalacionDefecto = QDir::homePath() + QStringLiteral("/ZRM/MOD_582/2005");
        objObtener.StrFicheroINI = QStringLiteral("QH582_2004.INI");
        objObtener.strTituloAplicacion = QStringLiteral("Modelo 582");
        objObtener.colCodigos.append(QStringLiteral("XJ04"));
        objObtener.booObtenerBdEjAnterior(strAnterior);
        booRechazado = objObtener.booRechazado();
    } catch (...) {
        booAvisar(plataforma::falloActual().strDescripcion);
        m_resultado = ResultadoImportacion::Fallido;
        return false;
    }
    if (strAnterior.isEmpty()) {
        m_resultado = booRechazado ? ResultadoImportacion::Rechazado : ResultadoImportacion::NingunoEncontrado;
        return true;
    }

    bool booBien = false;
    try {
        booBien = booCopiar(strAnterior);
    } catch (...) {
        booAvisar(plataforma::falloActual().strDescripcion);
    }
    m_resultado = booBien ? ResultadoImportacion::Importado : ResultadoImportacion::Fallido;
    return booBien;
}

// Both tables in one transaction of the data database, with the previous database attached read-only:
// a failure in either (a duplicate key, a missing column) leaves the data database as it was.
bool ClsImportador::booCopiar(const QString& p_strAnterior) {
    const QString strAnterior = plataforma::strRutaLocal(p_strAnterior);
    // Held for the whole copy: it shares the file with the previous year's program and refuses one that
    // another connection holds exclusively.
    plataforma::ConexionSqlite conAnterior;
    plataforma::ModoApertura modoExterno;
    modoExterno.booExterno = true;
    if (!conAnterior.booAbrir(strAnterior, modoExterno)) return booAvisar(strTextoFallo(conAnterior));

    plataforma::ConexionSqlite conDestino;
    if (!conDestino.booAbrir(plataforma::strRutaLocal(m_strBaseDestino))) return booAvisar(strTextoFallo(conDestino));
    if (!conDestino.booAdjuntarExterno(strAnterior, kstrAlias)) return booAvisar(strTextoFallo(conDestino));
    if (!conDestino.booComenzar()) return booAvisar(strTextoFallo(conDestino));

    auto Deshacer = [&conDestino](const QString& p_strTexto) {
        conDestino.booDeshacer();
        return booAvisar(p_strTexto);
    };
    for (const char16_t* szTabla : kTablas) {
        const QString strTabla = plataforma::ConexionSqlite::strIdentificador(QString::fromUtf16(szTabla));
        const QString strColumnas = strListaColumnas(conDestino, QString::fromUtf16(szTabla));
        // The data database lacks the table: the engine's "missing table" failure.
        if (strColumnas.isEmpty())
            return Deshacer(gestor_datos::strDescripcionError(4110, QString::fromUtf16(szTabla)));
        const QString strSql = QStringLiteral("INSERT INTO main.") + strTabla + QStringLiteral(" (") + strColumnas +
                               QStringLiteral(") SELECT ") + strColumnas + QStringLiteral(" FROM ") + kstrAlias +
                               QLatin1Char('.') + strTabla;
        if (!conDestino.booEjecutar(strSql)) return Deshacer(strTextoFallo(conDestino));
    }
    if (!conDestino.booConfirmar()) return Deshacer(strTextoFallo(conDestino));
    conDestino.booSeparar(kstrAlias);
    return true;
}

}  // namespace programa
