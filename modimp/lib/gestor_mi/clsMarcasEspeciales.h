#pragma once

#include <QString>

namespace gestor_mi {

// The statistical mark of a return: the ZRM flag combined with the origin type and whether the return
// was imported.
class clsMarcasEspeciales {
public:
    QString strMarcaEstadistica(bool p_booZRM, const QString& p_strTipoOrigen, bool p_booImportado) const;
};

}  // namespace gestor_mi
