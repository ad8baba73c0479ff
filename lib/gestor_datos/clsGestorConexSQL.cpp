/*
 * Keeps the named connections read from storage and passes requests for SQL, or for copying a row
 * into memory, to the connection named. booCargarConexiones has to run first: it cuts the ordered
 * rows into groups, and each group builds one clsConexion. The INSERT, SELECT, UPDATE and DELETE
 * methods share booGenerar, while consultations and row copies go to the connection directly. All
 * connections use the same conversion object. An unknown name gives a notice and a failure value,
 * except when a column name is looked up, which just returns an empty text.
 */
#include "clsGestorConexSQL.h"

#include "AvisosDatos.h"
#include "plataforma/Textos.h"

using gestor_objetos::clsgestorObjetos;
using gestor_objetos::ConjuntoValores;

namespace gestor_datos {

using avisos::Avisar;

namespace {

QString strNoExisteConexion(const QString& p_strConexion) {
    return QStringLiteral("No existe la conexión '") + p_strConexion + QStringLiteral("'.");
}

}  // namespace

// The sequence of the requested columns is a contract, because rows are read by position: the
// loader takes CONEXION from place 1, and clsConexionCampo expects CAMPO to TIPO_BAS in this
// order. Sorting by CONEXION first is what brings the rows of one connection together.
clsGestorConexSQL::clsGestorConexSQL()
    : m_objConversion(std::make_shared<FuncConversionSQL>()),
      m_colCargaCampos(colTextos({QStringLiteral("CONEXION"), QStringLiteral("TABLA"), QStringLiteral("CAMPO"),
                                  QStringLiteral("CLAVE"), QStringLiteral("OBJETO"), QStringLiteral("PROPIEDAD"),
                                  QStringLiteral("TIPO_BAS")})),
      m_colCargaTablas(colTextos({QStringLiteral("INTERFACES_BAS")})),
      m_colCargaOrden(colTextos({QStringLiteral("CONEXION"), QStringLiteral("TABLA"), QStringLiteral("CAMPO")})) {}

bool clsGestorConexSQL::booCargarConexiones(almacen::IInterfazAlmac* p_InterfazAlmacenamiento) {
    const QString strTitulo = QStringLiteral("Cargar Conexiones");
    // Happens before any check, so a failed load also discards the earlier connections. Those
    // built before the failure remain.
    m_colConexiones.Clear();
    if (!p_InterfazAlmacenamiento) {
        Avisar(QStringLiteral("No se ha recibido el almacenamiento de las conexiones."), strTitulo);
        return false;
    }
    ListaFilas colFilas;
    // No notice is added here when the storage fails; the caller only gets false.
    if (!p_InterfazAlmacenamiento->booRecuperarDatos(m_colCargaCampos, m_colCargaTablas, m_colCargaOpciones,
                                                     m_colCargaOrden, colFilas))
        return false;
    while (!colFilas.booVacia()) {
        // Tested first because the connection name is read from the row's first value just below.
        if (colFilas.Item(1)->booVacia()) {
            Avisar(QStringLiteral("Una fila de las conexiones no tiene valores."), strTitulo);
            return false;
        }
        // The rows arrive ordered by connection: the leading rows of one name form that connection.
        const QString strConexion = plataforma::strNombreNormalizado(*colFilas.Item(1)->Item(1));
        if (strConexion.isEmpty()) {
            Avisar(QStringLiteral("Una fila de las conexiones no tiene nombre de conexión."), strTitulo);
            return false;
        }
        ListaFilas colGrupo;
        // Rows named A, A, B give a group of two and then a group of one. The first row always
        // matches its own name, so each outer pass consumes at least one row and the loop ends.
        while (!colFilas.booVacia()) {
            FilaDatos* pFila = colFilas.Item(1);
            // An empty row closes the group and stays in the list, so the next outer pass reports
            // it.
            if (pFila->booVacia() || plataforma::strNombreNormalizado(*pFila->Item(1)) != strConexion) break;
            // The row is moved out before Remove, because pFila points into the collection and
            // would no longer be valid afterwards.
            FilaDatos objFila = std::move(*pFila);
            colFilas.Remove(1);
            // Drops CONEXION, now known from the group, so the rows handed on start with TABLA.
            objFila.Remove(1);
            colGrupo.Add(std::move(objFila));
        }
        auto objConexion = std::make_shared<clsConexion>(m_objConversion);
        if (!objConexion->booCargarConexion(strConexion, colGrupo)) return false;
        // Also catches rows that arrive out of order: with A, B, A the last row forms a second
        // connection A, which is refused as a repeated key.
        if (!m_colConexiones.Add(objConexion, objConexion->strNombre())) {
            Avisar(avisos::strClaveRepetida(objConexion->strNombre()), strTitulo);
            return false;
        }
    }
    return true;
}

bool clsGestorConexSQL::booGenerarCONSULTA(const QString& p_strConexion, const ConjuntoValores& p_Valores,
                                           const ListaCamposOrden& p_CamposOrden, const ListaCondiciones& p_CamposWhere,
                                           const clsgestorObjetos& p_GestorObjetos, QString& p_strSQL) const {
    const std::shared_ptr<clsConexion>* ppConexion = m_colConexiones.Item(p_strConexion);
    if (!ppConexion) {
        Avisar(strNoExisteConexion(p_strConexion), QStringLiteral("Generar CONSULTA"));
        return false;
    }
    return (*ppConexion)->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
}

// Common path of the four statement methods: it finds the connection and hands p_intTipo on to
// choose the kind of statement. Changes to the lookup or its notice belong here and reach all
// four.
bool clsGestorConexSQL::booGenerar(const QString& p_strConexion, const ConjuntoValores& p_Datos,
                                   const clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL, qint16 p_intTipo) const {
    const std::shared_ptr<clsConexion>* ppConexion = m_colConexiones.Item(p_strConexion);
    if (!ppConexion) {
        Avisar(strNoExisteConexion(p_strConexion), QStringLiteral("Generar SQL"));
        return false;
    }
    return (*ppConexion)->booGenerarSQL(p_Datos, p_GestorObjetos, p_SQL, p_intTipo);
}

bool clsGestorConexSQL::booGenerarINSERT(const QString& p_strConexion, const ConjuntoValores& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, kSQL_INSERT);
}

