/*
 * Carries out a whole unattended-style run: it loads parameters and engines, splits the data file
 * into declarations at each R01 record, passes each one to a fresh clsMI582, produces the internet
 * file if one is asked for, and closes the errors file. booInicializar has to succeed before the
 * data file is checked and read, because the later stages use the engines it loads.
 * RegistroCajasEjecucion keeps the message boxes raised meanwhile, tagged with the current step
 * and declaration. At the end those boxes join the collected errors, and together they decide
 * between closing codes 101 and 102.
 */
#include "modimp/clsMain.h"

#include "modimp/FuncionesModImp.h"
#include "modimp/Principal.h"

#include "generales/FuncionesBasicas.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/gestor_impresion/ClsProcesadorImpresion.h"
#include "modimp/lib/gestor_mi/clsGestorMensajes.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "modimp/lib/gestor_mi/clsInterfazAlmac.h"
#include "modimp/lib/gestor_progreso/clsGestorProgreso.h"
#include "modimp/lib/gestor_xml/clsGestor_XML.h"
#include "plataforma/EscrituraSegura.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/PaginasCodigo.h"
#include "plataforma/Rutas.h"
#include "plataforma/Textos.h"
#include "plataforma/Version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace modimp {

namespace {

// Stands in the reference field of items that belong to the run and not to one declaration.
const QString kRefRun = QStringLiteral("----------");
const QString kMEN = QStringLiteral("MEN");
const QString kGRV = QStringLiteral("GRV");

// Called from catch blocks, since the text it shows is that of the failure being handled at that
// moment.
void MostrarFallo(const QString& p_strTitulo) {
    plataforma::MsgBox(plataforma::falloActual().strDescripcion, plataforma::Icono::Informacion, p_strTitulo);
}

// An item without a TIPO entry is passed over, not taken as serious.
bool booHayGrave(const gestor_mi::ListaErrores& p_colErrores) {
    for (const gestor_mi::ItemError& item : p_colErrores) {
        const plataforma::Variante* pvar = item.Item(QStringLiteral("TIPO"));
        if (pvar && pvar->strTexto() == kGRV) return true;
    }
    return false;
}

// The lines of a text file one at a time, decoded from Windows-1252, without their CR LF or LF.
class LectorLineas {
public:
    // Any failure to open, whatever its cause, is thrown as file not found, so an existing reader
    // always has an open file.
    explicit LectorLineas(const QString& p_strFichero) : m_fic(plataforma::strRutaLocal(p_strFichero)) {
        if (!m_fic.open(QIODevice::ReadOnly)) throw plataforma::ErrorEjecucion(plataforma::fallo::kFicheroNoEncontrado);
    }
    bool booFin() const { return m_fic.atEnd(); }
    // The LF has to go before the CR: in a line ending CR LF the CR is only the last byte once the
    // LF is off. A last line without a line end comes through whole.
    QString strLinea() {
        QByteArray byt = m_fic.readLine();
        if (byt.endsWith('\n')) byt.chop(1);
        if (byt.endsWith('\r')) byt.chop(1);
        return plataforma::strDe1252(byt);
    }

private:
    QFile m_fic;
};

}  // namespace

// --- the kept boxes --------------------------------------------------------------------------------

RegistroCajasEjecucion::RegistroCajasEjecucion(plataforma::FnEscribirLinea p_fnEscribir)
    : m_fnEscribir(std::move(p_fnEscribir)), m_strReferencia(kRefRun) {}

// Shows nothing and waits for nobody: it keeps the box with the declaration and reference in
// force, passes a line to the writer if there is one, and returns the message's default answer.
// The kept boxes are later turned into 206 items by AgregarCajasYCierre.
plataforma::Respuesta RegistroCajasEjecucion::Mostrar(const plataforma::Mensaje& p_msg) {
    plataforma::Mensaje msg = p_msg;
    // A box without a title takes the name of the current step, less its trailing dots: "Cargando
    // el gestor XML ..." gives "Cargando el gestor XML". The second trim removes the blank that
    // stood before the dots.
    if (plataforma::strRecortar(msg.strTitulo).isEmpty() && m_fnPaso) {
        QString strPaso = plataforma::strRecortar(m_fnPaso());
        while (strPaso.endsWith(u'.')) strPaso.chop(1);
        msg.strTitulo = plataforma::strRecortar(strPaso);
    }
    m_lstCajas.append(Caja{msg, m_lngDeclaracion, m_strReferencia});
    if (m_fnEscribir)
        m_fnEscribir(plataforma::strLineaDesatendida(QStringLiteral("caja"), msg.strTitulo, msg.strTexto));
    return msg.respuestaDefecto();
}

