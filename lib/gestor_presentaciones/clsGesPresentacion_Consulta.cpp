// The selection query, the loading of the returns, the sort order, the personal settings, the wait on
// the selection window and the check that a selection shares one value of a column.
#include "clsGesPresentacion.h"

#include "BFG_FOR.h"
#include "F_SELECCION.h"
#include "clsCampoConsulta.h"

#include "gestor_datos/BFG_BAS.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "plataforma/FallosEjecucion.h"

#include <QEventLoop>
#include <QHash>

namespace gestor_presentaciones {

namespace {

const QString kTituloCargarPersonal = QStringLiteral("Cargar Configuracion Personal");

}  // namespace

// Both loading and saving take their general section from here, so a change to this text makes
// settings already stored unreachable. The name in it keeps the settings of differently named
// managers apart within one file.
QString clsGesPresentacion::strSeccionGeneral() const {
    return QStringLiteral("Gestion de Presentaciones - ") + m_strNombre;
}

// The columns come out in the collection's own order, which matters when the ORDER BY is built
// from it: the first field is the main sort key.
QString clsGesPresentacion::strListaCampos(const ColeccionCampos& p_colCampos) const {
    QStringList lst;
    for (const std::shared_ptr<clsCampoConsulta>& objCampo : p_colCampos) lst << objCampo->strCampoTabla();
    return lst.join(QLatin1Char(','));
}

// A field whose SQL value is the exact text NULL sets no condition, so an unfilled field does not
// narrow the result. With three fields whose values are 5, NULL and 7, the clause tests the first
// and the third, joined by AND. With no condition at all it returns an empty text and the query
// reads every row.
QString clsGesPresentacion::strClausulaWhere() const {
    QStringList lstCondiciones;
    for (const std::shared_ptr<clsCampoConsulta>& objCampo : m_colCampos) {
        const QString strValor = objCampo->strValorSQL();
        if (strValor != QStringLiteral("NULL")) lstCondiciones << objCampo->strCampoTabla() + QLatin1Char('=') + strValor;
    }
    if (lstCondiciones.isEmpty()) return QString();
    return QStringLiteral(" WHERE ") + lstCondiciones.join(QStringLiteral(" AND "));
}

QString clsGesPresentacion::strSQL_SELECT() {
    QString strSQL = QStringLiteral("SELECT ") + strListaCampos(m_colCampos) + QStringLiteral(" FROM ") + m_strConsulta +
                     strClausulaWhere();
    if (!m_colOrden.booVacia()) strSQL += QStringLiteral(" ORDER BY ") + strListaCampos(m_colOrden);
    return strSQL;
}

// The old rows are dropped before anything can fail, so after a false result the collection does
// not still hold the previous selection.
bool clsGesPresentacion::booCargarDeclaraciones() {
    m_colDeclaraciones.Clear();
    if (!m_dtbW) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kObjetoNoEstablecido),
                           QStringLiteral("Cargar Declaraciones"));
        return false;
    }
    // The result is kept for the end instead of being tested here, so rows that did arrive are
    // still given their screen format even when the load reports a failure.
    const bool booBien = gestor_datos::BFG_BAS::booBAS_CargarColeccion(m_dtbW, m_colDeclaraciones, strSQL_SELECT(), 0);
    QStringList lstImportes;
    for (const std::shared_ptr<clsCampoConsulta>& objCampo : m_colCampos)
        if (objCampo->strFormateo == QStringLiteral("IMPORTE")) lstImportes << objCampo->strCampoTabla();
    if (lstImportes.isEmpty()) return booBien;
    // Most amounts repeat (surcharges and interest are mostly 0): each stored text is converted once.
    QHash<QString, QString> hshPantalla;
    const QString strMoneda = QStringLiteral("E");
    for (gestor_datos::FilaDatos& objFila : m_colDeclaraciones) {
        for (const QString& strCampo : lstImportes) {
            // The pointer leads into the row itself, so the assignment below changes the loaded
            // collection in place. A column the row lacks is passed over.
            QString* pValor = objFila.Item(strCampo);
            if (!pValor) continue;
            auto it = hshPantalla.constFind(*pValor);
            // The stored text is the key and must go into the table before the row is overwritten
            // with the converted text. If three rows hold 0, the first converts it and the other
            // two take the result from the table.
            if (it == hshPantalla.constEnd()) it = hshPantalla.insert(*pValor, BFG_FOR::strCurrencyBAS_PAN(*pValor, strMoneda));
            *pValor = it.value();
        }
    }
    return booBien;
}

