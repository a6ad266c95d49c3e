// SPDX-License-Identifier: MIT
// The frame scaler: whole source pixels where the scale is whole, a blend of two neighbours only
// where an output row or column falls between two, and only the rows asked for drawn.
#include "hosts/common/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace picswap {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

TEST(SampleAxis, WholeScalesCopyEachSourcePixelThatManyTimes) {
  for (const int from : {1, 3, 200, 320, 640}) {
    for (const int factor : {1, 2, 3, 4, 9}) {
      const std::vector<AxisSample> samples = SampleAxis(from, from * factor);
      ASSERT_EQ(samples.size(), static_cast<std::size_t>(from * factor));
      for (int i = 0; i < from * factor; ++i) {
        EXPECT_EQ(samples[i], (AxisSample{i / factor, 0}))
            << from << " x " << factor << " at " << i;
      }
    }
  }
}

TEST(SampleAxis, UnevenStretchesBlendOnlyWhereTheyFallBetweenTwoSourcePixels) {
  struct Case {
    int from, to, at;
    AxisSample expected;
  };
  const Case cases[] = {
      // 200 rows to 720: enlarged 4 times to 800, then 0.9 of that.
      {200, 720, 0, {0, 0}},
      {200, 720, 2, {0, 0}},
      {200, 720, 3, {0, 100}},  // 0.39 of row 1
      {200, 720, 7, {1, 213}},
      {200, 720, 8, {2, 0}},
      {200, 720, 9, {2, 0}},
      {200, 720, 10, {2, 43}},
      {200, 720, 719, {199, 0}},  // the last row is the last source row alone
      // 200 rows to 240 (the smallest 4:3 window): enlarged twice to 400.
      {200, 240, 0, {0, 0}},
      {200, 240, 1, {1, 0}},
      {200, 240, 2, {1, 171}},
      // 320 columns to 1000: enlarged 4 times to 1280.
      {320, 1000, 0, {0, 0}},
      {320, 1000, 999, {319, 0}},
      // Smaller than the source: every output pixel halfway between two.
      {10, 5, 0, {0, 128}},
      {10, 5, 4, {8, 128}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SampleAxis(c.from, c.to).at(c.at), c.expected)
        << c.from << " to " << c.to << " at " << c.at;
  }
}

TEST(SampleAxis, AtMostOneBlendedPixelEachTimeTheSourcePixelChanges) {
  for (const int to : {240, 480, 600, 720, 1080, 2160}) {
    const std::vector<AxisSample> samples = SampleAxis(200, to);
    int blended = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      EXPECT_LE(samples[i - 1].first, samples[i].first) << to;
      EXPECT_LE(samples[i].first - samples[i - 1].first, 1) << to;
      blended += samples[i].weight != 0;
    }
    EXPECT_LT(blended, 200) << to;
    EXPECT_EQ(samples.back().first, 199) << to;
  }
}

TEST(Blend, MixesEachChannelByTheWeight) {
  struct Case {
    std::uint32_t a, b;
    int weight;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {kBlack, kWhite, 0, kBlack},
      {kBlack, kWhite, 128, 0xFF808080u},
      {kBlack, kWhite, 255, 0xFFFFFFFFu - 0x00010101u},
      {kRed, kBlue, 64, 0xFFBF0040u},
      {kWhite, kWhite, 77, kWhite},
      {0x00123456u, 0x00123456u, 10, 0xFF123456u},  // always opaque
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Blend(c.a, c.b, c.weight), c.expected) << std::hex << c.a << " " << c.b;
  }
}

// A frame of width x height with each pixel given by colourAt.
template <typename ColourAt>
RgbImage Image(int width, int height, ColourAt colourAt) {
  RgbImage image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.pixels.push_back(colourAt(x, y));
  }
  return image;
}