// Boxes kept from now on carry this number and reference until the next call. booTratarDeclaracion
// sets them for its declaration and puts back 0 and kRefRun when it ends.
void RegistroCajasEjecucion::DeclaracionEnCurso(qint32 p_lngDeclaracion, const QString& p_strReferencia) {
    m_lngDeclaracion = p_lngDeclaracion;
    m_strReferencia = p_strReferencia;
}

// --- the run -----------------------------------------------------------------------------------------

clsMain::clsMain()
    : m_objParametros(std::make_unique<gestor_mi::clsGestorParametros>()),
      m_objFicheros(std::make_unique<gestor_ficheros::clsProcesadorFicheros>()),
      m_objImpresion(std::make_unique<gestor_impresion::ClsProcesadorImpresion>()),
      m_objAlmacen(std::make_unique<gestor_mi::clsInterfazAlmac>()),
      m_objObjetos(std::make_unique<gestor_objetos::clsgestorObjetos>(gestor_objetos::Construccion::ModImp)),
      m_objErrores(std::make_unique<gestor_mi::ClsGestorErrores>()),
      m_objPDF(std::make_unique<gestor_ficheros::clsProcesadorFicheros>()),
      m_objXML(std::make_unique<gestor_xml::clsGestor_XML>()),
      m_objMensajes(std::make_unique<gestor_mi::clsGestorMensajes>()) {}

// Without these resets the members would be destroyed in the reverse of their declaration order.
clsMain::~clsMain() {
    // Released in the order they were created.
    m_objParametros.reset();
    m_objFicheros.reset();
    m_objImpresion.reset();
    m_objAlmacen.reset();
    m_objObjetos.reset();
    m_objErrores.reset();
    m_objPDF.reset();
    m_objXML.reset();
    m_objMensajes.reset();
}

QString clsMain::strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const {
    return m_objMensajes->strMensaje(p_strCodigo, p_strTipo, m_objParametros->strParametro(QStringLiteral("IDIOMA")));
}

// Gives the text of the closing items even when the message table lacks it, as happens if the run
// stops before the table is loaded. The built-in texts cover 206, 101 and 102; any other missing
// code returns an empty string.
QString clsMain::strMensajeErrores(const QString& p_strCodigo, const QString& p_strTipo) const {
    if (m_objMensajes->objTabla().booExisteMensaje(p_strCodigo, p_strTipo)) return strMensaje(p_strCodigo, p_strTipo);
    static const struct {
        const char* szCodigo;
        const char* szTipo;
        const char16_t* szCas;
        const char16_t* szEus;
    } kTextos[] = {
        {"206", "GRV", u"Aviso durante el proceso:", u"Oharra prozesuan zehar:"},
        {"101", "MEN", u"Proceso finalizado correctamente.", u"Prozesua ondo amaitu da."},
        {"102", "MEN", u"Proceso finalizado con errores.", u"Prozesua akatsekin amaitu da."},
    };
    // Only the value E selects the Basque text; any other language, or none, falls to the Spanish
    // one.
    const bool booEuskera =
        plataforma::strNombreNormalizado(m_objParametros->strParametro(QStringLiteral("IDIOMA"))) == QLatin1String("E");
    for (const auto& texto : kTextos)
        if (p_strCodigo == QLatin1String(texto.szCodigo) && p_strTipo == QLatin1String(texto.szTipo))
            return QString::fromUtf16(booEuskera ? texto.szEus : texto.szCas);
    return QString();
}

// Records the step in two places: the caller's variable, which booInicializar puts in its failure
// box, and the box register, which uses it as a title for boxes that have none.
void clsMain::Paso(QString& p_strPaso, const QString& p_strTexto) {
    p_strPaso = p_strTexto;
    if (m_objCajas) m_objCajas->PasoEnCurso(p_strTexto);
}

QString clsMain::strRutaPrograma(const QString& p_strNombre) const {
    return plataforma::strCombinarRuta(plataforma::strCarpetaPrograma(), p_strNombre);
}

