/*
 * Checks the values of a document in memory: required fields, NIFs, bank account, allegations,
 * representative, contested act and guarantee. The rules read through the object manager in
 * VarGlobal, so it must be set before they are called. On a breach a rule appends a record to the
 * caller's error list and returns false, and those that take a writable p_strProp leave in it the
 * property at fault. The two helpers of the representative rule work the other way round and
 * return true when they find something. An exception inside a rule becomes a message box and a
 * fixed verdict.
 */
#include "documentos/clsValidaciones.h"

#include "documentos/VarGlobal.h"

#include "generales/clsValBanco.h"
#include "generales/clsValNIF.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Moneda.h"
#include "plataforma/Textos.h"

#include <exception>

namespace documentos {

namespace {

using plataforma::Variante;

// These go into the record's TIP entry. Only booAlegDocRellenas uses kAVI; the other rules here
// record kGRV.
const QString kGRV = QStringLiteral("GRV");
const QString kAVI = QStringLiteral("AVI");
const QString kRECURSO = QStringLiteral("RECURSO");

// Runs a rule under its trap: a failure shows its text titled p_strTitulo and gives p_booTrasFallo.
template <typename F>
bool booAtrapar(const char* p_strTitulo, bool p_booTrasFallo, F&& p_fn) {
    // The verdict after an exception is chosen by each caller. The required-field rules and the
    // representative rule give false, so they count as not passed; the NIF, bank, allegations, act
    // and guarantee rules give true, so a lookup that breaks does not stop the document. The box
    // is then the only sign, since normally no error record has been added.
    try {
        return p_fn();
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion,
                           QString::fromUtf8(p_strTitulo));
        return p_booTrasFallo;
    }
}

// Throws when the manager is not set, instead of dereferencing a null pointer. The managers exist
// only during the show operation, so the rules depend on being called within it.
gestor_objetos::clsgestorObjetos& Objetos(VarGlobal& p_Var) {
    if (!p_Var.objGestorObjetos) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *p_Var.objGestorObjetos;
}

// Picks the property name that belongs to the document at hand. The match is exact and
// case-sensitive, and an unknown object name throws rather than yielding an empty property. A
// further document type needs a branch here and a name in every call.
QString strPropiedadObjeto(const QString& p_strObjeto, const char* p_strCont, const char* p_strRect, const char* p_strRecu) {
    if (p_strObjeto == QStringLiteral("CONTESTACION")) return QString::fromLatin1(p_strCont);
    if (p_strObjeto == QStringLiteral("RECTIFICACION")) return QString::fromLatin1(p_strRect);
    if (p_strObjeto == kRECURSO) return QString::fromLatin1(p_strRecu);
    throw plataforma::ErrorEjecucion(plataforma::fallo::kArgumento);
}

bool booBlanco(const QString& p_str) { return plataforma::strRecortar(p_str).isEmpty(); }

}  // namespace

clsValidaciones::clsValidaciones(VarGlobal& p_Var) : m_Var(p_Var) {}

// Values are stored under text keys, with the value first and the key second in Add. Whoever reads
// the list depends on these key spellings.
RegistroErrorDocumento clsValidaciones::regError(qint32 p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                                                 const QString& p_strCampo1, const QString& p_strCampo2) {
    RegistroErrorDocumento reg;
    reg.Add(Variante(p_lngCodigo), QStringLiteral("COD"));
    reg.Add(Variante(p_strObjeto), QStringLiteral("OBJ"));
    reg.Add(Variante(p_strCampo1), QStringLiteral("CMP1"));
    reg.Add(Variante(p_strCampo2), QStringLiteral("CMP2"));
    reg.Add(Variante(p_strTipo), QStringLiteral("TIP"));
    return reg;
}

// Has its own trap, so a failure while recording shows a box but leaves the calling rule's verdict
// alone: the rule still returns false, only without its entry in the list.
void clsValidaciones::AñadirError(qint32 p_lngCodigo, const QString& p_strObjeto, const QString& p_strTipo,
                                  ListaErroresDocumento& p_colErrores, const QString& p_strCampo1,
                                  const QString& p_strCampo2) {
    booAtrapar("Añadir Error", false, [&] {
        p_colErrores.Add(regError(p_lngCodigo, p_strObjeto, p_strTipo, p_strCampo1, p_strCampo2));
        return true;
    });
}

// The variant starts as empty text, which is what the caller gets if the lookup writes nothing.
// There is no trap here; an exception goes up to the rule that asked.
QString clsValidaciones::strTexto(const QString& p_strObjeto, const QString& p_strPropiedad,
                                  const ObjetoMemoria& p_colDatos) const {
    Variante var{QString()};
    Objetos(m_Var).RecuperarValor(p_strObjeto, p_strPropiedad, var, p_colDatos);
    return var.strValor();
}

