// SPDX-License-Identifier: MIT
// The puzzle's screen that the icon is cut from: exactly the colours the game shows, at every
// level of the colour registers.
#include "puzzle_screen.h"

#include <gtest/gtest.h>

#include "tools/game_frame.h"

namespace picswap::testing {
namespace {

TEST(IconPuzzleScreen, ShowsEveryPixelInTheColourTheGameShows) {
  // Runs once on an empty directory filled with the every-level palette and every-index picture,
  // and once on the shipped pictures as they stand.
  for (const auto& [name, contents] : {std::pair{"every level", TempDataDir::Contents::Empty},
                                       {"shipped", TempDataDir::Contents::ShippedPictures}}) {
    const TempDataDir dir(contents);
    if (contents == TempDataDir::Contents::Empty) {
      dir.Write("RIREZ.pal", EveryLevelPalette());
      dir.Write("RIREZ.grh", EveryIndexPicture());
    }
    const RgbImage frame = GameFrameOfPuzzleFiles(dir.Path());
    // The icon's loader reads the same directory as the game, so both start from the same two
    // files.
    const icon::RgbaImage screen = icon::LoadPuzzleScreen(dir.Path());
    ASSERT_EQ(screen.width, frame.width);
    ASSERT_EQ(screen.height, frame.height);
    int differing = 0;
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        const icon::Rgba& p = screen.At(x, y);
        const FrameColour drawn{p.red, p.green, p.blue};
        // The frame is row-major, so pixel (x, y) sits at y * width + x.
        const FrameColour shown = ColourOf(frame.pixels[y * frame.width + x]);
        // Besides matching the game's colour, every screen pixel must be fully opaque. Only the
        // first five failures are reported, but all are counted.
        if ((drawn != shown || p.alpha != 255) && ++differing <= 5) {
          ADD_FAILURE() << name << ": pixel " << x << "," << y << " is " << drawn.red << ","
                        << drawn.green << "," << drawn.blue << " (opacity " << int{p.alpha}
                        << ") but the game shows " << shown.red << "," << shown.green << ","
                        << shown.blue;
        }
      }
    }
    EXPECT_EQ(differing, 0) << name;
  }
}

}  // namespace
}  // namespace picswap::testing
