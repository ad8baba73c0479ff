/*
 * Drives one document of three kinds from its key to its stored rows, taking table, property and
 * connection names from a DescripcionDocumento. Mostrar sets up the shared objects in m_Var, works
 * out the next key, builds the window, hands it the persons, waits for it to close and releases
 * the shared objects; storing, loading and checking depend on those objects. Values travel as an
 * ObjetoMemoria inside a ConjuntoValores, from which SQL is generated and into which rows are
 * read. lngSecuencia is the key that storing and loading share. Exceptions are mostly turned into
 * message boxes and a false result.
 */
#include "documentos/clsNucleoDocumento.h"

#include "documentos/FabricaVentanas.h"
#include "documentos/PRINCIPAL.h"
#include "documentos/clsValidaciones.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsGestorMensajes.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "gestor_pantallas/clsGestorPantallas.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"
#include "plataforma/TextosErrorBD.h"

#include <exception>

namespace documentos {

namespace {

using plataforma::Variante;

// Turns a std::exception into a box titled p_strTitulo and a false result. Calls may nest: the
// inner one shows the box and the outer one goes on normally, so one failure is not shown twice.
// Exceptions of other types pass through.
template <typename F>
bool booAtrapar(const QString& p_strTitulo, F&& p_fn) {
    try {
        return p_fn();
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion, p_strTitulo);
        return false;
    }
}

// A null manager becomes an ErrorEjecucion that booAtrapar can show, instead of a null
// dereference. The result is mutable even in const methods, because the constness of a unique_ptr
// does not reach its object.
template <typename T>
T& Gestor(const std::unique_ptr<T>& p_obj) {
    if (!p_obj) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *p_obj;
}

// Property names are put together from the prefix: "CONT_" and "CON_" give CONT_SECUENCIA for the
// key, CONT_CON_ for the first person and CONT_REP_ for the representative. The methods below add
// the ending, as in CONT_CON_NIF.
DescripcionDocumento Describir(const char* p_strObjeto, const char* p_strTabla, const char* p_strPrefijo,
                               const char* p_strPrimero, QList<QString> p_lstConexiones, const char* p_strPantalla,
                               const char* p_strTituloCas, const char* p_strTituloEus, const char* p_strNombre,
                               const char* p_strNuevo, const char* p_strMEM_BAS) {
    DescripcionDocumento d;
    const QString strPrefijo = QString::fromLatin1(p_strPrefijo);
    d.strObjeto = QString::fromLatin1(p_strObjeto);
    d.strTabla = QString::fromLatin1(p_strTabla);
    d.strClave = strPrefijo + QStringLiteral("SECUENCIA");
    d.strPrefijoPrimero = strPrefijo + QString::fromLatin1(p_strPrimero);
    d.strPrefijoRepresentante = strPrefijo + QStringLiteral("REP_");
    d.strPeriodo = strPrefijo + QStringLiteral("PERIODO");
    d.strPeriodoDescripcion = strPrefijo + QStringLiteral("PER_DES");
    d.lstConexiones = std::move(p_lstConexiones);
    d.strPantallaPersonas = QString::fromLatin1(p_strPantalla);
    // Titles and names hold accented letters and are read as UTF-8; the identifiers above are
    // plain ASCII, for which Latin-1 is enough.
    d.strTituloCas = QString::fromUtf8(p_strTituloCas);
    d.strTituloEus = QString::fromUtf8(p_strTituloEus);
    const QString strNombre = QString::fromUtf8(p_strNombre);
    d.strTituloMostrar = QStringLiteral("Mostrar ") + strNombre;
    d.strTituloNuevo = QString::fromUtf8(p_strNuevo);
    d.strTituloMEM_BAS = QString::fromUtf8(p_strMEM_BAS);
    d.strTituloValidar = QStringLiteral("VALIDAR ") + strNombre;
    d.strTituloBAS_MEM = QStringLiteral("(") + strNombre + QStringLiteral(") BAS->MEM");
    return d;
}

}  // namespace

