// SPDX-License-Identifier: MIT
// Screenshots: what the player sees, saved as numbered PNG files that never overwrite a file.
#include "hosts/sdl/screenshot.h"

#include <array>
#include <cstdio>
#include <string>

#include "hosts/common/png_writer.h"
#include "platform/files.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

constexpr int kMaxNumber = 9999;

// Source spans of one output pixel along an axis of `from` pixels enlarged to `to`: the first
// source pixel, and the weights (in units of 1/to) of the pixels it covers.
struct Span {
  int first = 0;
  std::array<int, 3> weights{};  // an output pixel covers at most three source pixels here
};

Span SpanOf(int index, int from, int to) {
  // In units of 1/to source pixels, output pixel index covers [index*from, (index+1)*from).
  const int start = index * from;
  const int end = start + from;
  Span span;
  span.first = start / to;
  for (int k = 0; k < 3; ++k) {
    const int cellStart = (span.first + k) * to;
    const int cellEnd = cellStart + to;
    span.weights[k] = std::max(0, std::min(end, cellEnd) - std::max(start, cellStart));
  }
  return span;
}

std::uint32_t Average(const RgbImage& frame, const Span& xs, const Span& ys, int total) {
  std::array<long, 3> sum{};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const long weight = static_cast<long>(xs.weights[i]) * ys.weights[j];
      if (weight == 0) continue;
      const std::uint32_t pixel =
          frame.pixels[static_cast<std::size_t>(ys.first + j) * frame.width + xs.first + i];
      for (int c = 0; c < 3; ++c) {
        sum[c] += weight * ((pixel >> (16 - 8 * c)) & 0xFF);
      }
    }
  }
  std::uint32_t out = 0xFF000000u;
  for (int c = 0; c < 3; ++c) {
    out |= static_cast<std::uint32_t>((sum[c] + total / 2) / total) << (16 - 8 * c);
  }
  return out;
}

std::filesystem::path Numbered(const std::filesystem::path& directory, int number,
                               const char* suffix) {
  char name[40];
  std::snprintf(name, sizeof name, "picswap-%04d%s.png", number, suffix);
  return directory / name;
}

}  // namespace

RgbImage ResampleByArea(const RgbImage& frame, int width, int height) {
  RgbImage out;
  if (frame.width <= 0 || frame.height <= 0 || width < frame.width || height < frame.height) {
    return out;  // only enlargements: an output pixel then covers at most two source pixels
  }
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<std::size_t>(width) * height);
  const int total = frame.width * frame.height;  // = the weights' sum, (from_x * from_y)
  for (int y = 0; y < height; ++y) {
    const Span ys = SpanOf(y, frame.height, height);
    for (int x = 0; x < width; ++x) {
      out.pixels[static_cast<std::size_t>(y) * width + x] =
          Average(frame, SpanOf(x, frame.width, width), ys, total);
    }
  }
  return out;
}

std::optional<ScreenshotFiles> SaveScreenshot(const RgbImage& frame,
                                              const std::filesystem::path& directory) {
  const std::optional<std::string> raw = EncodePng(frame);
  const std::optional<std::string> shaped =
      EncodePng(ResampleByArea(frame, kScreenshotWidth, kScreenshotHeight));
  if (!raw || !shaped) {
    return std::nullopt;
  }
  // Each file is created new and written through the descriptor that created it: a name that is
  // taken (a file, a directory, a link even one that leads nowhere) moves on to the next number.
  try {
    for (int number = 1; number <= kMaxNumber; ++number) {
      ScreenshotFiles files{Numbered(directory, number, ""), Numbered(directory, number, "-4x3")};
      if (!CreateNewFile(files.raw, *raw)) {
        continue;
      }
      if (!CreateNewFile(files.shaped, *shaped)) {
        RemoveQuietly(files.raw);
        continue;
      }
      return files;
    }
  } catch (const RunTimeError&) {
    // The directory cannot be written, or the medium is full: no screenshot.
  }
  return std::nullopt;
}

}  // namespace picswap
