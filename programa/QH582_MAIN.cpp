/*
 * Brings the application up as a chain of small steps that share one failure flag: a step that
 * throws or reports false sets it, and the gated steps after it are skipped until one common exit.
 * Main fills the global managers in dependency order: working folder and installation first, then
 * splash window, network, databases, the managers that read from them, and last year's import. On
 * success it records the run in the program INI and hands back the main window. On failure it
 * shows a closing box, releases the managers and returns nullptr. The two helpers after it that
 * return a bool are steps of that same chain.
 */
#include "QH582_MAIN.h"

#include "ArranqueInstalacion.h"
#include "IniPrograma.h"
#include "ImportadorAnterior.h"
#include "VarGlobal.h"
#include "VentanaPrincipal.h"
#include "clsGestorRed.h"
#include "clsInstalacion.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsGesVal582.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_ficheros/BFG_FIC.h"
#include "gestor_ficheros/clsProcesadorFicheros.h"
#include "gestor_importaciones/clsGestorMarImpPA.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/F_INICIO.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Rutas.h"
#include "utilidades_comun/B_Utilidades_Comun.h"

namespace programa::QH582_MAIN {

namespace {

using gestor_ficheros::BFG_FIC::strComponerRuta;
namespace Util = utilidades_comun::B_Utilidades_Comun;

// Title of the boxes that Main shows itself; the boxes that come from a trapped exception are
// titled "Main" instead.
const QString kAutoridad = QStringLiteral("Zarviako Tenru Oltandia");

// The splash window of the screen manager behind the start-up's interface.
class PantallaInicioGestor : public gestor_pantallas::IPantallaInicio {
public:
    // The manager hands the window over through the reference, and every forwarding method below
    // dereferences it. Main constructs this object inside a trap, so an exception here leaves its
    // own splash pointer empty.
    explicit PantallaInicioGestor(const gestor_pantallas::clsGestorPantallas& p_objGestor) {
        p_objGestor.ObtenerPantallaInicio(m_frm);
    }
    void strAplicacion(const QString& p_str) override { m_frm->strAplicacion(p_str); }
    void strEjercicio(const QString& p_str) override { m_frm->strEjercicio(p_str); }
    void strMensaje(const QString& p_str) override { m_frm->strMensaje(p_str); }
    void Show() override { m_frm->Show(); }
    void Descargar() override { m_frm->Descargar(); }

private:
    std::unique_ptr<gestor_pantallas::F_INICIO> m_frm;
};

// Runs one statement of the start-up under its trap: a failure raised inside shows its text in a box
// titled "Main" and sets the failure flag, and the start-up goes on with its next statement.
template <typename F>
void Proteger(bool& p_booFallo, F&& p_fn) {
    // The flag is only ever raised here, never cleared, so a later step that succeeds cannot hide
    // an earlier failure. falloActual receives no exception as an argument, so it is called inside
    // the handler, while the exception is still the current one.
    try {
        p_fn();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Main"));
        p_booFallo = true;
    }
}

QString strIniPrograma() { return QString::fromUtf16(kIniPrograma); }

// Reads from the INI in the program folder, not the working folder, so it can be used before the
// working folder is known.
QString strLeerIniPrograma(const QString& p_strSeccion, const QString& p_strClave, const QString& p_strDefecto) {
    return Util::strLeerINI_Carpeta(plataforma::strCarpetaPrograma(), strIniPrograma(), p_strSeccion, p_strClave,
                                    p_strDefecto);
}

void EscribirIniPrograma(const QString& p_strSeccion, const QString& p_strClave, const QString& p_strValor) {
    Util::EscribirINI_Carpeta(plataforma::strCarpetaPrograma(), strIniPrograma(), p_strSeccion, p_strClave,
                              p_strValor);
}

}  // namespace

QWidget* Main(const OpcionesArranque& p_opciones) {
    const QString strTitulo = QString::fromUtf16(kTituloAplicacion);
    const QString strModelo = QString::fromUtf16(kModelo);
    const QString strEjercicio = QString::fromUtf16(kEjercicio);
    const QString strCarpetaPrograma = plataforma::strCarpetaPrograma();
    const QString strBaseReferencia = strComponerRuta(strCarpetaPrograma, QStringLiteral("QH582R05.MDB"));
    VarGlobal& g = Globales();

    // Gates nearly all the steps below. A step sets it by hand when a call returns false, and
    // Proteger sets it when something throws.
    bool booFallo = false;
    bool booPrimeraVez = false;
    bool booPrimerPuesto = false;
    bool booImportacionPendiente = false;
    // If reading the INI throws, the assignment is never reached and this "C" stays in force, the
    // same value that the read passes as its default.
    QString strIdioma = QStringLiteral("C");
    std::unique_ptr<gestor_pantallas::IPantallaInicio> frmInicio;
    ResultadoImportacion resImportacion = ResultadoImportacion::NingunoEncontrado;
    bool booImportacionIntentada = false;

    // Holds the splash pointer by reference, so it does nothing while there is no window and
    // starts writing to it once one has been made.
    auto Mensaje = [&](const char16_t* p_strTexto) {
        if (frmInicio) frmInicio->strMensaje(QString::fromUtf16(p_strTexto));
    };

    // The language, and the installation of this workstation on its first run.
    Proteger(booFallo, [&] { strIdioma = strLeerIniPrograma(QStringLiteral("Opciones"), QStringLiteral("Idioma"), QStringLiteral("C")); });
    // From here on every box, the first-start questions included, has its buttons in that language.
    plataforma::FijarIdiomaPrograma(strIdioma);
    // The working folder has to be stored in this step, because the paths built further down and
    // the steps that install files and open databases take it from the globals.
    Proteger(booFallo, [&] {
        const DatosInstalacion datos = datCompletarInstalacionPuesto(booFallo);
        booPrimeraVez = datos.booPrimeraVez;
        booPrimerPuesto = datos.booPrimerPuesto;
        g.gstrCarpetaTrabajo = datos.strCarpetaTrabajo;
    });
    Proteger(booFallo, [&] {
        // A previous-year import that failed is offered again at the next start.
        booImportacionPendiente = strLeerIniPrograma(QStringLiteral("Instalacion"), QStringLiteral("ImportacionPendiente"),
                                                     QString()).trimmed().toUpper() == QStringLiteral("S");
    });

    // The companion tool, with the program INI by its fixed name.
    const QString strIniFijo = strComponerRuta(strCarpetaPrograma, QStringLiteral("QH582_2005.ini"));
    // These two paths depend on the working folder set above. QH582W05.MDB exists under the same
    // name in two places: the one here is the data database in use, while the one in the program
    // folder serves below as the source for BDV.mdb.
    const QString strArchivoKSV = strComponerRuta(g.gstrCarpetaTrabajo, QStringLiteral("QH582_2005.ksv"));
    const QString strBaseDatos = strComponerRuta(g.gstrCarpetaTrabajo, QStringLiteral("QH582W05.MDB"));
    const QString strKSV = strComponerRuta(strCarpetaPrograma, QStringLiteral("KSV"));
    if (!booFallo) {
        Proteger(booFallo, [&] {
            // Both entries must be written before the tool is launched, since the path of this INI
            // is the only argument it is given.
            Util::EscribirINI_Fichero(strIniFijo, QStringLiteral("KSV"), QStringLiteral("ArchivoKSV"), strArchivoKSV);
            Util::EscribirINI_Fichero(strIniFijo, QStringLiteral("KSV_AGREGAR"), QStringLiteral("Archivo"), strBaseDatos);
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            if (!Util::booLanzarProceso(strKSV, {strIniFijo}, true)) booFallo = true;
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            // The copy is made only when BDV.mdb is absent, so an existing one is never
            // overwritten. If the copy fails, the start-up stops.
            const QString strBDV = strComponerRuta(strCarpetaPrograma, QStringLiteral("BDV.mdb"));
            if (!gestor_ficheros::BFG_FIC::booExisteFichero(strBDV) &&
                !gestor_ficheros::BFG_FIC::booCopiarFichero(strComponerRuta(strCarpetaPrograma, QStringLiteral("QH582W05.MDB")), strBDV))
                booFallo = true;
        });
    }
    if (!booFallo) Proteger(booFallo, [&] { if (!booCompletarInstalacion()) booFallo = true; });

    // The splash window.
    Proteger(booFallo, [&] { g.goGestorPantallas = std::make_unique<gestor_pantallas::clsGestorPantallas>(); });
    // The manager exists by now but its definitions are not loaded; that waits for the reference
    // database. The splash therefore has to be obtainable from a manager that has only been
    // constructed.
    if (!booFallo) {
        Proteger(booFallo, [&] {
            // A factory given in the options takes precedence, and then the screen manager is not
            // asked for a window at all.
            frmInicio = p_opciones.fnPantallaInicio ? p_opciones.fnPantallaInicio()
                                                    : std::make_unique<PantallaInicioGestor>(*g.goGestorPantallas);
            frmInicio->strAplicacion(strTitulo + QStringLiteral("\r\n\r\n") + strModelo + QStringLiteral("\r\n"));
            frmInicio->strEjercicio(strEjercicio);
            frmInicio->Show();
        });
    }

    // Presence on the network and the shared network database.
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Abriendo el Interfaz de Red ...");
            g.goGestorRed = std::make_unique<clsGestorRed>();
            QString strUsuarios = strComponerRuta(g.gstrCarpetaTrabajo, QStringLiteral("_Usuarios"));
            if (!g.goGestorRed->booInicializar(strUsuarios)) {
                booFallo = true;
                // Leaves the lambda, not Main. Control goes on to the next check of the flag,
                // which skips the remaining steps and ends at the common failure exit.
                return;
            }
            // The connection call takes no path, so the database has to be set on the object
            // first.
            g.goGestorRed->strBD_RED = strComponerRuta(g.gstrCarpetaTrabajo, QStringLiteral("QH582N05.MDB"));
            if (!g.goGestorRed->booConectarAccesoCompartido()) {
                // This box gives the specific reason; as the flag is set too, the general failure
                // box follows it once the splash is gone.
                plataforma::MsgBox(QStringLiteral("El programa está bloqueado por otro usuario."),
                                   plataforma::Icono::Informacion, kAutoridad);
                booFallo = true;
            }
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Abriendo base de datos de lectura");
            g.goBDLectura = std::make_unique<gestor_datos::clsInterfazAlmacDAO36>();
            // The reference database comes from the program folder and the data database, opened
            // next, from the working folder. Both connections stay in the globals: the screens,
            // objects, code lists and SQL connections load from this one, and the design check
            // runs on the other.
            if (!g.goBDLectura->booConectar(strBaseReferencia, false, true)) booFallo = true;
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Abriendo base de datos de escritura");
            g.goBDEscritura = std::make_unique<gestor_datos::clsInterfazAlmacDAO36>();
            if (!g.goBDEscritura->booConectar(strBaseDatos, false, false)) booFallo = true;
        });
    }
    if (!booFallo) {
        // A missing or wrong marks table never stops the start-up: the manager says so itself.
        Proteger(booFallo, [&] {
            // The result is not tested, so a false return leaves the flag as it was. The object
            // lives only for this step.
            gestor_importaciones::clsGestorMarImpPA objMarcas;
            objMarcas.booComprobarBD(g.goBDEscritura->Dtb());
        });
    }

    // The managers, loaded from the reference database.
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Cargando el gestor de mensajes");
            // This manager is given the path of the reference database, not the connection already
            // open in the globals.
            g.goGestorMensajes = std::make_unique<gestor_datos::clsGestorMensajes>();
            if (!g.goGestorMensajes->booInicializar(strBaseReferencia, QStringLiteral("CON"), QStringLiteral("CON")))
                booFallo = true;
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Cargando el gestor de pantallas");
            if (!g.goGestorPantallas->booCargarGestorPantallas(g.goBDLectura.get())) booFallo = true;
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Cargando el gestor de objetos");
            // Held by shared pointer because the validation manager created later receives it as
            // well, as it does the code lists. Both must be loaded before that step.
            g.goGestorObjetos = std::make_shared<gestor_objetos::clsgestorObjetos>();
            if (!g.goGestorObjetos->booCargarGestorObjetos(g.goBDLectura.get())) booFallo = true;
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            // The empty collection must exist before the call, because booCargarListas
            // dereferences it to add each list.
            g.gcolListas = std::make_shared<gestor_datos::ColeccionListas>();
            if (!booCargarListas()) booFallo = true;
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Cargando el gestor de errores");
            // The table names and the database path are set before booInicializar, which takes no
            // arguments and so has only these to work with.
            g.goGestorErrores = std::make_shared<gestor_errores::clsGestorErrores>();
            g.goGestorErrores->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
            g.goGestorErrores->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
            // The fields of the error definitions, which hold names such as "CODIGO PROVINCIA".
            g.goGestorErrores->strTablaObjetos(QStringLiteral("MAESTRO_CAMPOS"));
            g.goGestorErrores->strBDL(strBaseReferencia);
            if (!g.goGestorErrores->booInicializar()) booFallo = true;
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Cargando el gestor de validaciones");
            g.goGestorValidaciones = std::make_unique<gestor_errores::clsGesVal582>();
            if (!g.goGestorValidaciones->booInicializar(g.goGestorObjetos, g.gcolListas, QStringLiteral("DECLARANTE"),
                                                        QStringLiteral("DEC582"), QStringLiteral("Titulo")))
                booFallo = true;
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Cargando el gestor de conexiones SQL");
            g.goGestorConexSQL = std::make_unique<gestor_datos::clsGestorConexSQL>();
            if (!g.goGestorConexSQL->booCargarConexiones(g.goBDLectura.get())) {
                booFallo = true;
                return;
            }
            // A table outside the data database, which the design check leaves out.
            g.goGestorConexSQL->colTablasExternas().Add(QStringLiteral("T_PERSONAS"));
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            // The expected design is produced from the SQL connections and then compared with the
            // open data database. It must follow the registration of the external table above, or
            // that table would not yet be known as external.
            gestor_datos::ListaDisenoBD colDiseno;
            g.goGestorConexSQL->DiseñoBaseDatos(colDiseno);
            if (!g.goBDEscritura->booValidarDiseñoBaseDatos(colDiseno)) booFallo = true;
        });
    }
    if (!booFallo) {
        Proteger(booFallo, [&] {
            Mensaje(u"Cargando el gestor de ficheros");
            g.goProcesadorFicheros = std::make_unique<gestor_ficheros::clsProcesadorFicheros>();
            if (!g.goProcesadorFicheros->booFormatos_Cargar(
                    strComponerRuta(strCarpetaPrograma, QStringLiteral("ModImp/_PRN/F_ENT.TXT"))))
                booFallo = true;
        });
    }

    // Last year's filers, on the first run of the first workstation or after a failed attempt.
    if (!booFallo && ((booPrimeraVez && booPrimerPuesto) || booImportacionPendiente)) {
        // For example, the first run of a second workstation has booPrimeraVez true but
        // booPrimerPuesto false, so nothing is imported unless an earlier attempt left the pending
        // mark at "S".
        Proteger(booFallo, [&] {
            std::unique_ptr<IImportadorAnterior> objImportador =
                plataforma::Servicio<IFabricaImportador>::EnUso().Crear();
            objImportador->strBaseDestino(strBaseDatos);
            objImportador->strNombreBaseDatosAnterior(QStringLiteral("QH582W04.mdb"));
            // The returned value is not used; the outcome is read from resultado(). An import that
            // ends as Fallido thus does not stop the start-up, whereas one that throws does.
            objImportador->booRecuperarDeclarantes();
            resImportacion = objImportador->resultado();
            booImportacionIntentada = true;
        });
    }

    // Tests the window rather than the flag, so the splash is taken down on success and on failure
    // alike, before any closing box appears. The reset runs even if unloading throws.
    if (frmInicio) {
        Proteger(booFallo, [&] { frmInicio->Descargar(); });
        frmInicio.reset();
    }

    // Leaving here skips the INI writes below, so this function does not mark the first run as
    // done and a pending import keeps its mark for the next start.
    if (booFallo) {
        plataforma::MsgBox(QStringLiteral("No se pudo iniciar correctamente la carga de la aplicación '") + strTitulo +
                               QStringLiteral("-") + strEjercicio + QStringLiteral("'."),
                           plataforma::Icono::Critico, kAutoridad);
        LiberarObjetosGlobales();
        return nullptr;
    }

    QWidget* frmPrincipal = nullptr;
    Proteger(booFallo, [&] {
        // Written only after every earlier step has succeeded. These writes share a trap with the
        // creation of the window, so if one of them throws, no window is made.
        EscribirIniPrograma(QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral("N"));
        // With a result of Fallido the mark becomes "S", and the next start tries the import again
        // although PrimeraVez is already "N". Any other result writes "N" and ends the retries.
        if (booImportacionIntentada || booImportacionPendiente)
            EscribirIniPrograma(QStringLiteral("Instalacion"), QStringLiteral("ImportacionPendiente"),
                                resImportacion == ResultadoImportacion::Fallido ? QStringLiteral("S")
                                                                                : QStringLiteral("N"));
        frmPrincipal = plataforma::Servicio<IFabricaVentanaPrincipal>::EnUso().Crear(strIdioma);
    });
    // The pointer decides here, not the flag: without a window there is nothing to return, so the
    // managers loaded so far are released.
    if (!frmPrincipal) {
        LiberarObjetosGlobales();
        return nullptr;
    }
    return frmPrincipal;
}

