// SPDX-License-Identifier: MIT
// Palette files as bytes: records 1-255 written as six-bit levels and read back as they stand.
#include "pictures/palette_bytes.h"

#include <gtest/gtest.h>

namespace picswap {
namespace {

// Entry i gets the levels i, i+1 and 3i, each truncated to eight bits, so every encoded byte can
// be predicted from its index.
TEST(PaletteBytes, EntriesOneTo255BecomeTheirRecordsInSixBitsAndReadBack) {
  PaletteTable table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto level = static_cast<std::uint8_t>(i);
    // Entry 200, for example, gets green 201 and blue 600, which wraps to 88 in a uint8_t.
    table[i] =
        Rgb6{level, static_cast<std::uint8_t>(level + 1), static_cast<std::uint8_t>(level * 3)};
  }
  const std::vector<std::uint8_t> bytes = EncodePaletteFile(table);
  // 255 records of three bytes each, one for every entry from 1 to 255; entry 0 is not written.
  ASSERT_EQ(bytes.size(), 765u);
  // Record 1 (bytes 0-2) is entry 1; entry 0 has no record; entry 200's levels lose their top bits.
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 2);
  EXPECT_EQ(bytes[2], 3);
  // Record k starts at byte 3*(k-1), so entry 200 starts at byte 597, and its red 200 keeps only
  // its low six bits, which give 8.
  EXPECT_EQ(bytes[3 * 199], 200 & 63);
  // The blue of 600 is 88 after eight-bit wrapping, and its low six bits give 24.
  EXPECT_EQ(bytes[3 * 199 + 2], (200 * 3 & 0xFF) & 63);

  const PaletteTable decoded = DecodePaletteFile(bytes);
  EXPECT_EQ(decoded[0], Rgb6{});
  for (std::size_t i = 1; i < table.size(); ++i) {
    EXPECT_EQ(decoded[i], (Rgb6{static_cast<std::uint8_t>(table[i].red & 63),
                                static_cast<std::uint8_t>(table[i].green & 63),
                                static_cast<std::uint8_t>(table[i].blue & 63)}))
        << "entry " << i;
  }
}

// A 768-byte buffer cut to 100 bytes, so the file holds records 1 to 33 whole and only the red
// byte of record 34.
TEST(PaletteBytes, DecodingKeepsTheBytesAsTheyStandReadsZeroPastTheEndAndNothingPastRecord255) {
  std::vector<std::uint8_t> bytes(768, 0xC1);
  bytes.resize(100);
  PaletteTable decoded = DecodePaletteFile(bytes);
  // Decoding stores 0xC1 unmasked; only the colour registers reduce a level to six bits.
  EXPECT_EQ(decoded[1], (Rgb6{0xC1, 0xC1, 0xC1})) << "the registers, not the file, drop top bits";
  // Record 34 begins at byte 99, the last byte present, so its green and blue read as zero.
  EXPECT_EQ(decoded[34], (Rgb6{0xC1, 0, 0})) << "a record cut by the end of the file";
  EXPECT_EQ(decoded[35], Rgb6{});
  EXPECT_EQ(decoded[255], Rgb6{});

  bytes.assign(768, 7);
  bytes[765] = bytes[766] = bytes[767] = 50;
  decoded = DecodePaletteFile(bytes);
  // Bytes 765 to 767 would form a 256th record, which is not read, so entry 0 keeps its default
  // instead of taking 50.
  EXPECT_EQ(decoded[0], Rgb6{}) << "a 768-byte file's last record is not colour 0's";
  EXPECT_EQ(decoded[255], (Rgb6{7, 7, 7}));
  // An empty file decodes to a table where every entry is the default Rgb6.
  EXPECT_TRUE(DecodePaletteFile({}) == PaletteTable{});
}

}  // namespace
}  // namespace picswap
