#pragma once

#include <QString>

namespace documentos {

// The documents library's own name, as its messages and its folder name it.
QString strNombreLibreria();

}  // namespace documentos
