#include "clsSGBD.h"

#include "AvisosDatos.h"
#include "plataforma/BaseSqlite.h"
#include "ErroresBaseDatos.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/Mensajes.h"
#include "plataforma/TextosErrorBD.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>

using plataforma::ConexionSqlite;
using plataforma::ResultadoPaso;
using plataforma::SentenciaSqlite;
using plataforma::strRecortar;

namespace gestor_datos {

using avisos::Avisar;

namespace {

const QString kTituloRecuperar = QStringLiteral("booRecuperarDatos");

QString strDescripcion(int p_lngCodigoSqlite, const QString& p_strDetalle) {
    return strDescripcionError(lngNumeroError(p_lngCodigoSqlite), p_strDetalle);
}

// A stored value as a row reader gives it: the regional text, NULL as the empty text.
QString strValorColumna(const SentenciaSqlite& p_Rst, int p_lngColumna) {
    const QString str = p_Rst.strTextoRegional(p_lngColumna);
    return str.isNull() ? QStringLiteral("") : str;
}

// Spaces off both ends, as strRecortar, but within the text itself: a value just read is held nowhere
// else, so trimming it copies nothing.
void RecortarEnSitio(QString& p_str) {
    const QChar* c = p_str.constData();
    qsizetype n = p_str.size();
    while (n > 0 && c[n - 1] == QLatin1Char(' ')) --n;
    qsizetype i = 0;
    while (i < n && c[i] == QLatin1Char(' ')) ++i;
    if (n < p_str.size()) p_str.truncate(n);
    if (i > 0) p_str.remove(0, i);
}

// The empty row every record starts from, when each field has its column and the row takes each key:
// then no record can fail, and a copy of this row allocates its list once, at its first value, and
// shares the keys.
bool booFilaModelo(const ListaTextos& p_Campos, const QList<int>& p_lstColumnas, bool p_booIndexar,
                   FilaDatos* p_Fila) {
    // The engine numbers fields with 16 bits.
    const int lngCampos = std::min(p_Campos.Count(), 32767);
    for (int i = 1; i <= lngCampos; ++i) {
        if (p_lstColumnas.value(i - 1, -1) < 0) return false;
        if (!p_Fila->Add(QStringLiteral(""), p_booIndexar ? *p_Campos.Item(i) : QString())) return false;
    }
    return true;
}

// A record into a copy of the model row; NULL keeps the model's empty text.
void LeerEnModelo(const SentenciaSqlite& p_Rst, const QList<int>& p_lstColumnas, FilaDatos& p_Fila) {
    for (int i = 1; i <= p_Fila.Count(); ++i) {
        QString str = p_Rst.strTextoRegional(p_lstColumnas[i - 1]);
        if (str.isNull()) continue;
        RecortarEnSitio(str);
        *p_Fila.Item(i) = std::move(str);
    }
}

// Binds the values to the statement's parameters 1, 2, ... in order.
bool booEnlazar(SentenciaSqlite& p_sen, const ValoresEnlazados& p_lstValores) {
    for (qsizetype i = 0; i < p_lstValores.size(); ++i)
        if (!p_sen.booEnlazarVariante(static_cast<int>(i) + 1, p_lstValores[i])) return false;
    return true;
}

// The result column of each requested name, found without regard to case as the engine finds fields.
QList<int> lstColumnasPorNombre(const SentenciaSqlite& p_Rst, const ListaTextos& p_Campos) {
    QHash<QString, int> hshColumnas;
    for (int i = p_Rst.lngColumnas() - 1; i >= 0; --i)
        hshColumnas.insert(plataforma::strPlegarClave(p_Rst.strNombreColumna(i)), i);
    QList<int> lst;
    lst.reserve(p_Campos.Count());
    for (const QString& strCampo : p_Campos) lst.append(hshColumnas.value(plataforma::strPlegarClave(strCampo), -1));
    return lst;
}

}  // namespace

const QString clsSGBD::kTablaConsultas = QStringLiteral("CONSULTAS_PARAMETROS");

// A failed open asks Retry or Cancel until it succeeds or the user gives up. Cancel is the default
// button, so that a run without a user gives up at once instead of retrying for ever.
bool clsSGBD::booAbrirBaseDatos(BaseDatos& p_Dtb, const QString& p_strNombre, bool p_booExclusiva,
                                bool p_booSoloLectura, bool p_booSinMensajes) {
    plataforma::ModoApertura modo;
    modo.booSoloLectura = p_booSoloLectura;
    modo.booExclusivo = p_booExclusiva;
    const QString strRuta = plataforma::strRutaLocal(p_strNombre);
    for (;;) {
        auto con = std::make_shared<ConexionSqlite>();
        if (con->booAbrir(strRuta, modo)) {
            p_Dtb = std::move(con);
            return true;
        }
        if (p_booSinMensajes) return false;
        const plataforma::Respuesta resp = plataforma::MsgBox(
            plataforma::strTextoErrorBD(*con, plataforma::strIdiomaPrograma()), plataforma::Icono::Exclamacion,
            QStringLiteral("Base de Datos"), plataforma::Botones::ReintentarCancelar, 2);
        if (resp != plataforma::Respuesta::Reintentar) return false;
    }
}

QString clsSGBD::strListaCampos(const ListaTextos& p_col, bool* p_booBien) {
    QString str;
    for (const QString& strNombre : p_col) {
        // A name that holds "]" would end its brackets early and turn the rest into SQL.
        if (strNombre.contains(QLatin1Char(']')) || strNombre.contains(QChar(0))) {
            Avisar(
                QStringLiteral("El nombre '") + strNombre + QStringLiteral("' no se puede escribir entre corchetes."),
                QStringLiteral("Lista Campos"));
            *p_booBien = false;
            return QString();
        }
        if (!str.isEmpty()) str += QLatin1Char(',');
        str += QLatin1Char('[') + strNombre + QLatin1Char(']');
    }
    return str;
}

// "SELECT DISTINCT " fields, blank, "FROM " tables, blank, condition part, blank, order part: an empty
// part keeps its blank, and only the ends are trimmed.
QString clsSGBD::strConstruirSELECT(const ListaTextos& p_Campos, const ListaTextos& p_Tablas, const QString& p_strWhere,
                                    const ListaTextos& p_CamposOrdenacion) {
    bool booBien = true;
    const QString strCampos = strListaCampos(p_Campos, &booBien);
    const QString strTablas = QStringLiteral("FROM ") + strListaCampos(p_Tablas, &booBien);
    const QString strWhere = plataforma::booBlanco(p_strWhere) ? QString() : QStringLiteral("WHERE ") + p_strWhere;
    const QString strOrden = p_CamposOrdenacion.booVacia()
                                 ? QString()
                                 : QStringLiteral("ORDER BY ") + strListaCampos(p_CamposOrdenacion, &booBien);
    if (!booBien) return QString();
    return strRecortar(QStringLiteral("SELECT DISTINCT ") + strCampos + QLatin1Char(' ') + strTablas +
                       QLatin1Char(' ') + strWhere + QLatin1Char(' ') + strOrden);
}

// Only statements that return rows are opened: an action statement would change the database here.
bool clsSGBD::booConsulta(const BaseDatos& p_Dtb, const QString& p_strSQL, SentenciaSqlite& p_Rst,
                          const ValoresEnlazados& p_lstValores, const QString& p_strTitulo) {
    const QString strTitulo = p_strTitulo.isEmpty() ? QStringLiteral("Consulta SQL") : p_strTitulo;
    p_Rst.finalizar();
    if (!p_Dtb || !p_Dtb->booAbierta()) {
        Avisar(strTextoError(kErrorSinBaseDatos), strTitulo);
        return false;
    }
    if (!p_Dtb->booPreparar(p_strSQL, &p_Rst)) {
        Avisar(strDescripcion(p_Dtb->lngCodigoSqlite(), p_Dtb->strError()), strTitulo);
        return false;
    }
    if (p_Rst.lngColumnas() == 0) {
        p_Rst.finalizar();
        Avisar(strTextoError(kErrorNoEsConsulta), strTitulo);
        return false;
    }
    if (!booEnlazar(p_Rst, p_lstValores)) {
        Avisar(strDescripcion(p_Rst.lngCodigoSqlite(), p_Rst.strError()), strTitulo);
        p_Rst.finalizar();
        return false;
    }
    return true;
}

bool clsSGBD::booLeerRegistro(const SentenciaSqlite& p_Rst, const ListaTextos& p_Campos,
                              const QList<int>& p_lstColumnas, FilaDatos& p_Valores, bool p_booIndexar) {
    p_Valores.Clear();
    bool booBien = true;
    // The engine numbers fields with 16 bits.
    const int lngCampos = std::min(p_Campos.Count(), 32767);
    for (int i = 1; i <= lngCampos; ++i) {
        const QString& strCampo = *p_Campos.Item(i);
        const int lngColumna = p_lstColumnas.value(i - 1, -1);
        QString strValor = QStringLiteral("");
        if (lngColumna < 0) {
            Avisar(strTextoError(kErrorElementoNoEncontrado),
                   QStringLiteral("booObtenerValores '") + strCampo + QLatin1Char('\''));
            booBien = false;
        } else if (booBien) {
            strValor = strRecortar(strValorColumna(p_Rst, lngColumna));
        }
        if (!p_Valores.Add(strValor, p_booIndexar ? strCampo : QString())) {
            Avisar(avisos::strClaveRepetida(strCampo),
                   QStringLiteral("booObtenerValores '") + strCampo + QLatin1Char('\''));
            booBien = false;
        }
    }
    return booBien;
}

bool clsSGBD::booObtenerValores_Extendida(const SentenciaSqlite& p_Rst, const ListaTextos& p_Campos,
                                          FilaDatos& p_Valores, bool p_booIndexar) {
    return booLeerRegistro(p_Rst, p_Campos, lstColumnasPorNombre(p_Rst, p_Campos), p_Valores, p_booIndexar);
}

bool clsSGBD::booObtenerValores(const SentenciaSqlite& p_Rst, const ListaTextos& p_Campos, FilaDatos& p_Valores) {
    return booObtenerValores_Extendida(p_Rst, p_Campos, p_Valores, false);
}

bool clsSGBD::booRecuperarDatos_Extendida(const BaseDatos& p_Dtb, ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                                          const QString& p_strWhere, const ListaTextos& p_CamposOrdenacion,
                                          ListaFilas& p_Datos, const QString& p_strSQL, bool p_booIndexar,
                                          const ValoresEnlazados& p_lstValores, const QString& p_strTitulo) {
    p_Datos.Clear();
    const QString strSQL =
        !p_strSQL.isEmpty() ? p_strSQL : strConstruirSELECT(p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion);
    if (strSQL.isEmpty()) return false;
    SentenciaSqlite sen;
    if (!booConsulta(p_Dtb, strSQL, sen, p_lstValores, p_strTitulo)) return false;

    QList<int> lstColumnas;
    FilaDatos objModelo;
    bool booModelo = false;
    bool booPrimero = true;
    for (;;) {
        const ResultadoPaso res = sen.resPaso();
        if (res == ResultadoPaso::Fin) break;
        if (res == ResultadoPaso::Error) {
            Avisar(strDescripcion(sen.lngCodigoSqlite(), sen.strError()),
                   p_strTitulo.isEmpty() ? kTituloRecuperar : p_strTitulo);
            return false;
        }
        if (booPrimero) {
            booPrimero = false;
            // Columns named after the result are read by position, so that two of one name stay apart.
            if (p_Campos.booVacia()) {
                for (int i = 0; i < sen.lngColumnas(); ++i) {
                    p_Campos.Add(sen.strNombreColumna(i));
                    lstColumnas.append(i);
                }
            } else {
                lstColumnas = lstColumnasPorNombre(sen, p_Campos);
            }
            booModelo = booFilaModelo(p_Campos, lstColumnas, p_booIndexar, &objModelo);
        }
        FilaDatos objFila;
        if (booModelo) {
            objFila = objModelo;
            LeerEnModelo(sen, lstColumnas, objFila);
        } else if (!booLeerRegistro(sen, p_Campos, lstColumnas, objFila, p_booIndexar)) {
            // A record that cannot be read ends the reading; the rows before it stay.
            return false;
        }
        p_Datos.Add(std::move(objFila));
    }
    return true;
}

bool clsSGBD::booRecuperarDatos(const BaseDatos& p_Dtb, ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                                const QString& p_strWhere, const ListaTextos& p_CamposOrdenacion, ListaFilas& p_Datos,
                                const QString& p_strSQL) {
    return booRecuperarDatos_Extendida(p_Dtb, p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion, p_Datos, p_strSQL,
                                       false);
}

// One statement, all or nothing: SQLite undoes a failed statement whole, and a text of several
// statements is refused before anything runs.
qint32 clsSGBD::lngEjecutar(const BaseDatos& p_Dtb, const QString& p_strSQL, const ValoresEnlazados& p_lstValores) {
    if (!p_Dtb || !p_Dtb->booAbierta()) return kErrorSinBaseDatos;
    SentenciaSqlite sen;
    if (!p_Dtb->booPreparar(p_strSQL, &sen)) return lngNumeroError(p_Dtb->lngCodigoSqlite());
    if (sen.lngColumnas() > 0) return kErrorEsConsulta;
    // A value that cannot be bound leaves no code of the engine's.
    if (!booEnlazar(sen, p_lstValores)) {
        const qint32 lngNumero = lngNumeroError(sen.lngCodigoSqlite());
        return lngNumero != 0 ? lngNumero : kErrorOtro;
    }
    ResultadoPaso res;
    while ((res = sen.resPaso()) == ResultadoPaso::Fila) {
    }
    return res == ResultadoPaso::Error ? lngNumeroError(sen.lngCodigoSqlite()) : 0;
}

bool clsSGBD::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                             const BaseDatos& p_Dtb, const ValoresEnlazados& p_lstValores) {
    for (;;) {
        m_lngError = 0;
        m_strError.clear();
        const qint32 lngNumero = lngEjecutar(p_Dtb, p_strSQL, p_lstValores);
        if (lngNumero == 0) return true;
        m_lngError = lngNumero;
        m_strError = strTextoError(lngNumero);
        // Inside a transaction the lock is this connection's already, and a box would keep the other
        // workstations waiting for it.
        if (lngNumero == kErrorBloqueada && p_booMensajeError && !p_Dtb->booEnTransaccion()) {
            if (booReintentarBloqueada(QStringLiteral("Error de grabación en Base de Datos "))) continue;
            return false;
        }
        if (p_booMensajeError && (p_booMensajeSiDuplicado || lngNumero != kErrorClaveDuplicada))
            MostrarErrorEjecucion(p_strSQL);
        return false;
    }
}

