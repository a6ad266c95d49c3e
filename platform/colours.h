// SPDX-License-Identifier: MIT
// Colours by name: the sixteen colours that the reset palette gives entries 0-15, and the value a
// palette entry takes for a red, green and blue level.
#pragma once

#include <cstdint>

namespace picswap {

namespace colour {
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5,
                     kBrown = 6, kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10,
                     kLightCyan = 11, kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;
}  // namespace colour

// The colour value of a palette entry: red + 256 * green + 65536 * blue, each level 0-63.
[[nodiscard]] constexpr std::int32_t PaletteValue(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}

}  // namespace picswap
