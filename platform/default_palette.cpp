// SPDX-License-Identifier: MIT
// The colours the display loads when it enters the 256-colour mode: the standard VGA default
// palette of mode 13h, built from its regular structure.
#include "platform/default_palette.h"

#include <cstdint>

namespace picswap {

namespace {

using Palette = std::array<Rgb6, 256>;

constexpr Rgb6 Level(int red, int green, int blue) {
  return Rgb6{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
              static_cast<std::uint8_t>(blue)};
}

// Entries 0-15: the sixteen colours of the text mode.
constexpr std::array<Rgb6, 16> kStandardColours = {
    Level(0, 0, 0),    Level(0, 0, 42),   Level(0, 42, 0),   Level(0, 42, 42),
    Level(42, 0, 0),   Level(42, 0, 42),  Level(42, 21, 0),  Level(42, 42, 42),
    Level(21, 21, 21), Level(21, 21, 63), Level(21, 63, 21), Level(21, 63, 63),
    Level(63, 21, 21), Level(63, 21, 63), Level(63, 63, 21), Level(63, 63, 63),
};

// Entries 16-31: a ramp of greys.
constexpr std::array<int, 16> kGreyLevels = {0,  5,  8,  11, 14, 17, 20, 24,
                                             28, 32, 36, 40, 45, 50, 56, 63};

// One run of 24 entries around the colour circle, from blue over red and green back to blue,
// with the levels low < a < b < c < high.
struct Run {
  int high, low, a, b, c;
};
constexpr std::array<Run, 9> kRuns = {{
    {63, 0, 16, 31, 47},
    {63, 31, 39, 47, 55},
    {63, 45, 49, 54, 58},
    {28, 0, 7, 14, 21},
    {28, 14, 17, 21, 24},
    {28, 20, 22, 24, 26},
    {16, 0, 4, 8, 12},
    {16, 8, 10, 12, 14},
    {16, 11, 12, 13, 15},
}};

constexpr void FillRun(Palette& palette, int first, const Run& run) {
  const int L = run.low, a = run.a, b = run.b, c = run.c, H = run.high;
  const std::array<Rgb6, 24> circle = {
      Level(L, L, H), Level(a, L, H), Level(b, L, H), Level(c, L, H), Level(H, L, H),
      Level(H, L, c), Level(H, L, b), Level(H, L, a), Level(H, L, L), Level(H, a, L),
      Level(H, b, L), Level(H, c, L), Level(H, H, L), Level(c, H, L), Level(b, H, L),
      Level(a, H, L), Level(L, H, L), Level(L, H, a), Level(L, H, b), Level(L, H, c),
      Level(L, H, H), Level(L, c, H), Level(L, b, H), Level(L, a, H),
  };
  for (int i = 0; i < 24; ++i) {
    palette[first + i] = circle[i];
  }
}

constexpr Palette BuildDefaultPalette() {
  Palette palette{};  // 248-255 stay black
  for (int i = 0; i < 16; ++i) {
    palette[i] = kStandardColours[i];
    palette[16 + i] = Level(kGreyLevels[i], kGreyLevels[i], kGreyLevels[i]);
  }
  for (int run = 0; run < 9; ++run) {
    FillRun(palette, 32 + 24 * run, kRuns[run]);
  }
  return palette;
}

constexpr Palette kDefaultPalette = BuildDefaultPalette();

}  // namespace

const std::array<Rgb6, 256>& DefaultPalette() { return kDefaultPalette; }

Rgb6 TextModeColour(int index) { return kStandardColours[index & 0x0F]; }

}  // namespace picswap
