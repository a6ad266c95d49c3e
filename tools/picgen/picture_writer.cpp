// SPDX-License-Identifier: MIT
// Turns a picture and its palette into the game's picture file and palette file.
#include "picture_writer.h"

#include <fstream>
#include <stdexcept>

#include "pictures/palette_bytes.h"
#include "pictures/picture_bytes.h"

namespace picswap::picgen {

// The result is the picture file bytes that the --check mode in main decodes and then re-encodes
// to compare.
std::vector<uint8_t> PictureFileBytes(const IndexedImage& image) {
  // The image's width times height must equal the screen's byte count, because the whole pixel
  // buffer is passed as one screen with that length.
  static_assert(IndexedImage::kWidth * IndexedImage::kHeight == kDisplayMemoryBytes);
  return EncodeFullScreenPicture(ScreenPixels(image.Pixels().data(), kDisplayMemoryBytes));
}

std::vector<uint8_t> PaletteFileBytes(const PaletteEntries& palette) {
  PaletteTable table{};
  // This copies channel by channel over the table's length. The levels are already 0-63, so none
  // are rescaled.
  for (std::size_t index = 0; index < table.size(); ++index) {
    table[index] = Rgb6{palette[index].red, palette[index].green, palette[index].blue};
  }
  return EncodePaletteFile(table);
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // The stream is checked after the write, so a failed open and a failed write both end here. main
  // catches the exception and exits with 1.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace picswap::picgen
