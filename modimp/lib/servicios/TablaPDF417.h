#pragma once

#include <QtGlobal>

#include <array>

namespace servicios::pdf417 {

inline constexpr int kNumPalabras = 929;
inline constexpr int kModulosPalabra = 17;

// kPatrones[k][v]: the pattern of codeword v in cluster 3k (row r of a symbol uses cluster 3 * (r mod 3)).
extern const std::array<std::array<quint32, kNumPalabras>, 3> kPatrones;

}  // namespace servicios::pdf417