// These are the captions for a reader; the query takes its column names from strListaCampos
// instead.
QString clsGesPresentacion::strListaOrdenacion() const {
    QStringList lst;
    for (const std::shared_ptr<clsCampoConsulta>& objCampo : m_colOrden) lst << objCampo->strDescripcion;
    return lst.join(QStringLiteral(", "));
}

// Rebuilds the order by looking for position 1, then 2, and so on up to the number of fields.
// Initial positions 2, 0 and 1 give the third field and then the first; the one with 0 stays out.
// A missing position is skipped, and if two fields claim the same one, the first in the collection
// takes it.
void clsGesPresentacion::CargarOrdenacionInicial() {
    m_colOrden.Clear();
    const int lngCampos = m_colCampos.Count();
    for (int i = 1; i <= lngCampos; ++i) {
        for (const std::shared_ptr<clsCampoConsulta>& objCampo : m_colCampos) {
            if (objCampo->intOrdenInicial == i) {
                m_colOrden.Add(objCampo, objCampo->strNombre);
                break;
            }
        }
    }
}

// Restores the sort order first and the selection values after it. The first unknown or repeated
// field ends the whole load with a box, and what was applied up to then stays in force.
void clsGesPresentacion::CargarConfiguracionPersonal() {
    using gestor_ficheros::BFG_FINI::strLeerINI;
    const QString strSeccion = strSeccionGeneral();
    auto faltaCampo = [] { plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), kTituloCargarPersonal); };

    const qint32 lngOrden =
        lngNumeroInicial(strLeerINI(m_strFicConfiguracion, strSeccion, QStringLiteral("Numero Campos Ordenacion"),
                                    QStringLiteral("0")));
    // A count of 0, which is also the default for an absent entry, leaves the present order alone.
    if (lngOrden > 0) {
        m_colOrden.Clear();
        for (qint32 i = 1; i <= lngOrden; ++i) {
            const QString strCampo = strLeerINI(m_strFicConfiguracion, strSeccion,
                                                QStringLiteral("Campo Ordenacion ") + QString::number(i), QString());
            // The local variable hides the method of the same name from its own declaration
            // onwards, so the call needs this.
            const std::shared_ptr<clsCampoConsulta> objCampo = this->objCampo(strCampo);
            if (!objCampo) {
                faltaCampo();
                return;
            }
            if (!m_colOrden.Add(objCampo, objCampo->strNombre)) {
                plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), kTituloCargarPersonal);
                return;
            }
        }
    }
    const qint32 lngCampos = lngNumeroInicial(
        strLeerINI(m_strFicConfiguracion, strSeccion, QStringLiteral("Numero Campos"), QStringLiteral("0")));
    for (qint32 i = 1; i <= lngCampos; ++i) {
        const QString strSeccionCampo = m_strNombre + QStringLiteral(" - Campo ") + QString::number(i);
        const QString strCampo = strLeerINI(m_strFicConfiguracion, strSeccionCampo, QStringLiteral("Nombre"), QString());
        // Values are matched to fields by the stored name and not by the number of the section, so
        // they still reach the right field if the fields have since changed places.
        const std::shared_ptr<clsCampoConsulta> objCampo = this->objCampo(strCampo);
        if (!objCampo) {
            faltaCampo();
            return;
        }
        objCampo->strValorSeleccion =
            strLeerINI(m_strFicConfiguracion, strSeccionCampo, QStringLiteral("Valor Seleccion"), QString());
    }
}

