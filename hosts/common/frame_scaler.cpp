// SPDX-License-Identifier: MIT
// The frame scaled to the picture's size in one pass, sharp where the scale is whole.
#include "hosts/common/frame_scaler.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace picswap {

namespace {

// Output larger than this is written past the caches: a full frame at 2880 x 2160 is 25 MB,
// which no cache keeps, and plain stores would first read every line they write.
constexpr std::size_t kStreamedBytes = 8u << 20;

// Copies a row of width pixels, past the caches where the processor can and asked to.
void CopyRow(std::uint32_t* out, const std::uint32_t* in, int width, bool streamed) {
#if defined(__SSE2__)
  const bool aligned =
      ((reinterpret_cast<std::uintptr_t>(out) | reinterpret_cast<std::uintptr_t>(in)) & 15u) == 0;
  if (streamed && aligned) {
    const int blocks = width / 4;
    auto* to = reinterpret_cast<__m128i*>(out);
    const auto* from = reinterpret_cast<const __m128i*>(in);
    for (int i = 0; i < blocks; ++i) {
      _mm_stream_si128(to + i, _mm_load_si128(from + i));
    }
    std::memcpy(out + blocks * 4, in + blocks * 4, (width - blocks * 4) * sizeof(std::uint32_t));
    return;
  }
#else
  (void)streamed;
#endif
  std::memcpy(out, in, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
}

// Streamed stores reach memory in order with what follows (the hand-over to the window system).
void EndStreaming() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace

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
  const int width = Width();
  const bool streamed =
      static_cast<std::size_t>(std::max(rows.Count(), 0)) * width * sizeof(std::uint32_t) >
      kStreamedBytes;
  for (int y = std::max(rows.first, 0); y < std::min(rows.end, Height()); ++y) {
    std::uint32_t* out = target + (y - rows.first) * pitch;
    const AxisSample& sample = rows_[y];
    const std::uint32_t* upper = ScaledRow(frame, sample.first, -1);
    if (sample.weight == 0) {
      CopyRow(out, upper, width, streamed);
      continue;
    }
    const std::uint32_t* lower = ScaledRow(frame, sample.first + 1, sample.first);
    for (int x = 0; x < width; ++x) {
      out[x] = Blend(upper[x], lower[x], sample.weight);
    }
  }
  if (streamed) {
    EndStreaming();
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
