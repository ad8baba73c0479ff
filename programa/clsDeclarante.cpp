/*
 * Moves a filer between a memory object and two database rows, and validates or completes it on
 * the way. Loading begins with booNUEVO, which lays down the defaults; the NIF is then set and
 * QH582_MAIN fills the same object through the named connections. Storing and deleting go the
 * other way: the SQL manager generates two statements, persona first, and TransaccionDatos
 * brackets their execution. The managers are fetched from Globales() on each call, so they have to
 * be in place beforehand. Every method of the class turns an exception into a box and a false
 * result, so none reaches the caller.
 */
#include "clsDeclarante.h"
#include "Trampas.h"

#include "QH582_MAIN.h"
#include "VarGlobal.h"

#include "gestor_datos/clsGestorConexSQL.h"
#include "gestor_datos/clsInterfazAlmacDAO36.h"
#include "gestor_errores/clsGesVal582.h"
#include "gestor_errores/clsGestorErrores.h"
#include "gestor_errores/clsListaErrores.h"
#include "gestor_importaciones/clsGestorMarImpPA.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

namespace programa {

namespace {

using plataforma::ErrorEjecucion;
using plataforma::Variante;

// Serves both as the key of the filer in a value set and as the object name given to the object
// manager, so the two uses have to stay equal.
const QString kObjeto = QStringLiteral("DECLARANTE");
const QString kConexionPersona = QStringLiteral("DATOS_PERSONA");
const QString kConexionDeclarante = QStringLiteral("DATOS_DECLARANTE");
const QString kTituloAutoridad = QStringLiteral("Zarviako Tenru Oltandia");

// Called from catch blocks only: it takes no failure as argument and reads the one being handled
// through falloActual().
void AvisarFallo(const QString& p_strTitulo) {
    plataforma::Avisar(plataforma::falloActual().strDescripcion, p_strTitulo);
}

// A manager of the program that is not there is the failure of an unset object.
QString strNormalizarNif(const QString& p_strNif) {
    // Trimmed and upper-cased, so that " x1 " and "X1" lead to the same filer.
    return plataforma::strMayusculas(plataforma::strRecortar(p_strNif));
}

// An absent key and a key that holds a null pointer are treated alike: both throw, and the calling
// method's catch turns that into a box and false. The reference stays valid only while the set or
// another owner keeps the object.
gestor_objetos::ObjetoMemoria& objDeclarante(gestor_objetos::ConjuntoValores& p_Datos) {
    std::shared_ptr<gestor_objetos::ObjetoMemoria>* ppObjeto = p_Datos.Item(kObjeto);
    if (!ppObjeto || !*ppObjeto) throw ErrorEjecucion(plataforma::fallo::kArgumento);
    return **ppObjeto;
}

// A value set that holds the caller's memory object without owning it, for the generator and the
// loader, which work on value sets; it must not outlive the call.
gestor_objetos::ConjuntoValores colConjuntoDe(gestor_objetos::ObjetoMemoria& p_Datos) {
    gestor_objetos::ConjuntoValores colValores;
    // The empty deleter makes this pointer a mere view: when the set is destroyed, the caller's
    // object is left alone.
    colValores.Add(std::shared_ptr<gestor_objetos::ObjetoMemoria>(&p_Datos, [](gestor_objetos::ObjetoMemoria*) {}),
                   kObjeto);
    return colValores;
}

// The pair of statements of a filer as one unit of the data database: whatever is not confirmed is
// rolled back, also when a trap leaves the operation half-way.
class TransaccionDatos {
public:
    // Throws when there is no database behind the interface, so the other methods can use m_Dtb
    // without testing it.
    explicit TransaccionDatos(gestor_datos::clsInterfazAlmacDAO36& p_objDatos)
        : m_objDatos(p_objDatos), m_Dtb(p_objDatos.Dtb()) {
        if (!m_Dtb) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    }
    // Runs on every early return and on exceptions; after a confirmed transaction the flag is down
    // and nothing happens.
    ~TransaccionDatos() { Deshacer(); }
    // A copy would carry the open flag too, and both destructors would then roll back the same
    // transaction.
    TransaccionDatos(const TransaccionDatos&) = delete;
    TransaccionDatos& operator=(const TransaccionDatos&) = delete;