// Same path as strTexto but starting from a 32-bit zero, so zero stands for "not filled in" in the
// rules that use it.
qint32 clsValidaciones::lngEntero(const QString& p_strObjeto, const QString& p_strPropiedad,
                                  const ObjetoMemoria& p_colDatos) const {
    Variante var{qint32(0)};
    Objetos(m_Var).RecuperarValor(p_strObjeto, p_strPropiedad, var, p_colDatos);
    return var.lngValor();
}

// Walks the object's property list in the manager's order and stops at the first missing one, so a
// call adds at most one error. With several fields empty, the user meets them one at a time.
bool clsValidaciones::booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                                            const ObjetoMemoria& p_colDatos, ListaErroresDocumento& p_colErrores) {
    return booAtrapar("Campos obligatorios", false, [&] {
        gestor_objetos::clsgestorObjetos& objObjetos = Objetos(m_Var);
        gestor_objetos::ListaPropiedades colPropiedades;
        objObjetos.ObtenerListaPropiedades(p_strObjeto, colPropiedades);
        // An empty form name switches the filter off and the whole object is checked. Only this
        // side is normalised; the tag is compared just as the manager returns it.
        const QString strForm = plataforma::strNombreNormalizado(p_strForm);
        for (const QString& strPropiedad : colPropiedades) {
            if (!strForm.isEmpty() && strForm != objObjetos.strTag(p_strObjeto, strPropiedad)) continue;
            if (objObjetos.booErrorDatoObligatorio(p_strObjeto, strPropiedad, p_colDatos)) {
                AñadirError(1, p_strObjeto, kGRV, p_colErrores, strPropiedad);
                p_strProp = strPropiedad;
                return false;
            }
        }
        return true;
    });
}

// Single-property version of the rule above. The caller already knows the property, so p_strProp
// is input only and is not written.
bool clsValidaciones::booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp,
                                          const ObjetoMemoria& p_colDatos, ListaErroresDocumento& p_colErrores) {
    return booAtrapar("Campo obligatorio", false, [&] {
        if (!Objetos(m_Var).booErrorDatoObligatorio(p_strObjeto, p_strProp, p_colDatos)) return true;
        AñadirError(1, p_strObjeto, kGRV, p_colErrores, p_strProp);
        return false;
    });
}

// p_booContribuyente chooses between the filer's (or appellant's) NIF and the representative's.
bool clsValidaciones::booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp, const ObjetoMemoria& p_colDatos,
                                      ListaErroresDocumento& p_colErrores, bool p_booContribuyente) {
    return booAtrapar("NIF correcto", true, [&] {
        const QString strPropiedad =
            p_booContribuyente ? strPropiedadObjeto(p_strObjeto, "CONT_CON_NIF", "RECT_CON_NIF", "RECU_REC_NIF")
                               : strPropiedadObjeto(p_strObjeto, "CONT_REP_NIF", "RECT_REP_NIF", "RECU_REP_NIF");
        const QString strNIF = strTexto(p_strObjeto, strPropiedad, p_colDatos);
        // A representative is optional, so a blank NIF passes. The filer's blank NIF is not
        // excused and goes on to the validator.
        if (!p_booContribuyente && booBlanco(strNIF)) return true;
        generales::clsValNIF objNIF;
        objNIF.strValor(strNIF);
        if (objNIF.booVal_Correcto()) return true;
        AñadirError(2, p_strObjeto, kGRV, p_colErrores, strPropiedad);
        p_strProp = strPropiedad;
        return false;
    });
}

// Reads fixed RECU_REC_ names whatever object is passed, so p_strObjeto has to be one that holds
// those properties.
bool clsValidaciones::booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp,
                                                  const ObjetoMemoria& p_colDatos, ListaErroresDocumento& p_colErrores) {
    return booAtrapar("Datos bancarios correctos", true, [&] {
        const QString strEntidad = strTexto(p_strObjeto, QStringLiteral("RECU_REC_CODENT"), p_colDatos);
        const QString strSucursal = strTexto(p_strObjeto, QStringLiteral("RECU_REC_CODSUC"), p_colDatos);
        const QString strDC = strTexto(p_strObjeto, QStringLiteral("RECU_REC_DIGCON"), p_colDatos);
        const QString strCuenta = strTexto(p_strObjeto, QStringLiteral("RECU_REC_NUMCTA"), p_colDatos);
        // The sum only tells whether an account was entered at all. With the four parts empty or
        // zero it is 0 and the rule passes; with just an entity of 1234 it is 1234, and the
        // incomplete account goes to the validator.
        const double dblSuma = plataforma::dblVal(strEntidad) + plataforma::dblVal(strSucursal) +
                               plataforma::dblVal(strDC) + plataforma::dblVal(strCuenta);
        if (!(dblSuma > 0)) return true;
        generales::clsValBanco objBanco;
        objBanco.strEntidad(strEntidad);
        objBanco.strSucursal(strSucursal);
        objBanco.strDC(strDC);
        objBanco.strCuenta(strCuenta);
        if (objBanco.booValidar()) return true;
        // The error points at the account number whichever of the four parts is wrong, because
        // they are validated together.
        AñadirError(3, p_strObjeto, kGRV, p_colErrores, QStringLiteral("RECU_REC_NUMCTA"));
        p_strProp = QStringLiteral("RECU_REC_NUMCTA");
        return false;
    });
}

