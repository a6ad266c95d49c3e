// SPDX-License-Identifier: MIT
// The frame renderer: registers applied at display time, the pointer as an overlay only, and the
// text screen drawn with the font.
#include "hosts/common/frame_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/default_palette.h"
#include "platform/font.h"

namespace picswap {
namespace {

// A PollPoint that does nothing, so a MouseDriver can be built without a host.
struct NoPolling final : PollPoint {
  void Poll() override {}
  void WaitForToneTimer() override {}
};

class FrameRenderer : public ::testing::Test {
 protected:
  // Every pixel gets index (x + y) % 7. Registers 0 to 6 get red i*9, no green and full blue, so
  // each index shows a distinct colour.
  void SetUp() override {
    video->mode = ScreenMode::Graphics;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        video->Pixel(x, y) = static_cast<std::uint8_t>((x + y) % 7);
      }
    }
    for (int i = 0; i < 7; ++i) {
      video->registers[i] = Rgb6{static_cast<std::uint8_t>(i * 9), 0, 63};
    }
  }

  // After a driver call with ax set to 1, the tests find PointerShown true.
  void ShowPointer() {
    std::int16_t ax = 1, bx = 0, cx = 0, dx = 0;
    driver.MouseCall(ax, bx, cx, dx);
  }

  std::unique_ptr<VideoState> video = std::make_unique<VideoState>();
  NoPolling poll;
  MouseDriver driver{poll};
};

TEST_F(FrameRenderer, ShowsEveryPixelInItsRegistersColourAtDisplayTime) {
  RgbImage image = RenderFrame(*video, driver);
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 200);
  ASSERT_EQ(image.pixels.size(), 64000u);
  EXPECT_EQ(image.pixels[0], 0xFF0000FFu);                // index 0: (0, 0, 63)
  EXPECT_EQ(image.pixels[3], 0xFF6D00FFu);                // index 3: red 27 -> 109
  EXPECT_EQ(image.pixels[199 * 320 + 319], 0xFF0000FFu);  // (319 + 199) % 7 == 0

  // A register changed after the pixels were drawn recolours them in the next frame.
  video->registers[3] = Rgb6{63, 21, 0};
  image = RenderFrame(*video, driver);
  EXPECT_EQ(image.pixels[3], 0xFFFF5500u);
  // Pixel (2, 1) also has index (2 + 1) % 7 = 3, so every pixel of that index is recoloured.
  EXPECT_EQ(image.pixels[1 * 320 + 2], 0xFFFF5500u);
}

TEST_F(FrameRenderer, DrawsThePointerOnlyWhileShownAndNeverIntoThePixels) {
  // The driver halves the horizontal device coordinate, 200 becoming column 100, and keeps the
  // vertical one.
  driver.DeviceMoved(200, 80);  // pixel (100, 80)
  const auto pixelsBefore = video->pixels;
  const RgbImage hidden = RenderFrame(*video, driver);

  ShowPointer();
  ASSERT_TRUE(driver.PointerShown());
  const RgbImage shown = RenderFrame(*video, driver);
  // Drawing the pointer must leave the video memory's pixels untouched.
  EXPECT_EQ(video->pixels, pixelsBefore);

  // Every pixel that differs must lie in the 32 by 32 box starting at the tip, and more than ten
  // must differ.
  int changed = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (shown.pixels[y * 320 + x] != hidden.pixels[y * 320 + x]) {
        ++changed;
        // The arrow hangs down and to the right of its tip.
        EXPECT_GE(x, 100);
        EXPECT_GE(y, 80);
        EXPECT_LT(x, 100 + 32);
        EXPECT_LT(y, 80 + 32);
      }
    }
  }
  EXPECT_GT(changed, 10);
  EXPECT_NE(shown.pixels[80 * 320 + 100], hidden.pixels[80 * 320 + 100]);  // the tip itself
}

TEST_F(FrameRenderer, AnArrowAtTheScreensCornerIsClipped) {
  driver.DeviceMoved(638, 199);  // pixel (319, 199)
  ShowPointer();
  const RgbImage shown = RenderFrame(*video, driver);
  EXPECT_EQ(shown.pixels.size(), 64000u);
  // Only the tip fits on the screen. It is compared with a fresh driver whose pointer is hidden,
  // and the image must keep its 320 by 200 size.
  EXPECT_NE(shown.pixels[199 * 320 + 319],
            RenderFrame(*video, MouseDriver{poll}).pixels[199 * 320 + 319]);
}

// 40 columns of 8-pixel cells make 320 pixels, and 80 columns make 640. The attribute's low
// nibble, 14, colours lit font bits, and its high nibble, 1, colours the rest.
TEST(TextFrameRenderer, DrawsTheCellsWithTheFontInTheTextColoursAtTheScreensWidth) {
  auto video = std::make_unique<VideoState>();
  video->mode = ScreenMode::Text;
  video->textColumns = 40;
  for (auto& cell : video->cells) cell = TextCell{' ', 0x07};
  video->Cell(2, 3) = TextCell{'A', 0x1E};  // yellow on blue
  // Filling the pixels with 5 shows that text mode ignores them: pixel 0 is the background 0 of a
  // blank cell.
  video->pixels.fill(5);                    // the text screen shows no pixels
  NoPolling poll;
  const MouseDriver driver{poll};

  const RgbImage image = RenderFrame(*video, driver);
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 200);
  // Each 6-bit level is widened with ExpandLevel and packed as opaque 0xAARRGGBB.
  const auto argb = [](Rgb6 c) {
    return 0xFF000000u | (std::uint32_t{ExpandLevel(c.red)} << 16) |
           (std::uint32_t{ExpandLevel(c.green)} << 8) | ExpandLevel(c.blue);
  };
  const Glyph& glyph = Font8x8()['A'];
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Each glyph row is one byte, with the leftmost pixel in its high bit.
      const bool lit = (glyph[y] & (0x80 >> x)) != 0;
      EXPECT_EQ(image.pixels[(8 + y) * 320 + 16 + x], argb(TextModeColour(lit ? 14 : 1)));
    }
  }
  EXPECT_EQ(image.pixels[0], argb(TextModeColour(0)));

  video->textColumns = 80;
  EXPECT_EQ(RenderFrame(*video, driver).width, 640);
}

}  // namespace
}  // namespace picswap
