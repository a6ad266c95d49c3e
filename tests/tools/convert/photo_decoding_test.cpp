// SPDX-License-Identifier: MIT
// The converter's photo decoding: every kind of PNG and JPEG that libpng and libjpeg-turbo write
// reaches the board picture in its colours; photos too large or broken are refused with a
// message that names the real problem; earlier fuzz findings are decoded or refused.
#include <gtest/gtest.h>

#if PICSWAP_HAVE_CONVERTER

#include <filesystem>
#include <fstream>
#include <map>

#include "image_decoding.h"
#include "photo_files.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

using namespace picswap::convert;
namespace fs = std::filesystem;

// The left half of every test photo in one colour, the right half in another.
constexpr Rgb8 kLeft{200, 40, 90};
constexpr Rgb8 kRight{30, 160, 220};

int Level(const Rgb8& colour, int channel) {
  return channel == 0 ? colour.red : channel == 1 ? colour.green : colour.blue;
}

// The colours a board picture shows well inside its left and right halves.
std::pair<Rgb8, Rgb8> Halves(const RgbImage& board) {
  return {board.At(30, board.height / 2), board.At(board.width - 30, board.height / 2)};
}

void ExpectNear(const Rgb8& got, const Rgb8& want, int tolerance) {
  EXPECT_NEAR(got.red, want.red, tolerance);
  EXPECT_NEAR(got.green, want.green, tolerance);
  EXPECT_NEAR(got.blue, want.blue, tolerance);
}

class PhotoDecoding : public ::testing::Test {
 protected:
  std::string Decode(const fs::path& path, RgbImage& board, PixelShape shape = PixelShape::Tall) {
    return DecodeFileToBoard(path, shape, board);
  }
  std::string DecodeBytes(const std::string& bytes) {
    dir.Write("photo", bytes);
    RgbImage board;
    return Decode(dir.File("photo"), board);
  }
  TempDataDir dir;
};

