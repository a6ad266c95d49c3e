// SPDX-License-Identifier: MIT
// The frame scaled to the picture's size in one pass, sharp where the scale is whole.
#include "hosts/common/frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace picswap {

std::vector<AxisSample> SampleAxis(int from, int to) {
  std::vector<AxisSample> samples(static_cast<std::size_t>(std::max(to, 0)));
  if (from <= 0 || to <= 0) {
    return samples;
  }
  // The enlargement by a whole number at least as long as the output.
  const std::int64_t factor = std::max<std::int64_t>(1, (to + from - 1) / from);
  const std::int64_t enlarged = from * factor;
  for (int i = 0; i < to; ++i) {
    // Output pixel i's centre, (i + 1/2) * enlarged / to, less half an enlarged pixel: the place
    // between enlarged pixels `at` and at + 1, in units of 1 / (2 * to).
    const std::int64_t place = (2 * std::int64_t{i} + 1) * enlarged - to;
    std::int64_t at = place / (2 * to);
    std::int64_t part = place % (2 * to);
    if (at >= enlarged - 1) {
      at = enlarged - 1;
      part = 0;
    }
    AxisSample& sample = samples[static_cast<std::size_t>(i)];
    sample.first = static_cast<int>(at / factor);
    // Both enlarged pixels show the same source pixel unless `at` ends one.
    if ((at + 1) % factor != 0 || part == 0) {
      continue;
    }
    const int weight = static_cast<int>((part * kFullWeight + to) / (2 * to));
    if (weight >= kFullWeight) {
      sample.first += 1;
    } else {
      sample.weight = weight;
    }
  }
  return samples;
}

FrameScaler::FrameScaler(int sourceWidth, int sourceHeight, int width, int height)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      columns_(SampleAxis(sourceWidth, width)),
      rows_(SampleAxis(sourceHeight, height)),
      sourceRow_(static_cast<std::size_t>(std::max(sourceWidth, 0))) {
  for (int x = 0; x < Width(); ++x) {
    if (columns_[x].weight != 0) blendedColumns_.push_back(x);
  }
  for (auto& row : scaled_) row.resize(columns_.size());
}

std::vector<RowSpan> FrameScaler::OutputRows(const std::vector<RowSpan>& sourceRows) const {
  std::vector<bool> changed(static_cast<std::size_t>(std::max(sourceHeight_, 0)), false);
  for (const RowSpan& span : sourceRows) {
    for (int y = std::max(span.first, 0); y < std::min(span.end, sourceHeight_); ++y) {
      changed[y] = true;
    }
  }
  std::vector<bool> shows(rows_.size(), false);
  for (int y = 0; y < Height(); ++y) {
    const AxisSample& sample = rows_[y];
    shows[y] = changed[sample.first] || (sample.weight != 0 && changed[sample.first + 1]);
  }
  return SpansOf(shows);
}

void FrameScaler::ScaleRow(const std::uint32_t* source, std::uint32_t* out) const {
  const int width = Width();
  for (int x = 0; x < width; ++x) {
    out[x] = source[columns_[x].first];
  }
  for (const int x : blendedColumns_) {
    const AxisSample& sample = columns_[x];
    out[x] = Blend(source[sample.first], source[sample.first + 1], sample.weight);
  }
}

const std::uint32_t* FrameScaler::ScaledRow(const SourceFrame& frame, int y, int keep) {
  for (int slot = 0; slot < 2; ++slot) {
    if (scaledY_[slot] == y) return scaled_[slot].data();
  }
  // The slot not holding the row still needed; else the one with the earlier row.
  int slot = scaledY_[0] < scaledY_[1] ? 0 : 1;
  if (scaledY_[slot] == keep) slot = 1 - slot;
  frame.Row(y, sourceRow_.data());
  ScaleRow(sourceRow_.data(), scaled_[slot].data());
  scaledY_[slot] = y;
  return scaled_[slot].data();
}

void FrameScaler::Draw(const SourceFrame& frame, RowSpan rows, std::uint32_t* target,
                       std::ptrdiff_t pitch) {
  if (frame.Width() != sourceWidth_ || frame.Height() != sourceHeight_) {
    return;
  }
  // A new frame: what was kept belongs to the last one.
  scaledY_ = {-1, -1};
  const std::size_t bytes = columns_.size() * sizeof(std::uint32_t);
  const int width = Width();
  for (int y = std::max(rows.first, 0); y < std::min(rows.end, Height()); ++y) {
    std::uint32_t* out = target + (y - rows.first) * pitch;
    const AxisSample& sample = rows_[y];
    const std::uint32_t* upper = ScaledRow(frame, sample.first, -1);
    if (sample.weight == 0) {
      std::memcpy(out, upper, bytes);
      continue;
    }
    const std::uint32_t* lower = ScaledRow(frame, sample.first + 1, sample.first);
    for (int x = 0; x < width; ++x) {
      out[x] = Blend(upper[x], lower[x], sample.weight);
    }
  }
}

RgbImage ScaleFrame(const SourceFrame& frame, int width, int height) {
  RgbImage image;
  if (frame.Width() <= 0 || frame.Height() <= 0 || width <= 0 || height <= 0) {
    return image;
  }
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  FrameScaler scaler(frame.Width(), frame.Height(), width, height);
  scaler.Draw(frame, RowSpan{0, height}, image.pixels.data(), width);
  return image;
}

}  // namespace picswap
