/*
 * Gathers what the import wizard needs before it opens: message texts and entities read from a
 * reference database, formats with their own engines, and value lists held under normalised keys.
 * The name and language must be set before initialisation, because they choose the message table
 * and the language in which messages and entities are read. Loading entities also links them to
 * one another, so each can tell which others depend on it. Failures are shown to the user where
 * they are detected and come back to the host as false. While a window is open, yes/no questions
 * are passed on to it.
 */
#include "clsGesImportacion.h"

#include "clsGestorMarImpPA.h"

#include "gestor_datos/BFG_BAS.h"
#include "gestor_ficheros/BFG_FINI.h"
#include "gestor_presentaciones/IAvance.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"

#include <QCoreApplication>

namespace gestor_importaciones {

using plataforma::Avisar;

namespace {

const QString kSeccionINI = QStringLiteral("Importacion");
const QString kTablaEntidades = QStringLiteral("IMPORTACION_ENTIDADES");

// Makes names comparable whatever their case or outer blanks: " Paises " and "PAISES" both become
// "PAISES".
QString strNormalizado(const QString& p_str) { return plataforma::strRecortar(plataforma::strMayusculas(p_str)); }

// The reference database, shared and read-only; a file that does not open is reported under p_strTitulo.
gestor_datos::BaseDatos dtbAbrirLectura(const QString& p_strBD, const QString& p_strTitulo) {
    auto Dtb = std::make_shared<plataforma::ConexionSqlite>();
    plataforma::ModoApertura modo;
    modo.booSoloLectura = true;
    if (Dtb->booAbrir(p_strBD, modo)) return Dtb;
    // The connection may fail without leaving a text of its own; the general file-not-found
    // message then stands in, so the notice is never just the path in brackets.
    const QString strTexto = Dtb->strError().isEmpty() ? plataforma::strFallo(plataforma::fallo::kFicheroNoEncontrado)
                                                       : Dtb->strError();
    Avisar(strTexto + QStringLiteral(" (") + p_strBD + QLatin1Char(')'), p_strTitulo);
    return nullptr;
}

// Lets pending window events run, but only if the program has created a Qt application object;
// without one the call does nothing.
void ProcesarEventos() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace

clsGesImportacion::clsGesImportacion()
    : m_objGestorMensajes(std::make_shared<gestor_presentaciones::clsGesMSG>(clsGestorMarImpPA::kTituloLibreria)),
      m_StrFicheroINI(plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(),
                                                  QStringLiteral("Gestor Importaciones.INI"))),
      m_objArbolErrores(std::make_shared<gestor_presentaciones::clsArbolErrores>(clsGestorMarImpPA::kTituloLibreria)) {}

clsGesImportacion::~clsGesImportacion() {
    // Releasing the engines may take a moment: a progress window says so meanwhile.
    ProcesarEventos();
    std::unique_ptr<gestor_presentaciones::IAvance> frmAvance = gestor_presentaciones::FabricaAvance().Crear();
    // Both texts have to be fetched here, before the message manager is released further down.
    frmAvance->strCancelar(m_objGestorMensajes->strMensaje(QStringLiteral("M_CANCELAR")));
    frmAvance->strTitulo(m_objGestorMensajes->strMensaje(QStringLiteral("M_DESCARGA")));
    frmAvance->lngMinimo(1);
    frmAvance->lngMaximo(100);
    frmAvance->lngIncremento(1);
    frmAvance->booAutoReverse(true);
    frmAvance->Mostrar();
    // Members would otherwise be destroyed only after this body ends, when the progress window is
    // already gone; clearing them by hand keeps the slow part while it is showing.
    m_colFormatosImportacion.Clear();
    m_colEntidades.Clear();
    m_objGestorMensajes.reset();
    m_colListas.Clear();
    m_objArbolErrores.reset();
    m_objAppImportacion.reset();
    // The window is borrowed, not owned, so the pointer is dropped and nothing is deleted.
    m_frmAbierta = nullptr;
    frmAvance->Descargar(true);
}

// Two names that differ only in case or outer blanks count as the same list: the second is refused
// with two notices and the first stays registered.
bool clsGesImportacion::booAgregarListaCOL(PtrLista& p_Lista, const QString& p_strNombre) {
    if (m_colListas.Add(p_Lista, strNormalizado(p_strNombre))) return true;
    Avisar(plataforma::strFallo(plataforma::fallo::kClaveRepetida), QStringLiteral("Agregar Lista COL"));
    plataforma::MsgBox(QStringLiteral("Error al agregar la lista '") + p_strNombre + QLatin1Char('\''),
                       plataforma::Icono::Ninguno);
    return false;
}

bool clsGesImportacion::booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre) {
    const gestor_datos::BaseDatos Dtb = dtbAbrirLectura(p_strBD, QStringLiteral("Agregar Lista SQL"));
    if (!Dtb) return false;
    auto colLista = std::make_shared<almacen::ListaFilas>();
    // A query that does not load is a failure too, though the row loader has said so already.
    if (!gestor_datos::BFG_BAS::booBAS_CargarColeccion(Dtb, *colLista, p_strSQL, 0)) return false;
    return booAgregarListaCOL(colLista, p_strNombre);
}

