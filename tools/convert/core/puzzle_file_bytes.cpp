// SPDX-License-Identifier: MIT
// The puzzle's palette and picture files as bytes, and read back.
#include "puzzle_file_bytes.h"

#include <algorithm>

namespace picswap::convert {

// Writes 255 three-byte records, 765 bytes in all, starting at index 1. Each level is masked to
// its low six bits.
std::vector<std::uint8_t> PaletteFileBytes(const std::array<Rgb6, 256>& palette) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kPaletteFileBytes);
  for (int index = 1; index <= 255; ++index) {
    bytes.push_back(palette[index].red & 0x3F);
    bytes.push_back(palette[index].green & 0x3F);
    bytes.push_back(palette[index].blue & 0x3F);
  }
  return bytes;
}

// Copies the seven fixed header bytes, then the screen bytes as they are.
std::vector<std::uint8_t> PictureFileBytes(std::span<const std::uint8_t> screen) {
  constexpr std::array<std::uint8_t, 7> kHeader = {0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA};
  std::vector<std::uint8_t> bytes(kHeader.size() + screen.size());
  std::copy(kHeader.begin(), kHeader.end(), bytes.begin());
  std::copy(screen.begin(), screen.end(), bytes.begin() + kHeader.size());
  return bytes;
}

std::array<Rgb6, 256> ParsePaletteFile(std::span<const std::uint8_t> bytes) {
  std::array<Rgb6, 256> palette{};
  // Bytes past the end read as zero, so a short file leaves the later entries black.
  const auto at = [&bytes](std::size_t i) -> std::uint8_t {
    return i < bytes.size() ? bytes[i] : 0;
  };
  for (int index = 1; index <= 255; ++index) {
    const std::size_t first = static_cast<std::size_t>(index - 1) * 3;
    palette[index] = Rgb6{static_cast<std::uint8_t>(at(first) & 0x3F),
                          static_cast<std::uint8_t>(at(first + 1) & 0x3F),
                          static_cast<std::uint8_t>(at(first + 2) & 0x3F)};
  }
  return palette;
}

bool ParseFullScreenPicture(std::span<const std::uint8_t> bytes,
                            std::vector<std::uint8_t>& screen) {
  if (bytes.size() < static_cast<std::size_t>(kPictureFileBytes)) return false;
  // Words are little-endian: bytes 1-2 hold the segment, bytes 3-4 the offset and bytes 5-6 the
  // length, which must be 64,000.
  const auto word = [&bytes](int at) { return bytes[at] | (bytes[at + 1] << 8); };
  if (word(1) != 0xA000 || word(3) != 0 || word(5) != kScreenWidth * kScreenHeight) return false;
  // Only the first 64,000 pixel bytes are kept and anything after them is ignored. On false, the
  // screen is left as it was.
  screen.assign(bytes.begin() + 7, bytes.begin() + kPictureFileBytes);
  return true;
}

}  // namespace picswap::convert
