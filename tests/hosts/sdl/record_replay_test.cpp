// SPDX-License-Identifier: MIT
// A scripted session in the window host, end to end: a prepared script that solves a puzzle is
// replayed in the window (SDL's dummy video and audio drivers) while the window records it; the
// recording, replayed headless, must end with the same score line. This also runs the window host
// once under the sanitizers of the build.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "e2e/board_reader.h"
#include "hosts/headless/run_headless.h"
#include "hosts/protocol/session_player.h"
#include "hosts/sdl/run_window.h"
#include "platform/clock.h"
#include "support/headless_session.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

constexpr const char* kPuzzleClock = "12:34:56.78";

// The board of the puzzle started with the clock read at kPuzzleClock.
std::array<int, kSquareCount> ScrambledBoard() {
  TempDataDir dir(TempDataDir::Contents::ShippedPictures);
  HeadlessSession session(dir.Path());
  const std::vector<std::string> lines = {
      "settle", "key Space", "settle", "key Enter", std::string("clock ") + kPuzzleClock, "settle"};
  for (const std::string& line : lines) {
    session.Command(line);
  }
  const auto dump = dir.File("board.dump");
  session.Command("dump " + dump.string());
  return ReadBoard(AssetsDirectory() / "RIREZ.grh", dump);
}

// A click at the centre of a square, then time for the program to answer it (a pick's or a
// drop's tone is 340 ms).
void Click(std::ostream& script, int square) {
  script << "move " << 2 * SquareCentreX(square) << " " << SquareCentreY(square) << "\n"
         << "run 30\npress left\nrun 40\nrelease left\nrun 400\n";
}

// From the title to a solved puzzle and a name in the score file; returns the script, and the
// moves it makes in picks.
std::string SolvingScript(int& picks) {
  std::ostringstream script;
  script << "# picswap --headless --clock 09:00:00.00\n"
         << "settle\nkey Space\nsettle\nkey Enter\nclock " << kPuzzleClock << "\n"
         << "settle\n";  // the puzzle's palette tones and the scramble
  std::array<int, kSquareCount> board = ScrambledBoard();
  picks = 0;
  for (int place = 0; place < kSquareCount; ++place) {
    if (board[place] == place) {
      continue;
    }
    const int from = static_cast<int>(std::find(board.begin(), board.end(), place) - board.begin());
    Click(script, from);
    Click(script, place);
    std::swap(board[from], board[place]);
    ++picks;
  }
  // The fanfare, a click for the name entry, the name, and a key back to the title. The phases
  // end with a settle rather than a fixed time, so that a machine too busy to keep up with the
  // script's clock still gives each input where the program waits for it.
  script << "settle\n";
  Click(script, 50);
  script << "settle\ntype Ann\nsettle\nkey Enter\nsettle\nkey Enter\nsettle\nquit\n";
  return script.str();
}

std::string ScoreLine(const TempDataDir& dir) { return dir.Read("SCORE.DAT"); }

class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~EnvironmentVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(RecordReplay, ASolvedPuzzleReplayedInTheWindowAndRecordedEndsWithTheSameScoreHeadless) {
  int picks = 0;
  const std::string prepared = SolvingScript(picks);
  ASSERT_GT(picks, 0);

  // The window: the prepared script played at real speed, recorded as it is played.
  const EnvironmentVariable video("SDL_VIDEODRIVER", "dummy");
  const EnvironmentVariable audio("SDL_AUDIODRIVER", "dummy");
  TempDataDir window(TempDataDir::Contents::ShippedPictures);
  window.Write("prepared.txt", prepared);
  WindowOptions options;
  options.dataDirectory = window.Path();
  options.replayFile = window.File("prepared.txt");
  options.recordFile = window.File("recorded.txt");
  ASSERT_EQ(RunWindow(options), 0);
  const std::string windowScore = ScoreLine(window);
  if (const char* keep = std::getenv("PICSWAP_KEEP_SCRIPTS")) {
    std::filesystem::copy_file(window.File("prepared.txt"), std::string(keep) + "/prepared.txt",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(window.File("recorded.txt"), std::string(keep) + "/recorded.txt",
                               std::filesystem::copy_options::overwrite_existing);
  }
  const std::string expected = "RIREZ" + std::string(9, ' ') + "Ann" + std::string(12, ' ') +
                               std::to_string(picks) + " \r\n";
  EXPECT_EQ(windowScore, expected);

  // The recording, headless, from the clock its header names.
  const std::string recorded = window.Read("recorded.txt");
  ASSERT_EQ(recorded.rfind("# picswap --headless --clock ", 0), 0u) << recorded.substr(0, 80);
  const auto start = ParseClock(recorded.substr(recorded.find("--clock ") + 8, 11));
  ASSERT_TRUE(start.has_value());
  EXPECT_NE(recorded.find(std::string("\nclock ") + kPuzzleClock + "\n"), std::string::npos)
      << "the seed's clock read is recorded";
  TempDataDir headless(TempDataDir::Contents::ShippedPictures);
  std::istringstream in(recorded);
  std::ostringstream answers;
  EXPECT_EQ(RunHeadless(in, answers, headless.Path(), *start), 0);
  EXPECT_EQ(answers.str().find("error"), std::string::npos) << answers.str().substr(0, 400);
  EXPECT_EQ(ScoreLine(headless), windowScore);
}

// A script the protocol refuses is reported with its line, and the window never opens.
TEST(RecordReplay, AScriptWithABadLineIsRefused) {
  std::string why;
  EXPECT_EQ(SessionPlayer::FromText("run 5\nkey Nope\n", why), nullptr);
  EXPECT_EQ(why, "line 2: unknown key name");
  TempDataDir dir;
  WindowOptions options;
  options.dataDirectory = dir.Path();
  options.replayFile = dir.File("missing.txt");
  EXPECT_EQ(RunWindow(options), 2);
}

// A script is a regular file of some megabytes at most: a device, a pipe without a writer or a
// file of a gigabyte is refused at once, without waiting and without growing.
TEST(RecordReplay, ADeviceAPipeOrAHugeFileIsNoScript) {
  TempDataDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  dir.Write("huge", "run 5\n");
  ASSERT_EQ(::truncate(dir.File("huge").c_str(), 1LL << 30), 0);
  struct Case {
    std::filesystem::path file;
    const char* why;
  };
  for (const Case& c :
       {Case{"/dev/zero", "not a regular file"}, Case{dir.File("pipe"), "not a regular file"},
        Case{dir.File("huge"), "too long"}}) {
    std::string why;
    EXPECT_EQ(SessionPlayer::Load(c.file, why), nullptr) << c.file;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace picswap::testing