// Lends the engines by plain pointer and keeps their ownership here, so p_obj must not outlive
// this clsMain or p_GestorProgreso. Each new clsMI582 has to pass through here before it is used.
void clsMain::Configurar(clsMI582& p_obj, gestor_progreso::clsGestorProgreso& p_GestorProgreso) {
    p_obj.clsGestorObjetos(m_objObjetos.get());
    p_obj.clsProcesadorFicheros(m_objFicheros.get());
    p_obj.ClsProcesadorImpresion(m_objImpresion.get());
    p_obj.clsProcesadorPDF(m_objPDF.get());
    p_obj.clsGestorParametros(m_objParametros.get());
    p_obj.clsGestorXML(m_objXML.get());
    p_obj.clsGestorErrores(m_objErrores.get());
    p_obj.clsGestorMensajes(m_objMensajes.get());
    p_obj.clsGestorProgreso(&p_GestorProgreso);
}

// Chains the stages of the run. It returns false on every path, a completed run included, so the
// outcome has to be taken from the closing item of the errors file and not from this result.
bool clsMain::booRealizarDeclaraciones(gestor_progreso::clsGestorProgreso& p_GestorProgreso) {
    if (!booInicializar()) {
        plataforma::MsgBox(QStringLiteral("Error en la inicialización de objetos"), plataforma::Icono::Exclamacion,
                           QStringLiteral("Inicializar Objetos"));
        GrabarErroresSinLectura();
        return false;
    }
    // A cancelled parameter dialog ends the run without an errors file. It needs its own test
    // because booInicializar returns true in that case.
    if (!m_booAceptado) return false;
    if (!booComprobarFicheroDatos()) {
        GrabarErroresSinLectura();
        return false;
    }
    // From here each stage has its own try, so a leftover that cannot be removed or a copy that
    // fails does not keep the data file from being processed.
    try {
        EliminarRestos();
    } catch (...) {
    }
    try {
        Principal::booRealizarCopia(m_objParametros->strFicheroParametros(), strRutaPrograma(QStringLiteral("ZRMPAR.TXT")));
    } catch (...) {
    }
    try {
        Principal::booRealizarCopia(m_objParametros->strParametro(QStringLiteral("F_DATOS")),
                                    strRutaPrograma(QStringLiteral("ZRMDAT.TXT")));
    } catch (...) {
    }
    try {
        booProcesarFicheroDatos(p_GestorProgreso);
    } catch (...) {
    }
    // The errors file can only be copied now, since booProcesarFicheroDatos writes it as one of
    // its last steps.
    try {
        Principal::booRealizarCopia(m_objParametros->strParametro(QStringLiteral("F_ERRORES")),
                                    strRutaPrograma(QStringLiteral("ZRMERR.TXT")));
        // A second synchronisation is needed because the one in AgregarCajasYCierre runs before
        // the errors file is written and before this copy exists.
        plataforma::booSincronizarPendientes();
    } catch (...) {
    }
    return false;
}

