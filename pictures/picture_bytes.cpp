// SPDX-License-Identifier: MIT
// Picture files as bytes: a 7-byte header (marker, segment, offset, length) and the data that
// belongs at the header's address, a memory image of the screen.
#include "pictures/picture_bytes.h"

#include <algorithm>

namespace picswap {

// Byte 0 is the marker, and the three words follow low byte first at 1, 3 and 5, so FD 00 A0 00 00
// 00 FA reads as A000:0000 with length FA00h, which is 64,000.
PictureHeader DecodePictureHeader(std::span<const std::uint8_t, kPictureHeaderBytes> bytes) {
  const auto word = [&bytes](int at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
  };
  return PictureHeader{bytes[0], word(1), word(3), word(5)};
}

std::array<std::uint8_t, kPictureHeaderBytes> EncodePictureHeader(const PictureHeader& header) {
  const auto low = [](std::uint16_t word) { return static_cast<std::uint8_t>(word & 0xFF); };
  const auto high = [](std::uint16_t word) { return static_cast<std::uint8_t>(word >> 8); };
  return {header.marker,       low(header.segment), high(header.segment), low(header.offset),
          high(header.offset), low(header.length),  high(header.length)};
}

// Clips the span target to target plus size against the window A0000h to A0000h plus 64,000. For
// example, 32 bytes at 9FFF0h give from A0000h and to A0010h, so data bytes 16 to 31 land in
// pixels 0 to 15.
void PlaceInDisplayMemory(std::uint32_t target, std::span<const std::uint8_t> data,
                          std::span<std::uint8_t, kDisplayMemoryBytes> pixels) {
  const std::uint32_t dataEnd = target + static_cast<std::uint32_t>(data.size());
  const std::uint32_t displayEnd = kDisplayMemoryStart + kDisplayMemoryBytes;
  const std::uint32_t from = std::max(target, kDisplayMemoryStart);
  const std::uint32_t to = std::min(dataEnd, displayEnd);
  // Data wholly below or above the display memory copies nothing.
  if (from >= to) {
    return;
  }
  std::copy(data.begin() + (from - target), data.begin() + (to - target),
            pixels.begin() + (from - kDisplayMemoryStart));
}

std::vector<std::uint8_t> EncodeFullScreenPicture(ScreenPixels pixels) {
  // An empty initialiser takes the defaults, the full-screen header.
  const std::array<std::uint8_t, kPictureHeaderBytes> header = EncodePictureHeader({});
  std::vector<std::uint8_t> bytes(kFullScreenPictureBytes);
  std::copy(header.begin(), header.end(), bytes.begin());
  std::copy(pixels.begin(), pixels.end(), bytes.begin() + kPictureHeaderBytes);
  return bytes;
}

std::optional<std::vector<std::uint8_t>> DecodeFullScreenPicture(
    std::span<const std::uint8_t> bytes) {
  // Checking the size first keeps the header read and the 64,000-byte subspan within bytes.
  if (bytes.size() < kFullScreenPictureBytes) {
    return std::nullopt;
  }
  const PictureHeader header = DecodePictureHeader(bytes.first<kPictureHeaderBytes>());
  // Compared field by field against the defaults, so a header pointing anywhere else is refused.
  const PictureHeader fullScreen;
  if (header.segment != fullScreen.segment || header.offset != fullScreen.offset ||
      header.length != fullScreen.length) {
    return std::nullopt;
  }
  const auto data = bytes.subspan(kPictureHeaderBytes, kDisplayMemoryBytes);
  return std::vector<std::uint8_t>(data.begin(), data.end());
}

}  // namespace picswap
