// Rendering of values into field text and writing a field into a record.
#include "ClsCampo.h"

#include "ErroresEjecucion.h"
#include "plataforma/Textos.h"

namespace gestor_ficheros {

namespace {

QString strCeros(qsizetype p_lng) { return p_lng > 0 ? QString(p_lng, QLatin1Char('0')) : QString(); }

bool booDigito(QChar p_chr) { return p_chr >= QLatin1Char('0') && p_chr <= QLatin1Char('9'); }

}  // namespace

QString ClsCampo::strFormatearValorFichero(const QString& p_strValor, bool* p_pbooRechazado) const {
    QString strValor = p_strValor;
    for (QChar c : p_strValor) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            strValor.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
            break;
        }
    }

    QString strContenido;
    bool booOk = true;
    const ClaseFormateo clase = strTipoFormateo();
    switch (clase) {
    case ClaseFormateo::Txt: booOk = booFormatearValorTexto(strValor, strContenido); break;
    case ClaseFormateo::Num: booOk = booFormatearValorNumerico(strValor, false, strContenido); break;
    case ClaseFormateo::NumSigno: booOk = booFormatearValorNumerico(strValor, true, strContenido); break;
    case ClaseFormateo::Dec3: booOk = booFormatearValorDecimal(strValor, 3, strContenido, true, false); break;
    case ClaseFormateo::Dec3SinSigno: booOk = booFormatearValorDecimal(strValor, 3, strContenido, false, false); break;
    case ClaseFormateo::Cent: booOk = booFormatearValorDecimal(strValor, 2, strContenido, false, true); break;
    case ClaseFormateo::CentSigno: booOk = booFormatearValorDecimal(strValor, 2, strContenido, true, true); break;
    case ClaseFormateo::Cent3: booOk = booFormatearValorDecimal(strValor, 3, strContenido, false, true); break;
    case ClaseFormateo::Cent3Signo: booOk = booFormatearValorDecimal(strValor, 3, strContenido, true, true); break;
    }
    if (!booOk) {
        QString strInicio;
        QString strCola = QStringLiteral("' en un campo numérico '");
        switch (clase) {
        case ClaseFormateo::Txt: strInicio = QStringLiteral("Intenta asignar un valor erróneo '"); break;
        case ClaseFormateo::Num: strInicio = QStringLiteral("Intenta asignar un valor no numérico '"); break;
        case ClaseFormateo::NumSigno: strInicio = QStringLiteral("Intenta asignar un valor no numérico con signo '"); break;
        case ClaseFormateo::Dec3:
        case ClaseFormateo::Dec3SinSigno: strInicio = QStringLiteral("Intenta asignar un valor no numérico con 3 decimales '"); break;
        default:
            strInicio = QStringLiteral("Intenta asignar un valor incorrecto '");
            strCola = QStringLiteral("' en el campo '");
            break;
        }
        Avisar(strInicio + strValor + strCola + m_strNombreCampo + QLatin1Char('\''), QStringLiteral("Formatear Valor Fichero"));
        if (p_pbooRechazado) *p_pbooRechazado = true;
    }
    if (strPrefijo().isEmpty() && strSufijo().isEmpty()) return strContenido;
    return strPrefijo() + strContenido + strSufijo();
}

bool ClsCampo::booFormatearValorTexto(const QString& p_strValor, QString& p_strResultado) const {
    if (m_intLongCampo < 0) {
        p_strResultado.clear();
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Formatear Valor Texto"));
        return false;
    }
    const QString strValor = plataforma::strRecortar(p_strValor);
    p_strResultado = strValor.size() < m_intLongCampo ? strValor.leftJustified(m_intLongCampo, QLatin1Char(' '))
                                                      : strValor.left(m_intLongCampo);
    return true;
}

bool ClsCampo::booFormatearValorNumerico(const QString& p_strValor, bool p_booConSigno, QString& p_strResultado) const {
    const qsizetype lngAncho = m_intLongCampo;
    QString strValor = plataforma::strRecortar(p_strValor);
    p_strResultado = p_booConSigno && lngAncho >= 1 ? QStringLiteral("+") + strCeros(lngAncho - 1) : strCeros(lngAncho);
    if (lngAncho < 0) return false;

    if (p_booConSigno) {
        if (strValor.isEmpty()) strValor = QStringLiteral("+0");
        if (strValor[0] != QLatin1Char('+') && strValor[0] != QLatin1Char('-')) strValor.prepend(QLatin1Char('+'));
        if (!booEnteroConSigno(strValor)) return false;
        const QString strDigitos = strQuitarCerosIzquierda(strValor.mid(1));
        if (1 + strDigitos.size() > lngAncho) return false;
        p_strResultado = strValor.left(1) + strCeros(lngAncho - 1 - strDigitos.size()) + strDigitos;
        return true;
    }
    if (!booEsNumerico(strValor)) return false;
    const QString strDigitos = strQuitarCerosIzquierda(strValor);
    if (strDigitos.size() > lngAncho) return false;
    p_strResultado = strCeros(lngAncho - strDigitos.size()) + strDigitos;
    return true;
}

