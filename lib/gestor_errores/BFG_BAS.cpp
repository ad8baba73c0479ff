/*
 * Looks up tables, writes names and texts for SQL statements, and turns regional number texts into
 * 32-bit whole numbers. The functions keep no data between calls and report failure by their
 * result, leaving it to the caller to show a box.
 */
#include "BFG_BAS.h"

#include "AvisosErrores.h"
#include "plataforma/BaseSqlite.h"
#include "plataforma/ConversionRegional.h"

#include <QRegularExpression>

#include <cmath>

namespace gestor_errores::BFG_BAS {

bool booExisteTabla(const gestor_datos::BaseDatos& p_Dtb, const QString& p_strTabla) {
    if (!p_Dtb || !p_Dtb->booAbierta() || p_strTabla.isEmpty()) return false;
    QString strTipo;
    return p_Dtb->booExisteObjeto(p_strTabla, &strTipo) && strTipo == QLatin1String("table");
}

QString strTablaSQL(const QString& p_strTabla) {
    static const QRegularExpression kNombreSimple(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (kNombreSimple.match(p_strTabla).hasMatch()) return p_strTabla;
    return plataforma::ConexionSqlite::strIdentificador(p_strTabla);
}

QString strLiteralSQL(const QString& p_strTexto) {
    QString str = p_strTexto;
    str.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + str + QLatin1Char('\'');
}

}  // namespace gestor_errores::BFG_BAS

namespace gestor_errores {

// p_strError may be null but p_lng may not, and *p_lng is written only on success.
bool booTextoAEntero32(const QString& p_strTexto, qint32* p_lng, QString* p_strError) {
    double dbl = 0;
    if (!plataforma::regional::booLeerNumero(p_strTexto, &dbl)) {
        if (p_strError) *p_strError = plataforma::strFallo(plataforma::fallo::kTipos);
        return false;
    }
    const double dblRedondeado = std::nearbyint(dbl);  // the default rounding mode rounds halves to even
    // The range is tested after rounding: 2147483647.4 fits, while 2147483647.5 rounds to
    // 2147483648 and overflows. The negated form also refuses NaN, which fails both comparisons.
    if (!(dblRedondeado >= -2147483648.0 && dblRedondeado <= 2147483647.0)) {
        if (p_strError) *p_strError = plataforma::strFallo(plataforma::fallo::kDesbordamiento);
        return false;
    }
    *p_lng = static_cast<qint32>(dblRedondeado);
    return true;
}

}  // namespace gestor_errores