// Object and table differ here: CONTESTACION names the values in memory, while REQUERIMIENTO is
// the table searched for the next SECUENCIA.
const DescripcionDocumento& DescripcionDocumento::Requerimiento() {
    // The order of the connections matters: booBAS_MEM loads them from first to last and takes the
    // last two for the first person and the representative. A further connection has to go before
    // those two.
    static const DescripcionDocumento d = Describir(
        "CONTESTACION", "REQUERIMIENTO", "CONT_", "CON_",
        {QStringLiteral("CABECERA_REQUERIMIENTO"), QStringLiteral("CONTESTACION_REQUERIMIENTO"),
         QStringLiteral("REQ_ALEGACION"), QStringLiteral("REQ_DOCUMENTACION"), QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"),
         QStringLiteral("PERSONA_REPRESENTANTE_REQ")},
        "F_REQ_PERSONAS", "Contestación a Requerimiento", "Agindei erantzuna", "Requerimiento", "Nuevo Requerimiento",
        "MEM->BAS");
    return d;
}

const DescripcionDocumento& DescripcionDocumento::Rectificacion() {
    static const DescripcionDocumento d = Describir(
        "RECTIFICACION", "RECTIFICACION", "RECT_", "CON_",
        {QStringLiteral("CABECERA_RECTIFICACION"), QStringLiteral("ESCRITO_RECTIFICACION"),
         QStringLiteral("REC_ALEGACION"), QStringLiteral("REC_DOCUMENTACION"), QStringLiteral("PERSONA_CONTRIBUYENTE_REC"),
         QStringLiteral("PERSONA_REPRESENTANTE_REC")},
        "F_REC_PERSONAS", "Escrito de Rectificación", "Zuzentze idazkia", "Rectificación", "Nueva Rectificación",
        "MEM->BAS");
    return d;
}

const DescripcionDocumento& DescripcionDocumento::Recurso() {
    // The lambda allows booRecurso to be set before the description becomes constant. That flag
    // switches on the bank, contested act and guarantee rules in booValidar and the check marks in
    // Tratar.
    static const DescripcionDocumento d = [] {
        DescripcionDocumento r = Describir(
            "RECURSO", "RECURSO", "RECU_", "REC_",
            {QStringLiteral("RECURSO_REPOSICION"), QStringLiteral("RECURSO_IDENTIFICACION"),
             QStringLiteral("RECURSO_SOLICITUD"), QStringLiteral("RECURSO_ALEGACION"),
             QStringLiteral("RECURSO_DOCUMENTACION"), QStringLiteral("PERSONA_RECURRENTE_RECURSO"),
             QStringLiteral("PERSONA_REPRESENTANTE_RECURSO")},
            "F_RECU_PERSONAS", "Recurso de Reposición", "Berraztertzeko errekurtsoa", "Recurso", "Nuevo Recurso",
            "(Recurso)MEM->BAS");
        r.booRecurso = true;
        return r;
    }();
    return d;
}

clsNucleoDocumento::clsNucleoDocumento(const DescripcionDocumento& p_Desc) : m_Desc(p_Desc) {}

// Collects one field of a person. Mostrar later hands the window only the persons whose flag was
// raised here.
void clsNucleoDocumento::AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor,
                                      const QString& p_strTituloPropiedad) {
    booAtrapar(p_strTituloPropiedad, [&] {
        RegistroPersona& col = p_booRepre ? colRepresentante : colPrimero;
        (p_booRepre ? booRepresentante : booPrimero) = true;
        // A refused field is reported by this inner trap under its own title; p_strTituloPropiedad
        // serves for failures outside it.
        booAtrapar(QStringLiteral("AsignarCampo"), [&] {
            if (!col.Add(p_strValor, p_strClave)) throw plataforma::ErrorEjecucion(plataforma::fallo::kClaveRepetida);
            return true;
        });
        return true;
    });
}