TEST_F(PhotoDecoding, EveryKindOfPngReachesTheBoardInItsColours) {
  const std::vector<png_color> twoColours = {{kLeft.red, kLeft.green, kLeft.blue},
                                             {kRight.red, kRight.green, kRight.blue}};
  const auto halves = [](int x, int width) { return x < width / 2; };
  struct Case {
    const char* what;
    PngKind kind;
    Rgb8 left, right;
    int scale;  // from an 8-bit level to the file's
  };
  const Rgb8 black{0, 0, 0}, white{255, 255, 255};
  const Case cases[] = {
      {"RGB, 8 bits", Png(PNG_COLOR_TYPE_RGB), kLeft, kRight, 1},
      {"RGB with alpha, 16 bits", Png(PNG_COLOR_TYPE_RGB_ALPHA, 16), kLeft, kRight, 257},
      {"grey, 1 bit", Png(PNG_COLOR_TYPE_GRAY, 1), black, white, 0},
      {"grey with alpha, 8 bits", Png(PNG_COLOR_TYPE_GRAY_ALPHA), black, white, 1},
      {"palette, 8 bits", Png(PNG_COLOR_TYPE_PALETTE, 8, twoColours), kLeft, kRight, 0},
      {"interlaced RGB, 8 bits", PngKind{PNG_COLOR_TYPE_RGB, 8, true, {}}, kLeft, kRight, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int width = 90, height = 60;
    const fs::path file = dir.File("photo.png");
    ASSERT_TRUE(WritePng(file, width, height, c.kind, [&](int x, int, int channel) {
      const bool left = halves(x, width);
      if (c.kind.colourType == PNG_COLOR_TYPE_PALETTE) return left ? 0 : 1;
      if (c.kind.depth == 1) return left ? 0 : 1;
      if (channel == PngChannels(c.kind.colourType) - 1 &&
          c.kind.colourType & PNG_COLOR_MASK_ALPHA) {
        return 7 * c.scale;  // nearly transparent: alpha is not applied
      }
      return Level(left ? c.left : c.right, channel) * c.scale;
    }));
    RgbImage board;
    ASSERT_EQ(Decode(file, board), "");
    const auto [left, right] = Halves(board);
    ExpectNear(left, c.left, 1);
    ExpectNear(right, c.right, 1);
  }
}

TEST_F(PhotoDecoding, EveryKindOfJpegReachesTheBoardInItsColours) {
  struct Case {
    const char* what;
    JpegKind kind;
    int width, height;
  };
  const Case cases[] = {
      {"baseline", {}, 120, 90},
      {"progressive", {.progressive = true}, 120, 90},
      {"arithmetic coding", {.arithmetic = true}, 120, 90},
      {"arithmetic and progressive", {.progressive = true, .arithmetic = true}, 120, 90},
      {"large: decoded at an eighth of its size", {}, 4800, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir.File("photo.jpg");
    ASSERT_TRUE(WriteJpeg(file, c.width, c.height, c.kind, [&](int x, int, int channel) {
      return Level(x < c.width / 2 ? kLeft : kRight, channel);
    }));
    RgbImage board;
    ASSERT_EQ(Decode(file, board), "");
    const auto [left, right] = Halves(board);
    ExpectNear(left, kLeft, 6);
    ExpectNear(right, kRight, 6);
  }
  const fs::path grey = dir.File("grey.jpg");
  ASSERT_TRUE(
      WriteJpeg(grey, 64, 48, {.grey = true}, [](int x, int, int) { return x < 32 ? 20 : 230; }));
  RgbImage board;
  ASSERT_EQ(Decode(grey, board), "");
  ExpectNear(Halves(board).first, {20, 20, 20}, 3);
  ExpectNear(Halves(board).second, {230, 230, 230}, 3);
}

// A palette of one colour with pixels that point far past it: libpng gives those pixels black,
// the same every time, where the earlier decoder read whatever lay on its stack.
TEST_F(PhotoDecoding, PixelsPastTheEndOfAShortPaletteAreBlack) {
  const fs::path file = dir.File("short-palette.png");
  ASSERT_TRUE(WritePng(file, 40, 20, Png(PNG_COLOR_TYPE_PALETTE, 8, {{200, 40, 90}}),
                       [](int x, int, int) { return x < 20 ? 0 : 200; }));
  RgbImage board;
  ASSERT_EQ(Decode(file, board), "");
  ExpectNear(Halves(board).first, kLeft, 1);
  ExpectNear(Halves(board).second, {0, 0, 0}, 0);
}

TEST_F(PhotoDecoding, RefusalsNameTheRealProblem) {
  const std::string sizeLimit =
      " pixels; at most 268,435,456 pixels (16384 x 16384) and 65536 "
      "on a side are taken";
  struct Case {
    const char* what;
    std::string bytes;
    std::string refusal;
  };
  const Case cases[] = {
      {"PNG of 100000 x 100000", PngHeaderOnly(100000, 100000, false),
       "the picture is 100000 x 100000" + sizeLimit},
      {"PNG of 70000 x 2", PngHeaderOnly(70000, 2, false), "the picture is 70000 x 2" + sizeLimit},
      {"interlaced PNG of 6000 x 6000", PngHeaderOnly(6000, 6000, true),
       "an interlaced PNG of this size needs 102 MB to decode; at most 64 MB are taken"},
      // Just above the limit: a need that whole megabytes would round down to the limit itself.
      {"interlaced PNG of 4730 x 4730", PngHeaderOnly(4730, 4730, true),
       "an interlaced PNG of this size needs 64.1 MB to decode; at most 64 MB are taken"},
      {"JPEG of 65500 x 65500", JpegHeaderOnly(0xC0, 65500, 65500),
       "the picture is 65500 x 65500" + sizeLimit},
      {"progressive JPEG of 8000 x 8000", JpegHeaderOnly(0xC2, 8000, 8000),
       "a progressive JPEG of this size needs 366 MB to decode; at most 64 MB are taken"},
      {"empty file", "", "the file is empty"},
      {"BMP file", "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0", "not a PNG or JPEG file"},
      {"PNG with a damaged header", PngHeaderOnly(10, 10, false).replace(20, 1, "\x7f"),
       "a broken PNG file (IHDR: CRC error)"},
      {"PNG cut off in its image data", PngHeaderOnly(10, 10, false).substr(0, 50),
       "the PNG file is cut off"},
      {"JPEG with no frame", "\xFF\xD8\xFF\xD9",
       "a broken JPEG file (JPEG datastream contains no image)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeBytes(c.bytes), c.refusal) << c.what;
  }
}

TEST_F(PhotoDecoding, ACmykJpegIsRefusedAsSuch) {
  const fs::path file = dir.File("print.jpg");
  ASSERT_TRUE(WriteJpeg(file, 32, 32, {.cmyk = true}, [](int, int, int) { return 100; }));
  RgbImage board;
  EXPECT_EQ(Decode(file, board),
            "a CMYK JPEG (colours for printing), which this tool cannot show; save it as RGB");
}

TEST_F(PhotoDecoding, NamesWhatIsWrongWithTheFileItself) {
  RgbImage board;
  EXPECT_EQ(Decode(dir.File("absent.png"), board), "No such file or directory");
  EXPECT_EQ(Decode(dir.Path(), board), "not a regular file");
}

// The inputs the fuzzer once found in the earlier decoder: each is decoded or refused with a
// reason, and never read past a buffer (the sanitizer build runs this too).
TEST_F(PhotoDecoding, EarlierFuzzFindingsAreDecodedOrRefusedWithAReason) {
  const fs::path folder =
      fs::path(PICSWAP_SOURCE_DIR) / "tests" / "fixtures" / "fuzz" / "image_decode";
  const std::map<std::string, std::string> outcomes = {
      {"huffman-table-of-257-symbols.jpg", "a broken JPEG file (Bogus Huffman table definition)"},
      {"png-empty-first-image-data.png", "a broken PNG file (PLTE: CRC error)"},
      // libjpeg-turbo decodes with the standard tables where a file defines none (as motion
      // JPEG does).
      {"jpeg-scan-with-undefined-table.jpg", ""},
      {"pnm-header-number-overflow.ppm", "not a PNG or JPEG file"},
  };
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    ASSERT_EQ(outcomes.count(name), 1U) << name;
    RgbImage board;
    EXPECT_EQ(Decode(entry.path(), board), outcomes.at(name)) << name;
  }
}

}  // namespace
}  // namespace picswap::testing

#else
TEST(PhotoDecoding, NeedsTheConverter) { GTEST_SKIP() << "picswap-convert is not built"; }
#endif
