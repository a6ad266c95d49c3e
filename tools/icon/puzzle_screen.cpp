// SPDX-License-Identifier: MIT
// The shipped puzzle picture as the player sees it: RIREZ.grh through RIREZ.pal.
#include "puzzle_screen.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include "pictures/palette_bytes.h"
#include "pictures/picture_bytes.h"

namespace picswap::icon {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Only a failure to open throws; after that, whatever the stream yields is read into the vector.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Rgba Colour(const Rgb6& entry) {
  // Each channel is widened through ExpandLevel, and alpha is 255, so every pixel of the screen is
  // opaque.
  return {ExpandLevel(entry.red), ExpandLevel(entry.green), ExpandLevel(entry.blue), 255};
}

}  // namespace

RgbaImage LoadPuzzleScreen(const std::filesystem::path& assets) {
  const std::vector<std::uint8_t> paletteBytes = ReadBytes(assets / "RIREZ.pal");
  const std::vector<std::uint8_t> pictureBytes = ReadBytes(assets / "RIREZ.grh");
  // Only a short palette is refused; longer files pass, and DecodePaletteFile is reached only
  // after both files have been checked.
  if (paletteBytes.size() < kPaletteFileBytes) throw std::runtime_error("RIREZ.pal is short");
  const std::optional<std::vector<std::uint8_t>> pixels = DecodeFullScreenPicture(pictureBytes);
  if (!pixels) throw std::runtime_error("RIREZ.grh is not a full-screen picture");
  const PaletteTable palette = DecodePaletteFile(paletteBytes);
  RgbaImage screen(kScreenWidth, kScreenHeight);
  // Each decoded index is looked up in the palette and stored at the same position, so the
  // picture's row order carries straight over into the RGBA screen.
  for (std::size_t i = 0; i < pixels->size(); ++i) screen.pixels[i] = Colour(palette[(*pixels)[i]]);
  return screen;
}

}  // namespace picswap::icon
