// SPDX-License-Identifier: MIT
// The state a puzzle keeps between its steps: the board buffers, the palette table, the move count,
// the puzzle's name and the square last previewed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/board_geometry.h"
#include "pictures/palette_file.h"
#include "platform/point.h"

namespace picswap {

struct GameState {
  std::vector<SquareSample> sampleTable;  // entries 0-112, entry 0 unused
  std::vector<std::uint8_t> solvedImage;  // the picture as loaded, before the grid
  std::vector<std::uint8_t> boardImage;   // the board saved behind the cheat view and prompt
  PaletteTable paletteTable{};

  std::int16_t moveCount = 0;
  std::string puzzleName;

  // The square last previewed. (0, 0) is no square; it is never reset, on purpose.
  Point lastPreview;
};

}  // namespace picswap