void clsNucleoDocumento::Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas,
                                 const std::function<std::unique_ptr<IVentanaDocumento>(const QString&, const QString&)>& p_fnVentana,
                                 const std::function<void(IVentanaDocumento&, RegistroPersona&)>& p_fnPasarPrimero) {
    // A failed start returns before anything is built, without going through
    // LiberarObjetosGlobales.
    if (!PRINCIPAL::booInicializar(m_Var, p_booPruebas)) return;
    std::unique_ptr<IVentanaDocumento> frm;
    // Each step has its own trap: a failed step shows its box and the next ones still run, so the
    // release at the end is reached after a std::exception in any of them.
    auto Paso = [&](auto&& p_fn) {
        booAtrapar(m_Desc.strTituloMostrar, [&] {
            p_fn();
            return true;
        });
    };
    // When the window could not be built, the later steps that use it throw here and report it,
    // instead of working on a null pointer.
    auto Ventana = [&]() -> IVentanaDocumento& {
        if (!frm) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        return *frm;
    };
    Paso([&] { CalcularSecuencia(); });
    Paso([&] {
        // The window gets only the first letter of the language: "EUS" becomes "E", the value
        // booValidar tests for the Basque title.
        frm = p_fnVentana(p_strIdioma.left(1), p_strModelo);
    });
    if (booPrimero)
        Paso([&] {
            // Completed first, so that the window receives the finished record.
            PRINCIPAL::CompletarPersona(colPrimero);
            p_fnPasarPrimero(Ventana(), colPrimero);
        });
    if (booRepresentante)
        Paso([&] {
            PRINCIPAL::CompletarPersona(colRepresentante);
            Ventana().PasarRepresentante(colRepresentante);
        });
    Paso([&] { Ventana().MostrarModal(); });
    // The window goes before the shared objects are released, so its destructor still finds them.
    Paso([&] { frm.reset(); });
    PRINCIPAL::LiberarObjetosGlobales(m_Var);
}

// Proposes the highest stored key plus one. Nothing is reserved in the database, so
// booInsertarDocumento checks the key again when the document is stored.
void clsNucleoDocumento::CalcularSecuencia() {
    booAtrapar(QStringLiteral("Calcular secuencia"), [&] {
        // Stays 0 when the query fails or throws, which booInsertarDocumento reads as a key still
        // to be found.
        lngSecuencia = 0;
        almacen::ListaFilas colFilas;
        // MAX returns one row even for an empty table. Rows and fields count from 1, and both
        // counts are tested before Item(1) is used. With 41 as the highest key the result is 42.
        if (Gestor(m_Var.objInterfazAlmacenamiento)
                .booRecuperarDatosSQL(QStringLiteral("SELECT MAX(SECUENCIA) FROM ") + m_Desc.strTabla, colFilas) &&
            colFilas.Count() > 0 && colFilas.Item(1)->Count() > 0)
            lngSecuencia = static_cast<qint32>(plataforma::dblVal(*colFilas.Item(1)->Item(1))) + 1;
        return true;
    });
}

bool clsNucleoDocumento::booNuevo(ObjetoMemoria& p_Objeto) {
    return booAtrapar(m_Desc.strTituloNuevo, [&] {
        // Emptied first, so that the new object starts with nothing left from an earlier document.
        p_Objeto.Clear();
        Gestor(m_Var.objGestorObjetos).booCrearObjeto(m_Desc.strObjeto, p_Objeto);
        return true;
    });
}

// A missing or null entry throws, so callers need no test of their own. The reference points into
// an object held by p_Datos and must not be used once that entry is gone, as after the Remove in
// booBAS_MEM.
ObjetoMemoria& clsNucleoDocumento::Objeto(const ConjuntoValores& p_Datos) const {
    const std::shared_ptr<ObjetoMemoria>* p = p_Datos.Item(m_Desc.strObjeto);
    if (!p || !*p) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
    return **p;
}

QString clsNucleoDocumento::strLeerTexto(const ObjetoMemoria& p_Objeto, const QString& p_strPropiedad) const {
    // Starts as an empty text, which is the result when RecuperarValor leaves it untouched.
    Variante var{QString()};
    Gestor(m_Var.objGestorObjetos).RecuperarValor(m_Desc.strObjeto, p_strPropiedad, var, p_Objeto);
    return var.strValor();
}

// Puts the key into the object in memory. It has to run before booGenerar and before the
// connections are read, as both work from the values in memory.
void clsNucleoDocumento::AsignarClave(ObjetoMemoria& p_Objeto, qint32 p_lngClave) const {
    Gestor(m_Var.objGestorObjetos).AsignarValor(m_Desc.strObjeto, m_Desc.strClave, Variante(p_lngClave), p_Objeto);
}

