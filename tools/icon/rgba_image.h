// SPDX-License-Identifier: MIT
// A picture of 8-bit red, green, blue and opacity pixels, row by row from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace picswap::icon {

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;  // 0 clear, 255 opaque

  friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // width x height, cleared to transparent

  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  [[nodiscard]] bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height;
  }
  [[nodiscard]] Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  [[nodiscard]] const Rgba& At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

}  // namespace picswap::icon
