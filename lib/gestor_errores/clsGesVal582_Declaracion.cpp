// The validation: the return checks, driven by the object definition of the return.
#include "clsGesVal582.h"

#include "AvisosErrores.h"
#include "BFG_STR.h"
#include "plataforma/ConversionRegional.h"
#include "clsListaErrores.h"
#include "gestor_objetos/clsgestorObjetos.h"

using plataforma::Moneda;
using plataforma::Variante;

namespace gestor_errores {

namespace {

// Type name that marks a property as an amount; the limit and the all-zero checks skip properties
// whose type differs from it.
const QString kTipoImporte = QStringLiteral("IMPORTE");

// The value as error records carry it: plain number, regional decimal separator, no trailing zeros.
QString strTextoImporte(Moneda p_cur) { return plataforma::regional::strMoneda(p_cur); }

// |p_curValor| > p_curLimite, also for the one value whose sign cannot be turned.
bool booSuperaEnValorAbsoluto(Moneda p_curValor, Moneda p_curLimite) {
    // Zero and positive values are compared directly; a negative one is turned by subtracting it
    // from zero. If that subtraction overflows, the value lies beyond any limit, hence true.
    if (p_curValor >= Moneda()) return p_curValor > p_curLimite;
    Moneda curAbsoluto;
    if (!Moneda().booRestar(p_curValor, &curAbsoluto)) return true;
    return curAbsoluto > p_curLimite;
}

// (10 ^ digits - 1) / 100: the nines read as currency, divided in floating point and rounded back to
// four decimals. False with the failure's text when the length gives no currency (0, or beyond 14).
bool booLimiteImporte(qint32 p_lngDigitos, Moneda* p_curLimite, QString* p_strFallo) {
    // For a length of 5 the nines read 99999 and the limit becomes 999.99; for a length of 1 it is
    // 0.09. The length thus counts the two decimals among its digits.
    Moneda curNueves;
    if (p_lngDigitos <= 0) {
        *p_strFallo = plataforma::strFallo(plataforma::fallo::kTipos);
        return false;
    }
    if (!plataforma::regional::booLeerMoneda(QString(p_lngDigitos, QLatin1Char('9')), &curNueves) ||
        !Moneda::booDesdeDoble(curNueves.dblValor() / 100.0, p_curLimite)) {
        *p_strFallo = plataforma::strFallo(plataforma::fallo::kDesbordamiento);
        return false;
    }
    return true;
}

}  // namespace

// Needs a manager already checked with pGestor, because the member is used here without a test.
Moneda clsGesVal582::curLeerImporte(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const gestor_objetos::ObjetoMemoria& p_colDatos) const {
    Variante var{Moneda()};
    m_goGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, var, p_colDatos);
    return var.curValor();
}

