// The design check and the stored queries of clsSGBD.

#include "clsSGBD.h"

#include "AvisosDatos.h"
#include "plataforma/BaseSqlite.h"
#include "ErroresBaseDatos.h"

#include <QSet>

using plataforma::ConexionSqlite;
using plataforma::ResultadoPaso;
using plataforma::SentenciaSqlite;

namespace gestor_datos {

using avisos::Avisar;

namespace {

const QString kTituloDiseno = QStringLiteral("Comprobación del diseño de la Base de Datos");
const QString kTituloQuery = QStringLiteral("booObtenerDatosQuery");

// The design list gives names in brackets; the database knows them without.
QString strSinCorchetes(const QString& p_strNombre) {
    // Both brackets must be there: "[CLIENTES]" gives CLIENTES, while "[CLIENTES" comes back
    // unchanged.
    if (p_strNombre.size() >= 2 && p_strNombre.startsWith(QLatin1Char('[')) && p_strNombre.endsWith(QLatin1Char(']')))
        return p_strNombre.mid(1, p_strNombre.size() - 2);
    return p_strNombre;
}

// The names come from the prepared statement, so they are known before the first step. The design
// check compares them with the expected fields, and booObtenerDatosQuery uses them as the keys of
// each row.
QStringList lstColumnasSentencia(const SentenciaSqlite& p_sen) {
    QStringList lst;
    for (int i = 0; i < p_sen.lngColumnas(); ++i) lst << p_sen.strNombreColumna(i);
    return lst;
}

// The statement of a stored query: a view is read whole, a query of the query table is its text.
enum class Consulta { NoExiste, Vista, Texto, Error };

// Looks for a view first and turns to the query table only when no view has the name, so a view
// wins over a stored text of the same name. *p_strSQL is filled only for Vista and Texto.
Consulta BuscarConsulta(ConexionSqlite& p_con, const QString& p_strNombre, QString* p_strSQL) {
    QString strTipo;
    if (p_con.booExisteObjeto(p_strNombre, &strTipo) && strTipo == QLatin1String("view")) {
        const QString strIdentificador = ConexionSqlite::strIdentificador(p_strNombre);
        if (strIdentificador.isEmpty()) return Consulta::Error;
        *p_strSQL = QStringLiteral("SELECT * FROM ") + strIdentificador;
        return Consulta::Vista;
    }
    // Not finding the object and failing to look for it both arrive here; the connection's code
    // tells them apart, so that an engine error is not reported as a missing query.
    if (p_con.lngCodigoSqlite() != 0) return Consulta::Error;
    return clsSGBD::booSentenciaConsulta(p_con, p_strNombre, p_strSQL) ? Consulta::Texto : Consulta::NoExiste;
}

}  // namespace

// False covers a missing query table, a statement that cannot be prepared, a missing row and a
// NULL SENTENCIA, and *p_strSQL is then left as it was. A caller that must tell a failure from an
// absence looks at the connection's error code afterwards, as booComprobarTabla does.
bool clsSGBD::booSentenciaConsulta(ConexionSqlite& p_con, const QString& p_strNombre, QString* p_strSQL) {
    if (!p_con.booExisteObjeto(kTablaConsultas)) return false;
    SentenciaSqlite sen;
    // The name is bound, not joined to the text, so a quote in it does no harm. SQLite's NOCASE
    // folds ASCII letters only: "ventas" finds VENTAS, but "año" does not find AÑO.
    if (!p_con.booPreparar(QStringLiteral("SELECT SENTENCIA FROM ") + kTablaConsultas +
                               QStringLiteral(" WHERE NOMBRE = ?1 COLLATE NOCASE"),
                           &sen))
        return false;
    sen.booEnlazarTexto(1, p_strNombre);
    if (!sen.booPaso() || sen.booNulo(0)) return false;
    *p_strSQL = sen.strTexto(0);
    return true;
}

bool clsSGBD::booValidarDiseñoBaseDatos(const BaseDatos& p_Dtb, ListaDisenoBD& p_Diseño) {
    if (!p_Dtb || !p_Dtb->booAbierta()) {
        Avisar(strTextoError(kErrorSinBaseDatos), QStringLiteral("Validación del diseño de la base de datos"));
        return false;
    }
    while (!p_Diseño.booVacia()) {
        // Positions start at 1. The item is moved out before Remove(1) destroys its place in the
        // list, and the next item then becomes the first.
        ItemDisenoBD objItem = std::move(*p_Diseño.Item(1));
        p_Diseño.Remove(1);
        if (!booComprobarTabla(p_Dtb, objItem)) return false;
    }
    return true;
}

// Accepts a table, a view or a stored query under the item's name, gathers its column names and
// looks up each expected field among them. The boxes shown here are for a missing name or a
// missing field; the other failures return false with no box from this method.
bool clsSGBD::booComprobarTabla(const BaseDatos& p_Dtb, ItemDisenoBD& p_Item) {
    ConexionSqlite& con = *p_Dtb;
    const QString strNombre = strSinCorchetes(p_Item.strTabla);
    bool booTabla = false;
    QStringList lstColumnas;
    QString strTipo;
    if (con.booExisteObjeto(strNombre, &strTipo)) {
        // Serves only to choose the word in the box below: "Tabla" for a table, "consulta" for a
        // view or a stored text.
        booTabla = strTipo == QLatin1String("table");
        lstColumnas = con.lstColumnas(strNombre);
    } else {
        if (con.lngCodigoSqlite() != 0) return false;
        QString strSQL;
        if (!booSentenciaConsulta(con, strNombre, &strSQL)) {
            if (con.lngCodigoSqlite() != 0) return false;
            Avisar(QStringLiteral("No existe la tabla ni la consulta '") + p_Item.strTabla +
                       QStringLiteral("' en la base de datos."),
                   kTituloDiseno);
            return false;
        }
        // Preparing tells the columns without running the query or needing its parameters.
        SentenciaSqlite sen;
        if (!con.booPreparar(strSQL, &sen)) return false;
        lstColumnas = lstColumnasSentencia(sen);
    }
    // A stored text that prepares but yields no columns, such as a plain UPDATE, fails here.
    if (lstColumnas.isEmpty()) return false;
    QSet<QString> setColumnas;
    // The expected fields go through the same strPlegarClave before the lookup; folding one side
    // only would make equal names miss each other.
    for (const QString& str : lstColumnas) setColumnas.insert(plataforma::strPlegarClave(str));
    while (!p_Item.colCampos.booVacia()) {
        // Copied before Remove, because Item gives a pointer into the collection and the box may
        // still need the name.
        const QString strCampo = *p_Item.colCampos.Item(1);
        p_Item.colCampos.Remove(1);
        // Brackets are dropped for the lookup only: "[NOMBRE]" is sought as NOMBRE, and the box
        // shows it as the design list wrote it.
        if (!setColumnas.contains(plataforma::strPlegarClave(strSinCorchetes(strCampo)))) {
            Avisar(QStringLiteral("No existe el campo '") + strCampo + QStringLiteral("' en la ") +
                       (booTabla ? QStringLiteral("Tabla") : QStringLiteral("consulta")) + QStringLiteral(" '") +
                       p_Item.strTabla + QStringLiteral("' de la base de datos."),
                   kTituloDiseno);
            return false;
        }
    }
    return true;
}

// Finds the statement, prepares it, binds the parameters by name and then reads every record into
// a row keyed by column name. The order matters: the parameters must be bound before the first
// step.
bool clsSGBD::booObtenerDatosQuery(const BaseDatos& p_Dtb, const QString& p_strNombreQuery,
                                   const ListaParametros& p_colParametros, ListaFilas& p_colResultado) {
    if (!p_Dtb || !p_Dtb->booAbierta()) {
        Avisar(strTextoError(kErrorSinBaseDatos), kTituloQuery);
        return false;
    }
    ConexionSqlite& con = *p_Dtb;
    QString strSQL;
    switch (BuscarConsulta(con, p_strNombreQuery, &strSQL)) {
        case Consulta::Vista:
        case Consulta::Texto: break;
        case Consulta::NoExiste:
            Avisar(
                QStringLiteral("No existe la consulta '") + p_strNombreQuery + QStringLiteral("' en la base de datos."),
                kTituloQuery);
            return false;
        case Consulta::Error:
            Avisar(strDescripcionError(lngNumeroError(con.lngCodigoSqlite()), con.strError()), kTituloQuery);
            return false;
    }
    SentenciaSqlite sen;
    if (!con.booPreparar(strSQL, &sen)) {
        Avisar(strDescripcionError(lngNumeroError(con.lngCodigoSqlite()), con.strError()), kTituloQuery);
        return false;
    }
    // Checked before any step, so a stored text such as a plain DELETE is refused without having
    // changed anything.
    if (sen.lngColumnas() == 0) {
        Avisar(strTextoError(kErrorNoEsConsulta), kTituloQuery);
        return false;
    }
    // Cleared only once the statement is known to give columns: an earlier failure leaves the
    // caller's rows alone, while a later one leaves just the rows read up to then.
    p_colResultado.Clear();
    for (const ParametroQuery& objParametro : p_colParametros) {
        const QString& strParametro = objParametro.strParametro;
        // SQLite counts the prefix as part of a parameter's name. "DESDE" is therefore bound as
        // ":DESDE", while "@DESDE" is used as given.
        const bool booConPrefijo = strParametro.startsWith(QLatin1Char(':')) ||
                                   strParametro.startsWith(QLatin1Char('@')) ||
                                   strParametro.startsWith(QLatin1Char('$'));
        // One parameter that cannot be bound ends the call before a record is read. A parameter of
        // the statement that the list does not mention stays unbound, which SQLite treats as NULL.
        if (!sen.booEnlazarVariante(booConPrefijo ? strParametro : QLatin1Char(':') + strParametro,
                                    objParametro.varValor)) {
            Avisar(QStringLiteral("No se puede dar el valor del parámetro '") + strParametro +
                       QStringLiteral("' de la consulta '") + p_strNombreQuery + QStringLiteral("': ") + sen.strError(),
                   kTituloQuery);
            return false;
        }
    }
    const QStringList lstNombres = lstColumnasSentencia(sen);
    for (;;) {
        const ResultadoPaso res = sen.resPaso();
        // A query without records also ends here, with true and an empty result.
        if (res == ResultadoPaso::Fin) return true;
        if (res == ResultadoPaso::Error) {
            Avisar(strDescripcionError(lngNumeroError(sen.lngCodigoSqlite()), sen.strError()), kTituloQuery);
            return false;
        }
        FilaDatos objFila;
        for (int i = 0; i < lstNombres.size(); ++i) {
            // A null QString is stored as an empty one, so the row does not tell the two apart.
            const QString str = sen.strTextoRegional(i);
            // Column names are the keys of the row, so they must differ: "SELECT 1 AS ID, 2 AS ID"
            // fails at the second column of its first record. With no records the repetition goes
            // unnoticed.
            if (!objFila.Add(str.isNull() ? QStringLiteral("") : str, lstNombres[i])) {
                Avisar(avisos::strClaveRepetida(lstNombres[i]), kTituloQuery);
                return false;
            }
        }
        p_colResultado.Add(std::move(objFila));
    }
}

}  // namespace gestor_datos
