// SPDX-License-Identifier: MIT
// A check of a JPEG file's Huffman tables before the decoder sees them.
#include "jpeg_tables.h"

#include <cstddef>

namespace picswap::convert {

namespace {

constexpr std::uint8_t kMarkerStart = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kHuffmanTables = 0xC4;
constexpr int kMaxSymbols = 256;

// Reads like the decoder: a byte past the end reads as 0.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  [[nodiscard]] bool AtEnd() const { return at_ >= bytes_.size(); }
  std::uint8_t Next() { return AtEnd() ? 0 : bytes_[at_++]; }
  int NextWord() {
    const int high = Next();
    return (high << 8) | Next();
  }
  void Skip(long count) { at_ += static_cast<std::size_t>(count > 0 ? count : 0); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The marker after the next FF (and the fill bytes FF after it), or none at the end.
int NextMarker(Bytes& bytes) {
  while (!bytes.AtEnd() && bytes.Next() != kMarkerStart) {
  }
  std::uint8_t marker = kMarkerStart;
  while (marker == kMarkerStart && !bytes.AtEnd()) marker = bytes.Next();
  return bytes.AtEnd() && marker == kMarkerStart ? -1 : marker;
}

bool HasLength(int marker) {
  // Stuffed zero, TEM, the restart markers and the image's start and end stand alone.
  return !(marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= kEndOfImage));
}

// The tables of one DHT segment, as the decoder takes them: each a class and number byte,
// 16 code counts and the symbols, until the segment's length is used up.
bool TablesFit(Bytes& bytes, long length) {
  while (length > 0) {
    (void)bytes.Next();
    int symbols = 0;
    for (int size = 0; size < 16; ++size) symbols += bytes.Next();
    if (symbols > kMaxSymbols) return false;
    bytes.Skip(symbols);
    length -= 17 + symbols;
  }
  return true;
}

}  // namespace

bool JpegHuffmanTablesFit(std::span<const std::uint8_t> bytes) {
  Bytes reader(bytes);
  if (reader.Next() != kMarkerStart) return true;
  std::uint8_t first = kMarkerStart;
  while (first == kMarkerStart && !reader.AtEnd()) first = reader.Next();
  if (first != kStartOfImage) return true;
  for (int marker = NextMarker(reader); marker >= 0 && marker != kEndOfImage;
       marker = NextMarker(reader)) {
    if (!HasLength(marker)) continue;
    const long length = reader.NextWord() - 2L;
    if (marker == kHuffmanTables) {
      if (!TablesFit(reader, length)) return false;
    } else {
      reader.Skip(length);  // a scan's header; its coded data follows and is walked over
    }
  }
  return true;
}

}  // namespace picswap::convert
