// SPDX-License-Identifier: MIT
// What the display holds: the mode, the 320 x 200 indexed frame, the colour registers and the
// character cells of the text screen. The services write it; the hosts only read it.
#pragma once

#include <array>
#include <cstdint>

namespace picswap {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kTextRows = 25;
inline constexpr int kMaxTextColumns = 80;

// A colour register: red, green and blue levels of six bits (0-63).
struct Rgb6 {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb6&, const Rgb6&) = default;
};

// The eight-bit intensity a register level shows as: its low six bits, with the top two repeated
// below them, so that 0 stays black and 63 is full. Every picture of the screen made outside the
// window (the icon, the converter's previews) goes through this too, so that it shows the
// player's colours exactly.
[[nodiscard]] constexpr std::uint8_t ExpandLevel(std::uint8_t level) {
  const int six = level & 63;
  return static_cast<std::uint8_t>((six << 2) | (six >> 4));
}

// One cell of the text screen: a character code and its colour attribute
// (foreground in the low nibble, background in the high nibble).
struct TextCell {
  std::uint8_t code = ' ';
  std::uint8_t attribute = 0x07;
};

// The two screen modes by their numbers on the PC.
enum class ScreenMode {
  Text = 0,       // the character-cell text screen (the start-up screen, or the error screen)
  Graphics = 13,  // 320 x 200 pixels of 256 colours
};

struct VideoState {
  ScreenMode mode = ScreenMode::Text;
  // Columns of the text screen: the start-up screen has 80; a switch back from mode 13 keeps 40.
  int textColumns = kMaxTextColumns;
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
  std::array<Rgb6, 256> registers{};
  std::array<TextCell, kMaxTextColumns * kTextRows> cells{};

  // Bumped by every change of pixels, registers, cells or mode, so a host presents a frame only
  // when something changed.
  std::uint64_t generation = 0;
  void Touch() { ++generation; }

  [[nodiscard]] std::uint8_t& Pixel(int x, int y) { return pixels[y * kScreenWidth + x]; }
  [[nodiscard]] std::uint8_t Pixel(int x, int y) const { return pixels[y * kScreenWidth + x]; }
  // Text cell of row 1-25 and column 1-textColumns.
  [[nodiscard]] TextCell& Cell(int row, int column) {
    return cells[(row - 1) * kMaxTextColumns + (column - 1)];
  }
  [[nodiscard]] const TextCell& Cell(int row, int column) const {
    return cells[(row - 1) * kMaxTextColumns + (column - 1)];
  }
};

}  // namespace picswap
