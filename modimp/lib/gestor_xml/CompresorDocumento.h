#pragma once

#include <QString>

namespace gestor_xml {

// The filing writer's default zip: the document as the one entry of the archive at p_strArchivo, which
// it replaces, through the services' zip writer.
bool booComprimirDocumento(const QString& p_strDocumento, const QString& p_strArchivo);

}  // namespace gestor_xml
