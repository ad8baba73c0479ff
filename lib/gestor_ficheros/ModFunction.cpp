/*
 * Fits texts and numbers to a fixed width, texts to the left and numbers to the right, and checks
 * the order of record types. No state is kept here: the caller holds the sequence state and passes
 * it in again for the next record.
 */
#include "ModFunction.h"

#include "ErroresEjecucion.h"

namespace gestor_ficheros::ModFunction {

// Without p_booCortar a longer text comes back whole, so the result may exceed the width.
QString strAjustarTexto(int p_intLongitud, const QString& p_strTexto, bool p_booCortar) {
    if (p_intLongitud < 0) {
        AvisoSimple(plataforma::strFallo(plataforma::fallo::kArgumento));
        return QString();
    }
    if (p_strTexto.size() == p_intLongitud) return p_strTexto;
    if (p_strTexto.size() < p_intLongitud) return p_strTexto.leftJustified(p_intLongitud, QLatin1Char(' '));
    return p_booCortar ? p_strTexto.left(p_intLongitud) : p_strTexto;
}

QString strAjustarNumero(qint32 p_lngNumero, qint32 p_lngLongitud) {
    if (p_lngLongitud < 0) return QString();
    // Zero is written as blanks: in width 4 it gives four blanks, while 42 gives two blanks and
    // "42".
    const QString strNumero = p_lngNumero == 0 ? QString() : QString::number(p_lngNumero);
    if (strNumero.size() > p_lngLongitud) return strNumero.left(p_lngLongitud);
    return strNumero.rightJustified(p_lngLongitud, QLatin1Char(' '));
}

// The state is " " outside a block, "I" after INI and "D" after the data record. INI, data, INI,
// data, FIR moves it through I, D, I, D and back to " ". A refused record leaves it unchanged.
bool booComprobarSecuencia(const QString& p_strTipoRegistro, QString& p_strEstado) {
    const bool booIni = p_strTipoRegistro == QLatin1String("INI");
    const bool booFir = p_strTipoRegistro == QLatin1String("FIR");
    if (p_strEstado == QLatin1String(" ")) {
        if (!booIni) return false;
        p_strEstado = QStringLiteral("I");
        return true;
    }
    if (p_strEstado == QLatin1String("I")) {
        if (booIni || booFir) return false;
        p_strEstado = QStringLiteral("D");
        return true;
    }
    if (p_strEstado == QLatin1String("D")) {
        if (booIni) {
            p_strEstado = QStringLiteral("I");
            return true;
        }
        if (booFir) {
            p_strEstado = QStringLiteral(" ");
            return true;
        }
        return false;  // a second data record in one block, or any other kind
    }
    return false;
}

}  // namespace gestor_ficheros::ModFunction