bool ClsCampo::booFormatearValorDecimal(const QString& p_strValor, int p_intDecimales, QString& p_strResultado,
                                        bool p_booConSigno, bool p_booImplicitos) const {
    const qsizetype lngAncho = m_intLongCampo;
    const qsizetype lngSigno = p_booConSigno ? 1 : 0;
    const qsizetype lngEnteros = lngAncho - p_intDecimales - lngSigno - (p_booImplicitos ? 0 : 1);
    const QString strPunto = p_booImplicitos ? QString() : QStringLiteral(".");
    if (lngEnteros < 0) {
        // Too narrow for its decimals: zeros keep the record's width, and the value is refused.
        p_strResultado = strCeros(lngAncho);
        return false;
    }
    p_strResultado = (p_booConSigno ? QStringLiteral("+") : QString()) + strCeros(lngEnteros) + strPunto
                     + strCeros(p_intDecimales);

    QString strSigno;
    QString strEntera;
    QString strDecimal;
    if (!booDescomponerNumero(p_strValor, QStringLiteral("."), strSigno, strEntera, strDecimal)) return false;
    // A lone zero before the point is no integer digit at all.
    if (strEntera == QLatin1String("0")) strEntera.clear();
    if (strDecimal.size() > p_intDecimales || strEntera.size() > lngEnteros) return false;
    if (!p_booConSigno) {
        if (strSigno == QLatin1String("-")) return false;
        strSigno.clear();
    } else if (strSigno.isEmpty()) {
        strSigno = QStringLiteral("+");
    }
    p_strResultado = strSigno + strCeros(lngEnteros - strEntera.size()) + strEntera + strPunto + strDecimal
                     + strCeros(p_intDecimales - strDecimal.size());
    return true;
}

bool ClsCampo::booDescomponerNumero(const QString& p_strTexto, const QString& p_strSeparador, QString& p_strSigno,
                                    QString& p_strEntera, QString& p_strDecimal) {
    p_strSigno.clear();
    p_strEntera.clear();
    p_strDecimal.clear();
    bool booSeparador = false;
    bool booError = false;
    for (qsizetype i = 0; i < p_strTexto.size() && !booError; ++i) {
        const QChar c = p_strTexto[i];
        if (booDigito(c)) {
            (booSeparador ? p_strDecimal : p_strEntera) += c;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            if (i == 0)
                p_strSigno = c;
            else
                booError = true;
        } else if (!p_strSeparador.isEmpty() && c == p_strSeparador[0] && !booSeparador) {
            booSeparador = true;
        } else {
            booError = true;
        }
    }
    p_strEntera = strQuitarCerosIzquierda(p_strEntera);
    p_strDecimal = strQuitarCerosDerecha(p_strDecimal);
    return !booError;
}

QString ClsCampo::strQuitarCerosIzquierda(const QString& p_strTexto) {
    qsizetype i = 0;
    while (i < p_strTexto.size() - 1 && p_strTexto[i] == QLatin1Char('0')) ++i;
    return plataforma::strRecortar(p_strTexto.mid(i));
}

QString ClsCampo::strQuitarCerosDerecha(const QString& p_strTexto) {
    qsizetype n = p_strTexto.size();
    while (n > 1 && p_strTexto[n - 1] == QLatin1Char('0')) --n;
    return plataforma::strRecortar(p_strTexto.left(n));
}

QString ClsCampo::strValorDefecto() const {
    if (!booSinValorCiego()) return m_strCampoCiego;
    switch (strTipoFormateo()) {
    case ClaseFormateo::Num: return QStringLiteral("0");
    case ClaseFormateo::NumSigno: return QStringLiteral("+0");
    case ClaseFormateo::Dec3: return QStringLiteral("+0.000");
    case ClaseFormateo::Dec3SinSigno: return QStringLiteral("0.000");
    default: return QString();
    }
}

bool ClsCampo::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, int p_intFila,
                               bool* p_pbooRechazado) const {
    const qint32 lngInicio = lngPosicionInicial(p_intFila);
    const qint32 lngFinal = lngPosicionFinal(p_intFila);
    if (lngInicio < 1 || lngFinal < 1) {
        // A table row below 1 has no place in the record: the record stays as it was.
        Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), QStringLiteral("Asignar Valor"));
        return false;
    }
    p_strRegistro = p_strRegistro.left(lngInicio - 1) + strFormatearValorFichero(p_strValor, p_pbooRechazado)
                    + p_strRegistro.mid(lngFinal - 1);
    return true;
}

}  // namespace gestor_ficheros
