// SPDX-License-Identifier: MIT
// The state a puzzle keeps between its steps: the board buffers, the palette table, the move count,
// the puzzle's name and the squares of the move in progress.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/board_geometry.h"
#include "pictures/palette_file.h"
#include "platform/point.h"

namespace picswap {

struct GameState {
  // Sizes of the buffers as the start-up computes them from the board rectangle.
  std::int32_t boardImageSize = 0;

  std::vector<SquareSample> sampleTable;  // entries 0-112, entry 0 unused
  std::vector<std::uint8_t> solvedImage;  // the picture as loaded, before the grid
  std::vector<std::uint8_t> boardImage;   // the board saved behind the cheat view and prompt
  std::vector<std::uint8_t> pickedImage;  // the picked square's block
  std::vector<std::uint8_t> targetImage;  // the block under the preview, then the drop square
  PaletteTable paletteTable{};

  std::int16_t moveCount = 0;
  std::string puzzleName;

  Point pickedSquare;
  Point targetSquare;
  // The square last previewed. (0, 0) is no square; it is never reset, on purpose.
  Point lastPreview;
};

}  // namespace picswap
