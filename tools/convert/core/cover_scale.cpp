// SPDX-License-Identifier: MIT
// Scaling a picture to cover a rectangle: the middle part is kept, the overhang cut off.
#include "cover_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace picswap::convert {

namespace {

using Footprint = std::vector<CoverScaler::Weight>;

const std::array<float, 256>& LinearLevels() {
  static const std::array<float, 256> levels = [] {
    std::array<float, 256> table{};
    for (int level = 0; level < 256; ++level) {
      const double v = level / 255.0;
      table[level] =
          static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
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
    for (CoverScaler::Weight& weight : footprints[i]) {
      weight.amount /= total;
    }
  }
  return footprints;
}

// The target rows' footprints turned round: for each source row, the target rows it feeds.
std::vector<Footprint> ByTarget(const std::vector<Footprint>& footprints, int sourceSize) {
  std::vector<Footprint> uses(static_cast<std::size_t>(sourceSize));
  for (int target = 0; target < static_cast<int>(footprints.size()); ++target) {
    for (const CoverScaler::Weight& w : footprints[target])
      uses[w.index].push_back({target, w.amount});
  }
  return uses;
}

}  // namespace

double CoverWindowWidth(int sourceWidth, int sourceHeight, int width, int height,
                        double pixelHeight) {
  const double shownAspect = width / (height * pixelHeight);
  return std::min<double>(sourceWidth, sourceHeight * shownAspect);
}

CoverScaler::CoverScaler(int sourceWidth, int sourceHeight, int width, int height,
                         double pixelHeight)
    : sourceWidth_(sourceWidth), width_(width), height_(height) {
  // The source window shown has the target's shape as it is seen: width by height x pixelHeight.
  const double windowWidth =
      CoverWindowWidth(sourceWidth, sourceHeight, width, height, pixelHeight);
  const double windowHeight = windowWidth * height * pixelHeight / width;
  columns_ = Footprints(width, (sourceWidth - windowWidth) / 2, windowWidth, sourceWidth);
  rowUses_ =
      ByTarget(Footprints(height, (sourceHeight - windowHeight) / 2, windowHeight, sourceHeight),
               sourceHeight);
  across_.resize(static_cast<std::size_t>(width));
  sums_.resize(static_cast<std::size_t>(width) * height);
}

void CoverScaler::AddRow(int y, std::span<const std::uint8_t> pixels, int channels) {
  if (!RowIsUsed(y) || pixels.size() < static_cast<std::size_t>(sourceWidth_) * channels) return;
  const auto& linear = LinearLevels();
  for (int x = 0; x < width_; ++x) {
    LinearRgb sum;
    for (const Weight& w : columns_[x]) {
      const std::uint8_t* p = &pixels[static_cast<std::size_t>(w.index) * channels];
      sum.red += linear[p[0]] * w.amount;
      sum.green += linear[p[1]] * w.amount;
      sum.blue += linear[p[2]] * w.amount;
    }
    across_[x] = sum;
  }
  for (const Weight& use : rowUses_[y]) {
    LinearRgb* target = &sums_[static_cast<std::size_t>(use.index) * width_];
    for (int x = 0; x < width_; ++x) {
      target[x].red += across_[x].red * use.amount;
      target[x].green += across_[x].green * use.amount;
      target[x].blue += across_[x].blue * use.amount;
    }
  }
}

RgbImage CoverScaler::Result() const {
  RgbImage target(width_, height_);
  for (std::size_t i = 0; i < sums_.size(); ++i) {
    target.pixels[i] = Rgb8{ToSrgb(sums_[i].red), ToSrgb(sums_[i].green), ToSrgb(sums_[i].blue)};
  }
  return target;
}

RgbImage ScaleToCover(const RgbImage& source, int width, int height, double pixelHeight) {
  CoverScaler scaler(source.width, source.height, width, height, pixelHeight);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.pixels.data());
  const std::size_t rowBytes = static_cast<std::size_t>(source.width) * sizeof(Rgb8);
  for (int y = 0; y < source.height; ++y) {
    scaler.AddRow(y, std::span(bytes + y * rowBytes, rowBytes), 3);
  }
  return scaler.Result();
}

}  // namespace picswap::convert
