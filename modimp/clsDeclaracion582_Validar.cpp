// The checks of a loaded return: filer, header, bank account, place and date, and the Internet rules.
#include "modimp/clsDeclaracion582.h"

#include "modimp/ValoresDeclaracion.h"
#include "generales/clsValBanco.h"
#include "generales/clsValFecha.h"
#include "generales/clsValNIF.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/gestor_mi/clsGestorMensajes.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

using gestor_objetos::clsgestorObjetos;
using gestor_objetos::ConjuntoValores;
using plataforma::Moneda;
using namespace modimp::valores;

namespace modimp {

namespace {

const QString kDECLARANTE = QStringLiteral("DECLARANTE");
const QString kDEC582 = QStringLiteral("DEC582");
const QString kOTROS = QStringLiteral("OTROS");
// In these checks a finding of type GRV makes the result false, while one of type AVI leaves it
// true.
const QString kGRV = QStringLiteral("GRV");
const QString kAVI = QStringLiteral("AVI");

// Each check reads the reference afresh, because its findings are stored with it.
QString strReferencia(const clsgestorObjetos& p_Gestor, const ConjuntoValores& p_Declaracion) {
    return strLeer(p_Gestor, p_Declaracion, kOTROS, QStringLiteral("IMP_REFERENCIA"));
}

template <typename T>
T& Referido(T* p_obj) {
    // Raising here lets the caller's trap show a box; following a null pointer could not be
    // trapped.
    if (!p_obj) throw plataforma::ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *p_obj;
}

}  // namespace

// Has no trap of its own: a parameter manager that is not set ends the check that asked for the
// language.
QString clsDeclaracion582::strIdioma() const {
    return Referido(m_clsGestorParametros).strParametro(QStringLiteral("IDIOMA"));
}

// Failures pass through to the calling check, whose trap shows the box and answers false. The
// managers for messages, parameters and errors must all be set, and m_intNumeroDeclaracionProceso
// must hold the number of the return being checked.
void clsDeclaracion582::Informar(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strTexto,
                                 const QString& p_strReferencia, gestor_mi::ListaErrores& p_Errores) {
    // p_strTexto follows the message directly, with no separator. Callers that need one bring it
    // along, as finding 120 does with its leading point.
    const QString strDescripcion =
        Referido(m_clsGestorMensajes).strMensaje(p_strCodigo, p_strTipo, strIdioma()) + p_strTexto;
    Referido(m_clsGestorErrores)
        .booActualizarColeccionErrores(m_intNumeroDeclaracionProceso, p_strCodigo, p_strTipo, strDescripcion,
                                       p_strReferencia, p_Errores);
}

bool clsDeclaracion582::booValidar(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                   gestor_mi::ListaErrores& p_Errores) {
    try {
        // Both results are taken before they are combined, so a return with a wrong filer also
        // gets the findings of its figures in the same run.
        const bool booDeclarante = booValidarDeclarante(p_GestorObjetos, p_Declaracion, p_Errores);
        const bool booDeclaracion = booValidarDeclaracion(p_GestorObjetos, p_Declaracion, p_Errores);
        return booDeclarante && booDeclaracion;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar"));
        return false;
    }
}

bool clsDeclaracion582::booValidarDeclarante(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                             gestor_mi::ListaErrores& p_Errores) {
    try {
        const QString strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        // Missing mandatory data ends the filer's checks here, which spares the identity number
        // and activity checks from judging data that is incomplete.
        if (!booValidarDatosObligatorios(p_GestorObjetos, objObjeto(p_Declaracion, kDECLARANTE), p_Errores, kDECLARANTE,
                                         strRef))
            return false;
        // Kept in variables so that a wrong identity number does not keep the activity from being
        // checked.
        const bool booNIF = booValidarNIF(p_GestorObjetos, p_Declaracion, p_Errores);
        const bool booActividad = booValidarActividadPrincipal(p_GestorObjetos, p_Declaracion, p_Errores);
        return booNIF && booActividad;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Declarante"));
        return false;
    }
}

bool clsDeclaracion582::booValidarDeclaracion(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                              gestor_mi::ListaErrores& p_Errores) {
    try {
        const QString strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        // As with the filer, the rest is not checked while mandatory data is missing.
        if (!booValidarDatosObligatorios(p_GestorObjetos, objObjeto(p_Declaracion, kDEC582), p_Errores, kDEC582,
                                         strRef))
            return false;
        bool booCorrecto = booValidarEjercicioModeloPeriodo(p_GestorObjetos, p_Declaracion, p_Errores);
        // The call stands to the left of && on purpose: with booCorrecto first, one failed check
        // would skip those after it and their findings would be lost. The order of these lines is
        // also the order in which findings are reported.
        booCorrecto = booValidarDomiciliacion(p_GestorObjetos, p_Declaracion, p_Errores) && booCorrecto;
        booCorrecto = booValidarFechaLugar(p_GestorObjetos, p_Declaracion, p_Errores) && booCorrecto;
        booCorrecto = booValidarPorcentajes(p_GestorObjetos, p_Declaracion, p_Errores) && booCorrecto;
        booCorrecto = booValidarImportes(p_GestorObjetos, p_Declaracion, p_Errores) && booCorrecto;
        booCorrecto = booValidarAplazamientoDeuda(p_GestorObjetos, p_Declaracion, p_Errores) && booCorrecto;
        return booCorrecto;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Declaración"));
        return false;
    }
}

// Walks the properties of p_strObjeto and reports finding 095 with the description of each one
// that fails the mandatory test. p_Objeto must be the object of that same name, since the rules
// come from the name and the values from the object.
bool clsDeclaracion582::booValidarDatosObligatorios(clsgestorObjetos& p_GestorObjetos,
                                                    const gestor_objetos::ObjetoMemoria& p_Objeto,
                                                    gestor_mi::ListaErrores& p_Errores, const QString& p_strObjeto,
                                                    const QString& p_strReferenciaDeclaracion) {
    try {
        bool booCorrecto = true;
        gestor_objetos::ListaPropiedades colPropiedades;
        p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, colPropiedades);
        for (const QString& strPropiedad : colPropiedades) {
            if (!p_GestorObjetos.booErrorDatoObligatorio(p_strObjeto, strPropiedad, p_Objeto)) continue;
            Informar(QStringLiteral("095"), kGRV,
                     p_GestorObjetos.strDescripcion(p_strObjeto, strPropiedad, strIdioma()), p_strReferenciaDeclaracion,
                     p_Errores);
            booCorrecto = false;
        }
        return booCorrecto;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Datos Obligatorios"));
        return false;
    }
}

