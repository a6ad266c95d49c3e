// SPDX-License-Identifier: MIT
// The command line and the per-user data directory.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/user_data.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

// One parse with every option set checks each field it fills; the second half then needs each bad
// argument list to leave a non-empty error.
TEST(CommandLine, ReadsEveryOptionAndRefusesBadOnes) {
  const CommandLine line = ParseCommandLine(
      {"--headless", "--clock", "23:59:59.99", "--data-dir", "/tmp/x", "--scale", "4",
       "--square-pixels", "--mute", "--fullscreen", "--record", "game.txt", "--volume", "0"});
  // The error is streamed after the check, so a failing run shows which message the parser gave.
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.clock, "23:59:59.99");
  EXPECT_EQ(line.dataDirectory, "/tmp/x");
  EXPECT_EQ(line.scale, 4);
  EXPECT_TRUE(line.squarePixels && line.mute && line.fullscreen);
  EXPECT_EQ(line.recordFile, std::filesystem::path("game.txt"));
  EXPECT_EQ(line.volume, 0);

  // Each list breaks one rule: a number out of range or not whole, an option missing its value, an
  // unknown option, a bare argument, or recording and replaying at once.
  const std::vector<std::vector<std::string>> bad = {
      {"--scale", "0"},
      {"--scale", "17"},
      {"--scale", "3x"},
      {"--data-dir"},
      {"--volume", "101"},
      {"--volume", "-1"},
      {"--volume"},
      {"--frobnicate"},
      {"extra"},
      {"--clock"},
      {"--record", "a", "--replay", "b"},
  };
  for (const auto& arguments : bad) {
    // front() names the failing case in the message; no list here is empty.
    EXPECT_FALSE(ParseCommandLine(arguments).error.empty()) << arguments.front();
  }
  // A number out of range is told the range the option takes.
  EXPECT_EQ(ParseCommandLine({"--scale", "17"}).error,
            "--scale takes a whole number from 1 to 16, not 17");
  EXPECT_EQ(ParseCommandLine({"--volume", "200"}).error,
            "--volume takes a whole number from 0 to 100, not 200");
}

TEST(UserData, IsFilledWithTheShippedPicturesWithoutTouchingExistingFiles) {
  TempDataDir home;
  const auto directory = home.Path() / "share" / "picswap";
  std::filesystem::create_directories(directory);
  {
    // Files are written before the preparation so that the checks can tell a copied file from a
    // kept one.
    std::ofstream(directory / "SCORE.DAT") << "kept";
    std::ofstream(directory / "RIREZ.pal") << "mine";
  }
  std::string error;
  ASSERT_TRUE(PrepareUserDataDirectory(directory, AssetsDirectory(), error)) << error;
  EXPECT_TRUE(std::filesystem::exists(directory / "TIT.grh"));
  // RIREZ.grh did not exist, so it is copied whole from the assets.
  EXPECT_EQ(std::filesystem::file_size(directory / "RIREZ.grh"), 64007u);
  // Four bytes is the length of "mine" and of "kept": both files are left as they were.
  EXPECT_EQ(std::filesystem::file_size(directory / "RIREZ.pal"), 4u);
  EXPECT_EQ(std::filesystem::file_size(directory / "SCORE.DAT"), 4u);
}

}  // namespace
}  // namespace picswap::testing
