// SPDX-License-Identifier: MIT
// The picture in the window: the letterboxed 4:3 rectangle, window points to mouse units and back.
#include "hosts/sdl/picture_rect.h"

#include <gtest/gtest.h>

#include <vector>

namespace picswap {
namespace {

struct FitCase {
  int windowWidth;
  int windowHeight;
  PictureRect expected;
};

TEST(FitPicture, CentresTheLargest4By3RectangleBetweenBlackBars) {
  const std::vector<FitCase> cases = {
      {960, 720, {0, 0, 960, 720}},  // the default window: no bars
      {320, 240, {0, 0, 320, 240}},
      {1920, 1080, {240, 0, 1440, 1080}},  // wide: bars left and right
      {1280, 1024, {0, 32, 1280, 960}},    // tall: bars above and below
      {1000, 720, {20, 0, 960, 720}},
      {961, 720, {0, 0, 960, 720}},  // an odd pixel left over goes to the right
      {800, 601, {0, 0, 800, 600}},
      {101, 100, {0, 12, 101, 76}},  // 75.75 rounds to 76
      {1, 1, {0, 0, 1, 1}},
      {0, 720, {0, 0, 0, 0}},  // minimised: nothing to draw
      {960, 0, {0, 0, 0, 0}},
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(FitPicture(c.windowWidth, c.windowHeight), c.expected)
        << c.windowWidth << " x " << c.windowHeight;
  }
}

// With square pixels the picture keeps the frame's own 320:200 shape.
TEST(FitPicture, SquarePixelsKeepTheFramesOwnShape) {
  const std::vector<FitCase> cases = {
      {960, 600, {0, 0, 960, 600}},
      {960, 720, {0, 60, 960, 600}},      // a 4:3 window: bars above and below
      {1920, 1080, {96, 0, 1728, 1080}},  // wide: bars left and right
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(FitPicture(c.windowWidth, c.windowHeight, kSquarePixelShape), c.expected)
        << c.windowWidth << " x " << c.windowHeight;
  }
}

struct MouseCase {
  PictureRect rect;
  int windowX;
  int windowY;
  MouseUnits expected;
};

TEST(MouseFromWindow, MapsThePictureOnto640By200UnitsAndClampsBesideIt) {
  const PictureRect full{0, 0, 960, 720};
  const PictureRect boxed{240, 0, 1440, 1080};
  const std::vector<MouseCase> cases = {
      {full, 0, 0, {0, 0}},
      {full, 959, 719, {639, 199}},
      {full, 480, 360, {320, 100}},
      {full, 1, 3, {0, 0}},  // 1.5 points a unit across, 3.6 down
      {full, 2, 4, {1, 1}},
      {boxed, 240, 0, {0, 0}},
      {boxed, 239, 500, {0, 92}},     // on the left bar: the left edge
      {boxed, 1680, 500, {639, 92}},  // on the right bar: the right edge
      {boxed, 1679, 1079, {639, 199}},
      {full, -50, -50, {0, 0}},  // outside the window while a button is held
      {full, 5000, 5000, {639, 199}},
  };
  for (const MouseCase& c : cases) {
    EXPECT_EQ(MouseFromWindow(c.rect, c.windowX, c.windowY), c.expected)
        << c.windowX << ", " << c.windowY;
  }
}

TEST(WindowFromMouse, ComesBackToTheSameUnitsOnEveryPictureOfAtLeast640By200) {
  for (const PictureRect rect :
       {PictureRect{0, 0, 640, 480}, PictureRect{0, 0, 960, 720}, PictureRect{240, 0, 1440, 1080},
        PictureRect{0, 32, 1280, 960}, PictureRect{13, 7, 701, 526}}) {
    for (int x = 0; x < kMouseUnitsWide; ++x) {
      for (int y = 0; y < kMouseUnitsHigh; y += 7) {
        const WindowPoint point = WindowFromMouse(rect, MouseUnits{x, y});
        ASSERT_TRUE(Contains(rect, point.x, point.y));
        ASSERT_EQ(MouseFromWindow(rect, point.x, point.y), (MouseUnits{x, y}))
            << "rect width " << rect.width << " at units " << x << ", " << y;
      }
    }
  }
}

TEST(WindowFromMouse, StaysInsideASmallPicture) {
  const PictureRect small{10, 20, 320, 240};
  const WindowPoint last = WindowFromMouse(small, MouseUnits{639, 199});
  EXPECT_TRUE(Contains(small, last.x, last.y));
  EXPECT_EQ(WindowFromMouse(small, MouseUnits{0, 0}), (WindowPoint{10, 20}));
  // Units the driver never holds are brought onto the picture.
  EXPECT_EQ(WindowFromMouse(small, MouseUnits{-5, 900}),
            WindowFromMouse(small, MouseUnits{0, 199}));
}

}  // namespace
}  // namespace picswap
