// SPDX-License-Identifier: MIT
// Scaling a picture to cover a rectangle: the middle part is kept, the overhang cut off.
#include "cover_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace picswap::convert {

namespace {

struct Weight {
  int source;
  float amount;
};
using Footprint = std::vector<Weight>;

struct LinearRgb {
  float red = 0;
  float green = 0;
  float blue = 0;
};

const std::array<float, 256>& LinearLevels() {
  static const std::array<float, 256> levels = [] {
    std::array<float, 256> table{};
    for (int level = 0; level < 256; ++level) {
      const double v = level / 255.0;
      table[level] = static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return table;
  }();
  return levels;
}

std::uint8_t ToSrgb(float linear) {
  const double v = std::clamp(static_cast<double>(linear), 0.0, 1.0);
  const double srgb = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(srgb * 255.0));
}

// For each of the count target positions, the source pixels under it and how much of each. The
// target covers window source pixels starting at origin; each target pixel takes the source
// interval of its own width (at least one source pixel wide, which blends neighbours smoothly
// when enlarging).
std::vector<Footprint> Footprints(int count, double origin, double window, int sourceSize) {
  const double step = window / count;
  const double span = std::max(step, 1.0);
  std::vector<Footprint> footprints(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double centre = origin + (i + 0.5) * step;
    const double from = std::max(0.0, centre - span / 2);
    const double to = std::min(static_cast<double>(sourceSize), centre + span / 2);
    float total = 0;
    for (int j = static_cast<int>(std::floor(from)); j < to && j < sourceSize; ++j) {
      const double overlap = std::min(to, j + 1.0) - std::max(from, static_cast<double>(j));
      if (overlap > 0) {
        footprints[i].push_back({j, static_cast<float>(overlap)});
        total += static_cast<float>(overlap);
      }
    }
    for (Weight& weight : footprints[i]) {
      weight.amount /= total;
    }
  }
  return footprints;
}

}  // namespace

RgbImage ScaleToCover(const RgbImage& source, int width, int height) {
  const double scale = std::max(static_cast<double>(width) / source.width,
                                static_cast<double>(height) / source.height);
  const double windowWidth = width / scale;
  const double windowHeight = height / scale;
  const auto columns =
      Footprints(width, (source.width - windowWidth) / 2, windowWidth, source.width);
  const auto rows =
      Footprints(height, (source.height - windowHeight) / 2, windowHeight, source.height);
  const auto& linear = LinearLevels();

  // Across first, every source row that some target row uses, then down.
  std::vector<LinearRgb> across(static_cast<std::size_t>(width) * source.height);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < width; ++x) {
      LinearRgb sum;
      for (const Weight& w : columns[x]) {
        const Rgb8& p = source.At(w.source, y);
        sum.red += linear[p.red] * w.amount;
        sum.green += linear[p.green] * w.amount;
        sum.blue += linear[p.blue] * w.amount;
      }
      across[static_cast<std::size_t>(y) * width + x] = sum;
    }
  }
  RgbImage target(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      LinearRgb sum;
      for (const Weight& w : rows[y]) {
        const LinearRgb& p = across[static_cast<std::size_t>(w.source) * width + x];
        sum.red += p.red * w.amount;
        sum.green += p.green * w.amount;
        sum.blue += p.blue * w.amount;
      }
      target.At(x, y) = Rgb8{ToSrgb(sum.red), ToSrgb(sum.green), ToSrgb(sum.blue)};
    }
  }
  return target;
}

}  // namespace picswap::convert
