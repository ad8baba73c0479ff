/*
 * Gives typed access to the properties of a declaration's objects, along with the number helpers
 * used for its values. Reads and writes find the object by name through objObjeto, then leave the
 * property to the object manager. A missing object or a number out of range is thrown as an
 * ErrorEjecucion instead of being returned.
 */
#include "modimp/ValoresDeclaracion.h"

#include "gestor_objetos/clsgestorObjetos.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

#include <cmath>
#include <limits>

using plataforma::ErrorEjecucion;
using plataforma::Moneda;
using plataforma::Variante;

namespace modimp::valores {

// The reference points into the object owned by the collection, so writing through it changes the
// declaration itself, even though the collection is const.
gestor_objetos::ObjetoMemoria& objObjeto(const gestor_objetos::ConjuntoValores& p_Declaracion,
                                         const QString& p_strObjeto) {
    const auto* pObjeto = p_Declaracion.Item(p_strObjeto);
    // Covers both an absent name and a name stored with a null pointer.
    if (!pObjeto || !*pObjeto) throw ErrorEjecucion(plataforma::fallo::kSubindice);
    return **pObjeto;
}

namespace {

// The typed readers share this path. Each passes an empty value of its own type, which
// RecuperarValor receives and which is then returned, so the caller can extract that same type.
Variante varLeer(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
                 const QString& p_strObjeto, const QString& p_strPropiedad, Variante p_var) {
    p_Gestor.RecuperarValor(p_strObjeto, p_strPropiedad, p_var, objObjeto(p_Declaracion, p_strObjeto));
    return p_var;
}

}  // namespace

QString strLeer(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
                const QString& p_strObjeto, const QString& p_strPropiedad) {
    return varLeer(p_Gestor, p_Declaracion, p_strObjeto, p_strPropiedad, Variante(QString())).strValor();
}

Moneda curLeer(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
               const QString& p_strObjeto, const QString& p_strPropiedad) {
    return varLeer(p_Gestor, p_Declaracion, p_strObjeto, p_strPropiedad, Variante(Moneda())).curValor();
}

qint32 lngLeer(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
               const QString& p_strObjeto, const QString& p_strPropiedad) {
    return varLeer(p_Gestor, p_Declaracion, p_strObjeto, p_strPropiedad, Variante(qint32(0))).lngValor();
}

bool booLeer(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
             const QString& p_strObjeto, const QString& p_strPropiedad) {
    return varLeer(p_Gestor, p_Declaracion, p_strObjeto, p_strPropiedad, Variante(false)).booValor();
}

void Asignar(const gestor_objetos::clsgestorObjetos& p_Gestor, const gestor_objetos::ConjuntoValores& p_Declaracion,
             const QString& p_strObjeto, const QString& p_strPropiedad, const Variante& p_valor) {
    p_Gestor.AsignarValor(p_strObjeto, p_strPropiedad, p_valor, objObjeto(p_Declaracion, p_strObjeto));
}

qint32 lngEntero(double p_dblValor) {
    const double dbl = std::nearbyint(p_dblValor);  // the default rounding: halves to even
    // The range is tested after rounding: 2147483647.4 passes, while 2147483647.5 rounds up and
    // throws. The condition is written as a negation so that NaN, which fails every comparison,
    // throws as well.
    if (!(dbl >= double(std::numeric_limits<qint32>::min()) && dbl <= double(std::numeric_limits<qint32>::max())))
        throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
    return qint32(dbl);
}

QString strNumeroCeros(qint64 p_lngNumero, int p_intDigitos) {
    // The width counts digits only, with the sign put in front afterwards: -7 with 3 digits gives
    // "-007". Longer numbers are not cut.
    const QString strDigitos =
        QString::number(p_lngNumero < 0 ? -p_lngNumero : p_lngNumero).rightJustified(p_intDigitos, QLatin1Char('0'));
    return p_lngNumero < 0 ? QLatin1Char('-') + strDigitos : strDigitos;
}

QString strTextoCeros(const QString& p_strTexto, int p_intDigitos) {
    const QString strRecortado = plataforma::strRecortar(p_strTexto);
    // Blank text, or text with anything but the digits 0 to 9, comes back as it was given, spaces
    // included; "-5" is therefore not padded.
    if (strRecortado.isEmpty()) return p_strTexto;
    for (const QChar c : strRecortado) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return p_strTexto;
    }
    // The number's own digits, without the zeros it was written with.
    qsizetype i = 0;
    while (i < strRecortado.size() - 1 && strRecortado[i] == QLatin1Char('0')) ++i;
    // The loop above stops before the last digit, so "000" with width 2 keeps one zero and gives
    // "00". "0007" gives "07", and "12345" stays whole.
    return strRecortado.mid(i).rightJustified(p_intDigitos, QLatin1Char('0'));
}

QString strFalloActual() { return plataforma::strTextoFallo(plataforma::falloActual()); }

}  // namespace modimp::valores