bool clsNucleoDocumento::booGenerar(ConjuntoValores& p_Datos, const QString& p_strConexion, bool p_booInsert,
                                    QString& p_strSQL) {
    gestor_datos::ListaSQL colSQL;
    const bool booBien =
        p_booInsert
            ? Gestor(m_Var.objGestorConexSQL).booGenerarINSERT(p_strConexion, p_Datos, Gestor(m_Var.objGestorObjetos), colSQL)
            : Gestor(m_Var.objGestorConexSQL).booGenerarUPDATE(p_strConexion, p_Datos, Gestor(m_Var.objGestorObjetos), colSQL);
    // Only the first generated statement is used. An empty list counts as failure, and p_strSQL
    // changes only on success.
    if (!booBien || colSQL.Count() == 0) return false;
    p_strSQL = *colSQL.Item(1);
    return true;
}

void clsNucleoDocumento::AvisoClaveDuplicada(const QString& p_strIdioma) {
    plataforma::MsgBox(Gestor(m_Var.objGestorMensajes).strMensaje(QStringLiteral("CLS"), 1, p_strIdioma),
                       plataforma::Icono::Informacion, QStringLiteral("ZRM"));
}

// Writes from memory to the database. A new document takes the transaction path of
// booInsertarDocumento; its later changes, and persons in both cases, are handled here with a
// single statement, or with a second one when a person already exists.
bool clsNucleoDocumento::booMEM_BAS(ConjuntoValores& p_Datos, const QString& p_strIdioma, const QString& p_strConexion,
                                    bool p_booAlta, bool p_booPersona) {
    return booAtrapar(m_Desc.strTituloMEM_BAS, [&] {
        if (p_booAlta && !p_booPersona) return booInsertarDocumento(p_Datos, p_strIdioma, p_strConexion);
        // The key goes in before the SQL is generated, so that persons and updates carry the
        // document's current lngSecuencia.
        AsignarClave(Objeto(p_Datos), lngSecuencia);
        QString strSQL;
        if (!booGenerar(p_Datos, p_strConexion, p_booAlta, strSQL)) return false;
        gestor_datos::clsInterfazAlmacDAO36& objAlmacen = Gestor(m_Var.objInterfazAlmacenamiento);
        if (!objAlmacen.booEjecutarSQL(strSQL, true, false)) {
            if (!objAlmacen.booClaveDuplicada()) return false;
            // A document arrives here only with an UPDATE, since its inserts left at the top; a
            // duplicate key is then reported and not retried.
            if (!p_booPersona) {
                AvisoClaveDuplicada(p_strIdioma);
                return false;
            }
            // The person's row exists (another document, another run): the user's entries go into it.
            if (!booGenerar(p_Datos, p_strConexion, false, strSQL)) return false;
            if (!objAlmacen.booEjecutarSQL(strSQL, true, true)) return false;
        }
        // Cleared only once a person has really been stored; the failing paths above return
        // earlier and leave it as it was.
        if (p_booPersona) booPrimeraVez = false;
        return true;
    });
}

