// SPDX-License-Identifier: MIT
// Scaling a picture to cover a rectangle: the middle part is kept, the overhang cut off.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rgb_image.h"

namespace picswap::convert {

// How tall each target pixel is shown, as a multiple of its width: 1.2 when the 320 x 200 screen
// fills a 4:3 shape, 1 on square pixels.
inline constexpr double kTallPixelHeight = 240.0 / 200.0;

// How many source columns the target covers: the widest window of the target's shown shape
// (width by height x pixelHeight) that fits the source.
[[nodiscard]] double CoverWindowWidth(int sourceWidth, int sourceHeight, int width, int height,
                                      double pixelHeight);

// Scales a picture that arrives row by row, top first, so that it covers width x height target
// pixels of the given shape with its own shape kept, centred, the overhang cropped. Each target
// pixel averages the source area it covers (in linear light), so a large photograph shrinks
// without aliasing; a small picture is enlarged smoothly. Only the target and one source row's
// worth of weights are held: a photo of any height takes the same memory.
class CoverScaler {
 public:
  // Both sizes at least one pixel.
  CoverScaler(int sourceWidth, int sourceHeight, int width, int height, double pixelHeight = 1.0);

  // Source rows that no target pixel covers (cropped away) can be skipped unread.
  [[nodiscard]] bool RowIsUsed(int y) const {
    return !rowUses_[static_cast<std::size_t>(y)].empty();
  }
  // Row y of the source: sourceWidth pixels of `channels` bytes each, red, green, blue first (a
  // fourth byte, alpha, is ignored). Rows come in order; each at most once.
  void AddRow(int y, std::span<const std::uint8_t> pixels, int channels);
  // The target, from the rows added so far.
  [[nodiscard]] RgbImage Result() const;

  struct Weight {
    int index;
    float amount;
  };

 private:
  struct LinearRgb {
    float red = 0;
    float green = 0;
    float blue = 0;
  };

  int sourceWidth_;
  int width_;
  int height_;
  std::vector<std::vector<Weight>> columns_;  // per target column: source columns and weights
  std::vector<std::vector<Weight>> rowUses_;  // per source row: target rows and weights
  std::vector<LinearRgb> across_;             // the current row, scaled across
  std::vector<LinearRgb> sums_;               // the target, accumulated in linear light
};

// The whole of an image in memory, scaled the same way.
[[nodiscard]] RgbImage ScaleToCover(const RgbImage& source, int width, int height,
                                    double pixelHeight = 1.0);

}  // namespace picswap::convert
