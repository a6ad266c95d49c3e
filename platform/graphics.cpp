// SPDX-License-Identifier: MIT
// Graphics primitives on the 320 x 200 screen: lines, filled boxes, pixel reads and block images.
#include "platform/graphics.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/run_time_error.h"

namespace picswap {

namespace {

// Coordinates arrive as int; sums and products are taken in 64 bits so that no caller's value can
// overflow them.
using Wide = std::int64_t;

bool OnScreen(Wide x, Wide y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

std::uint8_t ColourIndex(int colour) { return static_cast<std::uint8_t>(colour & 0xFF); }

void WriteLittleEndian16(std::uint8_t* place, int value) {
  place[0] = static_cast<std::uint8_t>(value & 0xFF);
  place[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

int ReadLittleEndian16(const std::uint8_t* place) { return place[0] | (place[1] << 8); }

// Floor division for a positive divisor, whatever the sign of the dividend.
Wide FloorDiv(Wide dividend, Wide divisor) {
  const Wide quotient = dividend / divisor;
  return (dividend % divisor != 0 && dividend < 0) ? quotient - 1 : quotient;
}

}  // namespace

void Graphics::RequireGraphicsMode() const {
  if (video_.mode == ScreenMode::Text) {
    IllegalFunctionCall();
  }
}

// A line steps once per pixel along its longer axis; the shorter axis follows the exact slope,
// rounded, so both ends are set. Only the steps whose long-axis coordinate lies on the screen are
// visited: a line far off the screen costs nothing and clips without error.
void Graphics::DrawLine(int x1, int y1, int x2, int y2, int colour) {
  RequireGraphicsMode();
  const Wide dx = std::llabs(Wide{x2} - x1);
  const Wide dy = std::llabs(Wide{y2} - y1);
  const bool alongX = dx >= dy;
  const Wide steps = alongX ? dx : dy;
  const Wide rise = alongX ? dy : dx;
  const Wide majorStart = alongX ? x1 : y1;
  const Wide minorStart = alongX ? y1 : x1;
  const Wide majorSign = (alongX ? x2 >= x1 : y2 >= y1) ? 1 : -1;
  const Wide minorSign = (alongX ? y2 >= y1 : x2 >= x1) ? 1 : -1;
  const Wide majorLimit = alongX ? kScreenWidth : kScreenHeight;

  // The steps i in 0..steps with majorStart + majorSign * i in 0..majorLimit - 1.
  Wide first = majorSign > 0 ? -majorStart : majorStart - (majorLimit - 1);
  Wide last = majorSign > 0 ? majorLimit - 1 - majorStart : majorStart;
  first = std::max<Wide>(first, 0);
  last = std::min<Wide>(last, steps);

  bool drawn = false;
  for (Wide i = first; i <= last; ++i) {
    const Wide major = majorStart + majorSign * i;
    const Wide offset = steps == 0 ? 0 : FloorDiv(2 * i * rise + steps, 2 * steps);
    const Wide minor = minorStart + minorSign * offset;
    const Wide x = alongX ? major : minor;
    const Wide y = alongX ? minor : major;
    if (OnScreen(x, y)) {
      video_.Pixel(static_cast<int>(x), static_cast<int>(y)) = ColourIndex(colour);
      drawn = true;
    }
  }
  if (drawn) {
    video_.Touch();
  }
}

void Graphics::FillBox(int x1, int y1, int x2, int y2, int colour) {
  RequireGraphicsMode();
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), kScreenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), kScreenHeight - 1);
  if (left > right || top > bottom) {
    return;
  }
  for (int y = top; y <= bottom; ++y) {
    std::fill(&video_.Pixel(left, y), &video_.Pixel(right, y) + 1, ColourIndex(colour));
  }
  video_.Touch();
}

std::int16_t Graphics::ReadPixel(int x, int y) {
  RequireGraphicsMode();
  if (!OnScreen(x, y)) {
    return -1;
  }
  return video_.Pixel(x, y);
}

void Graphics::GetBlock(int x1, int y1, int x2, int y2, std::span<std::uint8_t> room) {
  RequireGraphicsMode();
  if (!OnScreen(x1, y1) || !OnScreen(x2, y2)) {
    IllegalFunctionCall();
  }
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int width = std::abs(x2 - x1) + 1;
  const int height = std::abs(y2 - y1) + 1;
  if (room.size() < static_cast<std::size_t>(BlockImageBytes(width, height))) {
    IllegalFunctionCall();
  }
  WriteLittleEndian16(room.data(), width * 8);
  WriteLittleEndian16(room.data() + 2, height);
  std::uint8_t* out = room.data() + kBlockHeaderBytes;
  for (int y = top; y < top + height; ++y) {
    out = std::copy_n(&video_.Pixel(left, y), width, out);
  }
}

// The header is trusted only as far as the buffer goes: a block whose header claims more pixel
// bytes than the buffer holds is refused rather than read past its end.
void Graphics::PutBlock(int x, int y, std::span<const std::uint8_t> block) {
  RequireGraphicsMode();
  if (block.size() < static_cast<std::size_t>(kBlockHeaderBytes)) {
    IllegalFunctionCall();
  }
  const int width = ReadLittleEndian16(block.data()) / 8;
  const int height = ReadLittleEndian16(block.data() + 2);
  const Wide farX = Wide{x} + width - 1;
  const Wide farY = Wide{y} + height - 1;
  if (x < 0 || y < 0 || !OnScreen(farX, farY)) {
    IllegalFunctionCall();
  }
  if (block.size() - kBlockHeaderBytes < static_cast<std::size_t>(width) * height) {
    IllegalFunctionCall();
  }
  if (width == 0 || height == 0) {
    return;  // an empty block draws nothing
  }
  const std::uint8_t* in = block.data() + kBlockHeaderBytes;
  for (int row = 0; row < height; ++row) {
    std::copy_n(in, width, &video_.Pixel(x, y + row));
    in += width;
  }
  video_.Touch();
}

}  // namespace picswap
