// SPDX-License-Identifier: MIT
// Mapping a picture's pixels onto a palette, plainly or with Floyd-Steinberg error diffusion.
#include "palette_mapping.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace picswap::convert {

namespace {

using Error = std::array<float, 3>;

// Rounds and clamps to 0-255, so error carried in from neighbours can push a level past either end
// without wrapping.
std::uint8_t Level(float value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// A neighbour outside the row is skipped, and its share of the error is dropped.
void Spread(std::vector<Error>& row, int x, int width, const Error& error, float share) {
  if (x < 0 || x >= width) return;
  for (int ch = 0; ch < 3; ++ch) row[x][ch] += error[ch] * share;
}

}  // namespace

// Reads palette[0] first, so the palette must hold at least one colour. On equal distances the
// lower position wins.
std::uint8_t NearestColour(const std::vector<Rgb8>& palette, const Rgb8& colour) {
  std::size_t best = 0;
  int bestDistance = ColourDistance(colour, palette[0]);
  for (std::size_t k = 1; k < palette.size(); ++k) {
    const int d = ColourDistance(colour, palette[k]);
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  return static_cast<std::uint8_t>(best);
}

IndexedImage MapToPalette(const RgbImage& image, const std::vector<Rgb8>& palette,
                          Dither dither) {
  IndexedImage out{image.width, image.height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(image.width) * image.height)};
  // current holds the error owed to this row and next the error owed to the row below. After each
  // row the two swap and the new next is cleared. With Dither::None both stay zero.
  std::vector<Error> current(image.width, Error{}), next(image.width, Error{});
  for (int y = 0; y < image.height; ++y) {
    const bool leftward = dither == Dither::FloydSteinberg && y % 2 == 1;
    const int step = leftward ? -1 : 1;
    for (int i = 0; i < image.width; ++i) {
      const int x = leftward ? image.width - 1 - i : i;
      const Rgb8& p = image.At(x, y);
      const Rgb8 wanted{Level(p.red + current[x][0]), Level(p.green + current[x][1]),
                        Level(p.blue + current[x][2])};
      const std::uint8_t index = NearestColour(palette, wanted);
      out.At(x, y) = index;
      if (dither == Dither::None) continue;
      const Rgb8& got = palette[index];
      // The error is taken from the clamped wanted colour, not from the source pixel. For example,
      // a wanted red of 100 mapped to 90 sends 10 × 7/16 = 4.375 on to the next pixel along the
      // row.
      const Error error{static_cast<float>(wanted.red - got.red),
                        static_cast<float>(wanted.green - got.green),
                        static_cast<float>(wanted.blue - got.blue)};
      Spread(current, x + step, image.width, error, 7.0F / 16);
      Spread(next, x - step, image.width, error, 3.0F / 16);
      Spread(next, x, image.width, error, 5.0F / 16);
      Spread(next, x + step, image.width, error, 1.0F / 16);
    }
    std::swap(current, next);
    std::fill(next.begin(), next.end(), Error{});
  }
  return out;
}

}  // namespace picswap::convert
