// SPDX-License-Identifier: MIT
// Turns the display into colours a host can show: the indexed frame through the colour registers
// with the mouse pointer on top, or the text screen drawn with the font.
#include "hosts/common/frame_renderer.h"

#include <algorithm>
#include <array>

#include "hosts/common/pointer_sprite.h"
#include "platform/default_palette.h"
#include "platform/font.h"

namespace picswap {

namespace {

constexpr int kCellSize = 8;

std::uint32_t ToArgb(const Rgb6& level) {
  return 0xFF000000u | (std::uint32_t{ExpandLevel(level.red)} << 16) |
         (std::uint32_t{ExpandLevel(level.green)} << 8) | ExpandLevel(level.blue);
}

// The registers are applied at display time, so a changed register recolours every pixel of its
// index in the next frame.
RgbImage RenderGraphics(const VideoState& video, const MouseDriver& mouse) {
  std::array<std::uint32_t, 256> colours{};
  std::transform(video.registers.begin(), video.registers.end(), colours.begin(), ToArgb);
  RgbImage image{kScreenWidth, kScreenHeight, {}};
  image.pixels.resize(video.pixels.size());
  std::transform(video.pixels.begin(), video.pixels.end(), image.pixels.begin(),
                 [&](std::uint8_t index) { return colours[index]; });
  // The pointer is an overlay of the presented frame only: it never enters the pixels the
  // program reads back.
  if (mouse.PointerShown()) {
    DrawPointer(image.pixels.data(), image.width, image.height, mouse.PixelX(), mouse.PixelY());
  }
  return image;
}

void DrawTextCell(RgbImage& image, int row, int column, const TextCell& cell) {
  const Glyph& glyph = Font8x8()[cell.code];
  const std::uint32_t foreground = ToArgb(TextModeColour(cell.attribute & 0x0F));
  const std::uint32_t background = ToArgb(TextModeColour(cell.attribute >> 4));
  const int left = (column - 1) * kCellSize;
  const int top = (row - 1) * kCellSize;
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      const bool lit = (glyph[y] & (0x80 >> x)) != 0;
      image.pixels[(top + y) * image.width + left + x] = lit ? foreground : background;
    }
  }
}

RgbImage RenderText(const VideoState& video) {
  const int columns = std::clamp(video.textColumns, 1, kMaxTextColumns);
  RgbImage image{columns * kCellSize, kTextRows * kCellSize, {}};
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      DrawTextCell(image, row, column, video.Cell(row, column));
    }
  }
  return image;
}

}  // namespace

RgbImage RenderFrame(const VideoState& video, const MouseDriver& mouse) {
  if (video.mode == ScreenMode::Graphics) {
    return RenderGraphics(video, mouse);
  }
  return RenderText(video);
}

}  // namespace picswap
