// SPDX-License-Identifier: MIT
// A pixel position on the 320 x 200 screen: the mouse pointer's, or a corner on the board.
#pragma once

#include <cstdint>

namespace picswap {

struct Point {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace picswap
