// SPDX-License-Identifier: MIT
// Palette files (3-byte records of red, green, blue for colour indices 1-255) and the block write
// of the palette table into the colour registers.
#include "pictures/palette_file.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/files.h"

namespace picswap {

namespace {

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
  // A missing file is created empty; bytes after the 255 records are never read.
  const std::string read =
      ReadFileBytes(pc.files.Resolve(fileName), {kPaletteFileBytes, ReadLimit::Beyond::Ignored},
                    WhenMissing::CreatedEmpty);
  std::copy(read.begin(), read.end(), bytes.begin());
  // Entry 0 is never written: colour 0 stays black for the grid and the black boxes.
  const PaletteTable decoded = DecodePaletteFile(bytes);
  std::copy(decoded.begin() + 1, decoded.end(), table.begin() + 1);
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
