// SPDX-License-Identifier: MIT
// The converter's preview of its files: exactly the colours the game shows, at every level of
// the colour registers.
#include "screen_as_shown.h"

#include <gtest/gtest.h>

#include "pictures/palette_bytes.h"
#include "pictures/picture_bytes.h"
#include "tools/game_frame.h"

namespace picswap::testing {
namespace {

// Copies the text's chars into bytes for the decoders, which take byte vectors.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(ConvertScreenAsShown, ShowsEveryPixelInTheColourTheGameShows) {
  const TempDataDir dir;
  dir.Write("RIREZ.pal", EveryLevelPalette());
  dir.Write("RIREZ.grh", EveryIndexPicture());
  const RgbImage frame = GameFrameOfPuzzleFiles(dir.Path());

  // Decodes the same picture and palette bytes the game was given, so the converter's preview and
  // the game's frame start from identical files.
  const auto screen = DecodeFullScreenPicture(Bytes(EveryIndexPicture()));
  ASSERT_TRUE(screen.has_value());
  const convert::RgbImage shown =
      convert::ScreenAsShown(*screen, DecodePaletteFile(Bytes(EveryLevelPalette())));
  ASSERT_EQ(shown.pixels.size(), frame.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    const convert::Rgb8& p = shown.pixels[i];
    const FrameColour previewed{p.red, p.green, p.blue};
    // Counts every differing pixel but reports only the first five, so one wrong colour does not
    // flood the output.
    if (previewed != ColourOf(frame.pixels[i]) && ++differing <= 5) {
      // Turns the row-major index back into x and y.
      ADD_FAILURE() << "pixel " << i % kScreenWidth << "," << i / kScreenWidth << " differs";
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace picswap::testing