// The first store of a new document takes its key inside the write transaction: when another run took
// the key meanwhile, or the key could not be computed (0), the row goes in under the next free key and
// the controller adopts it. Inside a transaction the caller holds (the persons form stores its persons
// and the document as one), the insert is a savepoint of it, and the caller's commit makes it final.
bool clsNucleoDocumento::booInsertarDocumento(ConjuntoValores& p_Datos, const QString& p_strIdioma,
                                              const QString& p_strConexion) {
    gestor_datos::clsInterfazAlmacDAO36& objAlmacen = Gestor(m_Var.objInterfazAlmacenamiento);
    const gestor_datos::BaseDatos Dtb = objAlmacen.Dtb();
    if (!Dtb || !Dtb->booAbierta()) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    // Looked up before the transaction begins, so a missing document throws while there is nothing
    // to undo.
    ObjetoMemoria& objDocumento = Objeto(p_Datos);
    // Read before booComenzar, because afterwards a transaction is open in either case. The three
    // lambdas rely on this one answer to pair savepoint with savepoint and transaction with
    // transaction.
    const bool booAnidada = Dtb->booEnTransaccion();
    const auto booComenzar = [&] {
        return booAnidada ? Dtb->booEjecutar(QStringLiteral("SAVEPOINT insertar_documento")) : Dtb->booComenzar();
    };
    const auto booConfirmar = [&] {
        return booAnidada ? Dtb->booEjecutar(QStringLiteral("RELEASE insertar_documento")) : Dtb->booConfirmar();
    };
    const auto booDeshacer = [&] {
        // ROLLBACK TO undoes the work but keeps the savepoint open, so the RELEASE is needed to
        // remove it from the caller's transaction.
        return booAnidada ? Dtb->booEjecutar(QStringLiteral("ROLLBACK TO insertar_documento; RELEASE insertar_documento"))
                          : Dtb->booDeshacer();
    };
    if (!booComenzar()) {
        plataforma::MsgBox(plataforma::strTextoErrorBD(*Dtb, p_strIdioma), plataforma::Icono::Informacion,
                           m_Desc.strTituloMEM_BAS);
        return false;
    }
    bool booConfirmado = false;
    // Undoes the work on every exit, by return or by exception, that has not set booConfirmado. It
    // is created after a successful booComenzar, so it has something to undo.
    struct Deshacer {
        const std::function<bool()> fn;
        bool& booHecho;
        ~Deshacer() {
            if (!booHecho) fn();
        }
    } deshacer{booDeshacer, booConfirmado};

    qint32 lngClave = lngSecuencia;
    try {
        almacen::ListaFilas colFilas;
        // One query answers two questions: how many rows already hold the proposed key, and which
        // key is the highest.
        if (!objAlmacen.booRecuperarDatosSQL(QStringLiteral("SELECT (SELECT COUNT(*) FROM ") + m_Desc.strTabla +
                                                 QStringLiteral(" WHERE SECUENCIA = ?), (SELECT MAX(SECUENCIA) FROM ") +
                                                 m_Desc.strTabla + QStringLiteral(")"),
                                             {Variante(lngClave)}, colFilas, m_Desc.strTituloMEM_BAS))
            return false;
        const almacen::FilaDatos* pFila = colFilas.Item(1);
        if (!pFila || pFila->Count() < 2) throw plataforma::ErrorEjecucion(plataforma::fallo::kSubindice);
        // With 42 proposed and free, 42 stays. If another run has stored 42 and it is the highest,
        // the count is 1 and the key becomes 43. A proposal of 0 goes straight to the highest plus
        // one.
        if (lngClave <= 0 || plataforma::dblVal(*pFila->Item(1)) > 0)
            lngClave = static_cast<qint32>(plataforma::dblVal(*pFila->Item(2))) + 1;
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion, m_Desc.strTituloMEM_BAS);
        return false;
    }
    // Follows the choice of the key and precedes booGenerar, which builds the INSERT from the
    // object in memory.
    AsignarClave(objDocumento, lngClave);
    QString strSQL;
    if (!booGenerar(p_Datos, p_strConexion, true, strSQL)) return false;
    // Silent until the transaction is undone, so that no box waits while the database is held.
    if (!objAlmacen.booEjecutarSQL(strSQL, false, false)) {
        // Asked before the rollback, which runs another statement on the same database.
        const bool booDuplicada = objAlmacen.booClaveDuplicada();
        booDeshacer();
        // Here the flag means that nothing is left to undo; without it the destructor would roll
        // back a second time.
        booConfirmado = true;
        if (booDuplicada)
            AvisoClaveDuplicada(p_strIdioma);
        else
            objAlmacen.MostrarErrorEjecucion(strSQL);
        return false;
    }
    if (!booConfirmar()) {
        // The error text is taken before the rollback, so that it describes the failed commit.
        const QString strError = plataforma::strTextoErrorBD(*Dtb, p_strIdioma);
        booDeshacer();
        booConfirmado = true;
        plataforma::MsgBox(strError, plataforma::Icono::Informacion, m_Desc.strTituloMEM_BAS);
        return false;
    }
    booConfirmado = true;
    // The new key is adopted only after the commit succeeded; on the failing paths lngSecuencia
    // keeps its earlier value.
    lngSecuencia = lngClave;
    return true;
}

