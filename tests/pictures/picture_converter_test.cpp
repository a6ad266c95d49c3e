// SPDX-License-Identifier: MIT
// The converter for players' pictures: its pieces (scaling, palette, mapping, sample fix-up) and
// the whole tool on a generated PNG and on a corrupt file.
#include <gtest/gtest.h>

#if PICSWAP_HAVE_CONVERTER

#include <stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "cover_scale.h"
#include "median_cut.h"
#include "palette_mapping.h"
#include "picture_converter.h"
#include "sample_fixup.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

using namespace picswap::convert;
namespace fs = std::filesystem;

// Builds an image by calling colourAt for each (x, y).
RgbImage Filled(int width, int height, auto colourAt) {
  RgbImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y) = colourAt(x, y);
  }
  return image;
}

// A picture with something different everywhere: hues across, light down, a ripple.
RgbImage Landscape(int width, int height) {
  return Filled(width, height, [&](int x, int y) {
    // u and v run from 0 toward 1 across the width and down the height.
    const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
    const auto level = [](double t) {
      // The value is clamped to 0..1 and scaled, so 1.0 gives 255 and anything outside the range
      // saturates.
      return static_cast<std::uint8_t>(std::clamp(t, 0.0, 1.0) * 255);
    };
    return Rgb8{level(0.5 + 0.5 * std::sin(6 * u + 2 * v)), level(0.2 + 0.7 * v),
                level(0.5 + 0.4 * std::cos(9 * u * v + 20 * u))};
  });
}

// Maps the picture to the palette without dithering and averages ColourDistance between each pixel
// and its chosen entry, so a lower value means a better-fitting palette.
double MeanError(const RgbImage& picture, const std::vector<Rgb8>& palette) {
  const IndexedImage mapped = MapToPalette(picture, palette, Dither::None);
  double error = 0;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    error += ColourDistance(picture.pixels[i], palette[mapped.indices[i]]);
  }
  return error / picture.pixels.size();
}

// Red, green and blue bands each 100 columns wide. Covering 50x50 scales the height from 100 to 50
// and the width from 300 to 150, then crops the middle 50 columns, which all come from the green
// band.
TEST(CoverScaleTest, KeepsTheMiddleOfAWidePicture) {
  const Rgb8 red{255, 0, 0}, green{0, 200, 0}, blue{0, 0, 255};
  const RgbImage bands =
      Filled(300, 100, [&](int x, int) { return x < 100 ? red : x < 200 ? green : blue; });
  const RgbImage out = ScaleToCover(bands, 50, 50);
  ASSERT_EQ(out.width, 50);
  ASSERT_EQ(out.height, 50);
  for (const Rgb8& p : out.pixels) ASSERT_EQ(p, green);
}

TEST(CoverScaleTest, AveragesFineDetailInLinearLightWhenShrinking) {
  // One-pixel black and white stripes halve to a grey that is half as bright as white: 188 in
  // sRGB, not the 128 a naive average gives, and no stripe survives as aliasing.
  const RgbImage stripes = Filled(562, 322, [](int x, int) {
    return x % 2 == 0 ? Rgb8{0, 0, 0} : Rgb8{255, 255, 255};
  });
  // 562x322 to 281x161 is an exact halving, so each output pixel averages one black and one white
  // column.
  const RgbImage out = ScaleToCover(stripes, 281, 161);
  for (const Rgb8& p : out.pixels) {
    ASSERT_NEAR(p.red, 188, 2);
    // Red equal to blue shows that every channel is treated the same way.
    ASSERT_EQ(p.red, p.blue);
  }
}

TEST(CoverScaleTest, EnlargesASmallPictureWithoutLeavingItsColours) {
  const RgbImage tiny = Filled(2, 2, [](int x, int y) {
    return Rgb8{static_cast<std::uint8_t>(40 + 100 * x), static_cast<std::uint8_t>(60 + 80 * y), 90};
  });
  const RgbImage out = ScaleToCover(tiny, 281, 161);
  // The output is exactly the requested 281x161, even though the source was much smaller.
  ASSERT_EQ(out.pixels.size(), 281U * 161U);
  for (const Rgb8& p : out.pixels) {
    // Every output level stays between the corner values (red 40 to 140, green 60 to 140, blue
    // exactly 90), so the enlargement does not overshoot.
    ASSERT_TRUE(p.red >= 40 && p.red <= 140 && p.green >= 60 && p.green <= 140 && p.blue == 90);
  }
}

