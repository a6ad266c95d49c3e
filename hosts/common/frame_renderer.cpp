// SPDX-License-Identifier: MIT
// Turns the display into colours a host can show: the indexed frame through the colour registers
// with the mouse pointer on top, or the text screen drawn with the font.
#include "hosts/common/frame_renderer.h"

#include <algorithm>
#include <cstring>

#include "hosts/common/pointer_sprite.h"
#include "platform/default_palette.h"
#include "platform/font.h"

namespace picswap {

namespace {

constexpr int kCellSize = 8;
constexpr int kTextColours = 16;

std::uint32_t ToArgb(const Rgb6& level) {
  return 0xFF000000u | (std::uint32_t{ExpandLevel(level.red)} << 16) |
         (std::uint32_t{ExpandLevel(level.green)} << 8) | ExpandLevel(level.blue);
}

// The registers are applied at display time, so a changed register recolours every pixel of its
// index in the next frame.
void CaptureGraphics(const VideoState& video, const MouseDriver& mouse, ShownFrame& frame) {
  frame.width = kScreenWidth;
  frame.height = kScreenHeight;
  frame.indices.assign(video.pixels.begin(), video.pixels.end());
  std::transform(video.registers.begin(), video.registers.end(), frame.colours.begin(), ToArgb);
  // The pointer is an overlay of the presented frame only: it never enters the pixels the
  // program reads back.
  frame.pointer.reset();
  if (mouse.PointerShown()) {
    frame.pointer =
        Point{static_cast<std::int16_t>(mouse.PixelX()), static_cast<std::int16_t>(mouse.PixelY())};
  }
}

// A cell's pixels take the index of its foreground or its background colour.
void DrawTextCell(ShownFrame& frame, int row, int column, const TextCell& cell) {
  const Glyph& glyph = Font8x8()[cell.code];
  const std::uint8_t foreground = cell.attribute & 0x0F;
  const std::uint8_t background = cell.attribute >> 4;
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      const bool lit = (glyph[y] & (0x80 >> x)) != 0;
      frame.indices[(top + y) * frame.width + left + x] = lit ? foreground : background;
    }
  }
}

void CaptureText(const VideoState& video, ShownFrame& frame) {
  const int columns = std::clamp(video.textColumns, 1, kMaxTextColumns);
  frame.width = columns * kCellSize;
  frame.height = kTextRows * kCellSize;
  frame.indices.assign(static_cast<std::size_t>(frame.width) * frame.height, 0);
  frame.colours.fill(0xFF000000u);
  for (int index = 0; index < kTextColours; ++index) {
    frame.colours[index] = ToArgb(TextModeColour(index));
  }
  frame.pointer.reset();
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      DrawTextCell(frame, row, column, video.Cell(row, column));
    }
  }
}

}  // namespace

void ShownFrame::Row(int y, std::uint32_t* out) const {
  const std::uint8_t* row = indices.data() + static_cast<std::size_t>(y) * width;
  for (int x = 0; x < width; ++x) {
    out[x] = colours[row[x]];
  }
  if (pointer) {
    DrawPointerRow(out, width, y, pointer->x, pointer->y);
  }
}

void CaptureFrame(const VideoState& video, const MouseDriver& mouse, ShownFrame& frame) {
  if (video.mode == ScreenMode::Graphics) {
    CaptureGraphics(video, mouse, frame);
  } else {
    CaptureText(video, frame);
  }
}

RgbImage ImageOf(const SourceFrame& frame) {
  RgbImage image{frame.Width(), frame.Height(), {}};
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    frame.Row(y, image.pixels.data() + static_cast<std::size_t>(y) * image.width);
  }
  return image;
}

RgbImage RenderFrame(const VideoState& video, const MouseDriver& mouse) {
  ShownFrame frame;
  CaptureFrame(video, mouse, frame);
  return ImageOf(frame);
}

void ImageRows::Row(int y, std::uint32_t* out) const {
  std::memcpy(out, image_.pixels.data() + static_cast<std::size_t>(y) * image_.width,
              static_cast<std::size_t>(image_.width) * sizeof(std::uint32_t));
}

}  // namespace picswap
