// SPDX-License-Identifier: MIT
// The converter's core entry point, as the command-line tool and the browser page call it: RGBA
// pixels to the puzzle's files, in the shape the player sees the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "convert_rgba.h"
#include "disc_photo.h"

namespace picswap::convert {
namespace {

// A white square photo with a black disc in the middle, as RGBA rows.
std::vector<std::uint8_t> Disc(int side, double radius) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 255);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (testing::InDisc(x, y, side, radius)) {
        std::fill_n(&rgba[(static_cast<std::size_t>(y) * side + x) * 4], 3, 0);
      }
    }
  }
  return rgba;
}

testing::Extent DarkExtent(const PuzzleFiles& files) {
  const auto text = [](const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  return testing::DarkExtent(text(files.palette), text(files.picture));
}

TEST(ConvertRgba, ACircleStaysRoundInTheShapeThePlayerSees) {
  const int side = 600;
  const std::vector<std::uint8_t> photo = Disc(side, 150);
  struct Case {
    PixelShape shape;
    double shownHeight;  // how tall one pixel is seen, as a multiple of its width
  };
  for (const Case& c : {Case{PixelShape::Tall, 1.2}, Case{PixelShape::Square, 1.0}}) {
    const PuzzleFiles files = ConvertRgba(side, side, photo, {Dither::None, c.shape});
    ASSERT_EQ(files.refusal, "");
    const testing::Extent disc = DarkExtent(files);
    SCOPED_TRACE(c.shownHeight);
    // The disc spans half the photo's width, which fills the board's width.
    EXPECT_NEAR(disc.width, kBoardWidth / 2.0, 2);
    EXPECT_NEAR(disc.height * c.shownHeight, disc.width, 2) << "round as seen";
  }
}

TEST(ConvertRgba, GivesBothFilesTheNoticeAndTheSameBytesEveryTime) {
  const std::vector<std::uint8_t> white(64 * 48 * 4, 255);
  const PuzzleFiles flat = ConvertRgba(64, 48, white, {});
  ASSERT_EQ(flat.refusal, "");
  EXPECT_EQ(flat.palette.size(), 765U);
  EXPECT_EQ(flat.picture.size(), 64007U);
  EXPECT_EQ(flat.sharedSamples, 111);
  EXPECT_EQ(flat.notice,
            "111 squares look like an earlier square and share its sample colour; the puzzle "
            "accepts them in either place");

  const std::vector<std::uint8_t> disc = Disc(300, 100);
  const PuzzleFiles first = ConvertRgba(300, 300, disc, {Dither::FloydSteinberg});
  const PuzzleFiles second = ConvertRgba(300, 300, disc, {Dither::FloydSteinberg});
  EXPECT_EQ(first.palette, second.palette);
  EXPECT_EQ(first.picture, second.picture);
}

TEST(ConvertRgba, RefusesPhotosOutsideTheLimitsAndShortPixelData) {
  const std::vector<std::uint8_t> few(16, 0);
  struct Case {
    int width;
    int height;
    std::string refusal;
  };
  const Case cases[] = {
      {0, 5, "the picture has no pixels"},
      {100000, 3,
       "the picture is 100000 x 3 pixels; at most 268,435,456 pixels (16384 x 16384) "
       "and 65536 on a side are taken"},
      {20000, 20000,
       "the picture is 20000 x 20000 pixels; at most 268,435,456 pixels (16384 x "
       "16384) and 65536 on a side are taken"},
      {3, 2, "the pixels are fewer than width x height"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertRgba(c.width, c.height, few, {}).refusal, c.refusal);
  }
  EXPECT_EQ(ConvertRgba(2, 2, few, {}).refusal, "");
}

}  // namespace
}  // namespace picswap::convert
