#pragma once

namespace programa {

// The program INI: named as the executable, in the program folder.
inline constexpr char16_t kIniPrograma[] = u"QH582_2005.INI";

}  // namespace programa
