// The error manager: loading the error definitions, the objects and their fields.
#include "clsGestorErrores.h"

#include "AvisosErrores.h"
#include "BFG_BAS.h"
#include "BFG_COL.h"
#include "gestor_datos/BFG_BAS.h"
#include "plataforma/Textos.h"

using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_errores {

namespace {

// The value of a column of a row read by the row reader; empty when the row lacks it.
QString strColumna(const almacen::FilaDatos& p_Fila, const QString& p_strColumna) {
    // Item answers a pointer that is null for an absent column. Callers get a plain text instead,
    // so a column the row lacks and one that holds an empty text look the same to them.
    const QString* p = p_Fila.Item(p_strColumna);
    return p ? *p : QString();
}

QString strAvisoConsulta(const QString& p_strSQL) {
    return QStringLiteral("No se ha podido ejecutar la consulta [ ") + p_strSQL + QStringLiteral(" ] en la base de datos");
}

}  // namespace

// Needs m_Dtb open, so it belongs inside booInicializar. Each row is read, checked and only then
// added; the first row that fails ends the load with its own box, and the definitions added before
// it remain.
bool clsGestorErrores::booCargarErrores() {
    const QString strTitulo = QStringLiteral("Cargar Errores");
    // Testing for the table first gives a missing table its own message, instead of the general
    // one about a query that could not run.
    if (!BFG_BAS::booExisteTabla(m_Dtb, m_strTablaErrores)) {
        avisos::Avisar(QStringLiteral("No existe la tabla de errores ") + strMayusculas(m_strTablaErrores) +
                           QStringLiteral(" en la base de datos"),
                       strTitulo);
        return false;
    }
    // A table name cannot be bound as an SQL parameter, so it is placed in the text through
    // strTablaSQL. Sorting by ORDEN also fixes the order in which definitions enter the
    // collection.
    const QString strSQL = QStringLiteral("SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM ") +
                           BFG_BAS::strTablaSQL(m_strTablaErrores) + QStringLiteral(" ORDER BY ORDEN");
    almacen::ListaFilas colFilas;
    // All rows are brought into colFilas before the loop starts, so the loop works on memory and
    // not on the database.
    if (!gestor_datos::BFG_BAS::booBAS_CargarColeccion(m_Dtb, colFilas, strSQL, 0)) {
        avisos::Avisar(strAvisoConsulta(strSQL), strTitulo);
        return false;
    }
    for (const almacen::FilaDatos& objFila : colFilas) {
        auto objDef = std::make_shared<clsDefError>();
        qint32 lngCodigo = 0;
        qint32 lngOrden = 0;
        QString strFallo;
        // A value that is no whole number stops the load: nothing after it is added.
        if (!booTextoAEntero32(strColumna(objFila, QStringLiteral("CODIGO")), &lngCodigo, &strFallo) ||
            !booTextoAEntero32(strColumna(objFila, QStringLiteral("ORDEN")), &lngOrden, &strFallo)) {
            // The || stops at the first conversion that fails, so when both columns are bad the
            // text shown is the one about CODIGO.
            avisos::Avisar(strFallo, strTitulo);
            return false;
        }
        objDef->lngCodigo(lngCodigo);
        objDef->lngOrden(lngOrden);
        objDef->strDesCas(strColumna(objFila, QStringLiteral("TXT_CAS")));
        objDef->strDesEus(strColumna(objFila, QStringLiteral("TXT_EUS")));
        const QString strTipoLeido = strColumna(objFila, QStringLiteral("TIPO"));
        // The check gets a copy of its own. Whatever it does to its argument, what is handed to
        // strTipo further down is the text as read.
        QString strTipo = strTipoLeido;
        if (!objDef->booValidarTipoError(strTipo)) {
            avisos::Avisar(QStringLiteral("El tipo de error ") + strTipo + QStringLiteral(" es inválido"), strTitulo);
            return false;
        }
        objDef->strTipo(strTipoLeido);
        // The key is made from the converted number and not from the column's text, so that it
        // matches the key objDefError builds.
        const QString strClave = QString::number(lngCodigo);
        // Two rows with the same code stop the load at the second; the first stays in the
        // collection.
        if (BFG_COL::booExisteClave(strClave, m_colErrores)) {
            avisos::Avisar(QStringLiteral("El error con código ") + strClave +
                               QStringLiteral(" ya existe en la tabla de errores ") + strMayusculas(m_strTablaErrores) +
                               QStringLiteral(" de la base de datos"),
                           strTitulo);
            return false;
        }
        m_colErrores.Add(std::move(objDef), strClave);
    }
    return true;
}

// Reads the master table and, for each of its rows, the fields of that object with a query of its
// own: 20 objects take 21 queries. An object is added only after its fields have loaded, so a
// failure there does not leave an object without its fields in the collection.
bool clsGestorErrores::booCargarObjetos() {
    const QString strTitulo = QStringLiteral("Cargar Objetos - Campos");
    if (!BFG_BAS::booExisteTabla(m_Dtb, m_strTablaMaestroObjetos)) {
        avisos::Avisar(QStringLiteral("No existe la tabla maestro ") + strMayusculas(m_strTablaMaestroObjetos) +
                           QStringLiteral(" en la base de datos"),
                       strTitulo);
        return false;
    }
    const QString strSQL = QStringLiteral("SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM ") +
                           BFG_BAS::strTablaSQL(m_strTablaMaestroObjetos) + QStringLiteral(" ORDER BY ORDEN");
    almacen::ListaFilas colFilas;
    if (!gestor_datos::BFG_BAS::booBAS_CargarColeccion(m_Dtb, colFilas, strSQL, 0)) {
        avisos::Avisar(strAvisoConsulta(strSQL), strTitulo);
        return false;
    }
    for (const almacen::FilaDatos& objFila : colFilas) {
        auto objDef = std::make_shared<clsDefObjeto>();
        const QString strNombre = strColumna(objFila, QStringLiteral("OBJETO"));
        qint32 lngOrden = 0;
        QString strFallo;
        // Here ORDEN is the object's rank, which strPrimerObjetoErroneo later compares to choose
        // the first object with errors.
        if (!booTextoAEntero32(strColumna(objFila, QStringLiteral("ORDEN")), &lngOrden, &strFallo)) {
            avisos::Avisar(strFallo, strTitulo);
            return false;
        }
        objDef->strNombre(strNombre);
        objDef->strDesCas(strColumna(objFila, QStringLiteral("DES_CAS")));
        objDef->strDesEus(strColumna(objFila, QStringLiteral("DES_EUS")));
        objDef->lngOrden(lngOrden);
        std::unique_ptr<ColeccionDefCampos> colCampos = colCargarCampos(strNombre);
        // No box here, because colCargarCampos has already shown the one that gives the reason.
        if (!colCampos) return false;
        objDef->colCampos(std::move(*colCampos));
        // This test comes after the fields are read, so for a repeated object a fault in its
        // fields is reported before the repetition.
        if (BFG_COL::booExisteClave(strNombre, m_colObjetos)) {
            avisos::Avisar(QStringLiteral("El objeto ") + strNombre + QStringLiteral(" ya existe en la tabla de maestro ") +
                               strMayusculas(m_strTablaMaestroObjetos) + QStringLiteral(" de la base de datos"),
                           strTitulo);
            return false;
        }
        m_colObjetos.Add(std::move(objDef), strNombre);
    }
    return true;
}

// Null means failure, while an empty collection means an object with no rows in the fields table,
// which is accepted. The caller relies on this difference to decide whether to stop.
std::unique_ptr<ColeccionDefCampos> clsGestorErrores::colCargarCampos(const QString& p_strObjeto) {
    const QString strTitulo = QStringLiteral("Cargar Campos");
    // The name is cleaned before it goes into the WHERE clause: " cliente " asks for OBJETO =
    // 'CLIENTE'. SQLite compares text with regard to case unless the column's collation says
    // otherwise, so rows of the fields table are expected to hold the name in upper case.
    const QString strObjeto = strMayusculas(strRecortar(p_strObjeto));
    // The test is repeated for each object. With an empty master table it does not run at all, and
    // a missing fields table goes unnoticed.
    if (!BFG_BAS::booExisteTabla(m_Dtb, m_strTablaObjetos)) {
        avisos::Avisar(QStringLiteral("No existe la tabla de objetos ") + strMayusculas(m_strTablaObjetos) +
                           QStringLiteral(" en la base de datos"),
                       strTitulo);
        return nullptr;
    }
    // The name comes from the master table; its apostrophes are doubled so that it stays one literal.
    const QString strSQL = QStringLiteral("SELECT CAMPO, DES_CAS, DES_EUS, ORDEN FROM ") +
                           BFG_BAS::strTablaSQL(m_strTablaObjetos) + QStringLiteral(" WHERE OBJETO = ") +
                           BFG_BAS::strLiteralSQL(strObjeto) + QStringLiteral(" ORDER BY ORDEN");
    almacen::ListaFilas colFilas;
    if (!gestor_datos::BFG_BAS::booBAS_CargarColeccion(m_Dtb, colFilas, strSQL, 0)) {
        avisos::Avisar(strAvisoConsulta(strSQL), strTitulo);
        return nullptr;
    }
    auto colCampos = std::make_unique<ColeccionDefCampos>();
    for (const almacen::FilaDatos& objFila : colFilas) {
        auto objDef = std::make_shared<clsDefCampo>();
        const QString strNombre = strColumna(objFila, QStringLiteral("CAMPO"));
        qint32 lngOrden = 0;
        QString strFallo;
        // ORDEN is the field's rank within its object; strPrimerCampoErroneo compares it to find
        // the first field with errors.
        if (!booTextoAEntero32(strColumna(objFila, QStringLiteral("ORDEN")), &lngOrden, &strFallo)) {
            avisos::Avisar(strFallo, strTitulo);
            return nullptr;
        }
        objDef->strNombre(strNombre);
        objDef->strDesCas(strColumna(objFila, QStringLiteral("DES_CAS")));
        objDef->strDesEus(strColumna(objFila, QStringLiteral("DES_EUS")));
        objDef->lngOrden(lngOrden);
        // The collection is new in each call, so two objects may have a field of the same name;
        // only a repetition within one object is refused.
        if (BFG_COL::booExisteClave(strNombre, *colCampos)) {
            avisos::Avisar(QStringLiteral("El campo ") + strNombre + QStringLiteral(" del objeto ") + strObjeto +
                               QStringLiteral(" ya existe en la tabla de objetos ") + strMayusculas(m_strTablaObjetos) +
                               QStringLiteral(" de la base de datos"),
                           strTitulo);
            // The fields gathered so far are dropped with the local pointer, and the null answer
            // makes booCargarObjetos stop as well.
            return nullptr;
        }
        colCampos->Add(std::move(objDef), strNombre);
    }
    return colCampos;
}

}  // namespace gestor_errores
