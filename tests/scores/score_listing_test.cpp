// SPDX-License-Identifier: MIT
// The score listing on the screen: the lines in their colours, the pauses, the lowest score, and
// files of every shape and size.
#include "scores/score_listing.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/run_time_error.h"
#include "scores/score_file.h"
#include "scores_screen_fixture.h"

namespace picswap::testing {
namespace {

const std::string kHeader = "PUZZLE        NAME         MOVES";
const std::string kEnd = "     END OF LIST OF SCORES";
const std::string kAnyKey = "        PRESS ANY KEY";
const std::string kMore = "PRESS ANY KEY FOR MORE ...";

std::string Line(const std::string& name, std::int16_t moves) {
  return ScoreLineBytes("RIREZ", name, moves);
}
// A line as listed: without its CR LF, cut to 39 characters.
std::string Shown(const std::string& name, std::int16_t moves) {
  std::string text = Line(name, moves);
  text.resize(text.size() - 2);
  text.erase(std::min<std::size_t>(text.size(), 39));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class ScoreListing : public ScoresScreen {
 protected:
  // Lists the file with enough keys for every pause, and returns the keys the listing used.
  void List(const std::string& bytes, int keys = 1) {
    dir.Write("SCORE.DAT", bytes);
    for (int n = 0; n < keys; ++n) {
      Press(Key('k'));
    }
    ShowScores(pc);
  }

  void ExpectRow(int row, const std::string& text, int colour) {
    EXPECT_EQ(Text(row), text) << "row " << row;
    if (!text.empty()) {
      EXPECT_EQ(Cell(row, text.find_first_not_of(' ') + 1).colour, colour) << "row " << row;
    }
  }

  void ExpectLowestBlock(int row, const std::string& lowest) {
    ExpectRow(row, "", 0);
    ExpectRow(row + 1, "      LOWEST SCORE TO DATE", 15);
    ExpectRow(row + 2, "    (FIRST WHITH THIS SCORE)", 15);
    ExpectRow(row + 3, lowest, 13);
    ExpectRow(row + 4, "", 0);
  }
};

TEST_F(ScoreListing, AnEmptyFileShowsTheHeaderAndTheEnd) {
  List("");
  ExpectRow(1, kHeader, 14);
  ExpectRow(2, kEnd, 14);
  ExpectRow(3, kAnyKey, 15);
  EXPECT_EQ(prompts, (std::vector<std::string>{kAnyKey}));
  // The text window is the whole screen again.
  EXPECT_EQ(pc.screen.WindowTop(), 1);
  EXPECT_EQ(pc.screen.WindowBottom(), 25);
}

TEST_F(ScoreListing, OneLineHasNoLowestBlock) {
  List(Line("Ann", 57));
  ExpectRow(2, Shown("Ann", 57), 11);
  ExpectRow(3, kEnd, 14);
}

TEST_F(ScoreListing, TheLowestIsTheFirstOfTheLowestCounts) {
  List(Line("Ann", 57) + Line("Bob", 40) + Line("Cy", 40) + Line("Dee", 41));
  ExpectRow(2, Shown("Ann", 57), 11);
  ExpectRow(3, Shown("Bob", 40), 12);
  ExpectRow(4, Shown("Cy", 40), 11);
  ExpectRow(5, Shown("Dee", 41), 12);
  ExpectLowestBlock(6, Shown("Bob", 40));
  ExpectRow(11, kEnd, 14);
  ExpectRow(12, kAnyKey, 15);
}

TEST_F(ScoreListing, ALongNameKeepsItsCountAndABlankLineNeverCounts) {
  // Names of 14 and 30 characters put the count past the 39 shown characters; it still counts.
  const std::string fourteen = "ABCDEFGHIJKLMN";
  const std::string thirty = "Somebody with a very long name";
  List(Line(fourteen, 40) + "\r\n" + Line(thirty, 35) + Line("Ann", 36) + Line("Big", 32767) +
       Line("X", 10).substr(0, 14) + "99999999999999999999\r\n");
  ExpectRow(2, Shown(fourteen, 40), 11);
  ExpectRow(3, "", 0);
  ExpectRow(4, Shown(thirty, 35), 11);
  ExpectLowestBlock(8, Shown(thirty, 35));
}

TEST_F(ScoreListing, LinesWithoutCountsShowNoBlock) {
  List("\r\n  \r\nRIREZ  Bob\r\n");
  ExpectRow(5, kEnd, 14);
}

TEST_F(ScoreListing, FifteenLinesPauseOnce) {
  std::string bytes;
  for (int n = 1; n <= 15; ++n) {
    bytes += Line("P" + std::to_string(n), static_cast<std::int16_t>(100 - n));
  }
  List(bytes, 2);
  EXPECT_EQ(prompts, (std::vector<std::string>{kMore, kAnyKey}));
  ExpectRow(16, Shown("P15", 85), 11);
  ExpectRow(17, kMore, 15);
  ExpectLowestBlock(18, Shown("P15", 85));
  ExpectRow(23, kEnd, 14);
}

TEST_F(ScoreListing, ThirtyOneLinesPauseAfterLines15And30) {
  std::string bytes;
  for (int n = 1; n <= 31; ++n) {
    bytes += Line("P" + std::to_string(n), static_cast<std::int16_t>(n));
  }
  std::vector<std::string> lineBeforePause;
  Then([&] { lineBeforePause.push_back(Text(pc.screen.Row() - 2)); });
  Press(Key('k'));
  Then([&] { lineBeforePause.push_back(Text(pc.screen.Row() - 2)); });
  List(bytes, 2);
  EXPECT_EQ(lineBeforePause, (std::vector<std::string>{Shown("P15", 15), Shown("P30", 30)}));
  EXPECT_EQ(prompts, (std::vector<std::string>{kMore, kMore, kAnyKey}));
  // The window scrolled under the header, which stays on row 1.
  ExpectRow(1, kHeader, 14);
  ExpectRow(25, "", 0);
  ExpectRow(24, kAnyKey, 15);
  ExpectRow(23, kEnd, 14);
  ExpectLowestBlock(18, Shown("P1", 1));
}

TEST_F(ScoreListing, AFileBeyond32KBListsToItsEnd) {
  std::string bytes;
  const int lines = 1500;
  for (int n = 0; n < lines; ++n) {
    // The lowest count lies far beyond position 32,768.
    bytes += Line("P" + std::to_string(n), static_cast<std::int16_t>(n == 1400 ? 3 : 500 + n));
  }
  ASSERT_GT(bytes.size(), 48'000u);
  List(bytes, lines / 15 + 1);
  EXPECT_EQ(prompts.size(), static_cast<std::size_t>(lines / 15 + 1));
  EXPECT_EQ(prompts.back(), kAnyKey);
  ExpectLowestBlock(18, Shown("P1400", 3));
  ExpectRow(23, kEnd, 14);
}

TEST_F(ScoreListing, ControlCharactersInANameShowAsGlyphs) {
  List(std::string("RIREZ         \x07\x08\x09\x0B\x0C\x1B\x1C\x1F"
                   "Z\r\n") +
       Line("A", 1) + Line("B", 2));
  for (int column = 15; column <= 22; ++column) {
    EXPECT_EQ(Cell(2, column).colour, 11) << column;
  }
  EXPECT_EQ(Cell(2, 15).code, 7);
  EXPECT_EQ(Cell(2, 23).code, 'Z');
  ExpectRow(3, Shown("A", 1), 12);
}

TEST_F(ScoreListing, BadBytesListWithoutFailing) {
  // A megabyte line without a CR, NULs, a lone LF (shown as its glyph, read back here as '?'),
  // and a count far beyond 16 bits.
  List("RIREZ  " + std::string(2'000'000, 'm') + " 12\r\nRIREZ" + std::string("\0\0", 2) +
       "  Ann\n  -99999999999\r\n\x1A"
       "never listed 1\r\n");
  ExpectRow(2, "RIREZ  " + std::string(32, 'm'), 11);
  ExpectLowestBlock(4, "RIREZ  Ann?  -99999999999");
  ExpectRow(9, kEnd, 14);

  std::mt19937 random(2024);
  for (int round = 0; round < 5; ++round) {
    std::string bytes(30'000, '\0');
    for (char& byte : bytes) {
      byte = static_cast<char>(random() & 0xFF);
    }
    prompts.clear();
    List(bytes, 200);
    EXPECT_EQ(prompts.back(), kAnyKey);
  }
}

TEST_F(ScoreListing, AMissingFileIsARunTimeError) {
  try {
    ShowScores(pc);
    ADD_FAILURE() << "no failure";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), ErrorNumber::FileNotFound);
  }
}

}  // namespace
}  // namespace picswap::testing
