// SPDX-License-Identifier: MIT
// Builds a 256-entry palette of 6-bit levels out of colour ramps, handing out indices in order.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace picswap::picgen {

// One colour register: red, green and blue levels 0-63.
struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// a + (b - a) * num / den per channel, rounded.
Rgb Mix(Rgb a, Rgb b, int num, int den);

// The squared distance of two colours in level space.
int ColourDistance2(Rgb a, Rgb b);

using PaletteEntries = std::array<Rgb, 256>;

class PaletteBuilder {
 public:
  // Index 0 is black in every palette the game loads, so handing out starts at 1.
  PaletteBuilder() = default;

  // Pins an index to a colour and keeps it out of the ramps and out of Used().
  void Reserve(int index, Rgb colour);

  // Adds `count` colours running through `stops` at even spacing; returns the first index.
  // Throws when the palette is full.
  int AddRamp(std::initializer_list<Rgb> stops, int count);
  int AddRamp(const std::vector<Rgb>& stops, int count);

  int Add(Rgb colour);

  [[nodiscard]] const PaletteEntries& Entries() const { return entries_; }
  [[nodiscard]] Rgb At(int index) const { return entries_.at(index); }
  // Every index handed out by Add and AddRamp.
  [[nodiscard]] const std::vector<int>& Used() const { return used_; }

 private:
  int NextFree();

  PaletteEntries entries_{};
  std::array<bool, 256> taken_{true};
  std::vector<int> used_;
};

}  // namespace picswap::picgen