    // A failure has been shown under p_strTitulo already (with p_booMensajes); a database that another
    // workstation is writing is waited for, and then asked about.
    bool booComenzar(const QString& p_strTitulo, bool p_booMensajes) {
        // The flag records whether there is anything to undo: when the start fails, Deshacer and
        // the destructor leave the database alone.
        m_booAbierta = m_objDatos.booComenzarTransaccion(p_strTitulo, p_booMensajes);
        return m_booAbierta;
    }
    bool booConfirmar() {
        if (!m_booAbierta) return false;
        if (!m_Dtb->booConfirmar()) return false;  // still open: the destructor rolls it back
        m_booAbierta = false;
        return true;
    }
    void Deshacer() {
        if (!m_booAbierta) return;
        // Lowered before the rollback, so that an explicit call followed by the destructor rolls
        // back once.
        m_booAbierta = false;
        m_Dtb->booDeshacer();
    }
    QString strError() const { return m_Dtb->strError(); }

private:
    gestor_datos::clsInterfazAlmacDAO36& m_objDatos;
    gestor_datos::BaseDatos m_Dtb;
    bool m_booAbierta = false;
};

}  // namespace

bool clsDeclarante::booNUEVO(gestor_objetos::ObjetoMemoria& p_Datos) {
    try {
        while (p_Datos.Count() > 0) p_Datos.Remove(1);
        // The object has to be empty by now: values of a previous filer would otherwise mix with
        // the defaults.
        objGlobal(Globales().goGestorObjetos).booCrearObjeto(kObjeto, p_Datos);
        return true;
    } catch (...) {
        AvisarFallo(QStringLiteral("NUEVO Declarante"));
        return false;
    }
}

bool clsDeclarante::booBAS_MEM(gestor_objetos::ObjetoMemoria& p_Datos, const QString& p_strNif) {
    try {
        VarGlobal& g = Globales();
        const QString strNif = strNormalizarNif(p_strNif);
        // The set refers to p_Datos itself, so what the loader writes through it lands in the
        // caller's object.
        gestor_objetos::ConjuntoValores colValores = colConjuntoDe(p_Datos);
        booNUEVO(p_Datos);
        // No NIF means a new filer: the defaults are the whole result and no connection is read.
        if (strNif.isEmpty()) return true;

        const gestor_objetos::clsgestorObjetos& objObjetos = objGlobal(g.goGestorObjetos);
        const gestor_datos::clsGestorConexSQL& objSQL = objGlobal(g.goGestorConexSQL);
        // Has to follow booNUEVO, which would wipe it, and precede the loading, which finds the
        // rows by this value.
        objObjetos.AsignarValor(kObjeto, QStringLiteral("NIF"), Variante(strNif), p_Datos);
        // When the persona row cannot be loaded the second connection is not read. p_Datos is not
        // cleared on a false result, so it still holds the defaults and the NIF.
        if (!QH582_MAIN::booRecuperarDatosConexion(kConexionPersona, colValores, objSQL, objObjetos, nullptr))
            return false;
        return QH582_MAIN::booRecuperarDatosConexion(kConexionDeclarante, colValores, objSQL, objObjetos, nullptr);
    } catch (...) {
        AvisarFallo(QStringLiteral("(declarante) BAS->MEM"));
        return false;
    }
}

// p_Datos must not hold a DECLARANTE yet: a repeated key is raised as a failure and ends in a box
// and false. With an empty NIF no connection is read, but the province code is still completed.
// One failed connection makes the result false, even though later ones may have loaded their data.
bool clsDeclarante::booIMPORTACION_BAS_MEM(gestor_objetos::ConjuntoValores& p_Datos, const QString& p_strNif,
                                           const QStringList& p_colConexion, almacen::IInterfazAlmac& p_Interfaz,
                                           const QString& p_strIdioma) {
    try {
        VarGlobal& g = Globales();
        const QString strNif = strNormalizarNif(p_strNif);
        auto objNuevo = std::make_shared<gestor_objetos::ObjetoMemoria>();
        booNUEVO(*objNuevo);
        if (!p_Datos.Add(objNuevo, kObjeto)) throw ErrorEjecucion(plataforma::fallo::kClaveRepetida);

        bool booBien = true;
        if (!strNif.isEmpty()) {
            const gestor_objetos::clsgestorObjetos& objObjetos = objGlobal(g.goGestorObjetos);
            const gestor_datos::clsGestorConexSQL& objSQL = objGlobal(g.goGestorConexSQL);
            // Written through objNuevo, yet visible to the loader, because p_Datos shares the same
            // object.
            objObjetos.AsignarValor(kObjeto, QStringLiteral("NIF"), Variante(strNif), *objNuevo);
            // Every connection is tried, whatever the earlier ones gave.
            for (const QString& strConexion : p_colConexion) {
                if (!QH582_MAIN::booRecuperarDatosConexion(strConexion, p_Datos, objSQL, objObjetos, &p_Interfaz))
                    booBien = false;
            }
        }
        // Completion is skipped after a failed load, as the test stops at booBien.
        if (booBien && !booIMPORTACION_CompletarDatos(p_Datos, p_strIdioma)) booBien = false;
        return booBien;
    } catch (...) {
        AvisarFallo(QStringLiteral("(declarante) BAS->MEM"));
        return false;
    }
}

// The two rows go in (or change) together or not at all: a failed second statement rolls the first
// one back, for a new filer and for a change alike.
bool clsDeclarante::booMEM_BAS(gestor_objetos::ConjuntoValores& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                               bool& p_booImportacion) {
    try {
        VarGlobal& g = Globales();
        const gestor_datos::clsGestorConexSQL& objSQL = objGlobal(g.goGestorConexSQL);
        const gestor_objetos::clsgestorObjetos& objObjetos = objGlobal(g.goGestorObjetos);
        gestor_datos::clsInterfazAlmacDAO36& objDatos = objGlobal(g.goBDEscritura);

        // Filled in the order of the calls below and read from position 1: Item(1) is the persona
        // statement, Item(2) the declarante one.
        gestor_datos::ListaSQL colSQL;
        bool booBien = true;
        if (p_booAlta) {
            if (!objSQL.booGenerarINSERT(kConexionPersona, p_Datos, objObjetos, colSQL)) booBien = false;
            if (!objSQL.booGenerarINSERT(kConexionDeclarante, p_Datos, objObjetos, colSQL)) booBien = false;
        } else {
            if (!objSQL.booGenerarUPDATE(kConexionPersona, p_Datos, objObjetos, colSQL)) booBien = false;
            if (!objSQL.booGenerarUPDATE(kConexionDeclarante, p_Datos, objObjetos, colSQL)) booBien = false;
        }
        // Nothing has touched the database so far, so leaving here needs no rollback. The count
        // matters because exactly positions 1 and 2 are executed: with one statement the second
        // would be missing, and a third would be silently left out.
        if (!booBien || colSQL.Count() != 2) return false;

        const bool booMensajes = !p_booImportacion;
        // Declared before the first statement runs, so each return below undoes whatever is not
        // yet confirmed.
        TransaccionDatos objTransaccion(objDatos);
        if (!objTransaccion.booComenzar(QStringLiteral("(Declarante) MEM->BAS"), booMensajes)) return false;
        if (!objDatos.booEjecutarSQL(*colSQL.Item(1), booMensajes, false)) {
            // A repeated key gets its own message, CLS 3, and only on the first statement.
            if (booMensajes && objDatos.booClaveDuplicada())
                plataforma::MsgBox(QH582_MAIN::varObtenerMensaje(QStringLiteral("CLS"), 3, p_strIdioma),
                                   plataforma::Icono::Informacion, kTituloAutoridad);
            return false;
        }
        // The persona row is already written at this point but not confirmed; returning lets the
        // destructor take it back.
        if (!objDatos.booEjecutarSQL(*colSQL.Item(2), booMensajes, true)) return false;
        if (!objTransaccion.booConfirmar()) {
            // The error text is read while the transaction object still exists; its rollback comes
            // afterwards, on the return.
            if (booMensajes) plataforma::Avisar(objTransaccion.strError(), QStringLiteral("(Declarante) MEM->BAS"));
            return false;
        }
        return true;
    } catch (...) {
        AvisarFallo(QStringLiteral("(Declarante) MEM->BAS"));
        return false;
    }
}

// Both rows go in one transaction; the returns follow the PERSONAS row through the data database's
// cascades. The import mark is removed only once the deletion is committed.
bool clsDeclarante::booELIMINAR(gestor_objetos::ObjetoMemoria& p_Datos, const QString&) {
    const QString strTitulo = QStringLiteral("(Declarante) ELIMINAR");
    try {
        VarGlobal& g = Globales();
        const gestor_datos::clsGestorConexSQL& objSQL = objGlobal(g.goGestorConexSQL);
        const gestor_objetos::clsgestorObjetos& objObjetos = objGlobal(g.goGestorObjetos);
        gestor_datos::clsInterfazAlmacDAO36& objDatos = objGlobal(g.goBDEscritura);
        // The generator wants a value set, while this method receives a bare object; the wrapper
        // lives until the method ends.
        const gestor_objetos::ConjuntoValores colValores = colConjuntoDe(p_Datos);

        gestor_datos::ListaSQL colSQL;
        bool booBien = objSQL.booGenerarDELETE(kConexionPersona, colValores, objObjetos, colSQL);
        if (!objSQL.booGenerarDELETE(kConexionDeclarante, colValores, objObjetos, colSQL)) booBien = false;
        // Both statements must exist before the transaction starts, as in booMEM_BAS.
        if (!booBien || colSQL.Count() != 2) return false;

        TransaccionDatos objTransaccion(objDatos);
        if (!objTransaccion.booComenzar(strTitulo, true)) return false;
        // The persona row goes first, so the cascades have already run when the second statement
        // is executed.
        if (!objDatos.booEjecutarSQL(*colSQL.Item(1), true, false)) return false;
        if (!objDatos.booEjecutarSQL(*colSQL.Item(2), true, true)) return false;
        if (!objTransaccion.booConfirmar()) {
            plataforma::Avisar(objTransaccion.strError(), strTitulo);
            return false;
        }

        Variante varNif{QStringLiteral("")};
        // The NIF comes from the memory object, which still has it although the rows are gone.
        objObjetos.RecuperarValor(kObjeto, QStringLiteral("NIF"), varNif, p_Datos);
        gestor_importaciones::clsGestorMarImpPA objMarcas;
        // Its result does not change the outcome: the deletion is confirmed and can no longer be
        // rolled back.
        objMarcas.booDesMarcar(varNif.strValor(), objDatos.Dtb(), false);
        return true;
    } catch (...) {
        AvisarFallo(strTitulo);
        return false;
    }
}

bool clsDeclarante::booVALIDAR(gestor_objetos::ConjuntoValores& p_Datos, QString& p_strProp, QString& p_strIdioma) {
    try {
        VarGlobal& g = Globales();
        // A list of its own for each call, so errors of an earlier validation cannot show up as
        // the first one.
        const std::shared_ptr<gestor_errores::clsListaErrores> objLista =
            objGlobal(g.goGestorErrores).objCrearListaErrores();
        if (!objLista) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
        gestor_errores::clsGesVal582& objValidaciones = objGlobal(g.goGestorValidaciones);
        // The validation manager is shared by the whole program, so the language is set before
        // each validation rather than relied upon from the last use.
        objValidaciones.strIdioma(p_strIdioma);
        const bool booValido = objValidaciones.booValidarDeclarante(objDeclarante(p_Datos), *objLista);
        // p_strProp is handed over only on failure; after a valid filer it keeps the caller's
        // value.
        if (!booValido) QH582_MAIN::MostrarPrimerError(*objLista, p_strIdioma, kTituloAutoridad, p_strProp);
        return booValido;
    } catch (...) {
        AvisarFallo(QStringLiteral("(Declarante) VALIDAR"));
        return false;
    }
}

// Derives PRO_COD from the text in PROVINCIA by way of the PROVINCIAS list, replacing any code
// that was loaded. An unrecognised province is no failure: PRO_COD becomes 0 and the result is
// true. False is left for exceptions, such as a missing list or a set without DECLARANTE.
bool clsDeclarante::booIMPORTACION_CompletarDatos(gestor_objetos::ConjuntoValores& p_Datos,
                                                  const QString& p_strIdioma) {
    try {
        VarGlobal& g = Globales();
        const gestor_objetos::clsgestorObjetos& objObjetos = objGlobal(g.goGestorObjetos);
        gestor_objetos::ObjetoMemoria& objFiler = objDeclarante(p_Datos);
        Variante varProvincia{QStringLiteral("")};
        objObjetos.RecuperarValor(kObjeto, QStringLiteral("PROVINCIA"), varProvincia, objFiler);

        const gestor_datos::ListaCodigos* pProvincias = objGlobal(g.gcolListas).Item(QStringLiteral("PROVINCIAS"));
        if (!pProvincias) throw ErrorEjecucion(plataforma::fallo::kArgumento);
        bool booCorrecta = false;
        qint32 lngCodigo = 0;
        // lngCodigo is filled by the validator; it is put back to 0 on rejection, so that no
        // partial value is stored.
        if (!objGlobal(g.goGestorValidaciones)
                 .booValidarProvincia(*pProvincias, varProvincia.strValor(), booCorrecta, p_strIdioma, lngCodigo))
            lngCodigo = 0;
        objObjetos.AsignarValor(kObjeto, QStringLiteral("PRO_COD"), Variante(lngCodigo), objFiler);
        return true;
    } catch (...) {
        AvisarFallo(QString());
        return false;
    }
}

}  // namespace programa
