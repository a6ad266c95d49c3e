// SPDX-License-Identifier: MIT
// The program-wide state of the game: the board buffers, the move count, the puzzle's name and the
// two flags by which a puzzle tells the flow how it ended.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/video_state.h"

namespace picswap {

// The board rectangle, corners included: 281 x 161 pixels.
inline constexpr int kBoardLeft = 20;
inline constexpr int kBoardTop = 20;
inline constexpr int kBoardRight = 300;
inline constexpr int kBoardBottom = 180;
inline constexpr int kSquarePitch = 20;
inline constexpr int kBoardColumns = 14;
inline constexpr int kBoardRows = 8;
inline constexpr int kSquareCount = kBoardColumns * kBoardRows;

// A pixel position, or the top-left corner of a square.
struct Point {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// One entry of the sample table: a sample point and the colour of the solved picture there.
struct SquareSample {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t colour = 0;
};

// The 256 red, green, blue entries read from a palette file; entry 0 is never loaded.
using PaletteTable = std::array<Rgb6, 256>;

struct GameState {
  // Sizes of the buffers as the start-up computes them from the board rectangle.
  std::int32_t boardImageSize = 0;

  std::vector<SquareSample> sampleTable;       // entries 0-112, entry 0 unused
  std::vector<std::uint8_t> solvedImage;       // the picture as loaded, before the grid
  std::vector<std::uint8_t> boardImage;        // the board saved behind the cheat view and prompt
  std::vector<std::uint8_t> pickedImage;       // the picked square's block
  std::vector<std::uint8_t> targetImage;       // the block under the preview, then the drop square
  PaletteTable paletteTable{};

  std::int16_t moveCount = 0;
  std::string puzzleName;
  std::int16_t pictureLoaded = 0;
  std::int16_t puzzleSolved = 0;

  Point pickedSquare;
  Point targetSquare;
  // The square last previewed. (0, 0) is no square; it is never reset, on purpose.
  Point lastPreview;
};

}  // namespace picswap
