// SPDX-License-Identifier: MIT
// The frame scaled to the picture's size in one pass: whole source pixels wherever the scale
// allows, and a blend of two neighbours only where an output row or column falls between two
// source rows or columns. It looks like the frame first enlarged by whole numbers, pixel for
// pixel, to at least the output's size, then shrunk smoothly to it: the pixels stay crisp, with a
// soft seam only where the stretch is uneven.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hosts/common/frame_renderer.h"
#include "hosts/common/row_spans.h"
#include "hosts/common/source_frame.h"

namespace picswap {

// Where an output pixel along one axis takes its colour: from source pixel `first`, blended with
// the one after it where weight is not 0.
struct AxisSample {
  int first = 0;
  int weight = 0;  // the next source pixel's share in 256ths, 0-255
  friend bool operator==(const AxisSample&, const AxisSample&) = default;
};

inline constexpr int kFullWeight = 256;

// The samples of `to` output pixels showing `from` source pixels (both at least 1): the source
// enlarged by the smallest whole number that reaches `to`, then each output pixel's centre taken
// at its place in the enlargement, between the two enlarged pixels around it.
[[nodiscard]] std::vector<AxisSample> SampleAxis(int from, int to);

// a and b (0xAARRGGBB) mixed, b's share weight in 256ths; opaque.
[[nodiscard]] constexpr std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int weight) {
  const std::uint32_t keep = static_cast<std::uint32_t>(kFullWeight - weight);
  const std::uint32_t take = static_cast<std::uint32_t>(weight);
  const std::uint32_t redBlue =
      (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * take + 0x800080u) >> 8) & 0xFF00FFu;
  const std::uint32_t green =
      (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * take + 0x008000u) >> 8) & 0x00FF00u;
  return 0xFF000000u | redBlue | green;
}

// Scales frames of one size to one output size; the samples of each row and column are worked
// out once, so drawing a row is a look-up and a store a pixel (and a blend at the seams).
class FrameScaler {
 public:
  FrameScaler(int sourceWidth, int sourceHeight, int width, int height);

  [[nodiscard]] int SourceWidth() const { return sourceWidth_; }
  [[nodiscard]] int SourceHeight() const { return sourceHeight_; }
  [[nodiscard]] int Width() const { return static_cast<int>(columns_.size()); }
  [[nodiscard]] int Height() const { return static_cast<int>(rows_.size()); }
  [[nodiscard]] const std::vector<AxisSample>& Rows() const { return rows_; }
  [[nodiscard]] const std::vector<AxisSample>& Columns() const { return columns_; }

  // The output rows that show any of these source rows, in order, touching spans joined.
  [[nodiscard]] std::vector<RowSpan> OutputRows(const std::vector<RowSpan>& sourceRows) const;

  // Draws output rows `rows` of frame (of the source size): output row rows.first goes to
  // target, each next row pitch pixels further on.
  void Draw(const SourceFrame& frame, RowSpan rows, std::uint32_t* target, std::ptrdiff_t pitch);

 private:
  // Source row y scaled to the output's width; the last two are kept, as an output row that
  // blends needs two and the next output rows use the same.
  const std::uint32_t* ScaledRow(const SourceFrame& frame, int y, int keep);
  void ScaleRow(const std::uint32_t* source, std::uint32_t* out) const;

  int sourceWidth_;
  int sourceHeight_;
  std::vector<AxisSample> columns_;
  std::vector<AxisSample> rows_;
  std::vector<int> blendedColumns_;  // the output columns that blend, the others copy
  std::vector<std::uint32_t> sourceRow_;
  std::array<std::vector<std::uint32_t>, 2> scaled_;
  std::array<int, 2> scaledY_{-1, -1};
};

// The frame scaled to width x height as one image (a screenshot).
[[nodiscard]] RgbImage ScaleFrame(const SourceFrame& frame, int width, int height);

}  // namespace picswap
