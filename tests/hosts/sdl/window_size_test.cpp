// SPDX-License-Identifier: MIT
// The window's size at start: the default for the desktop, and remembered or asked-for sizes
// brought within it.
#include "hosts/sdl/window_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace picswap {
namespace {

TEST(DefaultWindowSize, TheLargestWholeStepOfTheShapeThatFits) {
  struct Case {
    PictureShape shape;
    std::optional<WindowSize> desktop;
    WindowSize expected;
  };
  const std::vector<Case> cases = {
      {kMonitorShape, WindowSize{1920, 1080}, {960, 720}},
      {kSquarePixelShape, WindowSize{1920, 1080}, {960, 600}},  // square pixels: no bars
      {kMonitorShape, WindowSize{1280, 700}, {640, 480}},       // 720 rows do not fit
      {kSquarePixelShape, WindowSize{1280, 700}, {960, 600}},
      {kMonitorShape, WindowSize{400, 300}, {320, 240}},
      {kMonitorShape, WindowSize{200, 100}, {320, 240}},  // never below one step
      {kMonitorShape, std::nullopt, {960, 720}},          // unknown: as on 1024 x 768
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultWindowSize(c.shape, c.desktop), c.expected)
        << c.shape.width << ":" << c.shape.height << " on "
        << (c.desktop ? std::to_string(c.desktop->width) + " x " + std::to_string(c.desktop->height)
                      : "an unknown desktop");
  }
}

TEST(FitToDesktop, ASizeTooLargeShrinksToTheLargestOfItsShapeThatFits) {
  struct Case {
    WindowSize size;
    std::optional<WindowSize> desktop;
    WindowSize expected;
  };
  const std::vector<Case> cases = {
      // --scale 7 remembered, then started on a 1920 x 1080 desktop: 1904 x 1032 is the room.
      {{2240, 1680}, WindowSize{1920, 1080}, {1376, 1032}},
      {{2240, 1680}, WindowSize{1080, 1920}, {1064, 798}},   // a portrait screen: the width decides
      {{960, 720}, WindowSize{1920, 1080}, {960, 720}},      // fits: left alone
      {{1904, 1032}, WindowSize{1920, 1080}, {1904, 1032}},  // exactly the room
      {{960, 720}, WindowSize{300, 200}, {266, 200}},        // a desktop smaller than the frame
      {{2240, 1680}, std::nullopt, {2240, 1680}},            // unknown desktop: left alone
      {{2240, 1680}, WindowSize{0, 0}, {2240, 1680}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitToDesktop(c.size, c.desktop), c.expected)
        << c.size.width << " x " << c.size.height;
  }
}

}  // namespace
}  // namespace picswap