bool clsGesImportacion::booInicializar(const QString& p_strBDL) {
    bool booCorrecto = false;
    if (const gestor_datos::BaseDatos Dtb = dtbAbrirLectura(p_strBDL, QStringLiteral("Inicializar"))) {
        m_objGestorMensajes->strTabla(m_strNombre + QStringLiteral("_MENSAJES"));
        m_objGestorMensajes->strIdioma(m_strIdioma);
        // The entities are read only if the messages loaded, and the table and language set just
        // above must already be in place for that load.
        booCorrecto = m_objGestorMensajes->booCargar(Dtb) && booCargarEntidades(Dtb);
    }
    // Done even when the database could not be opened or loaded, so the error tree has its model
    // code whatever the result.
    m_objArbolErrores->strModelo(m_strModelo);
    return booCorrecto;
}

bool clsGesImportacion::booAgregarFormato(const QString& p_strNombre, const QString& p_strFichero,
                                          const QString& p_strDescripcion, bool p_booEditable,
                                          const QString& p_strAvisoFormato) {
    auto objFormato = std::make_shared<clsFtoImportacion>();
    // The engine has said why it could not load the file.
    if (!objFormato->objGesFicheros().booFormatos_Cargar(p_strFichero)) return false;
    objFormato->strNombre(strNormalizado(p_strNombre));
    objFormato->strFichero(p_strFichero);
    objFormato->strDescripcion(p_strDescripcion);
    objFormato->booEditable(p_booEditable);
    objFormato->strNotaAviso(p_strAvisoFormato);
    // The key is copied out first because the next line moves the format into the collection, and
    // the failure branch still needs to know whether the key was empty.
    const QString strClave = objFormato->strNombre();
    if (!strClave.isEmpty() && m_colFormatosImportacion.Add(std::move(objFormato), strClave)) return true;
    Avisar(plataforma::strFallo(strClave.isEmpty() ? plataforma::fallo::kArgumento : plataforma::fallo::kClaveRepetida),
           QStringLiteral("Agregar Formato"));
    plataforma::MsgBox(QStringLiteral("Error al agregar el formato '") + p_strDescripcion + QStringLiteral("' - ") +
                           p_strNombre + QStringLiteral(".->") + p_strFichero,
                       plataforma::Icono::Ninguno);
    return false;
}

