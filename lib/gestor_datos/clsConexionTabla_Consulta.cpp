// The grid consultation of a table and the copy of one of its rows into memory objects.

#include "clsConexionTabla.h"

#include "AvisosDatos.h"
#include "plataforma/Textos.h"
#include "gestor_objetos/clsgestorObjetos.h"

#include <algorithm>

using gestor_objetos::clsgestorObjetos;
using gestor_objetos::ConjuntoValores;
using plataforma::strMayusculas;
using plataforma::strRecortar;
using plataforma::Variante;

namespace gestor_datos {

using avisos::Avisar;

namespace {

const QString kTituloConsulta = QStringLiteral("Generar CONSULTA");

// Lets the callers add parts in a loop without treating the first one apart: the separator is
// written only in front of a later part, so no list starts or ends with one.
void AgregarALista(QString& p_strLista, const QString& p_strItem, const QString& p_strSeparador) {
    p_strLista = strRecortar(p_strLista);
    const QString strItem = strRecortar(p_strItem);
    if (strItem.isEmpty()) return;
    p_strLista = p_strLista.isEmpty() ? strItem : p_strLista + p_strSeparador + strItem;
}

}  // namespace

bool clsConexionTabla::booOperadorAdmitido(const QString& p_strOperador) {
    static const QStringList kOperadores{QStringLiteral("="),   QStringLiteral("<>"), QStringLiteral("<"),
                                         QStringLiteral(">"),   QStringLiteral("<="), QStringLiteral(">="),
                                         QStringLiteral("LIKE")};
    // The test ignores case and outer blanks, so " like " is accepted. Only the test is
    // normalised: the consultation writes the operator in the form it received.
    return kOperadores.contains(strMayusculas(strRecortar(p_strOperador)));
}

// Order items are names of the table's columns with ASC or DESC: they are written into the statement
// as given, so nothing else may get in.
bool clsConexionTabla::booOrden(const ListaCamposOrden& p_CamposOrden, QString& p_strOrden) const {
    // Cleared before the early return, so an empty order list gives an empty text and the
    // consultation leaves out ORDER BY.
    p_strOrden.clear();
    if (p_CamposOrden.booVacia()) return true;
    // The first item decides how the whole list is read, either as CampoOrden records or as plain
    // column names. The emptiness test above must come first, since Item(1) is dereferenced here.
    const bool booRegistros = p_CamposOrden.Item(1)->tipo() == plataforma::TipoVariante::Objeto;
    for (const Variante& varItem : p_CamposOrden) {
        QString strCampo, strTipoOrden;
        if (booRegistros) {
            const std::shared_ptr<CampoOrden> objOrden = varItem.objeto<CampoOrden>();
            // A null record is handled like a record without CAMPO, so it ends in the same notice
            // and is not dereferenced.
            const QString* pCampo = objOrden ? objOrden->Item(QStringLiteral("CAMPO")) : nullptr;
            const QString* pTipo = objOrden ? objOrden->Item(QStringLiteral("TIPO_ORDEN")) : nullptr;
            if (!pCampo || !pTipo) {
                Avisar(avisos::strNoEncontrado(!pCampo ? QStringLiteral("CAMPO") : QStringLiteral("TIPO_ORDEN")),
                       kTituloConsulta);
                return false;
            }
            strCampo = *pCampo;
            strTipoOrden = *pTipo;
        } else {
            if (varItem.tipo() != plataforma::TipoVariante::Texto) {
                Avisar(QStringLiteral("El orden mezcla nombres de columna y registros de orden."), kTituloConsulta);
                return false;
            }
            strCampo = varItem.strValor();
            // A plain name carries no direction and sorts ascending.
            strTipoOrden = QStringLiteral("ASC");
        }
        if (!m_colCampos.booExiste(strCampo)) {
            Avisar(QStringLiteral("La columna de orden '") + strCampo + QStringLiteral("' no es de la tabla ") +
                       strNombreSQL() + QLatin1Char('.'),
                   kTituloConsulta);
            return false;
        }
        const QString strSentido = strMayusculas(strRecortar(strTipoOrden));
        if (strSentido != QLatin1String("ASC") && strSentido != QLatin1String("DESC")) {
            Avisar(QStringLiteral("Sentido de orden no admitido: '") + strTipoOrden + QLatin1Char('\''),
                   kTituloConsulta);
            return false;
        }
        AgregarALista(p_strOrden, strCampo, QStringLiteral(", "));
        // The direction is checked in normalised form but written as received. The plain names
        // NOMBRE and FECHA give "NOMBRE ASC, FECHA ASC"; blanks after a direction go with the next
        // trim.
        p_strOrden += QLatin1Char(' ') + strTipoOrden;
    }
    p_strOrden = strRecortar(p_strOrden);
    return true;
}

bool clsConexionTabla::booGenerarCONSULTA(const ConjuntoValores& p_Valores, const ListaCamposOrden& p_CamposOrden,
                                          const ListaCondiciones& p_CamposWhere,
                                          const clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const {
    // Cleared at once, so every failure below leaves the caller with an empty text and not with an
    // earlier statement.
    p_strSQL.clear();
    QString strCampos;
    for (const std::shared_ptr<clsConexionCampo>& objCampo : m_colCampos)
        AgregarALista(strCampos, objCampo->strNombreSQL(), QStringLiteral(", "));

    QString strCondiciones;
    // A condition brings only the column and the operator. The value comes from p_Valores through
    // the column's own binding, so two conditions on one column are compared with the same value.
    for (const CondicionConsulta& objCondicion : p_CamposWhere) {
        const Variante* pCampo = objCondicion.Item(QStringLiteral("CAMPO"));
        const Variante* pOperador = objCondicion.Item(QStringLiteral("OPERADOR"));
        if (!pCampo || !pOperador) {
            Avisar(avisos::strNoEncontrado(!pCampo ? QStringLiteral("CAMPO") : QStringLiteral("OPERADOR")),
                   kTituloConsulta);
            return false;
        }
        const QString strCampo = pCampo->strTexto();
        const QString strOperador = pOperador->strTexto();
        // The lookup does two jobs: it refuses names that are not columns of the table and
        // supplies the binding that converts the value.
        const std::shared_ptr<clsConexionCampo>* ppCampo = m_colCampos.Item(strCampo);
        if (!ppCampo) {
            Avisar(QStringLiteral("La columna '") + strCampo + QStringLiteral("' no es de la tabla ") + strNombreSQL() +
                       QLatin1Char('.'),
                   kTituloConsulta);
            return false;
        }
        // The operator is written into the statement as given, so it comes from a fixed list.
        if (!booOperadorAdmitido(strOperador)) {
            Avisar(QStringLiteral("Operador de comparación no admitido: '") + strOperador + QLatin1Char('\''),
                   kTituloConsulta);
            return false;
        }
        QString strError;
        const QString strLiteral = (*ppCampo)->strValorBAS(p_Valores, p_GestorObjetos, &strError);
        // A value that cannot be written stops the consultation. Skipping it like an empty filter
        // would return more rows than were asked for.
        if (strLiteral.isNull()) {
            Avisar(strError, kTituloConsulta);
            return false;
        }
        // An empty filter value means no filter on that column.
        if (strLiteral == QLatin1String("NULL")) continue;
        // Column PRECIO, operator >= and literal 10 give "PRECIO >= 10". Further conditions are
        // joined with AND, so a row must meet all of them.
        AgregarALista(strCondiciones, strCampo + u' ' + strOperador + u' ' + strLiteral, QStringLiteral(" AND "));
    }

    QString strOrden;
    // The order is settled before any of the statement is put together, so a refused order item
    // leaves p_strSQL empty.
    if (!booOrden(p_CamposOrden, strOrden)) return false;
    // DISTINCT merges rows that are equal in every bound column. Databases commonly require the
    // sort columns of such a query to be selected too; booOrden accepts only columns of this
    // table, and all of them are in strCampos.
    QString strSQL = QStringLiteral("SELECT DISTINCT ") + strCampos + QStringLiteral(" FROM ") + strNombreSQL();
    // Each clause is added only with content: when every filter is empty, the statement has no
    // WHERE and reads the whole table.
    if (!strCondiciones.isEmpty()) strSQL += QStringLiteral(" WHERE ") + strCondiciones;
    if (!strOrden.isEmpty()) strSQL += QStringLiteral(" ORDER BY ") + strOrden;
    p_strSQL = strRecortar(strSQL);
    return true;
}

// Values are taken by position, in the order of the table's columns, as the SELECT and the
// consultation list them.
bool clsConexionTabla::booBAS_MEM(const FilaDatos& p_BAS, ConjuntoValores& p_MEM,
                                  const clsgestorObjetos& p_GestorObjetos) const {
    const QString strTitulo = QStringLiteral("BAS->MEM");
    // A problem with one column is remembered but does not end the loop, so the remaining columns
    // are still copied. After a false result p_MEM may therefore hold a mixture of new and old
    // values.
    bool booBien = true;
    // Position i is both the column number and the place in the row: the third column takes
    // p_BAS.Item(3). A row read with another column order would fill the wrong properties.
    for (int i = 1; i <= m_colCampos.Count(); ++i) {
        const clsConexionCampo& objCampo = **m_colCampos.Item(i);
        const QString strObjeto = objCampo.strObjeto();
        const QString strPropiedad = objCampo.strPropiedad();
        // A property whose column the row lacks keeps the value it had.
        const QString* pTexto = p_BAS.Item(i);
        if (!pTexto) {
            Avisar(QStringLiteral("La fila no tiene valor para la columna ") + objCampo.strNombreSQL() +
                       QStringLiteral(" (posición ") + QString::number(i) + QStringLiteral(")."),
                   strTitulo);
            booBien = false;
            continue;
        }
        // The conversion follows the type of the property in memory, not the SQL type of the
        // column, so two NUM columns may be converted in different ways.
        const QString strTipo = strMayusculas(strRecortar(p_GestorObjetos.strTipoMemoria(strObjeto, strPropiedad)));
        const qint32 lngNumero = p_GestorObjetos.lngNumero(strObjeto, strPropiedad);
        Variante varValor;
        if (strTipo == QLatin1String("CUR")) {
            // The number is limited to the range 0 to 4 before it is narrowed to qint16: -1
            // becomes 0 and 70000 becomes 4. Narrowing first could turn a large number into an
            // unrelated one.
            varValor = Variante(
                m_objConversion->curBAS_MEM_Currency(*pTexto, static_cast<qint16>(std::clamp(lngNumero, 0, 4))));
        } else if (strTipo == QLatin1String("LNG")) {
            varValor = Variante(m_objConversion->lngBAS_MEM_Long(*pTexto, lngNumero));
        } else if (strTipo == QLatin1String("BOO")) {
            varValor = Variante(m_objConversion->booBAS_MEM_Boolean(*pTexto));
        } else if (strTipo == QLatin1String("STR")) {
            // Only this conversion is also given the SQL type of the column, since a text property
            // can be bound to a TXT, NUM or FEC column.
            varValor = Variante(m_objConversion->strBAS_MEM_String(*pTexto, lngNumero, objCampo.strTipo()));
        } else {
            Avisar(QStringLiteral("Error en el tipo de la propiedad '") + strPropiedad +
                       QStringLiteral("' del objeto '") + strObjeto + QStringLiteral("', el tipo '") + strTipo +
                       QStringLiteral("' no es tratable."),
                   QStringLiteral("Gestor de Conexiones SQL"));
            // After the notice the property is still assigned, with an empty text, and booBien
            // keeps its value.
            varValor = Variante(QString());
        }
        std::shared_ptr<gestor_objetos::ObjetoMemoria>* ppObjeto = p_MEM.Item(strObjeto);
        // Both the entry and the pointer it holds are tested, because the assignment below
        // dereferences the two. Columns bound to other objects are still processed.
        if (!ppObjeto || !*ppObjeto) {
            Avisar(QStringLiteral("No se encuentra el objeto '") + strObjeto +
                       QStringLiteral("' en el conjunto de valores."),
                   strTitulo);
            booBien = false;
            continue;
        }
        // The object model checks the type itself; its refusal is its own message.
        p_GestorObjetos.AsignarValor(strObjeto, strPropiedad, varValor, **ppObjeto);
    }
    return booBien;
}

}  // namespace gestor_datos
