/*
 * Reads whole numbers strictly, rounds doubles and builds the fixed texts of the listings.
 */
#include "Conversiones.h"

#include "plataforma/Textos.h"

#include <cmath>

namespace gestor_ficheros::Conversiones {

bool booLeerEntero(const QString& p_strTexto, qint64* p_pllValor) {
    const QString str = plataforma::strRecortar(p_strTexto);
    qsizetype i = 0;
    if (i < str.size() && (str[i] == QLatin1Char('+') || str[i] == QLatin1Char('-'))) ++i;
    if (i == str.size()) return false;
    // Text such as "12a" or "1 2" stops here, which leaves toLongLong to reject numbers out of
    // range, such as 9223372036854775808.
    for (qsizetype j = i; j < str.size(); ++j) {
        if (str[j] < QLatin1Char('0') || str[j] > QLatin1Char('9')) return false;
    }
    bool booOk = false;
    const qint64 llValor = str.toLongLong(&booOk);
    if (!booOk) return false;
    *p_pllValor = llValor;
    return true;
}

// nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
double dblRedondearPar(double p_dbl) { return std::nearbyint(p_dbl); }

QString strRaya() { return QString(100, QLatin1Char('-')); }

QString strCabeceraFormato(const QString& p_strNombre) { return QStringLiteral("    Formato: ") + p_strNombre; }

}  // namespace gestor_ficheros::Conversiones
