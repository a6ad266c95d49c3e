// SPDX-License-Identifier: MIT
// The converter for players' pictures: its pieces (scaling, palette, mapping, sample fix-up).
#include <gtest/gtest.h>

#if PICSWAP_HAVE_CONVERTER

#include <cmath>
#include <set>

#include "cover_scale.h"
#include "median_cut.h"
#include "palette_mapping.h"
#include "picture_converter.h"
#include "sample_fixup.h"

namespace picswap::testing {
namespace {

using namespace picswap::convert;

// Builds the image row by row, calling colourAt(x, y) once for each pixel; the auto parameter
// makes this a template, so any lambda that returns an Rgb8 fits.
RgbImage Filled(int width, int height, auto colourAt) {
  RgbImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y) = colourAt(x, y);
  }
  return image;
}

// A picture with something different everywhere: hues across, light down, a ripple.
RgbImage Landscape(int width, int height) {
  // u and v run from 0 up to just under 1 across and down, so every channel changes with both
  // position and direction.
  return Filled(width, height, [&](int x, int y) {
    const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
    // Clamps t to 0..1 before scaling to 0..255 with truncation; for example t = 0.5 gives 127.
    const auto level = [](double t) {
      return static_cast<std::uint8_t>(std::clamp(t, 0.0, 1.0) * 255);
    };
    return Rgb8{level(0.5 + 0.5 * std::sin(6 * u + 2 * v)), level(0.2 + 0.7 * v),
                level(0.5 + 0.4 * std::cos(9 * u * v + 20 * u))};
  });
}

// Maps without dithering and averages the distance from each pixel to the entry it was given, so a
// lower result means the palette fits the picture better.
double MeanError(const RgbImage& picture, const std::vector<Rgb8>& palette) {
  const IndexedImage mapped = MapToPalette(picture, palette, Dither::None);
  double error = 0;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    error += ColourDistance(picture.pixels[i], palette[mapped.indices[i]]);
  }
  return error / picture.pixels.size();
}

TEST(CoverScaleTest, KeepsTheMiddleOfAWidePicture) {
  const Rgb8 red{255, 0, 0}, green{0, 200, 0}, blue{0, 0, 255};
  const RgbImage bands = Filled(300, 100, [&](int x, int) {
    return x < 100 ? red : x < 200 ? green : blue;
  });
  // Covering 50 x 50 from 300 x 100 halves the picture to 150 x 50 and must crop the sides, so
  // only the middle hundred source columns, the green band, may remain.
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
  // 562 x 322 to 281 x 161 is exactly half on each axis, so each output pixel takes one black and
  // one white column.
  const RgbImage out = ScaleToCover(stripes, 281, 161);
  for (const Rgb8& p : out.pixels) {
    ASSERT_NEAR(p.red, 188, 2);
    // Equal red and blue show the grey stays neutral rather than tinted.
    ASSERT_EQ(p.red, p.blue);
  }
}

TEST(CoverScaleTest, EnlargesASmallPictureWithoutLeavingItsColours) {
  const RgbImage tiny = Filled(2, 2, [](int x, int y) {
    return Rgb8{static_cast<std::uint8_t>(40 + 100 * x), static_cast<std::uint8_t>(60 + 80 * y),
                90};
  });
  const RgbImage out = ScaleToCover(tiny, 281, 161);
  ASSERT_EQ(out.pixels.size(), 281U * 161U);
  for (const Rgb8& p : out.pixels) {
    // The bounds are the smallest and largest source level of each channel, so any interpolation
    // may fill between them but must not overshoot; blue is 90 in all four source pixels.
    ASSERT_TRUE(p.red >= 40 && p.red <= 140 && p.green >= 60 && p.green <= 140 && p.blue == 90);
  }
}

TEST(ChoosePaletteTest, KeepsFewColoursExactlyAndBoundsMany) {
  const std::vector<Rgb8> three = {{1, 2, 3}, {200, 0, 0}, {1, 2, 3}, {0, 0, 250}};
  // Four pixels but only three different colours, well under the 248 allowed, so each should come
  // back once and nothing else.
  const std::vector<Rgb8> exact = ChoosePalette(three, 248);
  EXPECT_EQ(std::set<std::uint32_t>({0x010203, 0xC80000, 0x0000FA}).size(), exact.size());

  const RgbImage picture = Landscape(281, 161);
  const std::vector<Rgb8> palette = ChoosePalette(picture.pixels, 248);
  EXPECT_EQ(palette.size(), 248U);
  // Choosing twice from the same pixels must give the same entries in the same order.
  EXPECT_EQ(palette, ChoosePalette(picture.pixels, 248)) << "the same picture, the same palette";
  // It must beat an evenly spread palette of about as many colours (6 x 8 x 5 levels) clearly.
  std::vector<Rgb8> even;
  // 6 x 8 x 5 gives 240 evenly spaced colours, just under the 248 the chosen palette has.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 8; ++g)
      for (int b = 0; b < 5; ++b)
        even.push_back(Rgb8{static_cast<std::uint8_t>(r * 51),
                            static_cast<std::uint8_t>(g * 255 / 7),
                            static_cast<std::uint8_t>(b * 255 / 4)});
  // The chosen palette must reach less than half the even palette's mean error.
  EXPECT_LT(MeanError(picture, palette), 0.5 * MeanError(picture, even));
}

