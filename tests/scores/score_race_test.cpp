// SPDX-License-Identifier: MIT
// Two instances of the game finishing a puzzle at the same moment, as two real processes: every
// line of both is kept, whole, with the bytes hidden behind a 1Ah; a listing read meanwhile only
// ever shows whole lines.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "scores/score_file.h"
#include "scores/score_reader.h"
#include "support/temp_data_dir.h"

namespace picswap::testing {
namespace {

constexpr int kRounds = 100;

// Some thousand lines already in the file: finding where its text ends takes a while, long enough
// for the other instance to come in between when nothing keeps it out.
std::string OldLines() {
  std::string lines;
  for (std::int16_t n = 0; n < 4000; ++n) {
    lines += ScoreLineBytes("RIREZ", "P" + std::to_string(n), n);
  }
  return lines;
}

// A child process that appends one score line under its player's name each time it is told to
// go: the line of round n has n moves.
class Appender {
 public:
  Appender(const std::filesystem::path& dataDir, const std::string& player) {
    if (::pipe(go_) != 0 || ::pipe(done_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(go_[1]);
      ::close(done_[0]);
      Serve(dataDir, player);
      ::_exit(0);
    }
    ::close(go_[0]);
    ::close(done_[1]);
  }
  ~Appender() {
    ::close(go_[1]);  // the child's end of its orders
    ::close(done_[0]);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  Appender(const Appender&) = delete;
  Appender& operator=(const Appender&) = delete;

  void Go() const {
    const char order = 1;
    ASSERT_EQ(::write(go_[1], &order, 1), 1);
  }
  // True when the round's line was appended without a failure.
  [[nodiscard]] bool Done() const {
    char result = 0;
    return ::read(done_[0], &result, 1) == 1 && result == 1;
  }

 private:
  void Serve(const std::filesystem::path& dataDir, const std::string& player) const {
    char order = 0;
    for (std::int16_t round = 0; ::read(go_[0], &order, 1) == 1; ++round) {
      char result = 1;
      try {
        AppendScoreLine(DataFiles(dataDir), "SCORE.DAT", "RIREZ", player, round);
      } catch (...) {
        result = 2;
      }
      (void)!::write(done_[1], &result, 1);
    }
  }

  pid_t pid_ = -1;
  int go_[2] = {-1, -1};
  int done_[2] = {-1, -1};
};

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end + 2 - start));
    start = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// Each listed line must be the listing's view of one whole line that may be in the file.
void ExpectWholeLinesListed(const std::filesystem::path& dataDir,
                            const std::set<std::string>& allowed) {
  ScoreFileReader reader(DataFiles(dataDir), "SCORE.DAT");
  while (!reader.EndOfText()) {
    const std::string text = reader.ReadLine().text;
    EXPECT_TRUE(allowed.contains(text)) << "a fragment listed: " << text;
  }
}

std::string Listed(const std::string& line) {
  std::string text = line.substr(0, line.size() - 2);
  text.resize(kListedLineWidth, ' ');
  return text;
}

struct RaceCase {
  const char* what;
  std::string hidden;  // what follows the text: a 1Ah and bytes the listing never shows
};

TEST(ScoreRace, TwoInstancesAppendingTogetherKeepEveryLineOfBoth) {
  // Names of different lengths give lines of different lengths: a line written over the other's
  // would leave a piece of it behind.
  const std::string players[] = {"Al", "Bartholomew Longname"};
  const RaceCase cases[] = {
      {"plain file", ""},
      {"bytes behind a 1Ah",
       "\x1A"
       "RIREZ  hidden line  40 \r\n\x1A tail"},
  };
  for (const RaceCase& c : cases) {
    TempDataDir dir;
    const std::string old = OldLines();
    dir.Write("SCORE.DAT", old + c.hidden);
    std::vector<std::string> expected = LinesOf(old);
    std::set<std::string> allowed;
    for (const std::string& line : expected) allowed.insert(Listed(line));
    for (const std::string& player : players) {
      for (std::int16_t round = 0; round < kRounds; ++round) {
        expected.push_back(ScoreLineBytes("RIREZ", player, round));
        allowed.insert(Listed(expected.back()));
      }
    }
    {
      const Appender first(dir.Path(), players[0]);
      const Appender second(dir.Path(), players[1]);
      for (int round = 0; round < kRounds; ++round) {
        first.Go();
        second.Go();
        ExpectWholeLinesListed(dir.Path(), allowed);
        ASSERT_TRUE(first.Done()) << c.what << ", round " << round;
        ASSERT_TRUE(second.Done()) << c.what << ", round " << round;
      }
    }
    const std::string file = dir.Read("SCORE.DAT");
    const std::size_t textEnd = std::min(file.find('\x1A'), file.size());
    EXPECT_EQ(file.substr(textEnd), c.hidden) << c.what;
    std::vector<std::string> lines = LinesOf(file.substr(0, textEnd));
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> lost;
    std::vector<std::string> foreign;
    std::set_difference(expected.begin(), expected.end(), lines.begin(), lines.end(),
                        std::back_inserter(lost));
    std::set_difference(lines.begin(), lines.end(), expected.begin(), expected.end(),
                        std::back_inserter(foreign));
    EXPECT_TRUE(lost.empty()) << c.what << ": " << lost.size() << " lines lost, first "
                              << ::testing::PrintToString(lost.front());
    EXPECT_TRUE(foreign.empty()) << c.what << ": " << foreign.size() << " lines not written, first "
                                 << ::testing::PrintToString(foreign.front());
  }
}

}  // namespace
}  // namespace picswap::testing
