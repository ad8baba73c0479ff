#pragma once

#include <QString>

namespace gestor_presentaciones {

// The title of the boxes of this library's objects that set none of their own, unless the object was
// created for another library (the import, the backup), whose name it then carries.
inline constexpr char16_t kLibreria[] = u"XJ05_GesPre";

inline QString strLibreria() { return QString::fromUtf16(kLibreria); }

}  // namespace gestor_presentaciones
