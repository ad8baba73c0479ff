// The percentage and box amount checks of a return.
#include "modimp/clsDeclaracion582.h"

#include "modimp/ValoresDeclaracion.h"
#include "conversiones/FuncConversionYColecciones.h"
#include "gestor_objetos/clsgestorObjetos.h"
#include "modimp/lib/gestor_mi/clsGestorMensajes.h"
#include "modimp/lib/gestor_mi/clsGestorParametros.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Textos.h"

using gestor_objetos::clsgestorObjetos;
using gestor_objetos::ConjuntoValores;
using plataforma::ErrorEjecucion;
using plataforma::Moneda;
using namespace modimp::valores;

namespace modimp {

namespace {

const QString kGRV = QStringLiteral("GRV");
const QString kDEC582 = QStringLiteral("DEC582");
const QString kDECLARANTE = QStringLiteral("DECLARANTE");

// Each percentage with its floor, the box it yields and the box it applies to.
struct Porcentaje {
    // Builds the property name: group 4 reads GP4_PORCENTAJE.
    int intGrupo;
    // 50000 stands for 5 per cent and 2500 for 0.25.
    qint64 lngSuelo;  // in ten-thousandths
    int intResultado;
    int intBase;
};
// The row order is shared with booObtenerValoresPorcentajes, which reads one percentage per row;
// row i is judged with percentage i. The first row says: at least 5 per cent, and box 2 is that
// percentage of box 1. The loops that use the table have the row count 6 written out, so a new row
// needs them changed too.
const Porcentaje kPorcentajes[] = {
    {1, 50000, 2, 1}, {2, 200000, 10, 9}, {4, 50000, 14, 13}, {5, 20000, 6, 5}, {7, 5000, 16, 15}, {8, 2500, 20, 19},
};
constexpr Moneda kCien = Moneda::desdeEntero(100);
// 0.01, one cent, since the scaled value counts ten-thousandths.
constexpr Moneda kTolerancia = Moneda::desdeEscalado(100);
// 99,999,999.99; the limit itself is still accepted, because the test asks for more than this.
constexpr Moneda kTopeSinDomiciliar = Moneda::desdeEscalado(999999999900LL);

// Raises on overflow, so a sum too large ends the check with a box instead of going on with a
// wrong amount.
Moneda curSuma(Moneda p_a, Moneda p_b) {
    Moneda cur;
    if (!p_a.booSumar(p_b, &cur)) throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
    return cur;
}
Moneda curResta(Moneda p_a, Moneda p_b) {
    Moneda cur;
    if (!p_a.booRestar(p_b, &cur)) throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
    return cur;
}

// The manager a field refers to; one not set is the failure a trap reports.
template <typename T>
T& Referido(T* p_obj) {
    if (!p_obj) throw ErrorEjecucion(plataforma::fallo::kObjetoNoEstablecido);
    return *p_obj;
}

QString strReferencia(const clsgestorObjetos& p_Gestor, const ConjuntoValores& p_Declaracion) {
    return strLeer(p_Gestor, p_Declaracion, QStringLiteral("OTROS"), QStringLiteral("IMP_REFERENCIA"));
}

}  // namespace

// Reports finding 122 at most once, at the first percentage out of range. Both ends are allowed:
// for group 1, 5 and 100 pass and 4.99 does not. A percentage of 0 lies below each floor and is
// reported too.
bool clsDeclaracion582::booValidarPorcentajes(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                              gestor_mi::ListaErrores& p_Errores) {
    bool booCorrecto = true;
    try {
        const QString strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        QList<Moneda> colPorcentajes;
        if (!booObtenerValoresPorcentajes(colPorcentajes, p_Declaracion)) booCorrecto = false;
        // The size is tested because a failed read leaves a shorter list; what was read before the
        // failure is still checked.
        for (int i = 0; i < colPorcentajes.size() && i < 6; ++i) {
            const Moneda cur = colPorcentajes[i];
            if (cur < Moneda::desdeEscalado(kPorcentajes[i].lngSuelo) || cur > kCien) {
                Informar(QStringLiteral("122"), kGRV, QString(), strRef, p_Errores);
                booCorrecto = false;
                break;
            }
        }
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Validar Porcentajes"));
        booCorrecto = false;
    }
    return booCorrecto;
}

bool clsDeclaracion582::booImporteCorrecto(Moneda p_curImporte, Moneda p_curCalculado) {
    try {
        // With 61.73 calculated, 61.72 to 61.74 are accepted.
        return !(curResta(p_curCalculado, kTolerancia) > p_curImporte) &&
               !(p_curImporte > curSuma(p_curCalculado, kTolerancia));
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Obtener Valores Partidas"));
        // A calculated amount so near the limits of the type that the tolerance overflows counts
        // as correct, after the box.
        return true;
    }
}

// Checks the boxes in their order of calculation, then the limit for filings without an account.
// Box errors are gathered into one finding 120: each later error overwrites strMensajePartida, so
// the finding names the last wrong box found. Findings 131 and 132 are separate and come before
// it.
bool clsDeclaracion582::booValidarImportes(clsgestorObjetos& p_GestorObjetos, ConjuntoValores& p_Declaracion,
                                           gestor_mi::ListaErrores& p_Errores) {
    const QString strTitulo = QStringLiteral("Validar Importes");
    bool booCorrecto = true;
    // Declared outside the first trap because the limit check below reports with it too; it is
    // still empty there if reading it failed.
    QString strRef;
    try {
        strRef = strReferencia(p_GestorObjetos, p_Declaracion);
        QList<Moneda> p, b;
        if (!booObtenerValoresPorcentajes(p, p_Declaracion) || !booObtenerValoresPartidas(b, p_Declaracion) ||
            p.size() != 6 || b.size() != 28) {
            booCorrecto = false;
        } else {
            // Box n is b[n - 1].
            const auto B = [&b](int n) { return b[n - 1]; };
            conversiones::FuncConversionYColecciones objConversion;
            QString strMensajePartida;
            bool booFalloPartida = false;
            for (int i = 0; i < 6; ++i) {
                Moneda curBase, curCalculado;
                // Dividing first keeps the intermediate amount small, and an amount with two
                // decimals loses nothing, as four are held. Box 1 at 1,234.56 with 5 per cent
                // gives 12.3456, then 61.728, rounded to 61.73 for comparison with box 2.
                if (!B(kPorcentajes[i].intBase).booDividir(kCien, &curBase) ||
                    !curBase.booMultiplicar(p[i], &curCalculado))
                    throw ErrorEjecucion(plataforma::fallo::kDesbordamiento);
                curCalculado = objConversion.curRedondear(curCalculado, 2);
                if (!booImporteCorrecto(B(kPorcentajes[i].intResultado), curCalculado)) {
                    strMensajePartida = strMensajeErrorPartidas(QString::number(kPorcentajes[i].intResultado));
                    booFalloPartida = true;
                    break;
                }
            }
            // In each group of three the third box is the first less the second: 2 - 3 = 4, 6 - 7
            // = 8, 10 - 11 = 12, 16 - 17 = 18. These must match exactly, without the cent of
            // tolerance, since nothing is rounded.
            for (int n : {2, 6, 10, 16}) {
                if (curResta(B(n), B(n + 1)) != B(n + 2)) {
                    // The blank is where the number's sign would stand.
                    strMensajePartida = strMensajeErrorPartidas(QLatin1Char(' ') + QString::number(n + 2));
                    booFalloPartida = true;
                    break;
                }
            }
            Moneda curCuotas;
            // Boxes 14 and 20 enter directly, having no box deducted from them; the other four are
            // the differences tested above.
            for (int n : {4, 8, 12, 14, 18, 20}) curCuotas = curSuma(curCuotas, B(n));
            if (B(23) != curCuotas) {
                strMensajePartida = strMensajeErrorPartidas(QStringLiteral("23"));
                booFalloPartida = true;
            }
            // Nothing can be deducted from a total of zero, so box 24 must then be zero as well.
            if (B(23).booCero() && !B(24).booCero()) {
                Informar(QStringLiteral("131"), kGRV, QString(), strRef, p_Errores);
                booCorrecto = false;
            }
            if (B(25) != curResta(B(23), B(24))) {
                strMensajePartida = strMensajeErrorPartidas(QStringLiteral("25"));
                booFalloPartida = true;
            }
            if (B(25).booCero() && (!B(26).booCero() || !B(27).booCero())) {
                Informar(QStringLiteral("132"), kGRV, QString(), strRef, p_Errores);
                booCorrecto = false;
            }
            // A negative sum leaves nothing to pay.
            const Moneda s = curSuma(curSuma(B(25), B(26)), B(27));
            // With 100, -150 and 0 in boxes 25 to 27 the sum is -50 and box 28 must be 0; with
            // 100, -30 and 0 it must be exactly 70.
            if ((s < Moneda() && !B(28).booCero()) || (!(s < Moneda()) && B(28) != s)) {
                strMensajePartida = strMensajeErrorPartidas(QStringLiteral("28"));
                booFalloPartida = true;
            }
            if (booFalloPartida) {
                Informar(QStringLiteral("120"), kGRV, QLatin1Char('.') + strMensajePartida, strRef, p_Errores);
                booCorrecto = false;
            }
        }
    } catch (...) {
        plataforma::Avisar(strFalloActual(), strTitulo);
        booCorrecto = false;
    }
    // The amount limit of a filing without a bank account is tested whatever the boxes gave.
    try {
        const clsgestorObjetos& gestor = Referido(m_clsGestorObjetos);
        double dblBanco = 0;
        // The four parts are added as numbers just to learn whether an account was given; the
        // total has no other meaning.
        for (const QString& strParte :
             {QStringLiteral("ENTIDAD"), QStringLiteral("SUCURSAL"), QStringLiteral("DC"), QStringLiteral("CUENTA")})
            dblBanco += plataforma::dblVal(strLeer(gestor, p_Declaracion, kDECLARANTE, strParte));
        // The parameter counts as set when it is not empty, whatever its text.
        const bool booInternet = !Referido(m_clsGestorParametros).strParametro(QStringLiteral("F_INTERNET")).isEmpty();
        if (booInternet && !(dblBanco > 0) &&
            curLeer(gestor, p_Declaracion, kDEC582, QStringLiteral("GP10_TOTAL")) > kTopeSinDomiciliar) {
            Informar(QStringLiteral("163"), kGRV, QString(), strRef, p_Errores);
            booCorrecto = false;
        }
    } catch (...) {
        plataforma::Avisar(strFalloActual(), strTitulo);
        booCorrecto = false;
    }
    return booCorrecto;
}

// Appends the percentages in the order of kPorcentajes. On a failure the list keeps those already
// read and the result is false.
bool clsDeclaracion582::booObtenerValoresPorcentajes(QList<Moneda>& p_colValores,
                                                     const ConjuntoValores& p_Declaracion) {
    try {
        const clsgestorObjetos& gestor = Referido(m_clsGestorObjetos);
        for (const Porcentaje& porcentaje : kPorcentajes)
            p_colValores.append(
                curLeer(gestor, p_Declaracion, kDEC582,
                        QStringLiteral("GP") + QString::number(porcentaje.intGrupo) + QStringLiteral("_PORCENTAJE")));
        return true;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Obtener Valores Porcentajes"));
        return false;
    }
}

bool clsDeclaracion582::booObtenerValoresPartidas(QList<Moneda>& p_colValores, const ConjuntoValores& p_Declaracion) {
    try {
        const clsgestorObjetos& gestor = Referido(m_clsGestorObjetos);
        for (qint32 n = 1; n <= 28; ++n) {
            // The two years are boxes of no amount rule.
            if (n == 21 || n == 22) {
                // A zero holds the place of boxes 21 and 22, so that box n stays at position n - 1
                // for those after them.
                p_colValores.append(Moneda());
                continue;
            }
            QString strObjeto, strPropiedad;
            // The box number gives both the object and the property, so a box need not belong to
            // DEC582.
            if (!gestor.booObtenerObjetoyPropiedadPorPartida(n, strObjeto, strPropiedad))
                throw ErrorEjecucion(plataforma::fallo::kArgumento);
            p_colValores.append(curLeer(gestor, p_Declaracion, strObjeto, strPropiedad));
        }
        return true;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Obtener Valores Partidas"));
        return false;
    }
}

// Gives message 164, a blank and the box number, as in "... 23". If the message cannot be had, an
// empty text comes back and finding 120 is still reported, without the box.
QString clsDeclaracion582::strMensajeErrorPartidas(const QString& p_strPartida) {
    try {
        return Referido(m_clsGestorMensajes).strMensaje(QStringLiteral("164"), kGRV, strIdioma()) + QLatin1Char(' ') +
               p_strPartida;
    } catch (...) {
        plataforma::Avisar(strFalloActual(), QStringLiteral("Mensaje error partidas"));
        return QString();
    }
}

}  // namespace modimp