// Reads the document from the database into a new object that replaces the one in p_Datos.
// References to the old object taken from Objeto must not be used afterwards.
bool clsNucleoDocumento::booBAS_MEM(ConjuntoValores& p_Datos) {
    return booAtrapar(m_Desc.strTituloBAS_MEM, [&] {
        auto objDocumento = std::make_shared<ObjetoMemoria>();
        booNuevo(*objDocumento);
        p_Datos.Remove(m_Desc.strObjeto);
        p_Datos.Add(objDocumento, m_Desc.strObjeto);
        // Tells the connections which document to read, so it comes before the loop.
        AsignarClave(*objDocumento, lngSecuencia);
        // Index of the first person's connection: 4 of the six in Requerimiento, 5 of the seven in
        // Recurso. The representative's follows it.
        const qsizetype lngPrimeraPersona = m_Desc.lstConexiones.size() - 2;
        for (qsizetype i = 0; i < m_Desc.lstConexiones.size(); ++i) {
            // The NIF comes from the document connections already read in this loop. Without one
            // there is no person to load and the result is still true; a blank first person also
            // ends the loop before the representative.
            if (i == lngPrimeraPersona &&
                plataforma::strRecortar(strLeerTexto(*objDocumento, m_Desc.strPrefijoPrimero + QStringLiteral("NIF"))).isEmpty())
                return true;
            if (i == lngPrimeraPersona + 1 &&
                plataforma::strRecortar(strLeerTexto(*objDocumento, m_Desc.strPrefijoRepresentante + QStringLiteral("NIF")))
                    .isEmpty())
                return true;
            if (!PRINCIPAL::booRecuperarDatosConexion(m_Var, m_Desc.lstConexiones.at(i), p_Datos)) return false;
        }
        return true;
    });
}

bool clsNucleoDocumento::booValidar(ObjetoMemoria& p_colDatos, const QString& p_strIdioma, QWidget* p_Form,
                                    const QString& p_strPantalla) {
    return booAtrapar(m_Desc.strTituloValidar, [&] {
        clsValidaciones objValidaciones(m_Var);
        ListaErroresDocumento colErrores;
        const QString strTitulo = p_strIdioma == QStringLiteral("E") ? m_Desc.strTituloEus : m_Desc.strTituloCas;
        const QString strObjeto = m_Desc.strObjeto;
        const QString strPantalla = plataforma::strNombreNormalizado(p_strPantalla);
        // The person rules run only for the persons screen. An empty screen name asks for the
        // whole document: required fields, the two further Recurso rules, then the allegations and
        // documents.
        const bool booPersonas = strPantalla == m_Desc.strPantallaPersonas;
        const bool booTodo = strPantalla.isEmpty();
        QString strProp;
        bool booFallo = false;
        bool booEnfocar = true;
        // Runs the rules in the order written and stops at the first failure, so that one error is
        // shown at a time. p_booConFoco tells whether that failure may move the focus to a field.
        auto Regla = [&](bool p_booAplica, bool p_booConFoco, auto&& p_fnRegla) {
            if (booFallo || !p_booAplica) return;
            if (!p_fnRegla()) {
                booFallo = true;
                booEnfocar = p_booConFoco;
            }
        };
        // The required NIF comes before its format, so an empty one is reported as missing and not
        // as incorrect.
        Regla(booPersonas, true, [&] {
            return objValidaciones.booCampoObligatorio(strObjeto, m_Desc.strPrefijoPrimero + QStringLiteral("NIF"),
                                                       p_colDatos, colErrores);
        });
        Regla(booPersonas, true,
              [&] { return objValidaciones.booNIF_Correcto(strObjeto, strProp, p_colDatos, colErrores, true); });
        Regla(true, true, [&] {
            return objValidaciones.booCamposObligatorios(strObjeto, strProp, p_strPantalla, p_colDatos, colErrores);
        });
        Regla(booPersonas, true,
              [&] { return objValidaciones.booNIF_Correcto(strObjeto, strProp, p_colDatos, colErrores, false); });
        Regla(booPersonas, true, [&] {
            return objValidaciones.booDatosRepresentanteCorrectos(strObjeto, strProp, p_colDatos, colErrores);
        });
        if (m_Desc.booRecurso) {
            Regla(booPersonas, true, [&] {
                return objValidaciones.booDatosBancarios_Correctos(strObjeto, strProp, p_colDatos, colErrores);
            });
            // The only rule that leaves the focus where it is when it fails.
            Regla(booTodo || strPantalla == QStringLiteral("F_IDENTIFICACION"), false,
                  [&] { return objValidaciones.booActoRecurrido(strProp, p_colDatos, colErrores); });
            Regla(booTodo || strPantalla == QStringLiteral("F_SOL_SUSPENSION"), true,
                  [&] { return objValidaciones.booGarantia(strProp, p_colDatos, colErrores); });
        }
        QString strCampo;
        bool booRespuesta = false;
        if (booFallo) {
            PRINCIPAL::MostrarError(m_Var, colErrores, strObjeto, p_strIdioma, strTitulo, strCampo, false, booRespuesta);
            // The focus moves only with a form at hand, a rule that allows it and a field name
            // supplied by MostrarError.
            if (p_Form && booEnfocar && !strCampo.isEmpty())
                Gestor(m_Var.objGestorPantallas).Enfocar(strObjeto, strCampo, p_Form, p_strPantalla);
            return false;
        }
        // Reached only when no rule failed. Missing allegations or documents do not refuse the
        // document by themselves: the reply in booRespuesta becomes the result.
        if (booTodo && !objValidaciones.booAlegDocRellenas(strObjeto, strProp, p_colDatos, colErrores)) {
            PRINCIPAL::MostrarError(m_Var, colErrores, strObjeto, p_strIdioma, strTitulo, strCampo, true, booRespuesta);
            return booRespuesta;
        }
        return true;
    });
}