// Writes the layout that CargarConfiguracionPersonal reads: counts in the general section, one
// section per field, numbers from 1. Entries beyond a new, smaller count are not removed here, but
// loading stops at the count. After an order of three fields shrinks to two, the third entry is no
// longer read.
void clsGesPresentacion::GuardarConfiguracionPersonal() {
    using gestor_ficheros::BFG_FINI::EscribirINI;
    const QString strSeccion = strSeccionGeneral();
    EscribirINI(m_strFicConfiguracion, strSeccion, QStringLiteral("Numero Campos"), QString::number(m_colCampos.Count()));
    int i = 0;
    for (const std::shared_ptr<clsCampoConsulta>& objCampo : m_colCampos) {
        const QString strSeccionCampo = m_strNombre + QStringLiteral(" - Campo ") + QString::number(++i);
        EscribirINI(m_strFicConfiguracion, strSeccionCampo, QStringLiteral("Nombre"), objCampo->strNombre);
        EscribirINI(m_strFicConfiguracion, strSeccionCampo, QStringLiteral("Valor Seleccion"), objCampo->strValorSeleccion);
    }
    EscribirINI(m_strFicConfiguracion, strSeccion, QStringLiteral("Numero Campos Ordenacion"),
                QString::number(m_colOrden.Count()));
    // The order entries have their own numbering from 1, and they sit in the general section
    // instead of one section apiece.
    i = 0;
    for (const std::shared_ptr<clsCampoConsulta>& objCampo : m_colOrden)
        EscribirINI(m_strFicConfiguracion, strSeccion, QStringLiteral("Campo Ordenacion ") + QString::number(++i),
                    objCampo->strNombre);
}

// Holds the caller in a local event loop until the window reports that it is unloaded. The result
// says whether the window came up, not what was chosen in it.
bool clsGesPresentacion::booMostrarPantallaSeleccion() {
    m_frmSeleccionInterna.clear();
    m_frmSeleccion.reset();
    auto frm = std::make_unique<F_SELECCION>();
    F_SELECCION* pfrm = frm.get();
    pfrm->objGesPresentacion(this);
    m_frmSeleccionInterna = pfrm;
    // The manager owns the window before it is shown, so code that runs during show already finds
    // it through the member. The raw pointer is used from here on because the local owner is now
    // empty.
    m_frmSeleccion = std::move(frm);
    pfrm->show();
    // A window that did not come up is not waited for.
    const bool booMostrada = pfrm->isVisible() && pfrm->booActivo();
    if (booMostrada) {
        QEventLoop bucle;
        QObject::connect(pfrm, &F_SELECCION::Descargado, &bucle, &QEventLoop::quit);
        // The state is asked again after connecting: had the window closed before the connection
        // existed, its signal would have been missed and the loop would wait for ever.
        if (pfrm->booActivo()) bucle.exec();
    }
    // The window itself stays owned by m_frmSeleccion, so booActivarFormularioSeleccion can bring
    // it back later, while ActivarFormularioSeleccion does nothing from this point.
    m_frmSeleccionInterna.clear();
    return booMostrada;
}

// Fewer than two rows agree by definition, and the column is not even looked up. Otherwise values
// are compared without outer blanks or case, so " m" and "M" count as the same.
bool clsGesPresentacion::booComprobarCampoComun(const QString& p_strCampo, const SeleccionFilas& p_colDeclaraciones) {
    if (p_colDeclaraciones.size() < 2) return true;
    QString strPrimero;
    bool booPrimero = true;
    for (const gestor_datos::FilaDatos* pFila : p_colDeclaraciones) {
        // A null row and a row without the column end the same way, with a box and false.
        const QString* pValor = pFila ? pFila->Item(p_strCampo) : nullptr;
        if (!pValor) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QString());
            return false;
        }
        const QString strValor = pValor->trimmed().toUpper();
        // A flag marks the first row because an empty text is a valid first value: an empty value
        // followed by A must count as different.
        if (booPrimero) {
            strPrimero = strValor;
            booPrimero = false;
        } else if (strValor != strPrimero) {
            return false;
        }
    }
    return true;
}

}  // namespace gestor_presentaciones