// Loads everything in order of dependence, each step running only if none before it failed or was
// cancelled. The two outcomes are kept apart: a failure gives false, while a cancellation gives
// true with m_booAceptado set to false, which the caller must check.
bool clsMain::booInicializar() {
    bool booFallo = false;
    m_booAceptado = true;
    QString strPaso;
    auto booSeguir = [&] { return !booFallo && m_booAceptado; };
    try {
        Paso(strPaso, QStringLiteral("Inicializando variables ..."));
        m_strNF_Parametros = strRutaPrograma(QStringLiteral("_PRN/PAR_ENTRADA.TXT"));
        m_strNF_Entrada = strRutaPrograma(QStringLiteral("_PRN/F_ENT.TXT"));
        m_strNF_Log = strRutaPrograma(QStringLiteral("_PRN/F_LOG.TXT"));
        m_strNF_PDF = strRutaPrograma(QStringLiteral("_PRN/F_PDF.TXT"));

        Paso(strPaso, QStringLiteral("Cargando fichero de configuración ..."));
        if (!m_objParametros->booCargar_FicConfiguracion(m_strNF_Parametros)) booFallo = true;

        if (!booFallo) {
            Paso(strPaso, QStringLiteral("Cargando fichero de parámetros ..."));
            bool booAceptado = true;
            const bool booCargado = m_objParametros->booCargar_FicParametros(m_strLineaComandos, booAceptado, false);
            // A dialog closed without an answer is a cancelled run, not a failed one.
            if (booCargado || !booAceptado) m_booAceptado = booAceptado;
            if (!booCargado && booAceptado) booFallo = true;
            // GrabarErroresSinLectura relies on this flag: without loaded parameters there is no
            // F_ERRORES path to write to.
            m_booParametrosCargados = booCargado;
        }
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Validando Fichero de parámetros ..."));
            QString strError;
            if (!m_objParametros->booValidarParametros(strError)) {
                plataforma::MsgBox(strError, plataforma::Icono::Exclamacion, QStringLiteral("Fichero INI"));
                booFallo = true;
            }
        }
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Obteniendo nombre del fichero de datos ..."));
            m_objParametros->strParametro(QStringLiteral("F_DATOS"));
        }
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Configurando el interfaz de almacenamiento ..."));
            // The storage interface needs both paths before it is handed to booCargarGestorObjetos
            // in the next step.
            m_objAlmacen->strFicheroObjetos(strRutaPrograma(QStringLiteral("_PRN/OBJ_OBJ.TXT")));
            m_objAlmacen->strFicheroPropiedades(strRutaPrograma(QStringLiteral("_PRN/OBJ_PRO.TXT")));
        }
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Cargando el gestor de Objetos ..."));
            if (!m_objObjetos->booCargarGestorObjetos(m_objAlmacen.get())) booFallo = true;
        }
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Cargando el gestor de Ficheros ..."));
            if (!m_objFicheros->booFormatos_Cargar(plataforma::strRutaLocal(m_strNF_Entrada))) booFallo = true;
        }
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Cargando el procesador del PDF ..."));
            // A second instance of the class used for the data file, so that the PDF formats and
            // the input formats are held separately.
            if (!m_objPDF->booFormatos_Cargar(plataforma::strRutaLocal(m_strNF_PDF))) booFallo = true;
        }
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Cargando el gestor XML ..."));
            m_objXML->strZRMNET(strRutaPrograma(QStringLiteral("ZRMNET.TXT")));
            m_objXML->lngMaxTamaño(5000000);
            m_objXML->lngMaxDeclaraciones(101);
            m_objXML->booCargarFormato(strRutaPrograma(QStringLiteral("_PRN/F_XML_582.TXT")));
        }
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Cargando el gestor de Errores ..."));
            const QString strErrores = m_objParametros->strParametro(QStringLiteral("F_ERRORES"));
            m_objErrores->strFicheroErrores(strErrores);
            // An errors file left by an earlier run is deleted before the manager starts, so its
            // items cannot be taken for those of this run.
            if (gestor_ficheros::BFG_FIC::booExisteFichero(strErrores)) BorrarFichero(strErrores);
            // m_booErroresListo records that path, deletion and start are all done; while it is
            // false, GrabarErroresSinLectura carries out these steps itself.
            if (m_objErrores->booInicializar(m_strNF_Log))
                m_booErroresListo = true;
            else
                booFallo = true;
        }
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Cargando definición de impresos ..."));
            if (m_objImpresion->booCargar(strRutaPrograma(QStringLiteral("_PRN/DEF_IMP.TXT")))) {
                // The XJBORR.BMP image is set only when the version's revision number is above 0.
                if (plataforma::intVersionRevision() > 0)
                    m_objImpresion->strBorradorWMF(strRutaPrograma(QStringLiteral("_WMF/XJBORR.BMP")));
                m_objImpresion->strImpresora(m_objParametros->strParametro(QStringLiteral("IMPRESORA")));
            } else {
                booFallo = true;
            }
        }
        if (booSeguir()) {
            m_objImpresion->strRutaArchivo(strRutaPrograma(QStringLiteral("_WMF")));
            m_objImpresion->booInicializarImpresora();
        }
        // The message table is the last thing loaded, so a failure in an earlier step has to be
        // reported with fixed texts or with those of strMensajeErrores.
        if (booSeguir()) {
            Paso(strPaso, QStringLiteral("Cargando gestor de mensajes ..."));
            m_objMensajes->strFicheroMensajes(strRutaPrograma(QStringLiteral("_PRN/MENSAJES.TXT")));
            // Set before the load because it marks the attempt and not its success. A table that
            // fails here is not read again by GrabarErroresSinLectura, which would raise the same
            // failure twice.
            m_booMensajesLeidos = true;
            if (!m_objMensajes->booCargarTabla()) booFallo = true;
        }
    } catch (...) {
        // strPaso still holds the last step begun, so the box tells which load threw the
        // exception.
        plataforma::MsgBox(strPaso + QStringLiteral("\r\n") + plataforma::falloActual().strDescripcion,
                           plataforma::Icono::Informacion, QStringLiteral("Inicializando Aplicación"));
        booFallo = true;
    }
    return !booFallo;
}