bool clsDeclaracion582::booValidarEjercicioModeloPeriodo(clsgestorObjetos& p_GestorObjetos,
                                                         ConjuntoValores& p_Declaracion,
                                                         gestor_mi::ListaErrores& p_Errores) {
    try {
        bool booCorrecto = true;
        const QString strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        // Compared as text, so the model must be exactly "582", with no blanks or leading zeros.
        if (strLeer(p_GestorObjetos, p_Declaracion, kDEC582, QStringLiteral("MODELO")) != QLatin1String("582")) {
            Informar(QStringLiteral("005"), kGRV, QString(), strRef, p_Errores);
            booCorrecto = false;
        }
        const double dblPeriodo =
            plataforma::dblVal(strLeer(p_GestorObjetos, p_Declaracion, kDEC582, QStringLiteral("PERIODO")));
        // Compared as a number: 1 to 4 pass, while 0 or 1.5 gives finding 006.
        if (dblPeriodo != 1 && dblPeriodo != 2 && dblPeriodo != 3 && dblPeriodo != 4) {
            Informar(QStringLiteral("006"), kGRV, QString(), strRef, p_Errores);
            booCorrecto = false;
        }
        // The years of the second-to-last year's figures.
        const qint32 lngEjercicio = lngLeer(p_GestorObjetos, p_Declaracion, kDEC582, QStringLiteral("EJERCICIO"));
        for (const QString& strAnio : {QStringLiteral("GP1_ANIO"), QStringLiteral("GP3_ANIO")}) {
            const qint32 lngAnio = lngLeer(p_GestorObjetos, p_Declaracion, kDEC582, strAnio);
            // A year of 0 counts as not given and passes. For a return of 2003 either year must be
            // 2001; each one that differs gives its own finding 121. The subtraction is done in 64
            // bits so that it cannot overflow for any 32-bit year.
            if (lngAnio > 0 && qint64(lngAnio) != qint64(lngEjercicio) - 2) {
                Informar(QStringLiteral("121"), kGRV, QString(), strRef, p_Errores);
                booCorrecto = false;
            }
        }
        return booCorrecto;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Ejercicio Modelo Periodo"));
        return false;
    }
}

