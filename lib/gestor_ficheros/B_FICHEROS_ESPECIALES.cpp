/*
 * Splits the descriptor text into its values with a three-state scan, and builds such a text from
 * a list. Values are trimmed in both directions, so outer blanks do not survive a round trip.
 */
#include "gestor_ficheros/B_FICHEROS_ESPECIALES.h"

namespace gestor_ficheros::B_FICHEROS_ESPECIALES {

bool booDescomponerDescriptor(const QString& p_strDescriptor, ColTextos& p_colValores) {
    enum class Estado { EntreValores, DentroValor, TrasValor };
    p_colValores.Clear();
    Estado estado = Estado::EntreValores;
    QString strValor;
    for (const QChar chr : p_strDescriptor) {
        switch (estado) {
        case Estado::EntreValores:
            if (chr == QLatin1Char('{')) {
                strValor.clear();
                estado = Estado::DentroValor;
            }
            break;
        case Estado::DentroValor:
            if (chr == QLatin1Char('}')) {
                p_colValores.Add(strValor.trimmed());
                estado = Estado::TrasValor;
            } else {
                strValor += chr;
            }
            break;
        case Estado::TrasValor:
            // Only a comma leaves this state, so in "{a}{b}" the second value is skipped.
            if (chr == QLatin1Char(',')) estado = Estado::EntreValores;
            break;
        }
    }
    return true;
}

QString strComponerDescriptor(ColTextos& p_colValores) {
    QString str;
    // Items count from 1, so the comma goes before each value but the first.
    for (int i = 1; i <= p_colValores.Count(); ++i) {
        if (i > 1) str += QLatin1Char(',');
        str += QLatin1Char('{') + p_colValores.Item(i)->trimmed() + QLatin1Char('}');
    }
    return str;
}

}  // namespace gestor_ficheros::B_FICHEROS_ESPECIALES