TEST(ChoosePaletteTest, KeepsFewColoursExactlyAndBoundsMany) {
  const std::vector<Rgb8> three = {{1, 2, 3}, {200, 0, 0}, {1, 2, 3}, {0, 0, 250}};
  // Four pixels with three distinct colours, and room for 248: the palette must hold just those
  // three.
  const std::vector<Rgb8> exact = ChoosePalette(three, 248);
  EXPECT_EQ(std::set<std::uint32_t>({0x010203, 0xC80000, 0x0000FA}).size(), exact.size());

  const RgbImage picture = Landscape(281, 161);
  const std::vector<Rgb8> palette = ChoosePalette(picture.pixels, 248);
  // A picture with far more than 248 colours fills the palette to exactly 248.
  EXPECT_EQ(palette.size(), 248U);
  // A second run on the same pixels must give an identical palette.
  EXPECT_EQ(palette, ChoosePalette(picture.pixels, 248)) << "the same picture, the same palette";
  // It must beat an evenly spread palette of about as many colours (6 x 8 x 5 levels) clearly.
  std::vector<Rgb8> even;
  // 6*8*5 = 240 evenly spaced colours.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 8; ++g)
      for (int b = 0; b < 5; ++b)
        even.push_back(Rgb8{static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 255 / 7),
                            static_cast<std::uint8_t>(b * 255 / 4)});
  // The chosen palette's mean error must be under half that of the even palette.
  EXPECT_LT(MeanError(picture, palette), 0.5 * MeanError(picture, even));
}

TEST(MapToPaletteTest, DitheringKeepsTheAverageOfAColourBetweenTwoEntries) {
  const std::vector<Rgb8> blackWhite = {{0, 0, 0}, {255, 255, 255}};
  // A grey of 64 lies between black and white, nearer to black.
  const RgbImage grey = Filled(64, 64, [](int, int) { return Rgb8{64, 64, 64}; });
  const IndexedImage plain = MapToPalette(grey, blackWhite, Dither::None);
  const IndexedImage dithered = MapToPalette(grey, blackWhite, Dither::FloydSteinberg);
  int whites = 0;
  for (std::size_t i = 0; i < plain.indices.size(); ++i) {
    // Without dithering every pixel maps to its nearest entry, black at index 0.
    ASSERT_EQ(plain.indices[i], 0);
    // Indices are 0 or 1 here, so summing them counts the white pixels.
    whites += dithered.indices[i];
  }
  // About 64/255, or 0.251, of the dithered pixels must be white, within 0.01.
  EXPECT_NEAR(whites / static_cast<double>(dithered.indices.size()), 64.0 / 255, 0.01);
}

TEST(SampleFixTest, SquaresThatDifferGetSampleIndicesOfTheirOwn) {
  // Every square differs (a cross at its own place) but all sample pixels share index 0.
  RgbImage picture = Filled(281, 161, [](int, int) { return Rgb8{100, 100, 100}; });
  // Index 0 is the grey background and index 1 is black; 150 further entries give the fix-up
  // colours to draw on.
  std::vector<Rgb8> palette = {{100, 100, 100}, {0, 0, 0}};
  for (int k = 0; k < 150; ++k) palette.push_back(Rgb8{static_cast<std::uint8_t>(k), 50, 50});
  // Every pixel of the board starts at index 0, so every sample point shares one index.
  IndexedImage board{281, 161, std::vector<std::uint8_t>(281 * 161, 0)};
  // Each stroke is written to both the picture and the board, so the two keep matching.
  const auto blacken = [&](int x, int y) {
    picture.At(x, y) = Rgb8{0, 0, 0};
    board.At(x, y) = 1;
  };
  for (int n = 0; n < 112; ++n) {
    // n/8 picks one of 14 columns and n%8 one of 8 rows, 20 pixels apart.
    const int x = 20 * (n / 8), y = 20 * (n % 8);
    for (int d = 4; d < 20; ++d) {
      // The horizontal arm sits at row offset 4 + n%15 and the vertical arm at column offset 4 +
      // n/15, so no two crosses are in the same place.
      blacken(x + d, y + 4 + n % 15);
      blacken(x + 4 + n / 15, y + d);
    }
  }
  // 248 caps how large the palette may grow.
  const SampleFixReport report = GiveSamplesOwnColours(board, palette, picture, 248);
  // 111 is 112 less one: one square keeps index 0 and every other square gets an index of its own.
  EXPECT_EQ(report.nudged, 111);
  EXPECT_EQ(report.shared, 0);
  std::set<int> indices;
  // Collects the board index at each square's sample point.
  for (const SamplePoint& p : BoardSamplePoints()) indices.insert(board.At(p.x, p.y));
  EXPECT_EQ(indices.size(), 112U);
  // No sample point may take index 1, the black used for the crosses.
  EXPECT_FALSE(indices.contains(1)) << "the stripes' colour belongs to no sample";
}

TEST(SampleFixTest, SquaresThatLookAlikeKeepSharingTheirIndex) {
  const RgbImage flat = Filled(281, 161, [](int, int) { return Rgb8{30, 90, 160}; });
  std::vector<Rgb8> palette = {{30, 90, 160}};
  IndexedImage board{281, 161, std::vector<std::uint8_t>(281 * 161, 0)};
  // All squares look alike, so they keep sharing their index.
  const SampleFixReport report = GiveSamplesOwnColours(board, palette, flat, 248);
  EXPECT_EQ(report.shared, 111);
  EXPECT_EQ(report.nudged, 0);
  // Nothing was added to the palette.
  EXPECT_EQ(palette.size(), 1U);
}

