// SPDX-License-Identifier: MIT
// Turns a picture and its palette into the game's picture file and palette file.
#include "picture_writer.h"

#include <fstream>
#include <stdexcept>

namespace picswap::picgen {
namespace {

void AppendWord(std::vector<uint8_t>& bytes, uint16_t word) {
  bytes.push_back(static_cast<uint8_t>(word & 0xFF));
  bytes.push_back(static_cast<uint8_t>(word >> 8));
}

}  // namespace

std::vector<uint8_t> PictureFileBytes(const IndexedImage& image) {
  std::vector<uint8_t> bytes;
  bytes.reserve(7 + image.Pixels().size());
  bytes.push_back(0xFD);
  AppendWord(bytes, 0xA000);
  AppendWord(bytes, 0x0000);
  AppendWord(bytes, static_cast<uint16_t>(image.Pixels().size()));
  bytes.insert(bytes.end(), image.Pixels().begin(), image.Pixels().end());
  return bytes;
}

std::vector<uint8_t> PaletteFileBytes(const PaletteEntries& palette) {
  std::vector<uint8_t> bytes;
  bytes.reserve(765);
  for (int index = 1; index < 256; ++index) {
    bytes.push_back(palette[index].red);
    bytes.push_back(palette[index].green);
    bytes.push_back(palette[index].blue);
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace picswap::picgen