void LiberarObjetosGlobales() {
    // Can be called after a partial start-up, or twice, because resetting an empty pointer does
    // nothing. For the managers held by shared pointer, this drops only the reference kept in the
    // globals.
    VarGlobal& g = Globales();
    // Each release on its own: one that fails must not keep the others.
    auto Liberar = [](auto& p_obj) {
        try {
            p_obj.reset();
        } catch (...) {
        }
    };
    Liberar(g.goGestorPantallas);
    Liberar(g.goGestorObjetos);
    Liberar(g.goGestorConexSQL);
    Liberar(g.goBDLectura);
    Liberar(g.goBDEscritura);
    Liberar(g.goGestorRed);
    Liberar(g.gcolListas);
    Liberar(g.goGestorValidaciones);
    Liberar(g.goGestorMensajes);
    Liberar(g.goProcesadorFicheros);
    Liberar(g.goGestorErrores);
}

bool booCompletarInstalacion() {
    try {
        clsInstalacion objInstalacion;
        // The folder must be given before the installation runs, and Main has stored it in the
        // globals by the time it calls this.
        objInstalacion.FijarCarpetaTrabajo(Globales().gstrCarpetaTrabajo);
        return objInstalacion.booCompletarInstalacion();
    } catch (...) {
        // The exception is turned into a box and a false result here, so Main only sets its flag
        // and its own trap shows no second box for the same failure.
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Completar Instalación"));
        return false;
    }
}