TEST(FrameScaler, AWholeScaleIsPixelForPixel) {
  const RgbImage source = Image(4, 2, [](int x, int y) { return 0xFF000000u | (y << 8) | x; });
  const RgbImage scaled = ScaleFrame(ImageRows(source), 12, 4);
  ASSERT_EQ(scaled.pixels.size(), 48u);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 12; ++x) {
      EXPECT_EQ(scaled.pixels[y * 12 + x], source.pixels[(y / 2) * 4 + x / 3]) << x << ", " << y;
    }
  }
}

TEST(FrameScaler, BlendsARowAndAColumnBetweenTwoSourceRowsAndColumns) {
  // Two rows, red over blue, to three: the middle one falls halfway between them.
  const RgbImage rows = Image(1, 2, [](int, int y) { return y == 0 ? kRed : kBlue; });
  EXPECT_EQ(ScaleFrame(ImageRows(rows), 2, 3).pixels,
            (std::vector<std::uint32_t>{kRed, kRed, 0xFF800080u, 0xFF800080u, kBlue, kBlue}));
  // The same across.
  const RgbImage columns = Image(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
  EXPECT_EQ(ScaleFrame(ImageRows(columns), 3, 1).pixels,
            (std::vector<std::uint32_t>{kRed, 0xFF800080u, kBlue}));
}

TEST(FrameScaler, DrawsOnlyTheRowsAskedForAndDrawsThemAsAWholeFrameWould) {
  const RgbImage source =
      Image(320, 200, [](int x, int y) { return 0xFF000000u | (((x * 7) << 8) ^ (y * 13)); });
  // The default window, and full screen on a 3840 x 2160 desktop, whose whole frame is written
  // past the caches.
  for (const auto& [width, height] : {std::pair{960, 720}, std::pair{2880, 2160}}) {
    const RgbImage whole = ScaleFrame(ImageRows(source), width, height);
    FrameScaler scaler(320, 200, width, height);
    std::vector<std::uint32_t> target(static_cast<std::size_t>(width) * height, 0);
    const RowSpan spans[] = {{7, 11}, {300, 376}, {height - 4, height}};
    for (const RowSpan span : spans) {
      scaler.Draw(ImageRows(source), span, target.data() + span.first * width, width);
    }
    for (int y = 0; y < height; ++y) {
      const bool drawn = std::any_of(std::begin(spans), std::end(spans),
                                     [y](RowSpan s) { return y >= s.first && y < s.end; });
      for (int x = 0; x < width; x += 37) {
        ASSERT_EQ(target[y * width + x], drawn ? whole.pixels[y * width + x] : 0u)
            << width << ": " << x << ", " << y;
      }
    }
    // Every row drawn on its own gives the frame drawn in one go (which at the larger size
    // is written past the caches).
    for (int y = 0; y < height; ++y) {
      scaler.Draw(ImageRows(source), RowSpan{y, y + 1}, target.data() + y * width, width);
    }
    EXPECT_TRUE(target == whole.pixels) << width;
  }
}

TEST(FrameScaler, TheOutputRowsOfChangedSourceRowsIncludeTheSeamsAroundThem) {
  struct Case {
    std::vector<RowSpan> changed;
    std::vector<RowSpan> expected;
  };
  const Case cases[] = {
      {{}, {}},
      {{{2, 3}}, {{7, 11}}},          // row 2 alone, and the blends with rows 1 and 3
      {{{0, 1}}, {{0, 4}}},           // the first row and its seam with row 1
      {{{199, 200}}, {{716, 720}}},   // the last row
      {{{2, 3}, {3, 4}}, {{7, 15}}},  // neighbours: one span
      {{{2, 3}, {100, 101}}, {{7, 11}, {360, 364}}},
      {{{0, 200}}, {{0, 720}}},
  };
  const FrameScaler scaler(320, 200, 960, 720);
  for (const Case& c : cases) {
    EXPECT_EQ(scaler.OutputRows(c.changed), c.expected)
        << (c.changed.empty() ? -1 : c.changed.front().first);
  }
}

}  // namespace
}  // namespace picswap
