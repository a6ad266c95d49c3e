// SPDX-License-Identifier: MIT
// Picture files as bytes: the header's fields little-endian, the full screen as the generator and
// the converter write it, and which files read back as a full screen.
#include "pictures/picture_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace picswap {
namespace {

// Pixel i is (i*7 + i/320) mod 256, so neighbouring pixels differ and the pattern shifts from row
// to row.
std::vector<std::uint8_t> CountingScreen() {
  std::vector<std::uint8_t> pixels(kDisplayMemoryBytes);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 320);
  return pixels;
}

// Fields are chosen so that every byte differs, which makes any swapped or misplaced byte show.
TEST(PictureBytes, TheHeaderIsMarkerThenSegmentOffsetAndLengthLittleEndian) {
  const PictureHeader header{0x12, 0xA123, 0x0456, 0x789A};
  const std::array<std::uint8_t, 7> bytes = EncodePictureHeader(header);
  // The marker comes first, then segment 0xA123 as 23 A1, offset 0x0456 as 56 04 and length 0x789A
  // as 9A 78.
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 7>{0x12, 0x23, 0xA1, 0x56, 0x04, 0x9A, 0x78}));
  EXPECT_EQ(DecodePictureHeader(bytes), header);
  // The target is segment*16 + offset: 0xA1230 + 0x456 = 0xA1686.
  EXPECT_EQ(header.Target(), 0xA1230u + 0x456u);
  // 0xFFFF0 + 0xFFFF = 0x10FFEF, which stays above 1 MiB rather than wrapping round to a low
  // address.
  EXPECT_EQ((PictureHeader{0, 0xFFFF, 0xFFFF, 0}.Target()), 0x10FFEFu) << "no wrap at 1 MiB";
}

TEST(PictureBytes, AWholeScreenIsWrittenAtTheDisplayMemoryAndReadBack) {
  const std::vector<std::uint8_t> pixels = CountingScreen();
  const std::vector<std::uint8_t> bytes =
      EncodeFullScreenPicture(ScreenPixels(pixels.data(), kDisplayMemoryBytes));
  // Seven header bytes plus 64000 pixels.
  ASSERT_EQ(bytes.size(), 64007u);
  // Marker 0xFD, segment 0xA000, offset 0, and length 0xFA00, which is 64000.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 7),
            (std::vector<std::uint8_t>{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA}));
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), bytes.begin() + 7));
  EXPECT_EQ(DecodeFullScreenPicture(bytes), pixels);
}

TEST(PictureBytes, OnlyACompleteScreenAtA000ReadsBackAsAFullScreen) {
  const std::vector<std::uint8_t> pixels = CountingScreen();
  const std::vector<std::uint8_t> good =
      EncodeFullScreenPicture(ScreenPixels(pixels.data(), kDisplayMemoryBytes));
  struct Case {
    std::string name;
    std::size_t at;  // a byte changed, or the size cut to this when it lies inside the header
    std::uint8_t value;
    bool cut;
    bool fullScreen;
  };
  // Changing the marker keeps a full screen. Byte 2 makes the segment 0xA100, byte 3 makes the
  // offset 1, and byte 6 makes the length 0x7D00, or 32000. The two cuts leave one pixel too few,
  // and leave no pixels at all.
  const Case cases[] = {
      {"another marker", 0, 0x00, false, true},   {"another segment", 2, 0xA1, false, false},
      {"an offset", 3, 0x01, false, false},       {"a shorter length", 6, 0x7D, false, false},
      {"one pixel short", 64006, 0, true, false}, {"header only", 7, 0, true, false},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    if (c.cut) {
      // For a cut case, the file is shortened to c.at bytes instead of having a byte changed.
      bytes.resize(c.at);
    } else {
      bytes[c.at] = c.value;
    }
    EXPECT_EQ(DecodeFullScreenPicture(bytes).has_value(), c.fullScreen) << c.name;
  }
  std::vector<std::uint8_t> trailing = good;
  trailing.insert(trailing.end(), {1, 2, 3});
  // Three extra bytes after the 64000 pixels do not stop the file from decoding as the same full
  // screen.
  EXPECT_EQ(DecodeFullScreenPicture(trailing), pixels) << "bytes after the data are not read";
}

}  // namespace
}  // namespace picswap