TEST(MapToPaletteTest, DitheringKeepsTheAverageOfAColourBetweenTwoEntries) {
  const std::vector<Rgb8> blackWhite = {{0, 0, 0}, {255, 255, 255}};
  const RgbImage grey = Filled(64, 64, [](int, int) { return Rgb8{64, 64, 64}; });
  const IndexedImage plain = MapToPalette(grey, blackWhite, Dither::None);
  const IndexedImage dithered = MapToPalette(grey, blackWhite, Dither::FloydSteinberg);
  int whites = 0;
  // Grey 64 is nearer black, so undithered every pixel is index 0; with dithering index 1 is
  // white, so summing indices counts the white pixels.
  for (std::size_t i = 0; i < plain.indices.size(); ++i) {
    ASSERT_EQ(plain.indices[i], 0);
    whites += dithered.indices[i];
  }
  // The share of white pixels must come within 0.01 of 64/255, about 0.251.
  EXPECT_NEAR(whites / static_cast<double>(dithered.indices.size()), 64.0 / 255, 0.01);
}

TEST(SampleFixTest, SquaresThatDifferGetSampleIndicesOfTheirOwn) {
  // Every square differs (a cross at its own place) but all sample pixels share index 0.
  RgbImage picture = Filled(281, 161, [](int, int) { return Rgb8{100, 100, 100}; });
  std::vector<Rgb8> palette = {{100, 100, 100}, {0, 0, 0}};
  // Entry 0 is the grey background, entry 1 the black of the crosses, and 150 more entries follow.
  for (int k = 0; k < 150; ++k) palette.push_back(Rgb8{static_cast<std::uint8_t>(k), 50, 50});
  IndexedImage board{281, 161, std::vector<std::uint8_t>(281 * 161, 0)};
  const auto blacken = [&](int x, int y) {
    picture.At(x, y) = Rgb8{0, 0, 0};
    board.At(x, y) = 1;
  };
  // n / 8 runs 0 to 13 and n % 8 runs 0 to 7, giving 14 x 8 squares on a 20-pixel grid.
  for (int n = 0; n < 112; ++n) {
    // Each cross sits at offsets 4 + n % 15 and 4 + n / 15; no two n below 112 share both, so
    // every square differs. For n = 0, the lines run along row 4 and column 4.
    const int x = 20 * (n / 8), y = 20 * (n % 8);
    for (int d = 4; d < 20; ++d) {
      blacken(x + d, y + 4 + n % 15);
      blacken(x + 4 + n / 15, y + d);
    }
  }
  const SampleFixReport report = GiveSamplesOwnColours(board, palette, picture, 248);
  // One sample keeps index 0 and the other 111 are changed, with none left sharing.
  EXPECT_EQ(report.nudged, 111);
  EXPECT_EQ(report.shared, 0);
  std::set<int> indices;
  for (const SamplePoint& p : BoardSamplePoints()) indices.insert(board.At(p.x, p.y));
  EXPECT_EQ(indices.size(), 112U);
  // A sample given index 1 would share the crosses' black instead of getting its own colour.
  EXPECT_FALSE(indices.contains(1)) << "the stripes' colour belongs to no sample";
}

TEST(SampleFixTest, SquaresThatLookAlikeKeepSharingTheirIndex) {
  const RgbImage flat = Filled(281, 161, [](int, int) { return Rgb8{30, 90, 160}; });
  std::vector<Rgb8> palette = {{30, 90, 160}};
  IndexedImage board{281, 161, std::vector<std::uint8_t>(281 * 161, 0)};
  // Every square is the same flat colour, so all but the first count as sharing and no entry is
  // added.
  const SampleFixReport report = GiveSamplesOwnColours(board, palette, flat, 248);
  EXPECT_EQ(report.shared, 111);
  EXPECT_EQ(report.nudged, 0);
  EXPECT_EQ(palette.size(), 1U);
}

}  // namespace
}  // namespace picswap::testing

#else

TEST(PictureConverterTest, NeedsTheConverter) { GTEST_SKIP() << "picswap-convert is not built"; }

#endif
