// SPDX-License-Identifier: MIT
// Screenshots: what the player sees, saved as numbered PNG files that never overwrite a file.
#include "hosts/sdl/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "hosts/common/png_writer.h"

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

// Creates the file only when it does not exist yet, so that no screenshot replaces another file.
bool Claim(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    return false;
  }
  close(fd);
  return true;
}

// Any entry under that name takes it: a file, a directory, or a link, even one that leads nowhere.
bool Taken(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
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
  for (int number = 1; number <= kMaxNumber; ++number) {
    ScreenshotFiles files{Numbered(directory, number, ""), Numbered(directory, number, "-4x3")};
    std::error_code error;
    if (Taken(files.raw) || Taken(files.shaped)) {
      continue;
    }
    if (!Claim(files.raw)) {
      if (Taken(files.raw)) {
        continue;  // taken meanwhile: the next number
      }
      return std::nullopt;  // the directory cannot be written
    }
    if (!Claim(files.shaped)) {
      std::filesystem::remove(files.raw, error);
      continue;
    }
    if (!WritePng(frame, files.raw) ||
        !WritePng(ResampleByArea(frame, kScreenshotWidth, kScreenshotHeight), files.shaped)) {
      std::filesystem::remove(files.raw, error);
      std::filesystem::remove(files.shaped, error);
      return std::nullopt;
    }
    return files;
  }
  return std::nullopt;
}

}  // namespace picswap
