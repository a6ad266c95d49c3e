// SPDX-License-Identifier: MIT
// Resizing the icon by whole factors: pixel art stays sharp when enlarged and is averaged when made
// smaller.
#include "icon_scaling.h"

#include <numeric>
#include <stdexcept>

namespace picswap::icon {

RgbaImage Enlarge(const RgbaImage& image, int factor) {
  RgbaImage out(image.width * factor, image.height * factor);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) out.At(x, y) = image.At(x / factor, y / factor);
  }
  return out;
}

namespace {

// Colours weighted by their opacity, so that clear pixels lend the mean none of their colour.
Rgba MeanOfBlock(const RgbaImage& image, int left, int top, int factor) {
  long red = 0, green = 0, blue = 0, alpha = 0;
  for (int y = top; y < top + factor; ++y) {
    for (int x = left; x < left + factor; ++x) {
      const Rgba& p = image.At(x, y);
      red += long{p.red} * p.alpha;
      green += long{p.green} * p.alpha;
      blue += long{p.blue} * p.alpha;
      alpha += p.alpha;
    }
  }
  if (alpha == 0) return {};
  const long count = long{factor} * factor;
  auto level = [alpha](long weighted) { return static_cast<std::uint8_t>((weighted + alpha / 2) / alpha); };
  return {level(red), level(green), level(blue), static_cast<std::uint8_t>((alpha + count / 2) / count)};
}

}  // namespace

RgbaImage Reduce(const RgbaImage& image, int factor) {
  if (image.width % factor != 0 || image.height % factor != 0) {
    throw std::invalid_argument("image sides are not multiples of the reduction");
  }
  RgbaImage out(image.width / factor, image.height / factor);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) out.At(x, y) = MeanOfBlock(image, x * factor, y * factor, factor);
  }
  return out;
}

RgbaImage ResizeSquare(const RgbaImage& master, int size) {
  const int common = std::gcd(size, master.width);
  const int up = size / common;
  const int down = master.width / common;
  const RgbaImage enlarged = up == 1 ? master : Enlarge(master, up);
  return down == 1 ? enlarged : Reduce(enlarged, down);
}

}  // namespace picswap::icon