// Makes two independent tests, the number itself and the words of the name. A number that is
// rejected but still classed as a natural person has its name tested too, so one filer can get
// finding 010 together with 012 or 013.
bool clsDeclaracion582::booValidarNIF(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                      gestor_mi::ListaErrores& p_Errores) {
    try {
        bool booCorrecto = true;
        const QString strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        const QString strNIF = strLeer(p_GestorObjetos, p_Declaracion, kDECLARANTE, QStringLiteral("NIF"));
        generales::clsValNIF objNIF;
        objNIF.strValor(strNIF);
        // Natural persons of every class; of the entities only communities of property and associations.
        const bool booAceptado =
            objNIF.booVal_Correcto() &&
            (objNIF.booPF() || (objNIF.booPJ() && (objNIF.booPJComunidadDeBienes() || objNIF.booPJAsociacion())));
        if (!booAceptado) {
            // The number as read is appended, so the finding shows what was rejected.
            Informar(QStringLiteral("010"), kGRV, strNIF, strRef, p_Errores);
            booCorrecto = false;
        }
        if (objNIF.booPF()) {
            const qint16 intPalabras =
                intNumeroPalabras(strLeer(p_GestorObjetos, p_Declaracion, kDECLARANTE, QStringLiteral("NOMBRE")));
            // Foreign persons need two words in the name, as they may have a single surname; other
            // natural persons need three, a first name and two surnames.
            if (objNIF.booPFExtranjeroConNie() || objNIF.booPFExtranjeroConNieNoResidente() ||
                objNIF.booPFExtranjeroSinNie()) {
                if (intPalabras < 2) {
                    Informar(QStringLiteral("013"), kGRV, QString(), strRef, p_Errores);
                    booCorrecto = false;
                }
            } else if (intPalabras < 3) {
                Informar(QStringLiteral("012"), kGRV, QString(), strRef, p_Errores);
                booCorrecto = false;
            }
        }
        return booCorrecto;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Declarante"));
        return false;
    }
}

// Counts a word when the separator after it is met, so several separators in a row count once. In
// "GARCIA LOPEZ, ANA" the comma closes the second word, the blank after it adds nothing, and the
// result is 3. Other characters belong to the word: "GARCIA-LOPEZ ANA" has 2.
qint16 clsDeclaracion582::intNumeroPalabras(const QString& p_strTexto) {
    try {
        qint16 intPalabras = 0;
        bool booEnPalabra = false;
        for (const QChar c : p_strTexto) {
            if (c == QLatin1Char(' ') || c == QLatin1Char(',')) {
                if (booEnPalabra) ++intPalabras;
                booEnPalabra = false;
            } else {
                booEnPalabra = true;
            }
        }
        // The last word has no separator behind it and is counted here; an empty text gives 0.
        if (booEnPalabra) ++intPalabras;
        return intPalabras;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Obtener Número de Palabras"));
        return 0;
    }
}

bool clsDeclaracion582::booValidarActividadPrincipal(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                                     gestor_mi::ListaErrores& p_Errores) {
    try {
        const QString strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        const qint32 lngEpigrafe = lngLeer(p_GestorObjetos, p_Declaracion, kDECLARANTE, QStringLiteral("EPIGRAFE"));
        // No activity code, or one that could not be read and was left at 0, is not an error of
        // this check.
        if (lngEpigrafe == 0) return true;
        // The first character is read as a digit: a sign there cannot be.
        const QChar chrClave = QString::number(lngEpigrafe).at(0);
        // A negative code starts with "-" and ends in the trap: a box and false, but no finding.
        if (!chrClave.isDigit()) throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
        // The first digit alone decides: 1234 passes, while 6471 gives finding 154 with "6"
        // appended.
        if (chrClave == QLatin1Char('1') || chrClave == QLatin1Char('2') || chrClave == QLatin1Char('3')) return true;
        Informar(QStringLiteral("154"), kGRV, QString(chrClave), strRef, p_Errores);
        return false;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Actividad Principal"));
        return false;
    }
}

