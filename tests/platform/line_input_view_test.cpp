// SPDX-License-Identifier: MIT
// The screen side of line input: its cursor leaves the cell it covered as it was.
#include "platform/line_input_view.h"

#include <gtest/gtest.h>

#include "platform/pc.h"
#include "support/fake_host.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

TEST(LineInputView, RestoresACellItsCursorCovered) {
  TempDataDir dir;
  FakeHost host;
  Pc pc(host, DataFiles(dir.Path()));
  pc.screen.SetScreenMode(ScreenMode::Graphics);
  pc.screen.SetTextColour(250);
  pc.screen.SetCursor(10, 4);
  pc.screen.PrintString("Q", Separator::NoSeparator);
  pc.screen.SetCursor(10, 4);
  const auto before = pc.video.pixels;
  LineInputView view(pc.screen);
  view.ShowCursor(0, Screen::CursorShape::Insert);
  EXPECT_NE(pc.video.pixels, before);
  view.HideCursor();
  EXPECT_EQ(pc.video.pixels, before);
}

}  // namespace
}  // namespace picswap::testing
