/*
 * Loads the definition of one query field from a data row, then uses it to write the selection
 * value as an SQL literal and to align values as text. booCargar comes first, because the type,
 * alignment and length it stores steer the other methods. The language is taken from
 * objGesPresentacion: at load time for the description and title, and again on each strCampoTabla
 * call for the column. Without that object, or with a language other than "C", the EUS texts and
 * column are used.
 */
#include "clsCampoConsulta.h"

#include "BFG_STR.h"
#include "clsGesPresentacion.h"

#include "gestor_pantallas/BFG_STR.h"
#include "plataforma/FallosEjecucion.h"

#include <QRegularExpression>

#include <cmath>

namespace gestor_presentaciones {

namespace {

const QString kTituloCargar = QStringLiteral("Cargar Valores de Campo");

// The row's value under p_strClave; a missing column is reported under the title and gives none.
const QString* pValor(const gestor_datos::FilaDatos& p_Valores, const QString& p_strClave, const QString& p_strTitulo) {
    const QString* p = p_Valores.Item(p_strClave);
    if (!p) plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento), p_strTitulo);
    return p;
}

}  // namespace

// Reads the number at the start of a text and ignores what follows: "12,5 km" gives 12.5 and "abc"
// gives 0. The first comma or point counts as the decimal mark, so "1.234,56" gives 1.234.
double dblNumeroInicial(const QString& p_strTexto) {
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+))"));
    const QRegularExpressionMatch m = re.match(p_strTexto);
    if (!m.hasMatch()) return 0;
    QString str = m.captured(1);
    str.replace(QLatin1Char(','), QLatin1Char('.'));
    return str.toDouble();
}

qint32 lngNumeroInicial(const QString& p_strTexto) {
    // In the default rounding mode halves go to the even neighbour: "2,5" gives 2 and "3,5" gives
    // 4.
    const double dbl = std::nearbyint(dblNumeroInicial(p_strTexto));
    // Converting a double outside the 32-bit range is undefined in C++, so such a number counts as
    // 0.
    if (dbl > 2147483647.0 || dbl < -2147483648.0) return 0;
    return static_cast<qint32>(dbl);
}

bool clsCampoConsulta::booIdiomaCastellano() const {
    return objGesPresentacion && objGesPresentacion->strIdioma() == QStringLiteral("C");
}

QString clsCampoConsulta::strCampoTabla() const {
    return booIdiomaCastellano() ? strCampoTablaCas : strCampoTablaEus;
}

// A missing column does not stop the load: it is reported, reads as an empty text, and makes the
// final result false. One call thus reports every missing column, and the object may be partly
// filled when it returns false.
bool clsCampoConsulta::booCargar(const gestor_datos::FilaDatos& p_Valores) {
    bool booBien = true;
    const bool booCas = booIdiomaCastellano();
    auto leer = [&](const QString& p_strClave) -> QString {
        const QString* p = pValor(p_Valores, p_strClave, kTituloCargar);
        if (!p) {
            booBien = false;
            return QString();
        }
        return *p;
    };
    auto leerMayusculas = [&](const QString& p_strClave) { return leer(p_strClave).trimmed().toUpper(); };

    strNombre = leerMayusculas(QStringLiteral("CAMPO"));
    strTipo = leerMayusculas(QStringLiteral("TIPO"));
    lngLongitud = lngNumeroInicial(leer(QStringLiteral("LONGITUD")));
    strAlinecion = leerMayusculas(QStringLiteral("ALINEACION"));
    strDescripcion = leer(booCas ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS"));
    booVisible = leerMayusculas(QStringLiteral("VISIBLE")) == QStringLiteral("S");
    booOrdenable = leerMayusculas(QStringLiteral("ORDENABLE")) == QStringLiteral("S");
    const qint32 lngOrden = lngNumeroInicial(leer(QStringLiteral("ORDEN_INICIAL")));
    // A number that does not fit in 16 bits, such as 40000, is reported and leaves intOrdenInicial
    // with its earlier value.
    if (lngOrden > 32767 || lngOrden < -32768) {
        plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kDesbordamiento), kTituloCargar);
        booBien = false;
    } else {
        intOrdenInicial = static_cast<qint16>(lngOrden);
    }
    strValorSeleccion.clear();
    strCampoTablaCas = leerMayusculas(QStringLiteral("CAMPO_TABLA_CAS"));
    strCampoTablaEus = leerMayusculas(QStringLiteral("CAMPO_TABLA_EUS"));
    // The order matters: the first fallback completes the CAS column, and the second may then copy
    // it. With both columns empty, both end up as strNombre.
    if (strCampoTablaCas.isEmpty()) strCampoTablaCas = strNombre;
    if (strCampoTablaEus.isEmpty()) strCampoTablaEus = strCampoTablaCas;
    strTitulo = leer(booCas ? QStringLiteral("TIT_CAS") : QStringLiteral("TIT_EUS"));
    strFormateo = leerMayusculas(QStringLiteral("FORMATEO"));
    // A hidden field loses the alignment read above, which makes lngColAlignment return 0 for it.
    if (!booVisible) strAlinecion = QStringLiteral("I");
    return booBien;
}

// Gives text ready to be placed in a query: a blank selection becomes NULL, an STR value is
// quoted, and a value of another type must be a plain number.
QString clsCampoConsulta::strValorSQL() const {
    const QString strValor = strValorSeleccion.trimmed();
    if (strValor.isEmpty()) return QStringLiteral("NULL");
    if (strTipo == QStringLiteral("STR")) {
        QString str = strValor;
        // Inner quotes are doubled before the outer ones are added, so L'ILLA becomes 'L''ILLA'
        // and the literal does not end early.
        str.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + str + QLatin1Char('\'');
    }
    // Only a plain number reaches the text; anything else counts as no filter.
    static const QRegularExpression re(QStringLiteral("^-?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)$"));
    // The whole text must match, unlike in dblNumeroInicial: "12,5" goes on to become 12.5, while
    // "12 km" and "1.234,5" give NULL.
    if (!re.match(strValor).hasMatch()) return QStringLiteral("NULL");
    QString str = strValor;
    str.replace(QLatin1Char(','), QLatin1Char('.'));
    return str;
}

// Maps "C" to 2 and "D" to 1; other codes, an empty one included, fall to 0.
qint32 clsCampoConsulta::lngColAlignment() const {
    if (strAlinecion == QStringLiteral("C")) return 2;
    if (strAlinecion == QStringLiteral("D")) return 1;
    return 0;
}

QString clsCampoConsulta::strValorFormateado(const QString& p_strValor) const {
    using namespace gestor_pantallas::BFG_STR;
    qint16 intAlineacion = kAlineacionIzquierda;
    if (strAlinecion == QStringLiteral("D"))
        intAlineacion = kAlineacionDerecha;
    else if (strAlinecion == QStringLiteral("C"))
        intAlineacion = kAlineacionCentro;
    // The value is trimmed first, so that its own blanks do not count in the alignment.
    return BFG_STR::varJustificar(p_strValor.trimmed(), intAlineacion, lngLongitud).strTexto();
}

}  // namespace gestor_presentaciones
