// SPDX-License-Identifier: MIT
// Picture files: the header's address and length, clipping to the display memory, short files,
// odd markers and trailing bytes, and names that are no picture file.
#include "pictures/picture_file.h"

#include <sys/stat.h>

#include <filesystem>

#include "pictures_fixture.h"

namespace picswap::testing {
namespace {

namespace fs = std::filesystem;

// The whole screen is filled with kBefore, so any pixel the load did not write still reads
// kBefore.
constexpr std::uint8_t kBefore = 0xEE;
constexpr int kScreenBytes = kScreenWidth * kScreenHeight;

class PictureFileTest : public PicturesFixture {
 protected:
  // Graphics mode is set before the fill, so the tests start from a screen showing kBefore
  // everywhere.
  PictureFileTest() {
    pc.screen.SetScreenMode(ScreenMode::Graphics);
    FillScreen(kBefore);
  }
};

// Where a header puts its data: the pixels from first on take data bytes from skip on, count of
// them; every other pixel keeps its colour.
struct PlacementCase {
  const char* name;
  // segment, offset and length go straight into the file's header.
  std::uint16_t segment;
  std::uint16_t offset;
  std::uint16_t length;
  int first;  // first pixel written, -1 for none
  int skip;   // data bytes dropped before it
  int count;  // pixels written
};

// Examples of the arithmetic. 0x9FFF:000C is 0x9FFFC, four bytes before 0xA0000, so four data
// bytes are skipped and six land. 0xA010:0045 is 0xA0145, which is pixel 325. 0x9FF0:0 skips 256
// bytes. 0x9500:0 starts at 0x95000, so 0xB000 bytes fall before the display. 0xFFFF:0010 is
// exactly 1 MiB.
const PlacementCase kPlacements[] = {
    {"full screen", 0xA000, 0, 64000, 0, 0, 64000},
    {"nothing", 0xA000, 0, 0, -1, 0, 0},
    {"rows 0-99", 0xA000, 0, 32000, 0, 0, 32000},
    {"from pixel (5,1)", 0xA000, 325, 10, 325, 0, 10},
    {"same address, other segment", 0xA010, 69, 10, 325, 0, 10},
    {"starts before the display", 0x9FFF, 0x000C, 10, 0, 4, 6},
    {"runs past the last pixel", 0xA000, 63990, 20, 63990, 0, 10},
    {"past the display at offset FFFF", 0xA000, 0xFFFF, 2, -1, 0, 0},
    {"wholly after it", 0xB800, 0, 4000, -1, 0, 0},
    {"wholly before it", 0x0000, 0, 1000, -1, 0, 0},
    {"segment FFFF offset FFFF, beyond 1 MiB", 0xFFFF, 0xFFFF, 0xFFFF, -1, 0, 0},
    {"segment FFFF offset 0010: 1 MiB, not wrapped to 0", 0xFFFF, 0x0010, 100, -1, 0, 0},
    {"covers the display and more", 0x9FF0, 0, 0xFFFF, 0, 256, 64000},
    {"ends inside the display", 0x9500, 0, 0xFFFF, 0, 0xB000, 0xFFFF - 0xB000},
};

TEST_F(PictureFileTest, DataLandsAtTheHeadersAddressAndOnlyInsideTheDisplayMemory) {
  for (const PlacementCase& c : kPlacements) {
    SCOPED_TRACE(c.name);
    FillScreen(kBefore);
    // The data is made of non-zero, position-dependent bytes, so a misplaced byte shows.
    const std::string data = CountingBytes(c.length);
    dir.Write("TIT.grh", PictureFile(c.segment, c.offset, c.length, data));
    LoadPicture(pc, "TIT.grh");
    // The expectation, address by address.
    const long target = c.segment * 16L + c.offset;
    for (int pixel = 0; pixel < kScreenBytes; ++pixel) {
      // i is the data byte that lands on this pixel; it is negative or beyond the length when the
      // pixel lies outside the written range.
      const long i = 0xA0000 + pixel - target;
      const std::uint8_t want =
          i >= 0 && i < c.length ? static_cast<std::uint8_t>(data[i]) : kBefore;
      ASSERT_EQ(pc.video.pixels[pixel], want) << "pixel " << pixel;
    }
    // Spot-checks the table's first and last written pixels against the skip and count it gives.
    if (c.first >= 0 && c.count > 0) {
      EXPECT_EQ(pc.video.pixels[c.first], static_cast<std::uint8_t>(data[c.skip]));
      EXPECT_EQ(pc.video.pixels[c.first + c.count - 1],
                static_cast<std::uint8_t>(data[c.skip + c.count - 1]));
    }
  }
}

TEST_F(PictureFileTest, AHalfScreenPictureReplacesTheTopHundredRowsOnly) {
  // 32000 bytes cover rows 0 to 99 of a 320-pixel-wide screen.
  dir.Write("RIREZ.grh", PictureFile(0xA000, 0, 32000, std::string(32000, '\x07')));
  LoadPicture(pc, "RIREZ.grh");
  EXPECT_EQ(pc.video.Pixel(319, 99), 7);
  EXPECT_EQ(pc.video.Pixel(0, 100), kBefore);
  EXPECT_EQ(pc.video.Pixel(319, 199), kBefore);
}

// One file has marker 0xFD; the other has marker 0x00 and 5000 extra bytes. Both must produce the
// same screen.
TEST_F(PictureFileTest, TheMarkerIsNotExaminedAndTrailingBytesAreNotRead) {
  const std::string data = CountingBytes(64000);
  dir.Write("a.grh", PictureFile(0xA000, 0, 64000, data, 0xFD));
  dir.Write("b.grh", PictureFile(0xA000, 0, 64000, data, 0x00) + std::string(5000, '\x09'));
  LoadPicture(pc, "a.grh");
  const auto withFd = pc.video.pixels;
  FillScreen(kBefore);
  LoadPicture(pc, "b.grh");
  EXPECT_EQ(pc.video.pixels, withFd);
}

TEST_F(PictureFileTest, AFileShorterThanItsHeaderFailsWith54) {
  const std::string whole = PictureFile(0xA000, 0, 0, "");
  // Every cut from 0 to 6 bytes of the 7-byte header must raise error 54.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    dir.Write("TIT.grh", whole.substr(0, size));
    EXPECT_EQ(ErrorOf([&] { LoadPicture(pc, "TIT.grh"); }), 54) << size << " bytes";
  }
  // No header cut may touch the screen.
  EXPECT_EQ(pc.video.Pixel(0, 0), kBefore);
}

TEST_F(PictureFileTest, ShortDataFailsWith54AfterPlacingWhatWasThere) {
  // The header promises 64000 bytes but only 1000 follow; those 1000 are placed before error 54 is
  // raised.
  dir.Write("TIT.grh", PictureFile(0xA000, 0, 64000, CountingBytes(1000)));
  EXPECT_EQ(ErrorOf([&] { LoadPicture(pc, "TIT.grh"); }), 54);
  EXPECT_EQ(pc.video.pixels[999], static_cast<std::uint8_t>(CountingBytes(1000)[999]));
  EXPECT_EQ(pc.video.pixels[1000], kBefore);
}

TEST_F(PictureFileTest, NamesMatchWithoutRegardToCase) {
  // The file exists only under a name that differs in case.
  dir.Write("rirez.GRH", PictureFile(0xA000, 0, 1, "\x05"));
  LoadPicture(pc, "RIREZ.grh");
  EXPECT_EQ(pc.video.Pixel(0, 0), 5);
}

TEST_F(PictureFileTest, WhatIsNoReadablePictureFileIsARunTimeError) {
  // A missing picture raises 53, and unlike a palette it is not created.
  EXPECT_EQ(ErrorOf([&] { LoadPicture(pc, "TIT.grh"); }), 53) << "missing";
  EXPECT_FALSE(fs::exists(dir.File("TIT.grh"))) << "a picture is never created";

  fs::create_directory(dir.File("TIT.grh"));
  // A directory with the picture's name raises 70.
  EXPECT_EQ(ErrorOf([&] { LoadPicture(pc, "TIT.grh"); }), 70) << "a directory";

  // A pipe without a writer must neither hang nor load anything.
  ASSERT_EQ(mkfifo(dir.File("RIREZ.grh").c_str(), 0600), 0);
  EXPECT_NE(ErrorOf([&] { LoadPicture(pc, "RIREZ.grh"); }), 0);
  EXPECT_EQ(pc.video.Pixel(0, 0), kBefore);
}

// A device is no picture file: refused before a byte is read, however much it would give.
TEST_F(PictureFileTest, AnEndlessDeviceIsRefusedUnread) {
  // The test needs /dev/zero, which gives bytes without end.
  if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
  // A symlink to the device takes the picture's name, and the loader must refuse it with error 57
  // before reading anything.
  fs::create_symlink("/dev/zero", dir.File("TIT.grh"));
  EXPECT_EQ(ErrorOf([&] { LoadPicture(pc, "TIT.grh"); }), 57);
  EXPECT_EQ(pc.video.Pixel(0, 0), kBefore);
}

// In text mode the pixels are still written and the generation still rises, but the mode stays
// text.
TEST_F(PictureFileTest, TheTextModeTakesThePixelsWithoutShowingThem) {
  pc.screen.SetScreenMode(ScreenMode::Text);
  FillScreen(kBefore);
  const auto before = pc.video.generation;
  dir.Write("TIT.grh", PictureFile(0xA000, 0, 3, "\x01\x02\x03"));
  EXPECT_EQ(ErrorOf([&] { LoadPicture(pc, "TIT.grh"); }), 0);
  EXPECT_EQ(pc.video.mode, ScreenMode::Text);
  EXPECT_EQ(pc.video.Pixel(2, 0), 3);
  EXPECT_GT(pc.video.generation, before);
}

}  // namespace
}  // namespace picswap::testing
