// SPDX-License-Identifier: MIT
// Mapping a picture's pixels onto a palette, plainly or with Floyd-Steinberg error diffusion.
#pragma once

#include <cstdint>
#include <vector>

#include "rgb_image.h"

namespace picswap::convert {

enum class Dither { None, FloydSteinberg };

// The picture as positions in a palette.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // width x height, row by row; positions in the palette

  [[nodiscard]] std::uint8_t& At(int x, int y) {
    return indices[static_cast<std::size_t>(y) * width + x];
  }
  [[nodiscard]] std::uint8_t At(int x, int y) const {
    return indices[static_cast<std::size_t>(y) * width + x];
  }
};

// The palette position nearest to colour.
[[nodiscard]] std::uint8_t NearestColour(const std::vector<Rgb8>& palette, const Rgb8& colour);

// Every pixel of image as its nearest palette position (the palette holds 1-256 colours).
// Floyd-Steinberg passes each pixel's error on to its neighbours, row by row in alternating
// directions, which trades banding for fine grain.
[[nodiscard]] IndexedImage MapToPalette(const RgbImage& image, const std::vector<Rgb8>& palette,
                                        Dither dither);

}  // namespace picswap::convert
