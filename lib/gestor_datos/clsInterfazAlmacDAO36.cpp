/*
 * Gives one SQLite connection, m_Dtb, to the operations of clsSGBD, and adds the work that one
 * lacks: writing a condition clause and turning rows into code lists. A list travels from
 * booAgregarLista through booCrearLista and booRecuperarDatos to clsSGBD, and its rows come back
 * with values numbered from 1 in the order the fields were asked for. A connection has to be
 * opened with booConectar, or set from outside, before statements can run. m_objSGBD also
 * remembers how the last booEjecutarSQL ended, which booClaveDuplicada and MostrarErrorEjecucion
 * read afterwards.
 */
#include "clsInterfazAlmacDAO36.h"

#include "AvisosDatos.h"
#include "BFG_BAS.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/ConversionRegional.h"
#include "plataforma/Mensajes.h"
#include "TextoSQL.h"
#include "plataforma/Textos.h"

#include <cmath>

using plataforma::strMayusculas;
using plataforma::strRecortar;

namespace gestor_datos {

using avisos::Avisar;

namespace {

// A code read as a number, written plainly: 007 gives 7, no number gives 0.
QString strCodigoNumerico(const QString& p_strCodigo) {
    const double dbl = plataforma::dblVal(p_strCodigo);
    // Below 1e15 a double holds whole numbers exactly and the cast to 64 bits cannot overflow.
    // Fractions and larger values are written by the regional conversion instead.
    if (dbl == std::trunc(dbl) && std::fabs(dbl) < 1e15) return QString::number(static_cast<qint64>(dbl));
    return plataforma::regional::strDoble(dbl);
}

// Hands every box on to the service it replaces, under one title of its own.
class CajasConTitulo : public plataforma::IServicioMensajes {
public:
    // The current service is taken here, before this object is put in its place. Asked for later,
    // it would be this object itself, and Mostrar would call itself without end.
    explicit CajasConTitulo(QString p_strTitulo)
        : m_strTitulo(std::move(p_strTitulo)), m_servicio(plataforma::ServicioMensajes()) {}
    plataforma::Respuesta Mostrar(const plataforma::Mensaje& p_msg) override {
        // The message arrives const, so a copy gets the new title. Text, icon and buttons stay the
        // same, and the user's answer goes back to whoever showed the box.
        plataforma::Mensaje msg = p_msg;
        msg.strTitulo = m_strTitulo;
        return m_servicio.Mostrar(msg);
    }

private:
    QString m_strTitulo;
    plataforma::IServicioMensajes& m_servicio;
};

}  // namespace

// Closes the connection for everyone who shares it, so a pointer obtained through Dtb() is of no
// use for queries after this object is gone.
clsInterfazAlmacDAO36::~clsInterfazAlmacDAO36() { CerrarBD(); }

bool clsInterfazAlmacDAO36::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado) {
    return m_objSGBD.booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado, m_Dtb);
}

bool clsInterfazAlmacDAO36::booEjecutarSQL(const QString& p_strSQL, const ValoresEnlazados& p_lstValores,
                                           bool p_booMensajeError, bool p_booMensajeSiDuplicado) {
    return m_objSGBD.booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado, m_Dtb, p_lstValores);
}

bool clsInterfazAlmacDAO36::booComenzarTransaccion(const QString& p_strTitulo, bool p_booMensajes) {
    return m_objSGBD.booComenzarTransaccion(m_Dtb, p_strTitulo, p_booMensajes);
}

// Speaks of the last booEjecutarSQL only, and each new one resets it, so ask before running
// another statement. Reading rows or beginning a transaction leaves it unchanged.
bool clsInterfazAlmacDAO36::booClaveDuplicada() const { return m_objSGBD.booClaveDuplicada(); }

void clsInterfazAlmacDAO36::MostrarErrorEjecucion(const QString& p_strSQL) const {
    m_objSGBD.MostrarErrorEjecucion(p_strSQL);
}

// The old connection goes first: an exclusive reopen could never succeed while this object held it.
bool clsInterfazAlmacDAO36::booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura) {
    CerrarBD();
    // p_booExclusivo goes in twice: as the open mode and as the order to stay silent. m_Dtb is set
    // only on success, so after a failure it remains null.
    return m_objSGBD.booAbrirBaseDatos(m_Dtb, p_strBD, p_booExclusivo, p_booSoloLectura, p_booExclusivo);
}

