// SPDX-License-Identifier: MIT
// Palette files (3-byte records of red, green, blue for colour indices 1-255) and the block write
// of the palette table into the colour registers.
#include "pictures/palette_file.h"

#include <array>
#include <cstddef>

#include "pictures/raw_file.h"

namespace picswap {

namespace {

// Records 1-255, three bytes each; a record for colour 0 does not exist in the file.
constexpr int kFirstRecord = 1;
constexpr int kLastRecord = 255;
constexpr std::size_t kRecordBytes = 3;
constexpr std::size_t kPaletteFileBytes = (kLastRecord - kFirstRecord + 1) * kRecordBytes;

constexpr std::uint8_t kLevelMask = 0x3F;

constexpr Rgb6 LowSixBits(const Rgb6& entry) {
  return Rgb6{static_cast<std::uint8_t>(entry.red & kLevelMask),
              static_cast<std::uint8_t>(entry.green & kLevelMask),
              static_cast<std::uint8_t>(entry.blue & kLevelMask)};
}

}  // namespace

void LoadPalette(Pc& pc, PaletteTable& table, std::string_view fileName) {
  // Bytes past the end of the file read as zero, so a short or empty file gives black colours.
  std::array<std::uint8_t, kPaletteFileBytes> bytes{};
  {
    RawFile file = RawFile::OpenForUpdate(pc.files.Resolve(fileName));
    (void)file.ReadUpTo(bytes);
  }
  // Entry 0 is never written: colour 0 stays black for the grid and the black boxes.
  for (int record = kFirstRecord; record <= kLastRecord; ++record) {
    const std::size_t at = static_cast<std::size_t>(record - kFirstRecord) * kRecordBytes;
    table[record] = Rgb6{bytes[at], bytes[at + 1], bytes[at + 2]};
  }
}

void SetColourRegisters(Pc& pc, const PaletteTable& table) {
  // The table keeps the file's bytes as read; the display takes the low six bits of each level.
  for (std::size_t index = 0; index < table.size(); ++index) {
    pc.video.registers[index] = LowSixBits(table[index]);
  }
  pc.video.Touch();
}

void LoadPuzzlePalette(Pc& pc, PaletteTable& table) {
  pc.sound.PlayTone(100, 4);
  pc.sound.PlayTone(200, 4);
  pc.sound.PlayTone(500, 4);
  LoadPalette(pc, table, "RIREZ.pal");
  SetColourRegisters(pc, table);
  pc.keyboard.Flush();
}

}  // namespace picswap
