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

void DrawPointerRow(std::uint32_t* row, int width, int y, int hotX, int hotY) {
  if (!PointerCoversRow(y, hotY)) return;
  // Taken in 64 bits so that a hot spot near the ends of int cannot overflow.
  const std::string_view shape = kPointerShape[static_cast<long long>(y) - hotY];
  for (int column = 0; column < kPointerWidth; ++column) {
    const long long x = static_cast<long long>(hotX) + column;
    const char cell = shape[column];
    if (x < 0 || x >= width || cell == '.') continue;
    row[x] = cell == 'B' ? kPointerOutline : kPointerFill;
  }
}

void DrawPointer(std::uint32_t* argb, int width, int height, int hotX, int hotY) {
  for (int y = 0; y < height; ++y) {
    if (PointerCoversRow(y, hotY)) {
      DrawPointerRow(argb + static_cast<std::size_t>(y) * width, width, y, hotX, hotY);
    }
  }
}

}  // namespace picswap
