/*
 * Holds the tables of a named connection and passes requests on to them. Loading splits the
 * description rows into one group per table and lets a clsConexionTabla read its own group;
 * afterwards booGenerarSQL asks the tables in turn for a statement. Consultations and the
 * conversion of a stored row into memory values need a connection of exactly one table. Failures
 * found here are shown to the user and returned as false.
 */
#include "clsConexion.h"

#include "AvisosDatos.h"
#include "plataforma/Textos.h"

using gestor_objetos::clsgestorObjetos;
using gestor_objetos::ConjuntoValores;

namespace gestor_datos {

using avisos::Avisar;

// Replaces what was loaded before. After a false return the tables read so far remain in the
// object and the unread rows in p_Filas, so the connection is not complete.
bool clsConexion::booCargarConexion(const QString& p_strNombre, ListaFilas& p_Filas) {
    const QString strTitulo = QStringLiteral("Carga de Conexion");
    m_colTablas.Clear();
    m_strNombre = p_strNombre;
    while (!p_Filas.booVacia()) {
        if (p_Filas.Item(1)->booVacia()) {
            Avisar(QStringLiteral("Una fila de la conexión '") + m_strNombre + QStringLiteral("' no tiene tabla."),
                   strTitulo);
            return false;
        }
        // The rows arrive ordered by table: the leading rows of one name form that table.
        const QString strTabla = plataforma::strNombreNormalizado(*p_Filas.Item(1)->Item(1));
        ListaFilas colGrupo;
        while (!p_Filas.booVacia()) {
            FilaDatos* pFila = p_Filas.Item(1);
            // An empty row ends the group too; the outer loop then meets it first and reports it.
            if (pFila->booVacia() || plataforma::strNombreNormalizado(*pFila->Item(1)) != strTabla) break;
            // Moved out before the removal, because pFila points into the collection and is no
            // longer valid once the row is gone.
            FilaDatos objFila = std::move(*pFila);
            p_Filas.Remove(1);
            // Drops the table name, so the group holds just the columns that follow it.
            objFila.Remove(1);
            colGrupo.Add(std::move(objFila));
        }
        auto objTabla = std::make_shared<clsConexionTabla>(m_objConversion);
        if (!objTabla->booCargarTabla(m_strNombre, strTabla, colGrupo)) return false;
        // The name is the key. Rows in the order A, B, A form two groups for A, and the second is
        // refused here.
        if (!m_colTablas.Add(objTabla, objTabla->strNombre())) {
            Avisar(avisos::strClaveRepetida(objTabla->strNombre()), strTitulo);
            return false;
        }
    }
    return true;
}

// Statements are added in the order of the tables. When a later table fails, those of the earlier
// ones stay in p_SQL, so a caller must not run the list after a false return.
bool clsConexion::booGenerarSQL(const ConjuntoValores& p_Datos, const clsgestorObjetos& p_GestorObjetos,
                                ListaSQL& p_SQL, qint16 p_intTipo) const {
    for (const std::shared_ptr<clsConexionTabla>& objTabla : m_colTablas) {
        QString strSQL;
        bool booBien = false;
        switch (p_intTipo) {
            case kSQL_INSERT: booBien = objTabla->booGenerarINSERT(p_Datos, p_GestorObjetos, strSQL); break;
            case kSQL_UPDATE: booBien = objTabla->booGenerarUPDATE(p_Datos, p_GestorObjetos, strSQL); break;
            case kSQL_DELETE: booBien = objTabla->booGenerarDELETE(p_Datos, p_GestorObjetos, strSQL); break;
            case kSQL_SELECT: booBien = objTabla->booGenerarSELECT(p_Datos, p_GestorObjetos, strSQL); break;
            // Reached at the first table, before a statement is added; a connection without tables
            // returns true whatever the type.
            default:
                Avisar(QStringLiteral("Tipo de instrucción desconocido: ") + QString::number(p_intTipo),
                       QStringLiteral("Generar SQL"));
                return false;
        }
        if (!booBien) return false;
        p_SQL.Add(strSQL);
    }
    return true;
}

bool clsConexion::booGenerarCONSULTA(const ConjuntoValores& p_Valores, const ListaCamposOrden& p_CamposOrden,
                                     const ListaCondiciones& p_CamposWhere, const clsgestorObjetos& p_GestorObjetos,
                                     QString& p_strSQL) const {
    // Refuses an empty connection as well, which also guarantees that Item(1) below exists.
    if (m_colTablas.Count() != 1) {
        Avisar(QStringLiteral("Solo pueden efectuarse consultas sobre conexiones con una sola tabla."),
               QStringLiteral("Desarrollo"));
        return false;
    }
    return (*m_colTablas.Item(1))
        ->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
}

bool clsConexion::booBAS_MEM(const FilaDatos& p_BAS, ConjuntoValores& p_MEM,
                             const clsgestorObjetos& p_GestorObjetos) const {
    if (m_colTablas.Count() != 1) {
        Avisar(QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."),
               QStringLiteral("Desarrollo"));
        return false;
    }
    return (*m_colTablas.Item(1))->booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos);
}

// Lets the tables add their design to p_Lista, leaving out those named as external.
void clsConexion::DiseñoBaseDatos(ListaDisenoBD& p_Lista, const ListaTextos& p_colTablasExternas) const {
    for (const std::shared_ptr<clsConexionTabla>& objTabla : m_colTablas) {
        bool booExterna = false;
        for (const QString& strExterna : p_colTablasExternas) {
            // strNombreSQL carries square brackets, so the external name is normalised and
            // bracketed before comparing: PERSONAS is matched as [PERSONAS].
            if (objTabla->strNombreSQL() == QLatin1Char('[') + plataforma::strNombreNormalizado(strExterna) + QLatin1Char(']')) {
                booExterna = true;
                break;
            }
        }
        if (!booExterna) objTabla->DiseñoBaseDatos(p_Lista);
    }
}

QString clsConexion::strNombreCampoBas(const QString& p_strObjeto, const QString& p_strPropiedad) const {
    // Item gives a null pointer when there are no tables; the answer is then the empty text,
    // without a notice.
    const std::shared_ptr<clsConexionTabla>* ppTabla = m_colTablas.Item(1);
    return ppTabla ? (*ppTabla)->strNombreCampoBas(p_strObjeto, p_strPropiedad) : QString();
}

}  // namespace gestor_datos