// Requires F_DATOS to name an existing regular file and shows message 534 otherwise. It needs the
// message table, so it can only run after booInicializar. An exception also ends in false.
bool clsMain::booComprobarFicheroDatos() {
    try {
        QString strTitulo = QStringLiteral("Zarviako Tenru Oltandia 582 - 2006 V.") +
                            QString::number(plataforma::intVersionMayor()) + u'.' +
                            QString::number(plataforma::intVersionMenor());
        // The revision appears only when it is above 0: version 1, 2, 0 reads V.1.2 and version 1,
        // 2, 3 reads V.1.2.3.
        if (plataforma::intVersionRevision() > 0) strTitulo += u'.' + QString::number(plataforma::intVersionRevision());
        if (m_objCajas) m_objCajas->PasoEnCurso(strTitulo);
        const QString strDatos = m_objParametros->strParametro(QStringLiteral("F_DATOS"));
        const QString strRecortado = plataforma::strRecortar(strDatos);
        bool booFalta = false;
        QString strNombre;
        // An empty value and a single dash both mean that no file was given, so the box shows the
        // message alone. A path that leads to no file is added to it in brackets.
        if (strRecortado.isEmpty() || strRecortado == QStringLiteral("-")) {
            booFalta = true;
        } else if (!QFileInfo(plataforma::strRutaLocal(strRecortado)).isFile()) {
            booFalta = true;
            strNombre = QStringLiteral(" (") + strDatos + u')';
        }
        if (!booFalta) return true;
        plataforma::MsgBox(strMensaje(QStringLiteral("534"), kMEN) + strNombre, plataforma::Icono::Informacion, strTitulo);
    } catch (...) {
        MostrarFallo(QString());
    }
    return false;
}

void clsMain::EliminarRestos() {
    // What a run cut short left beside the outputs it was writing; a file another run is writing stays.
    QStringList lstCarpetas{plataforma::strCarpetaPrograma(), Principal::strCarpetaPdf()};
    // The errors and internet files may lie anywhere, so their folders are added to the fixed
    // ones; a parameter left empty adds nothing.
    for (const char* szParametro : {"F_ERRORES", "F_INTERNET"}) {
        const QString strFichero = plataforma::strRecortar(m_objParametros->strParametro(QString::fromLatin1(szParametro)));
        if (!strFichero.isEmpty()) lstCarpetas.append(QFileInfo(plataforma::strRutaLocal(strFichero)).absolutePath());
    }
    // Several outputs often share one folder, which then needs to be swept just once.
    lstCarpetas.removeDuplicates();
    for (const QString& strCarpeta : lstCarpetas) plataforma::EliminarRestos(plataforma::strRutaLocal(strCarpeta));
}

// Completes the error list in an order that matters: waiting for documents and synchronising can
// both raise new boxes, so they come before the boxes are gathered, and the closing item comes
// last because it depends on all the rest.
void clsMain::AgregarCajasYCierre(gestor_mi::ListaErrores& p_colErrores, bool p_booFallo) {
    // The documents still being written count for the run: a PDF that could not be written is a box.
    EsperarDocumentos();
    // The run's outputs reach the disk before the errors file tells of them.
    QString strMotivo;
    if (!plataforma::booSincronizarPendientes(&strMotivo)) plataforma::Avisar(strMotivo, QStringLiteral("Grabar Salidas"));
    // Each kept box enters as a GRV item under the declaration in force when it was raised. A
    // single box is therefore enough to close with 102, even if p_booFallo is false.
    if (m_objCajas) {
        const QString strPrefijo = plataforma::strRecortar(strMensajeErrores(QStringLiteral("206"), kGRV));
        // The loop walks its own copy of the list, so a box kept while the items are being added
        // does not disturb it.
        const QList<RegistroCajasEjecucion::Caja> lstCajas = m_objCajas->Cajas();
        for (const RegistroCajasEjecucion::Caja& caja : lstCajas)
            m_objErrores->booActualizarColeccionErrores(
                caja.lngDeclaracion, QStringLiteral("206"), kGRV,
                strPrefijo + u' ' + caja.msg.strTitulo + QStringLiteral(": ") + caja.msg.strTexto, caja.strReferencia,
                p_colErrores);
    }
    // The main program counts a run as done only from a 101 with no serious item before it.
    const QString strCierre = p_booFallo || booHayGrave(p_colErrores) ? QStringLiteral("102") : QStringLiteral("101");
    // The closing item goes in as MEN under declaration 0 with an empty reference, as it speaks
    // for the whole run.
    m_objErrores->booActualizarColeccionErrores(0, strCierre, kMEN, strMensajeErrores(strCierre, kMEN), QString(),
                                                p_colErrores);
}