bool clsInterfazAlmacDAO36::booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo,
                                            bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                                            const QString& p_strCampoDesEus, const QString& p_strCampoOrden,
                                            const QString& p_strTabla, ColeccionListas& p_Listas, bool p_booKeyOrden) {
    const QString strTitulo = QStringLiteral("Agregar Lista");
    const QString strNombre = strMayusculas(strRecortar(p_strNombre));
    // A list without a name would go in without a key, out of reach of every lookup.
    if (strNombre.isEmpty()) {
        Avisar(QStringLiteral("La lista no tiene nombre."), strTitulo);
        return false;
    }
    ListaCodigos colLista;
    // The list is built apart and handed over only when complete, so a failed read leaves p_Listas
    // as it was.
    if (!booCrearLista(p_strCampoCodigo, p_booCodigoNumerico, p_strCampoDesCas, p_strCampoDesEus, p_strCampoOrden,
                       p_strTabla, p_booKeyOrden, colLista))
        return false;
    // A name already in use is noticed only here, after the table has been read; the list held
    // under that name stays.
    if (!p_Listas.Add(std::move(colLista), strNombre)) {
        Avisar(avisos::strClaveRepetida(strNombre), strTitulo);
        return false;
    }
    return true;
}

bool clsInterfazAlmacDAO36::booCrearLista(const QString& p_strCampoCodigo, bool p_booCodigoNumerico,
                                          const QString& p_strCampoDesCas, const QString& p_strCampoDesEus,
                                          const QString& p_strCampoOrden, const QString& p_strTabla, bool p_booKeyOrden,
                                          ListaCodigos& p_Lista) {
    // The order of these fields is what the loop below relies on: 1 code, 2 Castilian, 3 Basque
    // and, only when it serves as key, 4 the order field.
    ListaTextos colCampos = colTextos({p_strCampoCodigo, p_strCampoDesCas, p_strCampoDesEus});
    if (p_booKeyOrden) colCampos.Add(p_strCampoOrden);
    ListaFilas colFilas;
    {
        // A list that cannot be read is the list's failure, and its box says so.
        plataforma::ServicioEnUso<plataforma::IServicioMensajes, CajasConTitulo> cajas(QStringLiteral("Agregar Lista"));
        // With no conditions the whole table is read. The replaced title lasts only for this
        // block, so a repeated key further down is reported under its own title.
        if (!booRecuperarDatos(colCampos, colTextos({p_strTabla}), ListaOpciones(), colTextos({p_strCampoOrden}),
                               colFilas))
            return false;
    }
    for (const FilaDatos& objFila : colFilas) {
        // The pointers need no null check: a successful read gives every row a value for each
        // field requested, with NULL as an empty text.
        QString strCodigo = strMayusculas(strRecortar(*objFila.Item(1)));
        if (p_booCodigoNumerico) strCodigo = strCodigoNumerico(strCodigo);
        ItemCodigo objItem;
        objItem.Add(strCodigo, QStringLiteral("CODIGO"));
        objItem.Add(*objFila.Item(2), QStringLiteral("DES_CAS"));
        objItem.Add(*objFila.Item(3), QStringLiteral("DES_EUS"));
        // The key follows the code after its conversion: " a1 " gives K_A1, and in a numeric list
        // 007 gives K_7. Codes 7 and 007 therefore clash there, unless the order field provides
        // the key.
        const QString strClave = QStringLiteral("K_") + (p_booKeyOrden ? *objFila.Item(4) : strCodigo);
        // SELECT DISTINCT has already merged rows equal in every field read, so a clash here means
        // rows that differ elsewhere, such as one code with two descriptions. p_Lista is left half
        // filled, and booAgregarLista discards it.
        if (!p_Lista.Add(std::move(objItem), strClave)) {
            Avisar(avisos::strClaveRepetida(strClave), QStringLiteral("Crear Lista"));
            return false;
        }
    }
    return true;
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const QString& p_strSQL, ListaFilas& p_Datos, bool p_booIndexar) {
    // An empty field list makes the worker take the names from the result and read by position.
    // With p_booIndexar each value is keyed by its column name, so a result with two columns of
    // one name fails at its first row.
    ListaTextos colCampos;
    return m_objSGBD.booRecuperarDatos_Extendida(m_Dtb, colCampos, ListaTextos(), QString(), ListaTextos(), p_Datos,
                                                 p_strSQL, p_booIndexar);
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const QString& p_strSQL, const ValoresEnlazados& p_lstValores,
                                                 ListaFilas& p_Datos, const QString& p_strTitulo) {
    ListaTextos colCampos;
    // Rows are not indexed here, so callers must read the values by position.
    return m_objSGBD.booRecuperarDatos_Extendida(m_Dtb, colCampos, ListaTextos(), QString(), ListaTextos(), p_Datos,
                                                 p_strSQL, false, p_lstValores, p_strTitulo);
}

