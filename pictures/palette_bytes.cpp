// SPDX-License-Identifier: MIT
// Palette files as bytes: 3-byte records of red, green and blue for colour indices 1-255.
#include "pictures/palette_bytes.h"

namespace picswap {

namespace {

constexpr int kFirstRecord = 1;
constexpr int kLastRecord = 255;
constexpr std::size_t kRecordBytes = 3;
// Palette levels are 6 bits, 0 to 63; encoding drops any higher bits, so 0x41 is written as 0x01.
constexpr std::uint8_t kLevelMask = 0x3F;

// Record 1 starts at offset 0 and record 255 at offset 762, so the 255 records take 765 bytes.
constexpr std::size_t RecordStart(int record) {
  return static_cast<std::size_t>(record - kFirstRecord) * kRecordBytes;
}

}  // namespace

std::vector<std::uint8_t> EncodePaletteFile(const PaletteTable& table) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kPaletteFileBytes);
  // Index 0 has no record: it is never written to the file.
  for (int record = kFirstRecord; record <= kLastRecord; ++record) {
    for (const std::uint8_t level : {table[record].red, table[record].green, table[record].blue}) {
      bytes.push_back(level & kLevelMask);
    }
  }
  return bytes;
}

PaletteTable DecodePaletteFile(std::span<const std::uint8_t> bytes) {
  // Bytes past the end of a short file read as 0. With 10 bytes, for example, record 4 takes its
  // red from offset 9 and gets 0 for green and blue.
  const auto at = [&bytes](std::size_t offset) -> std::uint8_t {
    return offset < bytes.size() ? bytes[offset] : 0;
  };
  // Zero-initialised, so entry 0, which has no record, stays black; decoded levels are not masked.
  PaletteTable table{};
  for (int record = kFirstRecord; record <= kLastRecord; ++record) {
    const std::size_t start = RecordStart(record);
    table[record] = Rgb6{at(start), at(start + 1), at(start + 2)};
  }
  return table;
}

}  // namespace picswap
