// SPDX-License-Identifier: MIT
// A check of a JPEG file's Huffman tables before the decoder sees them.
#include "jpeg_tables.h"

#include <cstddef>
#include <vector>

namespace picswap::convert {

namespace {

constexpr std::uint8_t kMarkerStart = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kHuffmanTables = 0xC4;
constexpr std::uint8_t kStartOfScan = 0xDA;
// The frames the decoder takes: baseline, extended sequential, progressive.
constexpr int kBaselineFrame = 0xC0;
constexpr int kProgressiveFrame = 0xC2;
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

// The decoder's four DC and four AC tables, and which of them a DHT segment has defined so far.
class TableSet {
 public:
  // The tables of one DHT segment, as the decoder takes them: each a class and number byte,
  // 16 code counts and the symbols, until the segment's length is used up. False for a table of
  // more than 256 symbols.
  bool Define(Bytes& bytes, long length) {
    while (length > 0) {
      const int classAndNumber = bytes.Next();
      int symbols = 0;
      for (int size = 0; size < 16; ++size) symbols += bytes.Next();
      if (symbols > kMaxSymbols) return false;
      if ((classAndNumber >> 4) <= 1 && (classAndNumber & 15) <= 3) {
        defined_[classAndNumber >> 4][classAndNumber & 15] = true;
      }
      bytes.Skip(symbols);
      length -= 17 + symbols;
    }
    return true;
  }

  // A scan's header: the components' DC and AC tables, the spectral start and the high bit of
  // the successive approximation. The decoder decodes with both tables in a sequential scan, with
  // the DC table in the first pass of a progressive DC scan, with the AC table in a progressive
  // AC scan. False when one of those was never defined.
  bool ScanUsesDefined(Bytes& bytes, long length, bool progressive) {
    const int components = bytes.Next();
    std::vector<int> tables;
    for (int c = 0; c < components; ++c) {
      (void)bytes.Next();
      tables.push_back(bytes.Next());
    }
    const int spectralStart = bytes.Next();
    (void)bytes.Next();
    const int approximationHigh = bytes.Next() >> 4;
    bytes.Skip(length - 1 - 2L * components - 3);
    const bool usesDc = !progressive || (spectralStart == 0 && approximationHigh == 0);
    const bool usesAc = !progressive || spectralStart != 0;
    for (const int table : tables) {
      const int dc = table >> 4;
      const int ac = table & 15;
      if (usesDc && dc <= 3 && !defined_[0][dc]) return false;
      if (usesAc && ac <= 3 && !defined_[1][ac]) return false;
    }
    return true;
  }

 private:
  bool defined_[2][4] = {};
};

}  // namespace

bool JpegHuffmanTablesSound(std::span<const std::uint8_t> bytes) {
  Bytes reader(bytes);
  if (reader.Next() != kMarkerStart) return true;
  std::uint8_t first = kMarkerStart;
  while (first == kMarkerStart && !reader.AtEnd()) first = reader.Next();
  if (first != kStartOfImage) return true;
  TableSet tables;
  bool progressive = false;
  for (int marker = NextMarker(reader); marker >= 0 && marker != kEndOfImage;
       marker = NextMarker(reader)) {
    if (!HasLength(marker)) continue;
    const long length = reader.NextWord() - 2L;
    if (marker == kHuffmanTables) {
      if (!tables.Define(reader, length)) return false;
    } else if (marker == kStartOfScan) {
      // The scan's coded data follows and is walked over up to the next marker.
      if (!tables.ScanUsesDefined(reader, length, progressive)) return false;
    } else {
      if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
        progressive = marker == kProgressiveFrame;
      }
      reader.Skip(length);
    }
  }
  return true;
}

}  // namespace picswap::convert
