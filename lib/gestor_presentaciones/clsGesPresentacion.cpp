/*
 * Sets up and tears down the manager that the selection columns, combos and windows work through.
 * booCargarConfiguracion reads texts, columns and combos from a reference database, closes it,
 * then opens the data database that feeds the combos' values. The steps depend on each other, and
 * one failure makes the whole load false. Cerrar saves the personal settings only after a
 * successful load, then releases everything; the destructor calls it too.
 */
#include "clsGesPresentacion.h"

#include "CursorEsperaArbol.h"
#include "F_AVANCE.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "F_IMPRESORA.h"
#include "F_SELECCION.h"
#include "clsArbolErrores.h"
#include "clsCampoConsulta.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"

#include "gestor_datos/BFG_BAS.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Rutas.h"
#include "plataforma/TextosErrorBD.h"

namespace gestor_presentaciones {

namespace {

const QString kTituloCargarConfiguracion = QStringLiteral("Cargar Configuracion Gestor de Presentacion");

// Opens a database file; a failure is shown under the load's title.
gestor_datos::BaseDatos dtbAbrir(const QString& p_strRuta, bool p_booExclusivo, bool p_booSoloLectura,
                                 const QString& p_strIdioma) {
    // The result is null on failure, after a box, so callers need only test the pointer. If the
    // connection supplies no error text, the general file access failure is shown instead.
    plataforma::ModoApertura modo;
    modo.booSoloLectura = p_booSoloLectura;
    modo.booExclusivo = p_booExclusivo;
    auto con = std::make_shared<plataforma::ConexionSqlite>();
    if (con->booAbrir(plataforma::strRutaLocal(p_strRuta), modo)) return con;
    QString strTexto = plataforma::strTextoErrorBD(*con, p_strIdioma);
    if (strTexto.isEmpty()) strTexto = plataforma::strFallo(plataforma::fallo::kAccesoFichero);
    plataforma::Avisar(strTexto, kTituloCargarConfiguracion);
    return nullptr;
}

}  // namespace

clsGesPresentacion::clsGesPresentacion()
    : m_strFicConfiguracion(gestor_ficheros::BFG_FIC::strComponerRuta(plataforma::strCarpetaPrograma(),
                                                                      strLibreria() + QStringLiteral(".INI"))),
      m_frmImpresora(std::make_unique<F_IMPRESORA>()),
      m_frmAvance(std::make_unique<F_AVANCE>()),
      m_frmAvisoCartaPago(std::make_unique<F_AVISOFORMAPAGO>()),
      m_frmCambiarFP(std::make_unique<F_CAMBIARFP>()),
      m_objGestorMensajes(std::make_unique<clsGesMSG>()),
      m_objArbolErrores(std::make_unique<clsArbolErrores>()) {
    // The model is still empty at this point; booCargarConfiguracion passes it on again once the
    // host has set it.
    m_objArbolErrores->strModelo(m_strModelo);
}

// Defined here and not in the header because the unique_ptr members need the complete window types
// to destroy them. After an explicit Cerrar the call returns at once.
clsGesPresentacion::~clsGesPresentacion() { Cerrar(); }

// The window getters lend a plain pointer that the manager still owns; it is null after Cerrar.
F_IMPRESORA* clsGesPresentacion::frmImpresora() const { return m_frmImpresora.get(); }
F_AVANCE* clsGesPresentacion::frmAvance() const { return m_frmAvance.get(); }
F_AVISOFORMAPAGO* clsGesPresentacion::frmAvisoCartaPago() const { return m_frmAvisoCartaPago.get(); }
F_CAMBIARFP* clsGesPresentacion::frmCambiarFP() const { return m_frmCambiarFP.get(); }
F_SELECCION* clsGesPresentacion::frmSeleccion() const { return m_frmSeleccion.get(); }

void clsGesPresentacion::Cerrar() {
    if (m_booCerrado) return;
    // Set before any work, so a call that arrives while closing is under way returns without
    // releasing things twice.
    m_booCerrado = true;
    // A load that failed, or none, keeps the settings remembered from the last good run.
    if (m_booCargado) GuardarConfiguracionPersonal();
    // Columns are shared with the combos and colOrden, so a column may live on until those are
    // emptied too. Columns and combos keep a plain pointer to this manager and must not be used
    // after it is gone.
    m_colCampos.Clear();
    m_colCombos.Clear();
    m_colDeclaraciones.Clear();
    m_colOrden.Clear();
    m_objPresentacion.reset();
    m_objGrabDatosBanco.reset();
    m_frmImpresora.reset();
    m_frmAvance.reset();
    m_frmAvisoCartaPago.reset();
    m_frmCambiarFP.reset();
    m_frmSeleccion.reset();
    m_objGestorMensajes.reset();
    m_objArbolErrores.reset();
    // Only forgets the pointer; a QPointer does not delete the window.
    m_frmSeleccionInterna.clear();
    // The connection is closed explicitly because other holders of the shared pointer could
    // otherwise keep it open.
    if (m_dtbW) m_dtbW->cerrar();
    m_dtbW.reset();
}

bool clsGesPresentacion::booCargarConfiguracion(const QString& p_strBDL) {
    bool booFallo = false;
    // Cleared at the start, so a reload that fails also stops Cerrar from saving, even if an
    // earlier load succeeded.
    m_booCargado = false;
    {
        CursorEsperaArbol cursor;
        // The reference database is only read: it is opened read-only and not exclusively.
        gestor_datos::BaseDatos dtbL = dtbAbrir(p_strBDL, false, true, m_strIdioma);
        if (!dtbL) booFallo = true;
        if (dtbL) {
            if (!booFallo && m_objGestorMensajes) {
                m_objGestorMensajes->strIdioma(m_strIdioma);
                // The table name comes from strNombre: PRESENTACION gives PRESENTACION_MENSAJES.
                // The columns and combos tables are named the same way.
                m_objGestorMensajes->strTabla(m_strNombre + QStringLiteral("_MENSAJES"));
                m_objGestorMensajes->strCampoCas(QStringLiteral("DES_CAS"));
                m_objGestorMensajes->strCampoEus(QStringLiteral("DES_EUS"));
                if (!m_objGestorMensajes->booCargar(dtbL)) booFallo = true;
            }
            // Columns must come before combos, because each combo looks up its two columns by name
            // in colCampos.
            if (!booFallo && !booCargarCampos(dtbL)) booFallo = true;
            if (!booFallo && !booCargarCombos(dtbL)) booFallo = true;
            if (!booFallo && m_objArbolErrores) m_objArbolErrores->strModelo(m_strModelo);
            if (!booFallo) {
                // Done only when everything before has loaded, so sorting and personal settings
                // are never applied to a partial set of columns.
                CargarOrdenacionInicial();
                CargarConfiguracionPersonal();
            }
            dtbL->cerrar();
        }
        // The previous data database is closed first; one held exclusively could block opening the
        // same file again.
        if (m_dtbW) m_dtbW->cerrar();
        m_dtbW = dtbAbrir(m_strBD, m_booExclusivo, false, m_strIdioma);
        if (!m_dtbW) booFallo = true;
        // CargarValores reads through dtbW, so it has to follow the opening above.
        for (const std::shared_ptr<clsComboConsulta>& objCombo : m_colCombos) objCombo->CargarValores();
        if (m_objGestorMensajes) {
            // These texts are fetched after a failed load as well. A code that is not in the
            // catalogue gives a notice and an empty text but does not change the result.
            m_strMensajePregunta = m_objGestorMensajes->strMensaje(QStringLiteral("M_ZARVINET_PREGUNTA"));
            m_strMensajeCheck = m_objGestorMensajes->strMensaje(QStringLiteral("M_ZARVINET_CHECK"));
            m_strMensajeAviso = m_objGestorMensajes->strMensaje(QStringLiteral("M_ZARVINET_AVISO"));
        }
    }
    m_booCargado = !booFallo;
    return !booFallo;
}

bool clsGesPresentacion::booCargarCampos(const gestor_datos::BaseDatos& p_Dtb) {
    gestor_datos::ListaFilas colFilas;
    if (!gestor_datos::BFG_BAS::booBAS_CargarColeccion(
            p_Dtb, colFilas, QStringLiteral("SELECT * FROM ") + m_strNombre + QStringLiteral("_CAMPOS ORDER BY ORDEN"), 0))
        return false;
    bool booBien = true;
    for (const gestor_datos::FilaDatos& objFila : colFilas) {
        auto objCampo = std::make_shared<clsCampoConsulta>();
        objCampo->objGesPresentacion = this;
        // A column that fails is left out and the loop goes on, so all faulty rows are reported in
        // one run while the result is already false.
        if (!objCampo->booCargar(objFila)) {
            booBien = false;
            continue;
        }
        // The name is the key that combos and objCampo search by; a repeated one is refused and
        // the first column stays.
        if (!m_colCampos.Add(objCampo, objCampo->strNombre)) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Cargar Campos"));
            booBien = false;
        }
    }
    return booBien;
}

