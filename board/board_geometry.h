// SPDX-License-Identifier: MIT
// Where the board lies on the screen and how it is cut into squares: 14 x 8 squares of 20 pixels
// in a rectangle of 281 x 161 pixels, the frame lines included.
#pragma once

#include <array>
#include <cstdint>

#include "platform/point.h"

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

// Whether pixel (x, y) lies on one of the grid lines the board is drawn with, frame included.
[[nodiscard]] constexpr bool OnBoardGrid(int x, int y) {
  const bool inside = x >= kBoardLeft && x <= kBoardRight && y >= kBoardTop && y <= kBoardBottom;
  return inside && ((x - kBoardLeft) % kSquarePitch == 0 || (y - kBoardTop) % kSquarePitch == 0);
}

// The pixel of a square that the solved test compares: its corner plus (2, 2), the second pixel
// of its picture in both directions, never on a grid line.
inline constexpr int kSampleInset = 2;

// The squares' sample points in the order the sample table records them: down the first column,
// then down the next. The picture generator and the converter give each its own colour.
inline constexpr std::array<Point, kSquareCount> kSamplePoints = [] {
  std::array<Point, kSquareCount> points{};
  for (int column = 0; column < kBoardColumns; ++column) {
    for (int row = 0; row < kBoardRows; ++row) {
      points[column * kBoardRows + row] = {
          static_cast<std::int16_t>(kBoardLeft + kSquarePitch * column + kSampleInset),
          static_cast<std::int16_t>(kBoardTop + kSquarePitch * row + kSampleInset)};
    }
  }
  return points;
}();

// One entry of the sample table: a sample point and the colour of the solved picture there.
struct SquareSample {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t colour = 0;
};

}  // namespace picswap
