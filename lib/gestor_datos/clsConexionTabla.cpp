/*
 * Writes the INSERT, UPDATE, SELECT by key and DELETE of one table from its bound columns and the
 * values held in memory. booCargarTabla must run first to fill the column list. Each generator
 * then asks booLiterales for one literal per column and joins the pieces with AgregarALista.
 * Literal i - 1 of the string list belongs to column i of the collection, and this pairing ties
 * names, values and key conditions together. The caller's p_strSQL is changed only on success.
 */
#include "clsConexionTabla.h"

#include "AvisosDatos.h"
#include "plataforma/Textos.h"
#include "gestor_objetos/clsgestorObjetos.h"

using gestor_objetos::clsgestorObjetos;
using gestor_objetos::ConjuntoValores;
using plataforma::strRecortar;

namespace gestor_datos {

using avisos::Avisar;

namespace {

// Adds an item to a list of a statement: both are trimmed first, an empty item adds nothing and the
// separator stands only between two parts.
void AgregarALista(QString& p_strLista, const QString& p_strItem, const QString& p_strSeparador) {
    p_strLista = strRecortar(p_strLista);
    // Trimming does not alter a text value, because its own blanks lie inside the quotes of the
    // literal.
    const QString strItem = strRecortar(p_strItem);
    if (strItem.isEmpty()) return;
    // With the separator ", " an empty list and "[A]" give "[A]"; adding "[B]" then gives "[A],
    // [B]".
    p_strLista = p_strLista.isEmpty() ? strItem : p_strLista + p_strSeparador + strItem;
}

const QString kComa = QStringLiteral(", ");
const QString kY = QStringLiteral(" AND ");

}  // namespace

bool clsConexionTabla::booCargarTabla(const QString& p_strConexion, const QString& p_strTabla, ListaFilas& p_Filas) {
    const QString strTitulo = QStringLiteral("Cargar Tabla");
    // Emptied first so that a second load does not mix with the columns of the first. After a
    // failure the columns accepted so far stay in the collection.
    m_colCampos.Clear();
    m_strConexion = p_strConexion;
    m_strNombre = p_strTabla;
    // The name goes between brackets in every statement, where a "]" would end it early.
    if (m_strNombre.isEmpty() || m_strNombre.contains(QLatin1Char(']')) || m_strNombre.contains(QChar(0))) {
        Avisar(QStringLiteral("Nombre de tabla de conexión incorrecto: ") + p_strConexion + QStringLiteral(", '") +
                   m_strNombre + QLatin1Char('\''),
               strTitulo);
        return false;
    }
    while (!p_Filas.booVacia()) {
        auto objCampo = std::make_shared<clsConexionCampo>(m_objConversion);
        const bool booCargado = objCampo->booCargarPropiedades(p_strConexion, p_strTabla, *p_Filas.Item(1));
        // Removed before the result is looked at, so a failing row is consumed too and only the
        // rows behind it are left for the caller.
        p_Filas.Remove(1);
        if (!booCargado) return false;
        // The column name is the key of the collection, so a second row for the same column ends
        // the load. The consultation later finds columns by this same key.
        if (!m_colCampos.Add(objCampo, objCampo->strNombre())) {
            Avisar(avisos::strClaveRepetida(objCampo->strNombre()), strTitulo);
            return false;
        }
    }
    return true;
}

bool clsConexionTabla::booLiterales(const ConjuntoValores& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                    bool p_booSoloClaves, const QString& p_strTitulo,
                                    QStringList& p_lstLiterales) const {
    p_lstLiterales.clear();
    for (const std::shared_ptr<clsConexionCampo>& objCampo : m_colCampos) {
        if (p_booSoloClaves && !objCampo->booClave()) {
            // The placeholder keeps the positions aligned. For columns A, K and B with K as the
            // only key, the list is empty, literal of K, empty, and index i - 1 still fits column
            // i.
            p_lstLiterales << QString();
            continue;
        }
        QString strError;
        const QString strLiteral = objCampo->strValorBAS(p_Datos, p_GestorObjetos, &strError);
        // Null marks the failure, not mere emptiness. One bad value ends the whole list, so no
        // statement is built from part of the columns.
        if (strLiteral.isNull()) {
            Avisar(strError, p_strTitulo);
            return false;
        }
        p_lstLiterales << strLiteral;
    }
    return true;
}

// A key compared with NULL matches no row: the change would be lost while the statement succeeded.
bool clsConexionTabla::booClavesConValor(const QStringList& p_lstLiterales, const QString& p_strTitulo) const {
    for (int i = 1; i <= m_colCampos.Count(); ++i) {
        const clsConexionCampo& objCampo = **m_colCampos.Item(i);
        // Only the bare word counts as missing. A text column that really holds the word NULL has
        // the literal 'NULL' with quotes and passes.
        if (objCampo.booClave() && p_lstLiterales[i - 1] == QLatin1String("NULL")) {
            Avisar(QStringLiteral("La columna clave ") + objCampo.strNombreSQL() + QStringLiteral(" de la tabla ") +
                       strNombreSQL() + QStringLiteral(" no tiene valor."),
                   p_strTitulo);
            return false;
        }
    }
    return true;
}

// Joins the key columns into the WHERE condition, for example "[PEDIDO]=7 AND [LINEA]=2". It
// trusts the literals as they come, so the caller decides beforehand whether a NULL key is
// acceptable.
QString clsConexionTabla::strCondicionClaves(const QStringList& p_lstLiterales) const {
    QString strCondicion;
    for (int i = 1; i <= m_colCampos.Count(); ++i) {
        const clsConexionCampo& objCampo = **m_colCampos.Item(i);
        if (objCampo.booClave())
            AgregarALista(strCondicion, objCampo.strNombreSQL() + u'=' + p_lstLiterales[i - 1], kY);
    }
    return strCondicion;
}

bool clsConexionTabla::booGenerarINSERT(const ConjuntoValores& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                        QString& p_strSQL) const {
    QStringList lstLiterales;
    // All columns take part, keys included. Missing key values are not refused here: NULL is
    // written in the VALUES list and the database decides whether to accept it.
    if (!booLiterales(p_Datos, p_GestorObjetos, false, QStringLiteral("Generar Insert"), lstLiterales)) return false;
    QString strCampos, strValores;
    // Names and values grow in the same pass, so the n-th value belongs to the n-th name, as in
    // "([A], [B]) VALUES (1, 'x')".
    for (int i = 1; i <= m_colCampos.Count(); ++i) {
        AgregarALista(strCampos, (*m_colCampos.Item(i))->strNombreSQL(), kComa);
        AgregarALista(strValores, lstLiterales[i - 1], kComa);
    }
    p_strSQL = QStringLiteral("INSERT INTO ") + strNombreSQL() + QStringLiteral(" (") + strCampos +
               QStringLiteral(") VALUES (") + strValores + QLatin1Char(')');
    return true;
}

bool clsConexionTabla::booGenerarUPDATE(const ConjuntoValores& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                        QString& p_strSQL) const {
    const QString strTitulo = QStringLiteral("Generar Update");
    QStringList lstLiterales;
    if (!booLiterales(p_Datos, p_GestorObjetos, false, strTitulo, lstLiterales)) return false;
    // Has to follow booLiterales, which produces the list it inspects, and to precede the WHERE
    // clause built from the same list.
    if (!booClavesConValor(lstLiterales, strTitulo)) return false;
    QString strAsignaciones;
    for (int i = 1; i <= m_colCampos.Count(); ++i) {
        const clsConexionCampo& objCampo = **m_colCampos.Item(i);
        // Key columns identify the row and appear in the WHERE clause alone, so an UPDATE written
        // here does not change a key.
        if (!objCampo.booClave())
            AgregarALista(strAsignaciones, objCampo.strNombreSQL() + u'=' + lstLiterales[i - 1], kComa);
    }
    p_strSQL = QStringLiteral("UPDATE ") + strNombreSQL() + QStringLiteral(" SET ") + strAsignaciones +
               QStringLiteral(" WHERE ") + strCondicionClaves(lstLiterales);
    return true;
}

bool clsConexionTabla::booGenerarSELECT(const ConjuntoValores& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                        QString& p_strSQL) const {
    QStringList lstLiterales;
    // Only the key values are converted, so a value that cannot be written in another column does
    // not stop the reading of the row. A NULL key is let through, because a query that finds no
    // row loses no data.
    if (!booLiterales(p_Datos, p_GestorObjetos, true, QStringLiteral("Generar Select"), lstLiterales)) return false;
    QString strCampos;
    for (const std::shared_ptr<clsConexionCampo>& objCampo : m_colCampos)
        AgregarALista(strCampos, objCampo->strNombreSQL(), kComa);
    p_strSQL = QStringLiteral("SELECT ") + strCampos + QStringLiteral(" FROM ") + strNombreSQL() +
               QStringLiteral(" WHERE ") + strCondicionClaves(lstLiterales);
    return true;
}

bool clsConexionTabla::booGenerarDELETE(const ConjuntoValores& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                        QString& p_strSQL) const {
    const QString strTitulo = QStringLiteral("Generar Delete");
    QStringList lstLiterales;
    // Every column is converted, not just the keys, so a NUM value that is not a number ends the
    // generation even in a column outside the condition.
    if (!booLiterales(p_Datos, p_GestorObjetos, false, strTitulo, lstLiterales)) return false;
    if (!booClavesConValor(lstLiterales, strTitulo)) return false;
    p_strSQL =
        QStringLiteral("DELETE FROM ") + strNombreSQL() + QStringLiteral(" WHERE ") + strCondicionClaves(lstLiterales);
    return true;
}

// Adds one entry with the bracketed table and column names. The list is not cleared here, because
// several tables add to the same one.
void clsConexionTabla::DiseñoBaseDatos(ListaDisenoBD& p_Lista) const {
    ItemDisenoBD objItem;
    objItem.strTabla = strNombreSQL();
    for (const std::shared_ptr<clsConexionCampo>& objCampo : m_colCampos)
        objItem.colCampos.Add(objCampo->strNombreSQL());
    p_Lista.Add(std::move(objItem));
}

// Both names are compared exactly, and the first match in column order wins if two columns share a
// property. The result has no brackets; a null text means that no column is bound to the property.
QString clsConexionTabla::strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    for (const std::shared_ptr<clsConexionCampo>& objCampo : m_colCampos) {
        if (objCampo->strObjeto() == p_strObjeto && objCampo->strPropiedad() == p_strPropiedad)
            return objCampo->strNombre();
    }
    return QString();
}

}  // namespace gestor_datos
