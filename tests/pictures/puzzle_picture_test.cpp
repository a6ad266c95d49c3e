// SPDX-License-Identifier: MIT
// Preparing the puzzle picture: palette and picture on the screen, the solved image.
#include "board/puzzle_picture.h"

#include "pictures_fixture.h"

namespace picswap::testing {
namespace {

class PuzzlePictureTest : public PicturesFixture {
 protected:
  PuzzlePictureTest() { pc.screen.SetScreenMode(ScreenMode::Graphics); }
};

TEST_F(PuzzlePictureTest, LoadsPaletteAndPictureAndTakesTheBoardAsTheSolvedImage) {
  dir.Write("RIREZ.pal", CountingBytes(765));
  const std::string screen = CountingBytes(64000, 7);
  dir.Write("RIREZ.grh", PictureFile(0xA000, 0, 64000, screen));
  // LoadPuzzlePicture takes a key before it returns, so the 'q' queued here is gone afterwards.
  pc.keyboard.Push(Key('q'));

  LoadPuzzlePicture(pc, state);

  EXPECT_TRUE(pc.keyboard.Empty());
  EXPECT_EQ(pc.video.registers[1], (Rgb6{1, 2, 3}));
  // 281 x 161 = 45241 pixels plus the 4-byte header make 45245, the room graphics_test gives the
  // whole board; the stored image holds one byte more.
  EXPECT_EQ(state.solvedImage.size(), 45246U);
  // The block header: width in bits (281 x 8), height 161.
  EXPECT_EQ(state.solvedImage[0] | (state.solvedImage[1] << 8), 281 * 8);
  EXPECT_EQ(state.solvedImage[2] | (state.solvedImage[3] << 8), 161);
  for (int y = 0; y < 161; ++y) {
    for (int x = 0; x < 281; ++x) {
      // Block byte 4 + y * 281 + x is board pixel (20 + x, 20 + y) on the 320-wide screen; for x =
      // y = 0 that is screen offset 6420.
      ASSERT_EQ(state.solvedImage[4 + y * 281 + x],
                static_cast<std::uint8_t>(screen[(20 + y) * 320 + 20 + x]))
          << x << "," << y;
    }
  }
}

TEST_F(PuzzlePictureTest, AMissingPictureFailsAfterThePalette) {
  // Without RIREZ.grh the load fails with run-time error 53, and RIREZ.pal is still in the
  // directory afterwards.
  EXPECT_EQ(ErrorOf([&] { LoadPuzzlePicture(pc, state); }), 53);
  EXPECT_TRUE(std::filesystem::exists(dir.File("RIREZ.pal")));
}

}  // namespace
}  // namespace picswap::testing