bool booCargarListas() {
    // The two description columns are named for each list because they differ between tables:
    // LISTA_PERIODOS has TXTCAS and TXTEUS, the others TXT_CAS and TXT_EUS. Only PROVINCIAS is
    // marked as numeric.
    struct Lista {
        const char16_t* strNombre;
        bool booNumerica;
        const char16_t* strCas;
        const char16_t* strEus;
        const char16_t* strTabla;
    };
    static constexpr Lista kListas[] = {
        {u"SIGLAS", false, u"TXT_CAS", u"TXT_EUS", u"LISTA_SIGLAS"},
        {u"PROVINCIAS", true, u"TXT_CAS", u"TXT_EUS", u"LISTA_PROVINCIAS"},
        {u"ERRORES", false, u"TXT_CAS", u"TXT_EUS", u"LISTA_ERRORES"},
        {u"PERIODOS", false, u"TXTCAS", u"TXTEUS", u"LISTA_PERIODOS"},
        {u"MESES", false, u"TXT_CAS", u"TXT_EUS", u"LISTA_MESES"},
    };
    try {
        VarGlobal& g = Globales();
        // Needs the reference database connected and the collection created. The first list that
        // fails ends the loop, and those already added are not taken out: if ERRORES fails, SIGLAS
        // and PROVINCIAS remain, and PERIODOS and MESES are not tried.
        for (const Lista& l : kListas) {
            if (!g.goBDLectura->booAgregarLista(QString::fromUtf16(l.strNombre), QStringLiteral("CODIGO"), l.booNumerica,
                                                QString::fromUtf16(l.strCas), QString::fromUtf16(l.strEus),
                                                QStringLiteral("CODIGO"), QString::fromUtf16(l.strTabla), *g.gcolListas,
                                                false))
                return false;
        }
        return true;
    } catch (...) {
        // Unlike booCompletarInstalacion, no box is shown here; the false result leads Main to its
        // general failure box.
        return false;
    }
}

}  // namespace programa::QH582_MAIN