// Each text returned by the wait becomes a notice, and so reaches the errors file with the other
// boxes.
void clsMain::EsperarDocumentos() {
    for (const QString& str : plataforma::ProveedorImpresoras().lstEsperarDocumentos())
        plataforma::Avisar(str, QStringLiteral("Finalizar Documento"));
}

// Writes the errors file for a run that stopped before its data file was read, so that the boxes
// raised so far and a closing 102 are still left on disk. It gives up without writing if the
// parameters were not loaded or the errors file has no path.
void clsMain::GrabarErroresSinLectura() {
    try {
        if (!m_booParametrosCargados) return;
        // Makes up for the errors step of booInicializar when the run stopped before it or in it.
        if (!m_booErroresListo) {
            const QString strErrores = m_objParametros->strParametro(QStringLiteral("F_ERRORES"));
            if (plataforma::strRecortar(strErrores).isEmpty()) return;
            m_objErrores->strFicheroErrores(strErrores);
            if (gestor_ficheros::BFG_FIC::booExisteFichero(strErrores)) BorrarFichero(strErrores);
            if (!m_objErrores->booInicializar(m_strNF_Log)) return;
            m_booErroresListo = true;
        }
        // The installation's own texts where they can still be read; a file that does not load tells
        // of itself in one more box.
        if (!m_booMensajesLeidos) {
            if (m_objCajas) m_objCajas->PasoEnCurso(QStringLiteral("Cargando gestor de mensajes ..."));
            m_objMensajes->strFicheroMensajes(strRutaPrograma(QStringLiteral("_PRN/MENSAJES.TXT")));
            m_booMensajesLeidos = true;
            m_objMensajes->booCargarTabla();
        }
        gestor_mi::ListaErrores colErrores;
        // Passing true forces the closing 102 whatever the list contains.
        AgregarCajasYCierre(colErrores, true);
        m_objErrores->booGrabarErroresFinales(colErrores);
    } catch (...) {
        MostrarFallo(QStringLiteral("Leer Fichero de Datos"));
    }
}