// The whole tool, run as a player runs it.
class ConvertToolTest : public ::testing::Test {
 protected:
  // Runs the converter through the shell with its stderr sent to stderr.txt and returns the status
  // from std::system, which is 0 when the tool succeeds.
  int Run(const std::string& arguments) {
    const std::string command = std::string(PICSWAP_CONVERT_EXECUTABLE) + " " + arguments +
                                " 2>" + (dir.Path() / "stderr.txt").string();
    return std::system(command.c_str());
  }
  // Reads a whole file as bytes; a missing file gives an empty vector.
  static std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  TempDataDir dir;
};

TEST_F(ConvertToolTest, APngBecomesAFullScreenPictureWith112DistinctSamples) {
  // A 200x150 source is smaller than the 281x161 board area, so the tool must enlarge it.
  const RgbImage source = Landscape(200, 150);
  const std::string png = (dir.Path() / "photo.png").string();
  // Three components per pixel and a row stride of width*3 match RgbImage's packed Rgb8 pixels.
  ASSERT_TRUE(stbi_write_png(png.c_str(), source.width, source.height, 3, source.pixels.data(),
                             source.width * 3));
  // The conversion runs twice, once plain and once with --dither.
  for (const char* dither : {"", " --dither"}) {
    SCOPED_TRACE(dither);
    fs::create_directories(dir.Path() / "out");
    ASSERT_EQ(Run(png + " --out " + (dir.Path() / "out").string() + dither), 0);

    const auto palette = Bytes(dir.Path() / "out" / "RIREZ.pal");
    const auto picture = Bytes(dir.Path() / "out" / "RIREZ.grh");
    // 765 bytes means 255 palette records; 64007 bytes means a 7-byte header plus a full screen.
    ASSERT_EQ(palette.size(), 765U);
    ASSERT_EQ(picture.size(), 64007U);
    EXPECT_EQ(std::vector<std::uint8_t>(picture.begin(), picture.begin() + 7),
              (std::vector<std::uint8_t>{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x00, 0xFA}));
    // Byte 747 is the red level of colour 250, the prompts' colour, which must stay 49.
    EXPECT_EQ(palette[3 * 249], 49) << "the prompt colour keeps the game's levels";
    // Every level fits in six bits.
    for (std::uint8_t level : palette) ASSERT_LT(level, 64);

    // A screen pixel lies 7 bytes past the header plus y*320 + x.
    const auto pixel = [&](int x, int y) { return picture[7 + y * 320 + x]; };
    std::set<int> samples;
    for (int c = 0; c < 14; ++c) {
      // One sample pixel per square, at (22 + 20c, 22 + 20r): 14 columns by 8 rows gives 112
      // samples.
      for (int r = 0; r < 8; ++r) samples.insert(pixel(22 + 20 * c, 22 + 20 * r));
    }
    EXPECT_EQ(samples.size(), 112U);
    // Inside the board area, x from 20 to 300 and y from 20 to 180, the picture must avoid colour
    // 0 and colour 250.
    for (int y = 20; y <= 180; ++y) {
      for (int x = 20; x <= 300; ++x) {
        ASSERT_NE(pixel(x, y), 0) << "colour 0 is the grid's";
        ASSERT_NE(pixel(x, y), 250) << "colour 250 is the prompts'";
      }
    }
    // The output directory is removed, so the dithered run cannot pass on files from the plain
    // run.
    fs::remove_all(dir.Path() / "out");
  }
}

TEST_F(ConvertToolTest, ACorruptOrMissingPictureWritesNothing) {
  // A valid PNG signature followed by junk, and an empty .jpg.
  dir.Write("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300, '\x42'));
  dir.Write("empty.jpg", "");
  // A file that does not exist and a directory ('.') must fail as well.
  for (const char* name : {"broken.png", "empty.jpg", "absent.png", "."}) {
    SCOPED_TRACE(name);
    EXPECT_NE(Run((dir.Path() / name).string() + " --out " + dir.Path().string()), 0);
    // A failed conversion leaves neither output file behind.
    EXPECT_FALSE(fs::exists(dir.File("RIREZ.pal")));
    EXPECT_FALSE(fs::exists(dir.File("RIREZ.grh")));
    EXPECT_GT(fs::file_size(dir.File("stderr.txt")), 0U) << "a message says why";
  }
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    // No partly written file whose name contains '.part' may remain.
    EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace picswap::testing

#else

// Without the converter, this stands in as a skipped test, so the build still has the test and
// reports why it did not run.
TEST(PictureConverterTest, NeedsStbImage) { GTEST_SKIP() << "built without libstb-dev"; }

#endif
