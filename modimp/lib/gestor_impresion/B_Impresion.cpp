/*
 * Holds the small routines that pages and fields share: preparing the printer, fitting text to a
 * column width, classifying layout type letters and reading whole numbers. The three alignment
 * functions check the length first and throw when it is too large, while strAlinear picks one of
 * them by letter and turns a failure into a box. The number routines keep no state, and the
 * printer ones act on the processor they are given.
 */
#include "B_Impresion.h"

#include "ClsProcesadorImpresion.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Impresora.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <cmath>
#include <limits>

namespace gestor_impresion::B_Impresion {

namespace {

// The longest text the alignments build, as the original's 16-bit lengths allowed.
constexpr qint32 kLongitudMaxima = 32767;

// 32767 passes and 32768 throws; the alignments call this before they build any padding.
void ComprobarLongitud(qint32 p_lngLongitud) {
    if (p_lngLongitud > kLongitudMaxima) throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
}

}  // namespace

// Goes through impresora() and not impresoraDibujo(), so changing the setting neither starts a
// pending page nor marks the sheet as drawn on. Without a printer it does nothing.
void PrepararImpresora(ClsProcesadorImpresion& p_Procesador) {
    if (plataforma::IImpresora* imp = p_Procesador.impresora()) imp->FijarNegrita(false);
}

void NuevaPagina(ClsProcesadorImpresion& p_Procesador) {
    p_Procesador.PedirNuevaPagina();
    PrepararImpresora(p_Procesador);
}

QString strAlinearIzquierda(const QString& p_strTexto, qint32 p_lngLongitud) {
    ComprobarLongitud(p_lngLongitud);
    if (p_lngLongitud < 0) return p_strTexto;
    if (p_strTexto.size() >= p_lngLongitud) return p_strTexto.left(p_lngLongitud);
    return p_strTexto + QString(p_lngLongitud - p_strTexto.size(), QLatin1Char(' '));
}

QString strAlinearDerecha(const QString& p_strTexto, qint32 p_lngLongitud) {
    ComprobarLongitud(p_lngLongitud);
    if (p_lngLongitud < 0) return p_strTexto;
    if (p_strTexto.size() >= p_lngLongitud) return p_strTexto.right(p_lngLongitud);
    return QString(p_lngLongitud - p_strTexto.size(), QLatin1Char(' ')) + p_strTexto;
}

// An odd gap cannot be split evenly, and the half-to-even rounding decides which side gets the
// extra blank. "abc" in 10 leaves 7: 3.5 rounds to 4, so 3 go left and 4 right. In 8 it leaves 5:
// 2.5 rounds to 2, so 3 go left and 2 right.
QString strCentrar(const QString& p_strTexto, qint32 p_lngLongitud) {
    ComprobarLongitud(p_lngLongitud);
    if (p_lngLongitud < 0) return p_strTexto;
    if (p_strTexto.size() >= p_lngLongitud) return p_strTexto.left(p_lngLongitud);
    const qint32 lngHueco = p_lngLongitud - static_cast<qint32>(p_strTexto.size());
    const qint32 lngDerecha = lngRedondearPar(lngHueco / 2.0);
    return QString(lngHueco - lngDerecha, QLatin1Char(' ')) + p_strTexto + QString(lngDerecha, QLatin1Char(' '));
}

QString strAlinear(const QString& p_strAlineacion, const QString& p_strTexto, qint32 p_lngLongitud) {
    try {
        const QString strLetra = plataforma::strRecortar(p_strAlineacion).toUpper();
        if (strLetra == QLatin1String("D")) return strAlinearDerecha(p_strTexto, p_lngLongitud);
        if (strLetra == QLatin1String("C")) return strCentrar(p_strTexto, p_lngLongitud);
        if (strLetra == QLatin1String("I")) return strAlinearIzquierda(p_strTexto, p_lngLongitud);
        return QString();
    } catch (...) {
        plataforma::Avisar(plataforma::falloActual().strDescripcion, QStringLiteral("Alinear"));
        return QString();
    }
}

QString strTipoCampo(const QString& p_strLetra) {
    const QString strLetra = plataforma::strRecortar(p_strLetra).toUpper();
    if (strLetra == QLatin1String("T")) return QStringLiteral("TXT");
    if (strLetra == QLatin1String("N") || strLetra == QLatin1String("%") || strLetra == QLatin1String("Q"))
        return QStringLiteral("NUM");
    if (strLetra == QLatin1String("I") || strLetra == QLatin1String("$")) return QStringLiteral("IMP");
    if (strLetra == QLatin1String("B")) return QStringLiteral("BMP");
    return QString();
}

void AvisarTipoNoTratable(const QString& p_strLetra) {
    plataforma::MsgBox(QStringLiteral("El fichero tiene un campo de tipo no tratable '") + p_strLetra +
                           QLatin1Char('\''),
                       plataforma::Icono::Ninguno);
}

// Digits are checked before converting, so "", "-" and "1.5" count as type mismatches, and a
// failed conversion after that can only mean too many digits. "2147483648" fits 64 bits but not 32
// and gives the overflow failure.
qint32 lngEntero(const QString& p_strTexto) {
    const QString str = plataforma::strRecortar(p_strTexto);
    qsizetype i = 0;
    if (!str.isEmpty() && (str[0] == QLatin1Char('-') || str[0] == QLatin1Char('+'))) i = 1;
    if (i >= str.size()) throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
    for (qsizetype k = i; k < str.size(); ++k)
        if (str[k] < QLatin1Char('0') || str[k] > QLatin1Char('9'))
            throw plataforma::ErrorEjecucion(plataforma::fallo::kTipos);
    bool booBien = false;
    const qlonglong lng = str.toLongLong(&booBien);
    if (!booBien || lng > std::numeric_limits<qint32>::max() || lng < std::numeric_limits<qint32>::min())
        throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
    return static_cast<qint32>(lng);
}

qint32 lngRedondearPar(double p_dbl) {
    // nearbyint rounds by the current mode, halves to even unless a caller changed it.
    return static_cast<qint32>(std::nearbyint(p_dbl));
}

}  // namespace gestor_impresion::B_Impresion