// One of the two texts is enough; only when both are blank does the rule return false. The record
// names no field, yet p_strProp gets the allegations property so that the caller has a place to
// go.
bool clsValidaciones::booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp, const ObjetoMemoria& p_colDatos,
                                         ListaErroresDocumento& p_colErrores) {
    return booAtrapar("Alegaciones/documentación rellenas", true, [&] {
        const QString strAleg = strPropiedadObjeto(p_strObjeto, "CONT_CON_ALEG", "RECT_CON_ALEG", "RECU_ALEGACION");
        const QString strDoc = strPropiedadObjeto(p_strObjeto, "CONT_CON_DOC", "RECT_CON_DOC", "RECU_DOC");
        if (!booBlanco(strTexto(p_strObjeto, strAleg, p_colDatos)) || !booBlanco(strTexto(p_strObjeto, strDoc, p_colDatos)))
            return true;
        AñadirError(1, p_strObjeto, kAVI, p_colErrores);
        p_strProp = strAleg;
        return false;
    });
}

// Two cases, decided by the representative's NIF. If present, it must differ from the first
// person's and the main details must be filled in; if blank, no other detail may be filled in
// either. Leaving everything blank is valid.
bool clsValidaciones::booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                                     const ObjetoMemoria& p_colDatos, ListaErroresDocumento& p_colErrores) {
    return booAtrapar("Datos del representante correctos", false, [&] {
        // For CONTESTACION this gives CONT_REP_, to which the keys below are added, for example
        // CONT_REP_NOM.
        const QString strPrefijo = strPropiedadObjeto(p_strObjeto, "CONT", "RECT", "RECU") + QStringLiteral("_REP_");
        const QString strNifPrimero = strPropiedadObjeto(p_strObjeto, "CONT_CON_NIF", "RECT_CON_NIF", "RECU_REC_NIF");
        const QString strNifRepre = strPrefijo + QStringLiteral("NIF");
        const QString strNIF = strTexto(p_strObjeto, strNifRepre, p_colDatos);
        if (!booBlanco(strNIF)) {
            // Both sides are normalised first, so differences that normalisation removes do not
            // make one NIF look like two.
            if (plataforma::strNombreNormalizado(strNIF) ==
                plataforma::strNombreNormalizado(strTexto(p_strObjeto, strNifPrimero, p_colDatos))) {
                AñadirError(6, p_strObjeto, kGRV, p_colErrores, strNifRepre);
                p_strProp = strNifRepre;
                return false;
            }
            // Only these five are required along with the NIF. CampoRepresentante records the
            // error itself and returns true when the field is missing, so the loop only has to
            // pass on the property and stop.
            for (const char* strClave : {"NOM", "VIA", "CPO", "MUN", "PRO"}) {
                const QString strPropiedad = strPrefijo + QString::fromLatin1(strClave);
                if (CampoRepresentante(strPropiedad, p_strObjeto, p_colDatos, p_colErrores)) {
                    p_strProp = strPropiedad;
                    return false;
                }
            }
            return true;
        }
        // Some detail without a NIF: the error is put on the NIF, as that is the field that is
        // missing.
        if (ExisteDatoRepresentante(p_strObjeto, strPrefijo, p_colDatos)) {
            AñadirError(1, p_strObjeto, kGRV, p_colErrores, strNifRepre);
            p_strProp = strNifRepre;
            return false;
        }
        return true;
    });
}