// Works in phases that share colErrores and booFallo: reading and treating declarations, treating
// the last one, producing the internet file, noting a cancellation, and writing the errors. Later
// phases test the flags themselves, so the errors file is attempted after a failure or a
// cancellation too. The result tells only whether booFallo was set; a cancelled run can return
// true.
bool clsMain::booProcesarFicheroDatos(gestor_progreso::clsGestorProgreso& p_GestorProgreso) {
    bool booFallo = false;
    ListaRegistros colRegistros;
    ListaDatosInternet colDatosInternet;
    gestor_mi::ListaErrores colErrores;
    QString strInternet;
    // Runs one phase and turns an exception into a box and booFallo, so control always goes on to
    // the next phase.
    auto Trampa = [&](auto&& p_paso) {
        try {
            p_paso();
        } catch (...) {
            MostrarFallo(QStringLiteral("Leer Fichero de Datos"));
            booFallo = true;
        }
    };

    // A box without a title belongs to the step the progress window shows.
    if (m_objCajas)
        m_objCajas->PasoEnCurso([&p_GestorProgreso] {
            const QString str = p_GestorProgreso.strProcesoEnCurso();
            return plataforma::strRecortar(str).isEmpty() ? QStringLiteral("Leer Fichero de Datos") : str;
        });
    Trampa([&] {
        const QString strDatos = m_objParametros->strParametro(QStringLiteral("F_DATOS"));
        const QString strIdioma = m_objParametros->strParametro(QStringLiteral("IDIOMA"));
        strInternet = m_objParametros->strParametro(QStringLiteral("F_INTERNET"));
        const QString strPregunta = strMensaje(QStringLiteral("112"), kMEN);
        p_GestorProgreso.strIdioma(strIdioma);
        p_GestorProgreso.strTituloProceso(QStringLiteral("ZRM"));
        p_GestorProgreso.strIconoAplicacion(strRutaPrograma(QStringLiteral("zrm.ico")));
        p_GestorProgreso.strMensajeCancelacion(strPregunta);
        p_GestorProgreso.curProgreso(plataforma::Moneda());
        p_GestorProgreso.Mostrar();

        // A data file that cannot be opened throws here, which ends the whole reading phase
        // through Trampa.
        LectorLineas lector(strDatos);
        m_objErrores->booActualizarColeccionErrores(
            0, QStringLiteral("094"), kMEN,
            strMensaje(QStringLiteral("094"), kMEN) + u' ' +
                QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy H:mm:ss")) + u' ' + strDatos,
            kRefRun, colErrores);
        // An internet file is optional, but if given its extension must be 582. Any other
        // extension sets booFallo, and the loop below then reads no record at all.
        if (!plataforma::strRecortar(strInternet).isEmpty() &&
            gestor_ficheros::BFG_FIC::strExtraerExtension(strInternet) != QStringLiteral("582")) {
            booFallo = true;
            m_objErrores->booActualizarColeccionErrores(
                0, QStringLiteral("161"), kGRV, plataforma::strRecortar(strMensaje(QStringLiteral("161"), kGRV)), kRefRun,
                colErrores);
        }
        // For a file marked ASCII, in capitals or not, each line goes through the OEM conversion
        // after the reader has decoded it.
        const bool booASCII = m_objParametros->strParametro(QStringLiteral("TIPO_CARACTERES")).toUpper() ==
                              QStringLiteral("ASCII");
        while (!p_GestorProgreso.booCancelado() && !lector.booFin() && !booFallo) {
            QString strLinea = lector.strLinea();
            if (booASCII) strLinea = generales::FuncionesBasicas::strOemToAnsi(strLinea);
            // Converts the line in place. If that fails the line is not stored, yet its type is
            // still examined, so an R01 closes the declaration before it and only then does the
            // loop stop.
            if (!generales::FuncionesBasicas::booConvertir_HOST(strLinea)) booFallo = true;
            if (!plataforma::strRecortar(strLinea).isEmpty()) {
                // The field comes at its width.
                const QString strTipo = plataforma::strRecortar(
                    m_objFicheros->strFTO_ExtraerCampo(strLinea, QStringLiteral("TIPO_REG"), QString(), 0));
                // An R01 opens a declaration, so its arrival means the one before is complete.
                // With R01, R05, R01, R05 the first R01 finds an empty list and does nothing, the
                // second treats the first pair, and the second pair is left for the phase after
                // the loop.
                if (strTipo == QStringLiteral("R01")) {
                    gestor_objetos::ConjuntoValores colInternet;
                    if (booTratarDeclaracion(colRegistros, colInternet, colErrores, p_GestorProgreso)) {
                        // The call made with an empty list leaves colInternet without objects, and
                        // such a set must not count as a declaration.
                        if (colInternet.Count() >= 1) colDatosInternet.Add(colInternet);
                    } else if (!strInternet.isEmpty()) {
                        // With an internet file requested, one failed declaration ends the
                        // reading. Without one, the next declarations are still treated.
                        booFallo = true;
                    }
                    // Whatever the treatment left in the list must not slip into the next
                    // declaration.
                    colRegistros.Clear();
                }
                // Stored after the R01 test so that the R01 itself becomes the first record of the
                // new declaration.
                if (!booFallo) colRegistros.Add(strLinea);
            }
            if (p_GestorProgreso.booCancelado() || booFallo) break;
        }
    });

    // No R01 follows the last declaration, so its records are still waiting in the list and are
    // treated here.
    Trampa([&] {
        gestor_objetos::ConjuntoValores colInternet;
        if (!p_GestorProgreso.booCancelado()) {
            if (booTratarDeclaracion(colRegistros, colInternet, colErrores, p_GestorProgreso))
                colDatosInternet.Add(colInternet);
            else
                booFallo = true;
        }
        colRegistros.Clear();
    });

    // Runs only if nothing has failed or been cancelled and F_INTERNET has a value. The order is
    // fixed: the validation fills colXML, the generation needs it, and the sheet is printed only
    // once the file was generated.
    Trampa([&] {
        if (p_GestorProgreso.booCancelado() || booFallo) return;
        p_GestorProgreso.curProgreso(plataforma::Moneda());
        if (plataforma::strRecortar(strInternet).isEmpty()) return;
        p_GestorProgreso.strProcesoEnCurso(strMensaje(QStringLiteral("113"), kMEN));
        clsMI582 objMI;
        Configurar(objMI, p_GestorProgreso);
        gestor_objetos::Mascara colXML;
        // Pending window events are handled before each test of booCancelado, so a cancellation
        // asked for during the previous step is noticed before the next begins.
        QCoreApplication::processEvents();
        if (!p_GestorProgreso.booCancelado() &&
            !objMI.booValidarModeloEjercicioPeriodoXML(colDatosInternet, colErrores, colXML))
            booFallo = true;
        QCoreApplication::processEvents();
        if (!p_GestorProgreso.booCancelado() && !booFallo &&
            !objMI.booGenerarFicheroInternet(strInternet, colDatosInternet, colErrores, colXML))
            booFallo = true;
        QCoreApplication::processEvents();
        if (!p_GestorProgreso.booCancelado() && !booFallo && !objMI.booImprimirHojaInternet(colDatosInternet))
            booFallo = true;
        plataforma::Moneda cur;
        // The progress moves only if the sum could be made; otherwise it stays where it was.
        if (p_GestorProgreso.curProgreso().booSumar(plataforma::Moneda::desdeEntero(50), &cur))
            p_GestorProgreso.curProgreso(cur);
    });

    Trampa([&] {
        const bool booCancelado = p_GestorProgreso.booCancelado();
        const QString strTexto = strMensaje(QStringLiteral("114"), kMEN);
        if (!booCancelado) p_GestorProgreso.strProcesoEnCurso(strTexto);
        // A cancelled run is no finished one.
        if (booCancelado)
            m_objErrores->booActualizarColeccionErrores(0, QStringLiteral("111"), kGRV, strMensaje(QStringLiteral("111"), kGRV),
                                                        kRefRun, colErrores);
    });
    try {
        // Boxes raised after this call no longer reach the errors file, so work that can fail
        // belongs before it.
        AgregarCajasYCierre(colErrores, booFallo);
        m_objErrores->booGrabarErroresFinales(colErrores);
    } catch (...) {
        MostrarFallo(QStringLiteral("Leer Fichero de Datos"));
        booFallo = true;
    }
    Trampa([&] {
        if (p_GestorProgreso.booCancelado()) return;
        plataforma::Moneda cur;
        if (p_GestorProgreso.curProgreso().booSumar(plataforma::Moneda::desdeEntero(50), &cur))
            p_GestorProgreso.curProgreso(cur);
    });
    // Replaces the function set above, which holds a reference to p_GestorProgreso. Left in the
    // register, it could be called once that object is gone.
    if (m_objCajas) m_objCajas->PasoEnCurso(QStringLiteral("Leer Fichero de Datos"));
    return !booFallo;
}

