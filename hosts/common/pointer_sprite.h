// SPDX-License-Identifier: MIT
// The mouse pointer's arrow and its drawing over a presented frame.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace picswap {

inline constexpr int kPointerWidth = 11;
inline constexpr int kPointerHeight = 16;

// The arrow, row by row from its tip at the top-left corner, which is the hot spot:
// 'B' black outline, 'W' white fill, '.' clear.
extern const std::array<std::string_view, kPointerHeight> kPointerShape;

inline constexpr std::uint32_t kPointerOutline = 0xFF000000u;
inline constexpr std::uint32_t kPointerFill = 0xFFFFFFFFu;

// Draws the arrow over an image of 0xAARRGGBB pixels (width x height, row by row) with its hot
// spot at (hotX, hotY); the parts off the image are left out. The pointer lives only in the
// presented image, never in the display's pixels.
void DrawPointer(std::uint32_t* argb, int width, int height, int hotX, int hotY);

// The same for one row y of such an image (width pixels), for whoever draws a frame a row at a
// time.
void DrawPointerRow(std::uint32_t* row, int width, int y, int hotX, int hotY);

// Whether the arrow with its hot spot at hotY covers row y.
[[nodiscard]] constexpr bool PointerCoversRow(int y, int hotY) {
  return static_cast<long long>(y) - hotY >= 0 && static_cast<long long>(y) - hotY < kPointerHeight;
}

}  // namespace picswap
