// SPDX-License-Identifier: MIT
// A shared board in the window: picswap --clock HH:MM:SS.cc gives the first clock read that time
// of day, so the window scrambles the first puzzle as the headless host does with the clock
// command, frame for frame. The window runs on SDL's dummy video and audio drivers; a replayed
// script starts the puzzle and saves the frame.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_session.h"
#include "support/temp_data_dir.h"
#include "support/window_process.h"

namespace picswap::testing {
namespace {

// From the title to the scrambled board, and the frame of it saved as frame.png.
constexpr const char* kToTheBoard = "settle\nkey Space\nsettle\nkey Enter\n";

// The PNG of the first puzzle's board headless, with the clock pinned before the puzzle starts.
std::string HeadlessFrame(const std::string& clock) {
  TempDataDir dir(TempDataDir::Contents::ShippedPictures);
  {
    HeadlessSession session(dir.Path());
    for (const char* line : {"settle", "key Space", "settle", "key Enter"}) {
      session.Command(line);
    }
    session.Command("clock " + clock);
    session.Command("settle");
    session.Command("png " + dir.File("frame.png").string());
  }
  return dir.Read("frame.png");
}

// The same board in the window started with --clock.
std::string WindowFrame(const std::string& clock) {
  TempDataDir dir(TempDataDir::Contents::ShippedPictures);
  dir.Write("script.txt", std::string(kToTheBoard) + "settle\npng " +
                              dir.File("frame.png").string() + "\nquit\n");
  EXPECT_EQ(RunWindowProcess({"--data-dir", dir.Path().string(), "--clock", clock, "--replay",
                              dir.File("script.txt").string()}),
            0);
  return dir.Read("frame.png");
}

TEST(WindowClock, TheWindowWithClockShowsTheHeadlessBoardOfThatClock) {
  const std::string clock = "14:45:21.81";
  const std::string window = WindowFrame(clock);
  ASSERT_FALSE(window.empty());
  EXPECT_TRUE(window == HeadlessFrame(clock)) << "the window's board differs from the headless one";
  // Another clock scrambles another board: the frames tell boards apart.
  EXPECT_FALSE(window == HeadlessFrame("14:45:21.82"));
}

}  // namespace
}  // namespace picswap::testing