bool clsSGBD::booComenzarTransaccion(const BaseDatos& p_Dtb, const QString& p_strTitulo, bool p_booMensajes) {
    if (!p_Dtb || !p_Dtb->booAbierta()) {
        if (p_booMensajes) Avisar(strTextoError(kErrorSinBaseDatos), p_strTitulo);
        return false;
    }
    for (;;) {
        if (p_Dtb->booComenzar()) return true;
        if (!p_booMensajes) return false;
        if (lngNumeroError(p_Dtb->lngCodigoSqlite()) != kErrorBloqueada) {
            Avisar(p_Dtb->strError(), p_strTitulo);
            return false;
        }
        if (!booReintentarBloqueada(p_strTitulo)) return false;
    }
}

bool clsSGBD::booReintentarBloqueada(const QString& p_strTitulo) {
    // The wait for another workstation speaks the program's language; the title is the caller's.
    const QString strTexto = plataforma::strTextoErrorBD(SQLITE_BUSY, QString(), plataforma::strIdiomaPrograma());
    return plataforma::MsgBox(strTexto, plataforma::Icono::Exclamacion, p_strTitulo,
                              plataforma::Botones::ReintentarCancelar, 2) == plataforma::Respuesta::Reintentar;
}

bool clsSGBD::booClaveDuplicada() const { return m_lngError == kErrorClaveDuplicada; }

void clsSGBD::MostrarErrorEjecucion(const QString& p_strSQL) const {
    Avisar(m_strError + QStringLiteral("\r\n\r\n") + p_strSQL, QStringLiteral("Error de grabación en Base de Datos "));
}

}  // namespace gestor_datos
