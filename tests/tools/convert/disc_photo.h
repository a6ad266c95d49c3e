// SPDX-License-Identifier: MIT
// A photo of a black disc on white, and the extent of the dark shape in the converted files: how
// the converter's tests see whether a circle stays round.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "picture_converter.h"

namespace picswap::testing {

// Whether the pixel at x, y of a square photo of the given side lies inside the disc.
inline bool InDisc(int x, int y, int side, double radius) {
  return std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) < radius;
}

struct Extent {
  int width = 0;
  int height = 0;
};

// How many board pixels across and down the dark shape spans, read from the bytes of RIREZ.pal
// and RIREZ.grh.
inline Extent DarkExtent(std::string_view palette, std::string_view picture) {
  using convert::kBoardHeight, convert::kBoardWidth;
  int left = kBoardWidth, right = -1, top = kBoardHeight, bottom = -1;
  for (int y = 0; y < kBoardHeight; ++y) {
    for (int x = 0; x < kBoardWidth; ++x) {
      const auto index =
          static_cast<std::uint8_t>(picture[7 + (kBoardTop + y) * 320 + kBoardLeft + x]);
      const auto level = [&](int channel) {
        return static_cast<std::uint8_t>(palette[(index - 1) * 3 + channel]);
      };
      if (level(0) + level(1) + level(2) < 3 * 32) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  return {right - left + 1, bottom - top + 1};
}

}  // namespace picswap::testing
