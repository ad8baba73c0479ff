/*
 * Turns stored text into whole numbers and back into screen text. lngBAS_VAL does the reading;
 * lngPAN_VAL and strLongBAS_PAN build on it. Each conversion runs its body through Atrapar, so a
 * std::exception ends in a message titled with the function's name and a neutral result, not in a
 * failure for the caller.
 */
#include "documentos/BFG_FOR.h"

#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QRegularExpression>

#include <cmath>
#include <exception>
#include <limits>

namespace documentos::BFG_FOR {

namespace {

QString strTitulo(const char* p_strOperacion) {
    return QStringLiteral("Funciones generales de conversión de formatos") + QStringLiteral(":") +
           QString::fromLatin1(p_strOperacion);
}

template <typename T, typename F>
T Atrapar(const char* p_strOperacion, T p_neutro, F&& p_fn) {
    try {
        return p_fn();
    } catch (const std::exception& e) {
        plataforma::MsgBox(plataforma::strTextoExcepcion(e), plataforma::Icono::Informacion, strTitulo(p_strOperacion));
        return p_neutro;
    }
}

}  // namespace

qint32 lngBAS_VAL(const QString& p_strValor) {
    return Atrapar("lngBAS_VAL", qint32(0), [&]() -> qint32 {
        const QString strValor = plataforma::strRecortar(p_strValor);
        // A number as a whole: an optional sign, digits, at most one decimal point.
        static const QRegularExpression re(QStringLiteral("^[+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)$"));
        if (strValor.isEmpty() || !re.match(strValor).hasMatch()) return 0;
        QString strPunto = strValor;
        strPunto.replace(QLatin1Char(','), QLatin1Char('.'));
        // Halves go to the even neighbour under the default rounding mode: 2,5 gives 2 and 3,5
        // gives 4.
        const double dbl = std::nearbyint(plataforma::dblVal(strPunto));
        // Checked after rounding and before the cast, which is undefined for values outside
        // qint32: 2147483647,4 still fits, 2147483648 is refused.
        if (dbl > std::numeric_limits<qint32>::max() || dbl < std::numeric_limits<qint32>::min())
            throw plataforma::ErrorEjecucion(plataforma::fallo::kDesbordamiento);
        return static_cast<qint32>(dbl);
    });
}

double lngPAN_VAL(const QString& p_strValor) {
    return Atrapar("lngPAN_VAL", 0.0, [&] { return static_cast<double>(lngBAS_VAL(p_strValor)); });
}

QString strLongVAL_PAN(qint32 p_lngValor) {
    return Atrapar("strLongVAL_PAN", QString(), [&] { return p_lngValor == 0 ? QString() : QString::number(p_lngValor); });
}

QString strLongBAS_PAN(const QString& p_strValor) {
    // lngBAS_VAL has its own trap, so a number out of range is reported there and arrives here as
    // 0, which prints as the empty text.
    return Atrapar("strLongBAS_PAN", QString(), [&] { return strLongVAL_PAN(lngBAS_VAL(p_strValor)); });
}

}  // namespace documentos::BFG_FOR
