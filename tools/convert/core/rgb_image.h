// SPDX-License-Identifier: MIT
// An image of 8-bit red, green, blue pixels, row by row: what the converter works on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/video_state.h"

namespace picswap::convert {

struct Rgb8 {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};
// Rows of Rgb8 are handed to the scaler as plain bytes.
static_assert(sizeof(Rgb8) == 3);

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb8> pixels;  // width x height, row by row

  RgbImage() = default;
  RgbImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

  [[nodiscard]] Rgb8& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  [[nodiscard]] const Rgb8& At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

// Closeness of two colours as the eye weighs it, roughly: green counts most, blue least.
[[nodiscard]] inline int ColourDistance(const Rgb8& a, const Rgb8& b) {
  const int red = a.red - b.red;
  const int green = a.green - b.green;
  const int blue = a.blue - b.blue;
  return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

// The colour a 6-bit colour register shows for the 8-bit colour c: each level rounded to six bits
// and widened back as the screen widens it, so that the converter matches pixels against what the
// screen will show. Every level the screen shows rounds back to its own six bits.
[[nodiscard]] inline std::uint8_t ToSixBits(std::uint8_t level) {
  return static_cast<std::uint8_t>((level * 63 + 127) / 255);
}
[[nodiscard]] inline Rgb8 AsShownByRegisters(const Rgb8& c) {
  return Rgb8{ExpandLevel(ToSixBits(c.red)), ExpandLevel(ToSixBits(c.green)),
              ExpandLevel(ToSixBits(c.blue))};
}

}  // namespace picswap::convert
