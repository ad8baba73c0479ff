/*
 * Prepares the cells of a fixed-pitch report. strFormatearValor turns a value into text according
 * to its type code, and strJustificar fits a text into a column's width. AgregarColumna builds the
 * column records that hold those type, width and alignment codes. strNumeroAgrupado and
 * intDecimales serve the number types.
 */
#include "documentos/B_Utilidades_Comun.h"

#include "documentos/Libreria.h"

#include "plataforma/ConversionRegional.h"
#include "plataforma/Mensajes.h"
#include "plataforma/Textos.h"

#include <QDate>

#include <cmath>

namespace documentos::B_Utilidades_Comun {

namespace {

// "###,###,###,##0" followed by the decimals: grouped in thousands with the regional symbols.
QString strNumeroAgrupado(double p_dblValor, int p_intDecimales) {
    // The absolute value keeps the minus out of the digit count; the sign is added at the end.
    const QString strFijo = QString::number(std::fabs(p_dblValor), 'f', p_intDecimales);
    const qsizetype lngPunto = strFijo.indexOf(QLatin1Char('.'));
    const QString strEntera = lngPunto < 0 ? strFijo : strFijo.left(lngPunto);
    QString strAgrupada;
    for (qsizetype i = 0; i < strEntera.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: in 1234567 before the 2
        // with six left and before the 5 with three.
        if (i > 0 && (strEntera.size() - i) % 3 == 0) strAgrupada += plataforma::regional::kSeparadorMiles;
        strAgrupada += strEntera.at(i);
    }
    if (lngPunto >= 0) strAgrupada += plataforma::regional::kSeparadorDecimal + strFijo.mid(lngPunto + 1);
    // A value that rounds to nothing prints without its sign.
    bool booNegativo = false;
    // The digits after rounding decide: -0.004 with two decimals is 0.00, has no digit from 1 to 9
    // and loses the minus.
    if (p_dblValor < 0)
        for (const QChar chr : strFijo)
            if (chr >= QLatin1Char('1') && chr <= QLatin1Char('9')) booNegativo = true;
    return booNegativo ? QLatin1Char('-') + strAgrupada : strAgrupada;
}

int intDecimales(qint32 p_lngTipo) {
    switch (p_lngTipo) {
    case kTipoImporte: return 2;
    case kTipoUnDecimal: return 1;
    case kTipoTresDecimales: return 3;
    case kTipoCuatroDecimales: return 4;
    case kTipoCincoDecimales: return 5;
    default: return 0;
    }
}

}  // namespace

QString strJustificar(const QString& p_strTexto, qint32 p_lngTipo, qint32 p_lngAlineacion, qint32 p_lngAncho) {
    const bool booNumerico = p_lngTipo == kTipoEntero;
    QString s = plataforma::strRecortarDer(p_strTexto);
    if (booNumerico && !s.isEmpty() && (s.at(0) == QLatin1Char('+') || s.at(0) == QLatin1Char('-')))
        s = plataforma::strRecortar(QLatin1Char(' ') + s.mid(1));
    const qsizetype lngAncho = p_lngAncho < 0 ? 0 : p_lngAncho;
    // Trimming after the cut can leave the text short again: "ab cd" cut to 3 is "ab" and a blank,
    // becomes "ab", and is filled below.
    if (s.size() > lngAncho) s = plataforma::strRecortar(booNumerico ? s.right(lngAncho) : s.left(lngAncho));
    if (s.size() >= lngAncho) return s;
    const QChar chrRelleno = booNumerico ? QLatin1Char('0') : QLatin1Char(' ');
    const qsizetype lngFalta = lngAncho - s.size();
    switch (p_lngAlineacion) {
    case kAlinDerecha: return QString(lngFalta, chrRelleno) + s;
    case kAlinIzquierda: return s + QString(lngFalta, chrRelleno);
    case kAlinCentro: {
        // An odd blank goes to the right: TOTAL in a width of 8 gets one before and two after.
        const qsizetype lngIzquierda = lngFalta / 2;
        return QString(lngIzquierda, chrRelleno) + s + QString(lngFalta - lngIzquierda, chrRelleno);
    }
    default: return s;
    }
}

QString strFormatearValor(qint32 p_lngTipo, const plataforma::Variante& p_valor, bool p_booCeros) {
    switch (p_lngTipo) {
    case kTipoFecha: {
        const QString strTexto = p_valor.strTexto();
        if (plataforma::dblVal(strTexto) <= 0) return QString();
        plataforma::FechaHora fec;
        if (p_valor.booAFecha(&fec) && fec.datFecha.isValid())
            return fec.datFecha.toString(QStringLiteral("dd/MM/yyyy"));
        // Text above 0 that cannot be read as a date is printed as it stands.
        return strTexto;
    }
    case kTipoEntero: {
        qint32 lng = 0;
        if (!p_valor.booAEntero32(&lng)) return QString();
        if (lng <= 0 && !p_booCeros) return QString();
        return strNumeroAgrupado(lng, 0);
    }
    case kTipoImporte:
    case kTipoUnDecimal:
    case kTipoTresDecimales:
    case kTipoCuatroDecimales:
    case kTipoCincoDecimales: {
        double dbl = 0;
        if (!p_valor.booADoble(&dbl) || !std::isfinite(dbl)) return QString();
        // Amounts leave out just 0 and print negatives; the other decimal types leave out whatever
        // is not above 0. The comparison uses the unrounded value, so 0.004 as an amount still
        // prints, as zero with two decimals.
        if (!p_booCeros && (p_lngTipo == kTipoImporte ? dbl == 0 : dbl <= 0)) return QString();
        return strNumeroAgrupado(dbl, intDecimales(p_lngTipo));
    }
    default: return p_valor.strTexto();
    }
}

void AgregarColumna(const QString& p_strTitulo, qint16 p_intAncho, qint32 p_lngAlineacion, qint32 p_lngTipo,
                    qint32 p_lngAlineacionTitulo, bool p_booTotal, ListaColumnas& p_colColumnas, bool p_booAnidada) {
    ColumnaInforme col;
    col.TITULO = p_strTitulo;
    col.ANCHO = p_intAncho;
    col.ALIN = p_lngAlineacion;
    col.TIPO = p_lngTipo;
    col.ALINTIT = p_lngAlineacionTitulo == 0 ? p_lngAlineacion : p_lngAlineacionTitulo;
    col.TOTCOL = p_booTotal;
    if (!p_booAnidada) {
        p_colColumnas.push_back(std::move(col));
        return;
    }
    // Tested first because back() on an empty vector is undefined; the column is then dropped with
    // a message.
    if (p_colColumnas.empty()) {
        // The original's plain box, under the library's title.
        plataforma::MsgBox(QStringLiteral("No hay ninguna columna en la que anidar '") + p_strTitulo +
                               QStringLiteral("'."),
                           plataforma::Icono::Ninguno, strNombreLibreria());
        return;
    }
    p_colColumnas.back().COLS.push_back(std::move(col));
}

}  // namespace documentos::B_Utilidades_Comun