// Gives the first person's NIF and name. When the document is not in p_Datos a box appears and
// both texts keep the caller's values.
void clsNucleoDocumento::RecuperarDatosIdentificativos(const ConjuntoValores& p_Datos, QString& p_strNIF,
                                                        QString& p_strNombre) {
    booAtrapar(QStringLiteral("Recuperar datos identificativos"), [&] {
        const ObjetoMemoria& obj = Objeto(p_Datos);
        p_strNIF = strLeerTexto(obj, m_Desc.strPrefijoPrimero + QStringLiteral("NIF"));
        p_strNombre = strLeerTexto(obj, m_Desc.strPrefijoPrimero + QStringLiteral("NOM"));
        return true;
    });
}

// Rewrites the property in place: "S" becomes "X" and other values become empty. It must run once
// per loaded value, because a second pass would find "X" instead of "S" and clear the mark.
void clsNucleoDocumento::BooleanToCheck(const QString& p_strPropiedad, ObjetoMemoria& p_Objeto) {
    booAtrapar(QStringLiteral("BooleanToCheck"), [&] {
        const bool booMarca = plataforma::strNombreNormalizado(strLeerTexto(p_Objeto, p_strPropiedad)) == QStringLiteral("S");
        Gestor(m_Var.objGestorObjetos)
            .AsignarValor(m_Desc.strObjeto, p_strPropiedad, Variante(booMarca ? QStringLiteral("X") : QString()), p_Objeto);
        return true;
    });
}

// Prepares loaded values for display by changing them inside p_Datos. For a Recurso it follows the
// once-only rule of BooleanToCheck, so the data has to be loaded again before another call.
void clsNucleoDocumento::Tratar(ConjuntoValores& p_Datos, const QString& p_strIdioma) {
    if (m_Desc.booRecurso) {
        for (const char* strFlag : {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                                    "RECU_COMPENSA", "RECU_SANCION", "RECU_OTROS", "RECU_DEPOSITO", "RECU_AVAL",
                                    "RECU_FIANZA", "RECU_SEGURO"}) {
            // One trap per mark, so that a property that fails does not keep the rest from being
            // converted.
            booAtrapar(QStringLiteral("Tratar"), [&] {
                BooleanToCheck(QString::fromLatin1(strFlag), Objeto(p_Datos));
                return true;
            });
        }
    }
    // The period's code stays as it is; its description in the given language goes into a property
    // beside it, such as CONT_PER_DES for CONT_PERIODO.
    booAtrapar(QStringLiteral("Tratar"), [&] {
        ObjetoMemoria& obj = Objeto(p_Datos);
        const QString strDescripcion =
            PRINCIPAL::strDescripcionPeriodo(m_Var, strLeerTexto(obj, m_Desc.strPeriodo), p_strIdioma);
        Gestor(m_Var.objGestorObjetos).AsignarValor(m_Desc.strObjeto, m_Desc.strPeriodoDescripcion, Variante(strDescripcion), obj);
        return true;
    });
}

}  // namespace documentos
