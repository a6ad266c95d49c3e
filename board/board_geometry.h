// SPDX-License-Identifier: MIT
// Where the board lies on the screen and how it is cut into squares: 14 x 8 squares of 20 pixels
// in a rectangle of 281 x 161 pixels, the frame lines included.
#pragma once

#include <cstdint>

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

// One entry of the sample table: a sample point and the colour of the solved picture there.
struct SquareSample {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t colour = 0;
};

}  // namespace picswap
