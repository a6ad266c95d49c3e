// SPDX-License-Identifier: MIT
// Reads text back from the display: which character, in which colour, each text cell shows.
#include "hosts/common/text_readback.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/font.h"

namespace picswap {

namespace {

// Cells are eight pixels square, matching the 8x8 font, so a cell in mode 13 covers exactly one
// glyph's pixels.
constexpr int kCellSize = 8;
using CellPixels = std::array<std::uint8_t, kCellSize * kCellSize>;

// Packs the glyph's eight rows into 64 bits, first row in the top byte and each row's 0x80 pixel
// highest, which is the same bit order Classify builds from a cell.
std::uint64_t GlyphBits(const Glyph& glyph) {
  std::uint64_t bits = 0;
  for (const std::uint8_t row : glyph) {
    bits = (bits << 8) | row;
  }
  return bits;
}

// Glyph shapes to character codes. Several codes can share a shape (the blank, for one); the
// printable codes win, then the lowest code.
const std::unordered_map<std::uint64_t, int>& CodesByShape() {
  static const std::unordered_map<std::uint64_t, int> codes = [] {
    std::unordered_map<std::uint64_t, int> map;
    const auto& font = Font8x8();
    auto add = [&](int code) {
      const std::uint64_t bits = GlyphBits(font[code]);
      // An empty glyph is left out because an all-colour-0 cell never reaches the lookup: Classify
      // reads it as a blank first.
      if (bits != 0) {
        map.emplace(bits, code);
      }
    };
    // emplace keeps the first code stored for a shape, so the order of these loops gives printable
    // codes precedence, then control codes, then 127-255, lowest code first within each.
    for (int code = 32; code <= 126; ++code) add(code);
    for (int code = 0; code < 32; ++code) add(code);
    for (int code = 127; code < 256; ++code) add(code);
    return map;
  }();
  return codes;
}

CellPixels GraphicsCell(const VideoState& video, int row, int column) {
  CellPixels cell{};
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      // Rows and columns are 1-based: row 2, column 3 reads pixels x 16-23, y 8-15.
      cell[y * kCellSize + x] = video.Pixel((column - 1) * kCellSize + x, (row - 1) * kCellSize + y);
    }
  }
  return cell;
}

// The text-mode cell as the indices it would light: its glyph in the foreground colour on the
// background colour.
CellPixels TextModeCell(const VideoState& video, int row, int column) {
  const TextCell& text = video.Cell(row, column);
  const Glyph& glyph = Font8x8()[text.code];
  // Attribute 0x1E gives foreground 14 on background 1.
  const std::uint8_t foreground = text.attribute & 0x0F;
  const std::uint8_t background = text.attribute >> 4;
  CellPixels cell{};
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      const bool lit = (glyph[y] & (0x80 >> x)) != 0;
      cell[y * kCellSize + x] = lit ? foreground : background;
    }
  }
  return cell;
}

CellReading Classify(const CellPixels& cell) {
  // The first non-zero pixel fixes the glyph's colour; a second non-zero colour anywhere makes the
  // cell unreadable.
  const auto lit = std::find_if(cell.begin(), cell.end(), [](std::uint8_t c) { return c != 0; });
  if (lit == cell.end()) {
    return CellReading{true, ' ', 0};
  }
  const std::uint8_t colour = *lit;
  std::uint64_t shape = 0;
  for (const std::uint8_t c : cell) {
    if (c != 0 && c != colour) {
      return CellReading{};
    }
    // The first pixel lands in bit 63, matching GlyphBits.
    shape = (shape << 1) | (c == colour ? 1 : 0);
  }
  const auto& codes = CodesByShape();
  const auto found = codes.find(shape);
  if (found == codes.end()) {
    return CellReading{};
  }
  return CellReading{true, found->second, colour};
}

}  // namespace

int TextRowWidth(const VideoState& video) {
  if (video.mode == ScreenMode::Graphics) {
    return kScreenWidth / kCellSize;
  }
  return std::clamp(video.textColumns, 1, kMaxTextColumns);
}

CellReading ReadCell(const VideoState& video, int row, int column) {
  // Out-of-range positions are refused before any pixel or cell is read.
  if (row < 1 || row > kTextRows || column < 1 || column > TextRowWidth(video)) {
    return CellReading{};
  }
  if (video.mode == ScreenMode::Graphics) {
    return Classify(GraphicsCell(video, row, column));
  }
  return Classify(TextModeCell(video, row, column));
}

char ShownCharacter(const CellReading& reading) {
  if (!reading.readable || reading.code < 32 || reading.code > 126) {
    return '?';
  }
  return static_cast<char>(reading.code);
}

std::string ReadTextRow(const VideoState& video, int row) {
  std::string text;
  const int width = TextRowWidth(video);
  for (int column = 1; column <= width; ++column) {
    text += ShownCharacter(ReadCell(video, row, column));
  }
  return text;
}

}  // namespace picswap
