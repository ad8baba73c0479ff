/*
 * Forms the texts that memory values take inside SQL statements. strMEM_BAS picks the conversion
 * by the type held in the variant and trims what comes back, sending whole numbers through
 * strLNG_PAN_CerosIzq; dates come in as text and have their own static method. A value without
 * content comes out as the empty text.
 */
#include "FuncConversionSQL.h"

#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <algorithm>

using plataforma::strRecortar;

namespace gestor_datos {

QString FuncConversionSQL::strMEM_BAS(const plataforma::Variante& p_varValor, qint32 p_lngNumero) const {
    QString str;
    switch (p_varValor.tipo()) {
        case plataforma::TipoVariante::Entero32:
            str = strLNG_PAN_CerosIzq(p_varValor.lngValor(), p_lngNumero, false, false, false);
            break;
        case plataforma::TipoVariante::Moneda: str = strMEM_BAS_Currency(p_varValor.curValor(), p_lngNumero); break;
        case plataforma::TipoVariante::Texto:
            str = strRecortar(p_varValor.strValor());
            // Trimmed again after the cut, which may end on a blank: "AB CD" with a length of 3 is
            // cut to "AB " and becomes "AB". A length of 0 or less means no limit.
            if (p_lngNumero > 0 && str.size() > p_lngNumero) str = strRecortar(plataforma::strIzquierda(str, p_lngNumero));
            break;
        case plataforma::TipoVariante::Booleano: str = strMEM_PAN_Boolean(p_varValor.booValor()); break;
        default:
            plataforma::MsgBox(QStringLiteral("Variable de tipo no tratable '") +
                                   QString::number(p_varValor.intTipo()) + QLatin1Char('\''),
                               plataforma::Icono::Informacion, QString());
            break;
    }
    return strRecortar(str);
}

QString FuncConversionSQL::strLNG_PAN_CerosIzq(qint32 p_lngValor, qint32 p_lngLongitud, bool p_booMostrarCero,
                                               bool p_booSeparadorMiles, bool p_booRellenarCeros) const {
    const qint32 lngLongitud = std::max(p_lngLongitud, 0);
    // Tested before the zero filling, so a hidden zero stays empty even when a length is given.
    if (p_lngValor == 0 && !p_booMostrarCero) return QString();
    QString str = QString::number(p_lngValor);
    if (p_booRellenarCeros && lngLongitud > 0) {
        // Widened to 64 bits first, because the absolute value of -2147483648 does not fit in 32.
        str = QString::number(qAbs(qint64(p_lngValor)));
        // The cut keeps the leading digits: with length 3, 12345 gives "123" and 42 gives "042".
        str = str.size() > lngLongitud ? str.left(lngLongitud) : str.rightJustified(lngLongitud, QLatin1Char('0'));
    }
    if (p_booSeparadorMiles) str = strPonerSeparadoresMiles(str);
    return str;
}

QString FuncConversionSQL::strFechaMEM_BAS(const QString& p_strFecha) {
    const QString str = strNormalizarFecha(p_strFecha);
    if (str.isEmpty()) return QString();
    // The normalised date has the day first, so "05/03/2024" gives "2024-03-05".
    return str.mid(6, 4) + QLatin1Char('-') + str.mid(3, 2) + QLatin1Char('-') + str.left(2);
}

}  // namespace gestor_datos
