/*
 * Fits a text to a fixed width in a set order: trim, drop the sign in numeric mode, cut, then
 * fill. The order matters because dropping the sign and cutting both change how much filling is
 * needed.
 */
#include "BFG_STR.h"

#include "AvisosPantallas.h"
#include "plataforma/Textos.h"

using plataforma::strRecortar;

namespace gestor_pantallas::BFG_STR {

QString strJustificar(const QString& p_strTexto, qint16 p_intModo, qint16 p_intAlineacion, qint32 p_lngLongitud) {
    QString str = strRecortar(p_strTexto);
    const bool booNumerico = p_intModo == kModoNumerico;
    if (booNumerico && !str.isEmpty() && (str.front() == QLatin1Char('+') || str.front() == QLatin1Char('-'))) {
        // Blanking the sign and trimming again also removes blanks between the sign and the
        // digits: "- 12" becomes "12".
        str[0] = QLatin1Char(' ');
        str = strRecortar(str);
    }
    if (p_lngLongitud < 0) {
        avisos::Avisar(QStringLiteral("La longitud ") + QString::number(p_lngLongitud) + QStringLiteral(" no es válida."),
                       QStringLiteral("Funciones generales de cadenas de caracteres:strJustificar"));
        // A negative length is reported and the text goes back trimmed, neither cut nor filled.
        return str;
    }
    if (str.size() > p_lngLongitud) {
        str = booNumerico ? str.right(p_lngLongitud) : str.left(p_lngLongitud);
        // The cut can leave a blank at the edge, which is removed and then made up by the filling:
        // the numeric "1 23" in 3 characters becomes " 23", "23" and, aligned right, "023".
        str = strRecortar(str);
    }
    const qsizetype lngFalta = p_lngLongitud - str.size();
    if (lngFalta > 0) {
        const QChar chrRelleno = booNumerico ? QLatin1Char('0') : QLatin1Char(' ');
        switch (p_intAlineacion) {
            case kAlineacionDerecha: str = QString(lngFalta, chrRelleno) + str; break;
            case kAlineacionIzquierda: str += QString(lngFalta, chrRelleno); break;
            case kAlineacionCentro:
                str = QString(lngFalta / 2, chrRelleno) + str + QString(lngFalta - lngFalta / 2, chrRelleno);
                break;
            default: break;
        }
    }
    return str;
}

}  // namespace gestor_pantallas::BFG_STR
