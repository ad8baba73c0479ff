#include "documentos/Libreria.h"

namespace documentos {

QString strNombreLibreria() {
    return QStringLiteral("DAXJ58205");
}

}  // namespace documentos
