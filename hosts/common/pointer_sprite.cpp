// SPDX-License-Identifier: MIT
// The mouse pointer's arrow and its drawing over a presented frame.
#include "hosts/common/pointer_sprite.h"

#include <cstddef>

namespace picswap {

const std::array<std::string_view, kPointerHeight> kPointerShape = {
    "B..........",  //
    "BB.........",  //
    "BWB........",  //
    "BWWB.......",  //
    "BWWWB......",  //
    "BWWWWB.....",  //
    "BWWWWWB....",  //
    "BWWWWWWB...",  //
    "BWWWWWWWB..",  //
    "BWWWWWWWWB.",  //
    "BWWWWWBBBBB",  //
    "BWWBWWB....",  //
    "BWB.BWWB...",  //
    "BB..BWWB...",  //
    "B....BWWB..",  //
    "......BB...",  //
};

void DrawPointer(std::uint32_t* argb, int width, int height, int hotX, int hotY) {
  for (int row = 0; row < kPointerHeight; ++row) {
    // Taken in 64 bits so that a hot spot near the ends of int cannot overflow.
    const long long y = static_cast<long long>(hotY) + row;
    if (y < 0 || y >= height) continue;
    for (int column = 0; column < kPointerWidth; ++column) {
      const long long x = static_cast<long long>(hotX) + column;
      const char cell = kPointerShape[row][column];
      if (x < 0 || x >= width || cell == '.') continue;
      argb[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] =
          cell == 'B' ? kPointerOutline : kPointerFill;
    }
  }
}

}  // namespace picswap
