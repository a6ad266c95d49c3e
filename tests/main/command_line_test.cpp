// SPDX-License-Identifier: MIT
// The command line, read into one request, and the per-user data directory.
#include "main/command_line.h"

#include <gtest/gtest.h>

#include <fstream>

#include "main/user_data.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

// Returns the usage message when parsing yields a UsageError and an empty string for any other
// kind of request, so an empty result means the arguments were accepted.
std::string ErrorOf(const std::vector<std::string>& arguments) {
  const CommandLine line = ParseCommandLine(arguments);
  const auto* error = std::get_if<UsageError>(&line);
  return error != nullptr ? error->message : std::string();
}

TEST(CommandLine, ReadsEveryOptionAndRefusesBadOnes) {
  const CommandLine headless =
      ParseCommandLine({"--headless", "--clock", "23:59:59.99", "--data-dir", "/tmp/x"});
  // If the run is not headless, the failure shows what --headless alone gives, which names the
  // parser's complaint.
  ASSERT_TRUE(std::holds_alternative<HeadlessRun>(headless)) << ErrorOf({"--headless"});
  // The clock is counted in hundredths of a second since midnight: 23 × 360000 + 59 × 6000 + 59 ×
  // 100 + 99 = 8639999, the last hundredth of the day.
  EXPECT_EQ(std::get<HeadlessRun>(headless).startHundredths, 8'639'999);
  EXPECT_EQ(std::get<HeadlessRun>(headless).data.directory, "/tmp/x");

  const CommandLine window =
      ParseCommandLine({"--scale", "4", "--square-pixels", "--mute", "--fullscreen", "--record",
                        "game.txt", "--volume", "0", "--user-data", "--photo", "me.jpg"});
  ASSERT_TRUE(std::holds_alternative<WindowRun>(window));
  const WindowRun& run = std::get<WindowRun>(window);
  EXPECT_TRUE(run.data.userData);
  EXPECT_EQ(run.window.scale, 4);
  EXPECT_TRUE(run.window.squarePixels && run.window.mute && run.window.fullscreen);
  EXPECT_EQ(run.window.recordFile, std::filesystem::path("game.txt"));
  EXPECT_EQ(run.window.volume, 0);
  EXPECT_EQ(run.window.photo, std::filesystem::path("me.jpg"));
  // With no --clock the first read is left unset.
  EXPECT_FALSE(run.window.firstClockRead);  // the local time, unless --clock says else

  // Each list must be refused: values outside a range, an option missing its value, an unknown
  // option or a stray word, an unreadable clock, --record together with --replay, and --photo with
  // --headless.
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
      {"--clock", "24:00:00.00"},
      {"--headless", "--clock", "noon"},
      {"--record", "a", "--replay", "b"},
      {"--photo"},
      {"--headless", "--photo", "me.jpg"},
  };
  for (const auto& arguments : bad) {
    // Only the first argument is printed, enough to tell the cases apart.
    EXPECT_FALSE(ErrorOf(arguments).empty()) << arguments.front();
  }
  // A number out of range is told the range the option takes.
  EXPECT_EQ(ErrorOf({"--scale", "17"}), "--scale takes a whole number from 1 to 16, not 17");
  EXPECT_EQ(ErrorOf({"--volume", "200"}), "--volume takes a whole number from 0 to 100, not 200");
  EXPECT_EQ(ErrorOf({"--clock", "noon"}), "--clock wants HH:MM:SS.cc, not noon");
}

TEST(CommandLine, TheWindowsClockPinsTheFirstReadAndHelpAndVersionWin) {
  const CommandLine window = ParseCommandLine({"--clock", "14:45:21.81"});
  ASSERT_TRUE(std::holds_alternative<WindowRun>(window));
  // 14 × 360000 + 45 × 6000 + 21 × 100 + 81 = 5312181 hundredths.
  EXPECT_EQ(std::get<WindowRun>(window).window.firstClockRead, 5'312'181);
  // Headless, the default start is noon.
  ASSERT_TRUE(std::holds_alternative<HeadlessRun>(ParseCommandLine({"--headless"})));
  // Noon is 12 × 360000 = 4320000 hundredths.
  EXPECT_EQ(std::get<HeadlessRun>(ParseCommandLine({"--headless"})).startHundredths, 4'320'000);
  // A help or version request replaces the run whatever else is given, and help wins even when
  // --version comes before it.
  EXPECT_TRUE(std::holds_alternative<HelpRequest>(ParseCommandLine({"--headless", "-h"})));
  EXPECT_TRUE(std::holds_alternative<HelpRequest>(ParseCommandLine({"--version", "--help"})));
  EXPECT_TRUE(std::holds_alternative<VersionRequest>(ParseCommandLine({"--mute", "--version"})));
}

TEST(UserData, IsFilledWithTheShippedPicturesWithoutTouchingExistingFiles) {
  TempDataDir home;
  const auto directory = home.Path() / "share" / "picswap";
  std::filesystem::create_directories(directory);
  {
    // Each text is 4 bytes long, which the size checks below expect if these files are left as
    // they are.
    std::ofstream(directory / "SCORE.DAT") << "kept";
    std::ofstream(directory / "RIREZ.pal") << "mine";
  }
  std::string error;
  ASSERT_TRUE(PrepareUserDataDirectory(directory, AssetsDirectory(), error)) << error;
  EXPECT_TRUE(std::filesystem::exists(directory / "TIT.grh"));
  // A shipped picture that was missing is copied in whole, while RIREZ.pal and SCORE.DAT keep
  // their 4 bytes.
  EXPECT_EQ(std::filesystem::file_size(directory / "RIREZ.grh"), 64007u);
  EXPECT_EQ(std::filesystem::file_size(directory / "RIREZ.pal"), 4u);
  EXPECT_EQ(std::filesystem::file_size(directory / "SCORE.DAT"), 4u);
}

}  // namespace
}  // namespace picswap::testing
