/*
 * Turns one row of column settings into the state of a report column and derives its SQL literal,
 * alignment code and padded text from that state. The derived values are computed at each call
 * from the current fields, so they follow later changes by the caller. The language code must be
 * set before the row is loaded, because it decides which description and title are read.
 */
#include "clsCampoConsulta.h"

#include "clsOrdenacion.h"

#include "gestor_presentaciones/BFG_STR.h"
#include "plataforma/FallosEjecucion.h"
#include "plataforma/Mensajes.h"

#include <cmath>

namespace gestor_copias {

namespace {

// The leading number of a text as the numeric reading of the original took it: blanks anywhere
// skipped, a point as decimal separator, 0 when it does not begin with a number.
double dblNumeroInicial(const QString& p_str) {
    QString str;
    for (const QChar c : p_str) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') str.append(c);
    }
    // Everything from the first comma on is dropped, so "12,5" is read as 12, while "12.5" goes on
    // whole.
    const qsizetype lngComa = str.indexOf(u',');
    if (lngComa >= 0) str.truncate(lngComa);
    return clsOrdenacion::dblClaveImporte(str);
}

}  // namespace

bool clsCampoConsulta::booCargar(const plataforma::Coleccion<QString>& p_Valores) {
    bool booBien = true;
    const bool booCas = strIdioma == QStringLiteral("C");
    // booBien only goes from true to false here, so a column found later does not hide one missing
    // earlier.
    auto paso = [&](const char16_t* p_strColumna, auto p_fnAsignar) {
        const QString* pstr = p_Valores.Item(QString::fromUtf16(p_strColumna));
        if (!pstr) {
            plataforma::Avisar(plataforma::strFallo(plataforma::fallo::kArgumento),
                               QStringLiteral("Cargar Valores de Campo"));
            booBien = false;
            return;
        }
        p_fnAsignar(*pstr);
    };
    paso(u"CAMPO", [&](const QString& s) { strNombre = s.trimmed().toUpper(); });
    paso(u"TIPO", [&](const QString& s) { strTipo = s.trimmed().toUpper(); });
    paso(u"LONGITUD", [&](const QString& s) {
        const double dbl = std::nearbyint(dblNumeroInicial(s));  // halves to the even neighbour
        // The range is tested before the cast, because converting a double that does not fit an
        // integer is undefined in C++. A NaN fails the comparison too and gives 0.
        lngLongitud = std::abs(dbl) < 2147483647.0 ? static_cast<qint32>(dbl) : 0;
    });
    paso(u"ALINEACION", [&](const QString& s) { strAlinecion = s.trimmed().toUpper(); });
    paso(booCas ? u"DES_CAS" : u"DES_EUS", [&](const QString& s) { strDescripcion = s; });
    // A selection made for the former row does not survive a reload, even when columns are
    // missing.
    strValorSeleccion.clear();
    paso(booCas ? u"TIT_CAS" : u"TIT_EUS", [&](const QString& s) { strTitulo = s; });
    paso(u"VISIBLE", [&](const QString& s) { booVisible = s.trimmed().toUpper() == QStringLiteral("S"); });
    return booBien;
}

// booCargar does not fill the two names, so the caller assigns them.
QString clsCampoConsulta::strCampoTabla() const {
    return strIdioma == QStringLiteral("C") ? strCampoTablaCas : strCampoTablaEus;
}

QString clsCampoConsulta::strValorSQL() const {
    const QString strValor = strValorSeleccion.trimmed();
    if (strValor.isEmpty()) return QStringLiteral("NULL");
    if (strTipo == QStringLiteral("STR")) {
        QString str = strValor;
        // The text d'or becomes 'd''or', which SQL reads back as one literal.
        str.replace(u'\'', QStringLiteral("''"));
        return u'\'' + str + u'\'';
    }
    return strValor;
}

qint32 clsCampoConsulta::lngColAlignment() const {
    if (strAlinecion == QStringLiteral("C")) return 2;
    if (strAlinecion == QStringLiteral("D")) return 1;
    return 0;
}

QString clsCampoConsulta::strValorFormateado(const QString& p_strValor) const {
    // These codes differ from those of lngColAlignment: "C" is 12 here and 2 there, "D" is 10 and
    // 1, the rest 11 and 0.
    const qint16 intAlineacion = strAlinecion == QStringLiteral("C") ? 12 : strAlinecion == QStringLiteral("D") ? 10 : 11;
    return gestor_presentaciones::BFG_STR::varJustificar(p_strValor, intAlineacion, lngLongitud).strTexto();
}

}  // namespace gestor_copias
