#pragma once

#include "plataforma/Textos.h"

#include <QRegularExpression>
#include <QString>

// Checks on the texts that the data layer writes into SQL statements unquoted.
namespace gestor_datos::texto_sql {

// What may stand unquoted as a number: an optional sign, digits and at most one point ("5", "-3",
// "1234.50", ".5"), with blanks around it.
inline bool booNumero(const QString& p_str) {
    static const QRegularExpression re(QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    return re.match(plataforma::strRecortar(p_str)).hasMatch();
}

// A text between single quotes, every single quote inside it doubled.
inline QString strEntreComillas(QString p_str) {
    return QLatin1Char('\'') + p_str.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace gestor_datos::texto_sql