// Exactly one kind of act must be marked. The seven flags are joined into one text and the marks
// counted there, which works as long as a flag holds nothing but its mark.
bool clsValidaciones::booActoRecurrido(QString& p_strProp, const ObjetoMemoria& p_colDatos,
                                       ListaErroresDocumento& p_colErrores) {
    return booAtrapar("Acto recurrido", true, [&] {
        QString strMarcas;
        for (const char* strFlag :
             {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION", "RECU_COMPENSA", "RECU_SANCION",
              "RECU_OTROS"})
            strMarcas += strTexto(kRECURSO, QString::fromLatin1(strFlag), p_colDatos);
        bool booFallo;
        // "S" is looked for first. With the flags N, S, N, N, N, N, N the text is NSNNNNN: one S
        // at position 1, none after it, so the rule passes. NSNSNNN has a second at 3 and gives
        // error 4.
        const qsizetype lngS = strMarcas.indexOf(QLatin1Char('S'));
        if (lngS >= 0) {
            booFallo = strMarcas.indexOf(QLatin1Char('S'), lngS + 1) >= 0;
        } else {
            // Without any S the flags may already be in their printed form, where BooleanToCheck
            // has turned S into X, so the same count is made on X. No mark of either kind is also
            // an error.
            const qsizetype lngX = strMarcas.indexOf(QLatin1Char('X'));
            booFallo = lngX < 0 || strMarcas.indexOf(QLatin1Char('X'), lngX + 1) >= 0;
        }
        if (!booFallo) return true;
        AñadirError(4, kRECURSO, kGRV, p_colErrores);
        p_strProp = QStringLiteral("RECU_LIQ_ING_DEV");
        return false;
    });
}

// A marked guarantee needs an amount other than zero. The reverse is not checked: an amount with
// no mark passes, and so do several marks together.
bool clsValidaciones::booGarantia(QString& p_strProp, const ObjetoMemoria& p_colDatos, ListaErroresDocumento& p_colErrores) {
    return booAtrapar("Garantía", true, [&] {
        QString strMarcas;
        for (const char* strFlag : {"RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"})
            strMarcas += strTexto(kRECURSO, QString::fromLatin1(strFlag), p_colDatos);
        // Starts as a zero amount of currency type, so a value the lookup does not write counts as
        // no amount.
        Variante varImporte{plataforma::Moneda()};
        Objetos(m_Var).RecuperarValor(kRECURSO, QStringLiteral("RECU_IMP_GARAN"), varImporte, p_colDatos);
        const bool booMarcada = strMarcas.contains(QLatin1Char('S')) || strMarcas.contains(QLatin1Char('X'));
        if (!booMarcada || !varImporte.curValor().booCero()) return true;
        AñadirError(5, kRECURSO, kGRV, p_colErrores, QStringLiteral("RECU_IMP_GARAN"));
        p_strProp = QStringLiteral("RECU_IMP_GARAN");
        return false;
    });
}

// Returns true when the field is missing, the opposite of the rules. The declared type decides
// what missing means: blank for TEXTO, zero for ENTERO; a property of another type is never
// reported. After an exception it gives false, so the caller moves on to the next field.
bool clsValidaciones::CampoRepresentante(const QString& p_strPropiedad, const QString& p_strObjeto,
                                         const ObjetoMemoria& p_colDatos, ListaErroresDocumento& p_colErrores) {
    return booAtrapar("Campo representante", false, [&] {
        const QString strTipo = Objetos(m_Var).strTipoDato(p_strObjeto, p_strPropiedad);
        bool booFalta = false;
        if (strTipo == QStringLiteral("TEXTO"))
            booFalta = booBlanco(strTexto(p_strObjeto, p_strPropiedad, p_colDatos));
        else if (strTipo == QStringLiteral("ENTERO"))
            booFalta = lngEntero(p_strObjeto, p_strPropiedad, p_colDatos) == 0;
        if (booFalta) AñadirError(1, p_strObjeto, kGRV, p_colErrores, p_strPropiedad);
        return booFalta;
    });
}

// Stops at the first detail that is filled in. It covers more keys than the required five, since
// an optional one such as a telephone also shows that a representative was being entered.
bool clsValidaciones::ExisteDatoRepresentante(const QString& p_strObjeto, const QString& p_strPrefijo,
                                              const ObjetoMemoria& p_colDatos) {
    return booAtrapar("Existe dato representante", false, [&] {
        for (const char* strClave : {"NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL"}) {
            const QString strPropiedad = p_strPrefijo + QString::fromLatin1(strClave);
            // The postal code is read as a number, so 0 means empty; as text, a stored zero could
            // pass for a filled field.
            const bool booLleno = QLatin1String(strClave) == QLatin1String("CPO")
                                      ? lngEntero(p_strObjeto, strPropiedad, p_colDatos) != 0
                                      : !booBlanco(strTexto(p_strObjeto, strPropiedad, p_colDatos));
            if (booLleno) return true;
        }
        return false;
    });
}

}  // namespace documentos
