// SPDX-License-Identifier: MIT
// Builds a 256-entry palette of 6-bit levels out of colour ramps.
#include "palette_builder.h"

#include <algorithm>
#include <stdexcept>

#include "fixed_math.h"

namespace picswap::picgen {

Rgb Mix(Rgb a, Rgb b, int num, int den) {
  return Rgb{static_cast<uint8_t>(Lerp(a.red, b.red, num, den)),
             static_cast<uint8_t>(Lerp(a.green, b.green, num, den)),
             static_cast<uint8_t>(Lerp(a.blue, b.blue, num, den))};
}

int ColourDistance2(Rgb a, Rgb b) {
  const int dr = a.red - b.red;
  const int dg = a.green - b.green;
  const int db = a.blue - b.blue;
  return dr * dr + dg * dg + db * db;
}

void PaletteBuilder::Reserve(int index, Rgb colour) {
  if (index <= 0 || index > 255 || taken_.at(index)) throw std::logic_error("palette index in use");
  taken_.at(index) = true;
  entries_.at(index) = colour;
}

int PaletteBuilder::NextFree() {
  for (int index = 1; index < 256; ++index) {
    if (!taken_.at(index)) return index;
  }
  throw std::length_error("palette full");
}

int PaletteBuilder::Add(Rgb colour) {
  const int index = NextFree();
  taken_.at(index) = true;
  entries_.at(index) = colour;
  used_.push_back(index);
  return index;
}

int PaletteBuilder::AddRamp(std::initializer_list<Rgb> stops, int count) {
  return AddRamp(std::vector<Rgb>(stops), count);
}

int PaletteBuilder::AddRamp(const std::vector<Rgb>& stops, int count) {
  if (stops.empty() || count <= 0) throw std::invalid_argument("empty ramp");
  // A ramp is contiguous so that scenes can address it as first + level; a reserved index in
  // the way is stepped over by starting the ramp after it.
  int first = NextFree();
  for (;;) {
    bool clear = first + count <= 256;
    for (int index = first; clear && index < first + count; ++index) clear = !taken_.at(index);
    if (clear) break;
    if (first + count > 256) throw std::length_error("palette full");
    ++first;
  }
  const int segments = static_cast<int>(stops.size()) - 1;
  for (int i = 0; i < count; ++i) {
    Rgb colour = stops.front();
    if (segments > 0 && count > 1) {
      const int position = i * segments;  // in units of 1 / (count - 1) segment
      const int segment = std::min(position / (count - 1), segments - 1);
      const int within = position - segment * (count - 1);
      colour = Mix(stops[segment], stops[segment + 1], within, count - 1);
    }
    taken_.at(first + i) = true;
    entries_.at(first + i) = colour;
    used_.push_back(first + i);
  }
  return first;
}

}  // namespace picswap::picgen
