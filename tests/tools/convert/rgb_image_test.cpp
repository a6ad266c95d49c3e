// SPDX-License-Identifier: MIT
// The colours the converter matches a photo against: for every eight-bit level, the colour the
// screen shows for the six-bit level the converter writes.
#include "rgb_image.h"

#include <gtest/gtest.h>

#include "tools/game_frame.h"

namespace picswap::testing {
namespace {

TEST(ConvertRgbImage, TheColourExpectedOfEveryLevelIsTheOneTheScreenShows) {
  // Entry v holds the six-bit levels the converter writes for red v, green 255 - v and blue v / 2.
  const auto colourOf = [](int v) {
    return convert::Rgb8{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                         static_cast<std::uint8_t>(v / 2)};
  };
  std::string palette;
  for (int v = 1; v <= 255; ++v) {
    const convert::Rgb8 c = colourOf(v);
    for (const std::uint8_t level : {c.red, c.green, c.blue}) {
      palette += static_cast<char>(convert::ToSixBits(level));
    }
  }
  const TempDataDir dir;
  dir.Write("RIREZ.pal", palette);
  dir.Write("RIREZ.grh", EveryIndexPicture());  // index v at (v, 0)
  const RgbImage frame = GameFrameOfPuzzleFiles(dir.Path());
  for (int v = 1; v <= 255; ++v) {
    const convert::Rgb8 expected = convert::AsShownByRegisters(colourOf(v));
    EXPECT_EQ((FrameColour{expected.red, expected.green, expected.blue}), ColourOf(frame.pixels[v]))
        << "level " << v;
  }
}

}  // namespace
}  // namespace picswap::testing
