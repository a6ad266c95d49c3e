// SPDX-License-Identifier: MIT
// The shipped puzzle picture as the player sees it: RIREZ.grh through RIREZ.pal.
#include "puzzle_screen.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/video_state.h"

namespace picswap::icon {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr std::size_t kHeaderBytes = 7;
constexpr std::size_t kPaletteBytes = 255 * 3;  // records for colours 1-255; colour 0 is black

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Rgba Colour(const std::vector<std::uint8_t>& palette, std::uint8_t index) {
  if (index == 0) return {0, 0, 0, 255};
  const std::size_t record = 3 * (index - 1U);
  return {ExpandLevel(palette[record]), ExpandLevel(palette[record + 1]),
          ExpandLevel(palette[record + 2]), 255};
}

}  // namespace

RgbaImage LoadPuzzleScreen(const std::filesystem::path& assets) {
  const std::vector<std::uint8_t> palette = ReadBytes(assets / "RIREZ.pal");
  const std::vector<std::uint8_t> picture = ReadBytes(assets / "RIREZ.grh");
  if (palette.size() < kPaletteBytes) throw std::runtime_error("RIREZ.pal is short");
  if (picture.size() < kHeaderBytes + kWidth * kHeight)
    throw std::runtime_error("RIREZ.grh is short");
  RgbaImage screen(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      screen.At(x, y) = Colour(palette, picture[kHeaderBytes + y * kWidth + x]);
    }
  }
  return screen;
}

}  // namespace picswap::icon