// First finds out whether an account was given, by adding its four parts as numbers, and has it
// validated if so. Parts left blank or filled with zeros add up to 0 and pass; a single part with
// another number is enough for the whole account to be tested, so a half-filled one can be
// reported with 025.
bool clsDeclaracion582::booValidarDomiciliacion(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                                gestor_mi::ListaErrores& p_Errores) {
    try {
        const QString strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        QString strPartes[4];
        Moneda curSuma;
        const QString kPartes[] = {QStringLiteral("ENTIDAD"), QStringLiteral("SUCURSAL"), QStringLiteral("DC"),
                                   QStringLiteral("CUENTA")};
        for (int i = 0; i < 4; ++i) {
            strPartes[i] = strLeer(p_GestorObjetos, p_Declaracion, kDECLARANTE, kPartes[i]);
            Moneda curParte;
            // Both the conversion and the sum answer false when the amount does not fit; that is
            // raised as an overflow, not taken for a missing account.
            if (!Moneda::booDesdeDoble(plataforma::dblVal(strPartes[i]), &curParte) ||
                !curSuma.booSumar(curParte, &curSuma))
                throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
        }
        if (curSuma.booCero()) return true;  // no account given
        if (booValidarCuentaBancaria(strPartes[0], strPartes[1], strPartes[2], strPartes[3])) return true;
        Informar(QStringLiteral("025"), kGRV, QString(), strRef, p_Errores);
        return false;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Datos Domiciliación Bancaria"));
        return false;
    }
}

bool clsDeclaracion582::booValidarCuentaBancaria(const QString& p_strEntidad, const QString& p_strSucursal,
                                                 const QString& p_strDC, const QString& p_strCuenta) {
    try {
        generales::clsValBanco objBanco;
        objBanco.strEntidad(p_strEntidad);
        objBanco.strSucursal(p_strSucursal);
        objBanco.strDC(p_strDC);
        objBanco.strCuenta(p_strCuenta);
        return objBanco.booValidar();
    } catch (...) {
        // No box here: a failure while validating counts as a wrong account, and the caller
        // reports it with finding 025.
        return false;
    }
}

// Place and date can be missing or wrong without rejecting the return. The four fields are then
// emptied together, so the forms do not print part of a date, and the findings are warnings, which
// is why the method ends with true.
bool clsDeclaracion582::booValidarFechaLugar(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                             gestor_mi::ListaErrores& p_Errores) {
    try {
        const QString strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        const QString kCampos[] = {QStringLiteral("DIA"), QStringLiteral("MES"), QStringLiteral("ANYO"),
                                   QStringLiteral("LOCALIDAD")};
        // These copies are not touched by Vaciar, so the date test below sees what was read even
        // after the fields were emptied.
        QString strValores[4];
        bool booIncompleto = false;
        for (int i = 0; i < 4; ++i) {
            strValores[i] = strLeer(p_GestorObjetos, p_Declaracion, kDEC582, kCampos[i]);
            if (plataforma::booBlanco(strValores[i])) booIncompleto = true;
        }
        const auto Vaciar = [&] {
            for (const QString& strCampo : kCampos)
                Asignar(p_GestorObjetos, p_Declaracion, kDEC582, strCampo, QString());
        };
        if (booIncompleto) Vaciar();
        // Only day and year are tested, against January: the month is a word.
        generales::clsValFecha objFecha;
        objFecha.Formato(generales::tipffDDMMAAAA);
        // Day "7" and year "2003" give "07012003". January has 31 days, so day 31 passes with
        // whatever month is written. A blank day or year gains no zeros and leaves the text short,
        // so an incomplete return can get 028 as well as 026.
        objFecha.strValor(strTextoCeros(strValores[0], 2) + QStringLiteral("01") + strTextoCeros(strValores[2], 4));
        if (!objFecha.booVal_Correcto()) {
            Informar(QStringLiteral("028"), kAVI, QString(), strRef, p_Errores);
            Vaciar();
        }
        if (booIncompleto) Informar(QStringLiteral("026"), kAVI, QString(), strRef, p_Errores);
        return true;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Datos Domiciliación Bancaria"));
        return false;
    }
}

// Applies to Internet filings alone, where finding 203 is raised if either of the two flags is
// set; without the F_INTERNET parameter the flags are not even read.
bool clsDeclaracion582::booValidarAplazamientoDeuda(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                                    gestor_mi::ListaErrores& p_Errores) {
    try {
        const QString strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        if (Referido(m_clsGestorParametros).strParametro(QStringLiteral("F_INTERNET")).isEmpty()) return true;
        // A flag that cannot be read comes back false and so counts as not set.
        if (!booLeer(p_GestorObjetos, p_Declaracion, kOTROS, QStringLiteral("APLAZAM")) &&
            !booLeer(p_GestorObjetos, p_Declaracion, kOTROS, QStringLiteral("DEUDA")))
            return true;
        Informar(QStringLiteral("203"), kGRV, QString(), strRef, p_Errores);
        return false;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Datos Domiciliación Bancaria"));
        return false;
    }
}

}  // namespace modimp