// Runs five checks on the return object one after another and joins their results. Each adds its
// own records, so the list holds them in the order of the table below.
bool clsGesVal582::booValidarDeclaracion(const gestor_objetos::ObjetoMemoria& p_colDatos,
                                         clsListaErrores& p_objListaErrores) {
    const QString strTitulo = QStringLiteral("booValidarCabecera");
    using Comprobacion = bool (clsGesVal582::*)(const QString&, const gestor_objetos::ObjetoMemoria&, clsListaErrores&);
    // Member pointers let checks with one shared signature run through a single loop. A new check
    // must keep that signature and be added here to run at all.
    const Comprobacion kComprobaciones[] = {
        &clsGesVal582::booValidarCamposObligatorios, &clsGesVal582::booValidarTopesImportes,
        &clsGesVal582::booValidarImportesCero,       &clsGesVal582::booValidarPorcentajes,
        &clsGesVal582::booValidarDiferencia,
    };
    bool booCorrecto = true;
    for (const Comprobacion pComprobacion : kComprobaciones) {
        // The try sits inside the loop so that an exception costs one check and not the rest.
        try {
            if (!(this->*pComprobacion)(m_strOBJ_DECLARACION, p_colDatos, p_objListaErrores)) booCorrecto = false;
        } catch (const std::exception& e) {
            // The check that failed counts as broken; the following ones still run.
            avisos::Avisar(avisos::strTextoExcepcion(e), strTitulo);
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Compares each amount with the largest one its defined length can hold and stops at the first
// that exceeds it. With length 5, -1000 breaks the limit of 999.99 and is recorded as error 16
// with its sign, while 999.99 passes.
bool clsGesVal582::booValidarTopesImportes(const QString& p_strObjeto, const gestor_objetos::ObjetoMemoria& p_colDatos,
                                           clsListaErrores& p_objListaErrores) {
    const QString strTitulo = QStringLiteral("Topes Importes");
    const gestor_objetos::clsgestorObjetos* pGes = pGestor(strTitulo);
    if (!pGes) return false;
    gestor_objetos::ListaPropiedades colPropiedades;
    pGes->ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    for (const QString& strPropiedad : colPropiedades) {
        // Skipped before the length is read, so the length of a property that isn't an amount
        // can't make the check fail.
        if (pGes->strTipoDato(p_strObjeto, strPropiedad) != kTipoImporte) continue;
        Moneda curLimite;
        QString strFallo;
        // An unusable length is a matter of the definition and not of the data: it shows a box,
        // adds no record and leaves the remaining amounts unchecked.
        if (!booLimiteImporte(pGes->lngNumero(p_strObjeto, strPropiedad), &curLimite, &strFallo)) {
            avisos::Avisar(strFallo, strTitulo);
            return false;
        }
        const Moneda curValor = curLeerImporte(p_strObjeto, strPropiedad, p_colDatos);
        if (booSuperaEnValorAbsoluto(curValor, curLimite)) {
            AgregarError(p_objListaErrores, 16, p_strObjeto, strPropiedad, strTextoImporte(curValor));
            return false;
        }
    }
    return true;
}

// One amount other than zero is enough to pass. The amounts are not added up, so 5 and -5 together
// don't count as zero.
bool clsGesVal582::booValidarImportesCero(const QString& p_strObjeto, const gestor_objetos::ObjetoMemoria& p_colDatos,
                                          clsListaErrores& p_objListaErrores) {
    const gestor_objetos::clsgestorObjetos* pGes = pGestor(QStringLiteral("Topes Importes"));
    if (!pGes) return false;
    gestor_objetos::ListaPropiedades colPropiedades;
    pGes->ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    for (const QString& strPropiedad : colPropiedades) {
        if (pGes->strTipoDato(p_strObjeto, strPropiedad) != kTipoImporte) continue;
        if (!curLeerImporte(p_strObjeto, strPropiedad, p_colDatos).booCero()) return true;
    }
    // Reached when every amount is zero, and also when the object has no amount property. The
    // error concerns no single property, so it goes on the general field.
    AgregarError(p_objListaErrores, 18, p_strObjeto, kCampoGeneral, QStringLiteral("0"));
    return false;
}

// Picks the properties whose tag contains "%", whatever their type, and unlike the limit check
// goes on after an error, so several percentages can be recorded in one pass.
bool clsGesVal582::booValidarPorcentajes(const QString& p_strObjeto, const gestor_objetos::ObjetoMemoria& p_colDatos,
                                         clsListaErrores& p_objListaErrores) {
    const gestor_objetos::clsgestorObjetos* pGes = pGestor(QStringLiteral("Validar Porcentaje "));
    if (!pGes) return false;
    static const Moneda kCien = Moneda::desdeEntero(100);
    gestor_objetos::ListaPropiedades colPropiedades;
    pGes->ObtenerListaPropiedades(p_strObjeto, colPropiedades);
    bool booCorrecto = true;
    for (const QString& strPropiedad : colPropiedades) {
        if (!BFG_STR::booContieneCadena(pGes->strTag(p_strObjeto, strPropiedad), QStringLiteral("%"))) continue;
        const Moneda curValor = curLeerImporte(p_strObjeto, strPropiedad, p_colDatos);
        // The default is the lowest percentage accepted, rounded to the property's decimals.
        const Moneda curMinimo = m_objConversion.curBAS_MEM_Currency(
            pGes->varValorDefecto(p_strObjeto, strPropiedad).strTexto(),
            static_cast<qint16>(pGes->intDecimales(p_strObjeto, strPropiedad)));
        // The bounds themselves are accepted: with a default of 0, both 0 and 100 pass, -1 brings
        // error 2 and 100.01 brings error 4.
        if (curValor < curMinimo) {
            AgregarError(p_objListaErrores, 2, p_strObjeto, strPropiedad, strTextoImporte(curValor));
            booCorrecto = false;
        }
        // Tested on its own and not as an alternative, so a default above 100 could bring both
        // errors for one value.
        if (curValor > kCien) {
            AgregarError(p_objListaErrores, 4, p_strObjeto, strPropiedad, strTextoImporte(curValor));
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Reads three properties by fixed names, so the return's definition must have them under these
// names.
bool clsGesVal582::booValidarDiferencia(const QString& p_strObjeto, const gestor_objetos::ObjetoMemoria& p_colDatos,
                                        clsListaErrores& p_objListaErrores) {
    if (!pGestor(QStringLiteral("Validar Diferencia "))) return false;
    // With a positive difference, interest and surcharge are allowed and are not even read. Zero
    // or a negative difference goes on to the tests below.
    if (curLeerImporte(p_strObjeto, QStringLiteral("GP9_DIFERENCIA"), p_colDatos) > Moneda()) return true;
    bool booCorrecto = true;
    // Interest or a surcharge, of either sign, need a positive difference.
    const Moneda curDemora = curLeerImporte(p_strObjeto, QStringLiteral("GP10_DEMORA"), p_colDatos);
    // Both amounts are tested whatever the other gives. With a difference of 0, interest of 12.5
    // and no surcharge, only error 5 is recorded; if both are present, 5 and 6 are.
    if (!curDemora.booCero()) {
        AgregarError(p_objListaErrores, 5, p_strObjeto, QStringLiteral("GP10_DEMORA"), strTextoImporte(curDemora));
        booCorrecto = false;
    }
    const Moneda curRecargo = curLeerImporte(p_strObjeto, QStringLiteral("GP10_RECARGO"), p_colDatos);
    if (!curRecargo.booCero()) {
        AgregarError(p_objListaErrores, 6, p_strObjeto, QStringLiteral("GP10_RECARGO"), strTextoImporte(curRecargo));
        booCorrecto = false;
    }
    return booCorrecto;
}

}  // namespace gestor_errores
