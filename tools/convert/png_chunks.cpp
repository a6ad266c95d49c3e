// SPDX-License-Identifier: MIT
// A check of a PNG file's chunks before the decoder sees them.
#include "png_chunks.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace picswap::convert {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Four bytes each for the length, the type and the checksum; the data lies between type and
// checksum, so a chunk of length 13 after the signature moves at from 8 to 33.
constexpr std::size_t kChunkFrame = 12;  // length, type, checksum

std::uint32_t BigEndianWord(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
                                    bytes[at + 3]);
}

// Compares only the four type letters, not the string's closing null.
bool TypeIs(std::span<const std::uint8_t> bytes, std::size_t at, const char (&type)[5]) {
  return std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

bool PngFirstImageDataIsEmpty(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return false;
  }
  std::size_t at = kSignature.size();
  // Eight bytes are needed to read a chunk's length and type.
  while (bytes.size() - at >= 8) {
    const std::uint32_t length = BigEndianWord(bytes, at);
    // Only the first IDAT is judged, even when later ones follow.
    if (TypeIs(bytes, at + 4, "IDAT")) return length == 0;
    // A chunk that runs past the end of the bytes stops the walk.
    if (TypeIs(bytes, at + 4, "IEND") || bytes.size() - at < kChunkFrame + length) return false;
    at += kChunkFrame + length;
  }
  return false;
}

}  // namespace picswap::convert
