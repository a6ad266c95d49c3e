// SPDX-License-Identifier: MIT
// The 8 x 8 font of the PC character set, all 256 codes.
#pragma once

#include <array>
#include <cstdint>

namespace picswap {

// One glyph: eight rows from the top, bit 7 of a row is its leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

// The glyph of every character code 0-255.
[[nodiscard]] const std::array<Glyph, 256>& Font8x8();

}  // namespace picswap