bool clsGestorConexSQL::booGenerarSELECT(const QString& p_strConexion, const ConjuntoValores& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, kSQL_SELECT);
}

bool clsGestorConexSQL::booGenerarUPDATE(const QString& p_strConexion, const ConjuntoValores& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, kSQL_UPDATE);
}

bool clsGestorConexSQL::booGenerarDELETE(const QString& p_strConexion, const ConjuntoValores& p_Datos,
                                         const clsgestorObjetos& p_GestorObjetos, ListaSQL& p_SQL) const {
    return booGenerar(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, kSQL_DELETE);
}

void clsGestorConexSQL::DiseñoBaseDatos(ListaDisenoBD& p_Lista) const {
    // The connections add to the list, so it is emptied once here; otherwise a second call would
    // list every table twice.
    p_Lista.Clear();
    for (const std::shared_ptr<clsConexion>& objConexion : m_colConexiones)
        objConexion->DiseñoBaseDatos(p_Lista, m_colTablasExternas);
}

// Success is a variable holding true and failure is an empty variable, never one holding false, so
// callers have to test for the empty one.
plataforma::Variante clsGestorConexSQL::booBAS_MEM(const QString& p_strConexion, const FilaDatos& p_BAS,
                                                   ConjuntoValores& p_MEM,
                                                   const clsgestorObjetos& p_GestorObjetos) const {
    // Normalised in the same way as the names in the loaded rows, so differences that the
    // normalising removes do not hide the connection.
    const QString strConexion = plataforma::strNombreNormalizado(p_strConexion);
    const std::shared_ptr<clsConexion>* ppConexion = m_colConexiones.Item(strConexion);
    if (!ppConexion) {
        Avisar(strNoExisteConexion(strConexion), QStringLiteral("BAS->MEM"));
        return plataforma::Variante();
    }
    return (*ppConexion)->booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos) ? plataforma::Variante(true)
                                                                    : plataforma::Variante();
}

QString clsGestorConexSQL::strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                                             const QString& p_strPropiedad) const {
    const std::shared_ptr<clsConexion>* ppConexion = m_colConexiones.Item(p_strConexion);
    // An unknown connection is not reported and gives the same kind of null text as a property
    // without a column in clsConexionTabla.
    return ppConexion ? (*ppConexion)->strNombreCampoBas(p_StrObjeto, p_strPropiedad) : QString();
}

}  // namespace gestor_datos