// Treats the records of one declaration with its own clsMI582. An empty list or a cancelled run
// returns true with nothing done, which lets the caller call it at the first R01.
bool clsMain::booTratarDeclaracion(ListaRegistros& p_Registros, gestor_objetos::ConjuntoValores& p_DatosInternet,
                                   gestor_mi::ListaErrores& p_Errores, gestor_progreso::clsGestorProgreso& p_GestorProgreso) {
    bool booResultado = true;
    clsMI582 objMI;
    try {
        Configurar(objMI, p_GestorProgreso);
        if (!p_Registros.booVacia() && !p_GestorProgreso.booCancelado()) {
            // Counted only for a list with records, so the empty call at the first R01 uses up no
            // number.
            ++m_intNumeroDeclaraciones;
            // The default reference has the number at seven digits: declaration 12 becomes
            // REF0000012. It serves when the R04 record gives no REFERENCIA or a blank one.
            QString strReferencia = QStringLiteral("REF") + QStringLiteral("%1").arg(m_intNumeroDeclaraciones, 7, 10, QChar(u'0'));
            p_GestorProgreso.strProcesoGeneral(plataforma::strRecortar(strMensaje(QStringLiteral("155"), kMEN)) + u' ' +
                                               QString::number(m_intNumeroDeclaraciones));
            objMI.intNumeroDeclaracionProceso(m_intNumeroDeclaraciones);
            const QString strR04 = objMI.strReferenciaDeclaracion(p_Registros, QStringLiteral("R04"), QStringLiteral("REFERENCIA"));
            if (!plataforma::strRecortar(strR04).isEmpty()) strReferencia = strR04;
            // Comes after the reference is settled and before the processing, so that boxes raised
            // while processing are filed under this declaration.
            if (m_objCajas) m_objCajas->DeclaracionEnCurso(m_intNumeroDeclaraciones, strReferencia);
            try {
                if (!objMI.booProcesarDeclaracion(p_Registros, p_DatosInternet, p_Errores, strReferencia, p_GestorProgreso))
                    booResultado = false;
            } catch (...) {
                // The outer handler only shows the box, so the failure has to be noted here before
                // the exception goes on to it.
                booResultado = false;
                throw;
            }
        }
    } catch (...) {
        MostrarFallo(QStringLiteral("Tratar Declaración"));
    }
    // Reached after an exception as well, so later boxes are not filed under a declaration that is
    // over.
    if (m_objCajas) m_objCajas->DeclaracionEnCurso(0, kRefRun);
    // Gives the window a chance to register a cancellation before the caller goes on to the next
    // record.
    QCoreApplication::processEvents();
    return booResultado;
}

}  // namespace modimp