// Works in two passes: the first loads the rows in ORDEN order, the second turns each association
// round. If A names B as associated, B receives A among its dependents. Nothing is cleared
// beforehand, so a second run over the same rows stops at the first repeated name and returns
// false.
bool clsGesImportacion::booCargarEntidades(const gestor_datos::BaseDatos& p_Dtb) {
    bool booCorrecto = true;
    almacen::ListaFilas colFilas;
    if (gestor_datos::BFG_BAS::booBAS_CargarColeccion(p_Dtb, colFilas,
                                                      QStringLiteral("SELECT * FROM ") + kTablaEntidades + QStringLiteral(" ORDER BY ORDEN"), 0)) {
        for (int i = 1; i <= colFilas.Count(); ++i) {
            auto objEntidad = std::make_shared<clsEntidad>();
            objEntidad->strIdioma(m_strIdioma);
            const bool booCargada = objEntidad->booCargar(*colFilas.Item(i));
            // Copied before the entity is moved into the collection, since both the key and the
            // error text use it.
            const QString strNombre = objEntidad->strNombre();
            if (!booCargada || strNombre.isEmpty() || !m_colEntidades.Add(std::move(objEntidad), strNombre)) {
                plataforma::MsgBox(QStringLiteral("Error al cargar la entidad '") + strNombre + QLatin1Char('\''),
                                   plataforma::Icono::Ninguno);
                booCorrecto = false;
                // The first bad row ends the loading: entities already added stay, later rows are
                // not read.
                break;
            }
        }
    } else {
        // The row loader has shown why; no entity is a failure all the same.
        booCorrecto = false;
    }
    // A separate pass is needed because an entity may be associated with one that comes later in
    // ORDEN. It also runs after a failed load, over the entities that did get in, so links to rows
    // left unread are reported too.
    for (int i = 1; i <= m_colEntidades.Count(); ++i) {
        const clsEntidad& objEntidad = **m_colEntidades.Item(i);
        const auto& colAsociadas = objEntidad.colEntidadesAsociadas();
        for (int j = 1; j <= colAsociadas.Count(); ++j) {
            const QString& strAsociada = *colAsociadas.Item(j);
            auto* pAsociada = m_colEntidades.Item(strAsociada);
            if (!pAsociada) {
                // The run-time error's text alone would not say which link of the table is wrong.
                Avisar(plataforma::strFallo(plataforma::fallo::kArgumento) + QStringLiteral(": la entidad '") +
                           objEntidad.strNombre() + QStringLiteral("' se asocia a '") + strAsociada +
                           QStringLiteral("', que no está en ") + kTablaEntidades,
                       QStringLiteral("Cargar Entidades"));
                booCorrecto = false;
                // One wrong link does not stop the rest, so a single run reports all of them.
                continue;
            }
            (*pAsociada)->colEntidadesDependientes().Add(objEntidad.strNombre(), objEntidad.strNombre());
        }
    }
    return booCorrecto;
}

QString clsGesImportacion::strParametroIni(const QString& p_strNombre) const {
    return gestor_ficheros::BFG_FINI::strLeerINI(m_StrFicheroINI, kSeccionINI, p_strNombre, QString());
}

void clsGesImportacion::strParametroIni(const QString& p_strNombre, const QString& p_strValor) {
    gestor_ficheros::BFG_FINI::EscribirINI(m_StrFicheroINI, kSeccionINI, p_strNombre, p_strValor);
}

qint32 clsGesImportacion::lngNumeroEntidad(const QString& p_strNombre) const {
    const QString strBuscado = strNormalizado(p_strNombre);
    // Walks the collection instead of looking up by key because the caller wants the position;
    // positions start at 1, which leaves 0 free to mean not found.
    for (int i = 1; i <= m_colEntidades.Count(); ++i)
        if (strNormalizado((*m_colEntidades.Item(i))->strNombre()) == strBuscado) return i;
    return 0;
}

qint32 clsGesImportacion::PreguntaSiNo(const QString& p_strMensaje) {
    // MostrarVentana clears this pointer both on a normal close and after an exception, so once it
    // has returned the answer here is 0.
    return m_frmAbierta ? m_frmAbierta->MensajeSiNo(p_strMensaje) : 0;
}

}  // namespace gestor_importaciones