bool clsGesPresentacion::booCargarCombos(const gestor_datos::BaseDatos& p_Dtb) {
    gestor_datos::ListaFilas colFilas;
    if (!gestor_datos::BFG_BAS::booBAS_CargarColeccion(
            p_Dtb, colFilas, QStringLiteral("SELECT * FROM ") + m_strNombre + QStringLiteral("_COMBOS ORDER BY ORDEN"), 0))
        return false;
    bool booBien = true;
    for (const gestor_datos::FilaDatos& objFila : colFilas) {
        auto objCombo = std::make_shared<clsComboConsulta>();
        // Must be set before booCargar, which finds the language and the columns through it; with
        // a null manager every combo would fail.
        objCombo->objGesPresentacion = this;
        if (!objCombo->booCargar(objFila)) {
            booBien = false;
            continue;
        }
        // As with columns, a repeated combo name is reported and the first one kept.
        if (!m_colCombos.Add(objCombo, objCombo->strNombre)) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Cargar Combos"));
            booBien = false;
        }
    }
    return booBien;
}

std::shared_ptr<clsCampoConsulta> clsGesPresentacion::objCampo(const QString& p_strNombre) const {
    // Item gives a pointer into the collection; returning a copy of the shared pointer lets the
    // caller keep the column after the collection is emptied.
    const std::shared_ptr<clsCampoConsulta>* p = m_colCampos.Item(p_strNombre);
    return p ? *p : nullptr;
}

}  // namespace gestor_presentaciones