bool clsInterfazAlmacDAO36::booObtenerDatosQuery(const QString& p_strNombreQuery,
                                                 const ListaParametros& p_colParametrosQuery,
                                                 ListaFilas& p_colResultado) {
    return m_objSGBD.booObtenerDatosQuery(m_Dtb, p_strNombreQuery, p_colParametrosQuery, p_colResultado);
}

// Conditions are equalities joined by AND: ID = 7 and ANO = 2020, both NUMERICO, give [ID]=7 AND
// [ANO]=2020. No conditions give an empty text, which later means no WHERE. *p_strWhere is written
// only when every condition is good.
bool clsInterfazAlmacDAO36::booConstruirWhere(const ListaOpciones& p_Opciones, QString* p_strWhere) {
    const QString strTitulo = QStringLiteral("Construir Where");
    QStringList lstCondiciones;
    for (const OpcionConsulta& objOpcion : p_Opciones) {
        const QString* pCampo = objOpcion.Item(QStringLiteral("CAMPO"));
        const QString* pTipo = objOpcion.Item(QStringLiteral("TIPO"));
        const QString* pValor = objOpcion.Item(QStringLiteral("VALOR"));
        if (!pCampo || !pTipo || !pValor) {
            Avisar(avisos::strNoEncontrado(!pCampo  ? QStringLiteral("CAMPO")
                                           : !pTipo ? QStringLiteral("TIPO")
                                                    : QStringLiteral("VALOR")),
                   strTitulo);
            return false;
        }
        // The name goes between brackets, and a "]" inside it would end them early and leave the
        // rest to be read as SQL.
        if (pCampo->contains(QLatin1Char(']')) || pCampo->contains(QChar(0))) {
            Avisar(QStringLiteral("El nombre '") + *pCampo + QStringLiteral("' no se puede escribir entre corchetes."),
                   strTitulo);
            return false;
        }
        QString strValor = *pValor;
        // The comparison is exact, so "numerico" in lower case counts as text and its value is
        // quoted. An unquoted value becomes SQL as it stands, hence the number test.
        if (*pTipo == QLatin1String("NUMERICO")) {
            if (!texto_sql::booNumero(strValor)) {
                Avisar(QStringLiteral("El valor '") + strValor + QStringLiteral("' de la condición sobre el campo '") +
                           *pCampo + QStringLiteral("' no es un número."),
                       strTitulo);
                return false;
            }
        } else {
            strValor = texto_sql::strEntreComillas(strValor);
        }
        lstCondiciones << QLatin1Char('[') + *pCampo + QStringLiteral("]=") + strValor;
    }
    *p_strWhere = lstCondiciones.join(QStringLiteral(" AND "));
    return true;
}

bool clsInterfazAlmacDAO36::booRecuperarDatos(const ListaTextos& p_Campos, const ListaTextos& p_Tablas,
                                              const ListaOpciones& p_Opciones, const ListaTextos& p_CamposOrdenacion,
                                              ListaFilas& p_Datos) {
    // Emptied before the conditions are checked, so a refused request does not leave the rows of
    // an earlier one behind.
    p_Datos.Clear();
    QString strWhere;
    if (!booConstruirWhere(p_Opciones, &strWhere)) return false;
    // The worker fills an empty field list with the result's columns; the caller's stays as it was.
    ListaTextos colCampos = p_Campos;
    // The empty last argument tells the worker to build the SELECT from the parts.
    return m_objSGBD.booRecuperarDatos(m_Dtb, colCampos, p_Tablas, strWhere, p_CamposOrdenacion, p_Datos, QString());
}

void clsInterfazAlmacDAO36::CerrarBD() {
    // Closed here, not only released: a caller that shares the connection must not keep the file open.
    if (m_Dtb) m_Dtb->cerrar();
    // The null pointer is what later calls recognise as having no database, and it makes a second
    // CerrarBD harmless.
    m_Dtb.reset();
}

bool clsInterfazAlmacDAO36::booValidarDiseñoBaseDatos(ListaDisenoBD& p_Diseño) {
    return m_objSGBD.booValidarDiseñoBaseDatos(m_Dtb, p_Diseño);
}

bool clsInterfazAlmacDAO36::booCargarColeccion(ListaFilas& p_Col, const QString& p_strSQL, qint32 p_lngMaximo) {
    // This read bypasses m_objSGBD and uses only its connection, so it does not alter what
    // booClaveDuplicada answers.
    return BFG_BAS::booBAS_CargarColeccion(m_Dtb, p_Col, p_strSQL, p_lngMaximo);
}

}  // namespace gestor_datos
