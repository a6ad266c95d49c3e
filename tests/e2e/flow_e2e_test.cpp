// SPDX-License-Identifier: MIT
// The program's flow end to end: start-up, the menu, the leave prompt and end screen, the error
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e/e2e_driver.h"

namespace picswap::testing {
namespace {

class Flow : public EndToEnd {
 protected:
  explicit Flow(const char* clock = "12:00:00.00")
      : EndToEnd(TempDataDir::Contents::ShippedPictures, clock) {}
  void ToMenu() {
    Do("settle");
    Key("Space");
  }
};

TEST_F(Flow, TitleScreenShowsItsTextsInTheirRowsAndColours) {
  ToMenu();
  EXPECT_EQ(Row(4), "   USE LEFT BUTTON TO SWAP SQUARES");
  EXPECT_EQ(Row(6), "  USE [C] TO CHEAT  [S] FOR  SCORES");
  EXPECT_EQ(Row(8), "     RIGHT BUTTON TO EXIT PUZZLE");
  EXPECT_EQ(Row(17), "           PRESS ANY KEY");
  EXPECT_EQ(Row(19), "        PRESS ESCAPE TO EXIT");
  EXPECT_EQ(Row(23), " QUENTARIBOL, ORVANDELHOLM SOFTWARE");
  EXPECT_EQ(Row(12), "");
  EXPECT_EQ(Cell(4, 4), "85 2");
  EXPECT_EQ(Cell(6, 3), "85 3");
  EXPECT_EQ(Cell(8, 6), "82 4");
  EXPECT_EQ(Cell(17, 12), "80 5");
  EXPECT_EQ(Cell(19, 9), "80 11");
  EXPECT_EQ(Cell(23, 2), "81 6");
  EXPECT_TRUE(std::filesystem::exists(dir.File("SCORE.DAT")));
}

TEST_F(Flow, LeavePromptDeclinedBlanksItsRowAndKeepsTheMenu) {
  ToMenu();
  Key("Escape");
  EXPECT_EQ(Row(12), " DO YOU WISH TO LEAVE PROGRAM (Y/N)");
  EXPECT_EQ(Cell(12, 2), "68 15");
  Key("n");
  EXPECT_EQ(Row(12), "");
  EXPECT_EQ(Row(4), "   USE LEFT BUTTON TO SWAP SQUARES");
  // The next key is a menu key again: S lists the scores.
  Key("s");
  EXPECT_EQ(Row(1), "PUZZLE        NAME         MOVES");
}

TEST_F(Flow, EndScreenCountsFifteenSecondsThenEndsOnAKey) {
  ToMenu();
  Key("Escape");
  Do("tones");
  Key("y");
  EXPECT_EQ(Row(5), " THANKS FOR USING");
  EXPECT_EQ(Row(6), " ORVANDELHOLM SOFTWARE");
  // A key during the count does not shorten it; the count shows 1 to 15 in turn at column 33.
  Do("key x");
  std::vector<std::string> shown;
  for (int step = 0; step < 170; ++step) {
    Do("run 100");
    std::string count = Row(20);
    count.resize(std::max<std::size_t>(count.size(), 32));
    count = count.substr(32);
    if (count.find("PRESS") == std::string::npos && (shown.empty() || shown.back() != count)) {
      shown.push_back(count);
    }
  }
  Do("settle");
  std::vector<std::string> expected = {""};
  for (int second = 1; second <= 15; ++second) {
    expected.push_back(" " + std::to_string(second));
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Row(20).substr(0, 27), " PRESS ANY KEY TO EXIT     ");
  EXPECT_EQ(Row(20).substr(32), " 15");
  const std::vector<std::string> tones = Do("tones");
  // Ten rising tones, two for each of the 15 seconds, one closing tone.
  EXPECT_EQ(tones.size(), 10u + 30u + 1u);
  ExpectExit("key x", 0);
}

// What the program says it waits for, screen by screen, as a host that offers controls of its
// own (the web page's on-screen keys) reads it.
TEST_F(Flow, EachScreenSaysWhatItWaitsFor) {
  struct Step {
    const char* command;
    const char* awaited;
  };
  const std::vector<Step> steps = {
      {"settle", "any-key"},       // the title picture
      {"key Space", "menu-key"},   // the menu
      {"key Escape", "yes-no"},    // the leave prompt
      {"key n", "menu-key"},       // declined: the menu again
      {"key s", "any-key"},        // the score listing's last key
      {"key Enter", "menu-key"},   // the title screen again
      {"key Space", "board"},      // a puzzle
      {"key c", "key-or-button"},  // the cheat view
      {"key x", "board"},
      {"key Escape", "yes-no"},  // the exit prompt
      {"key n", "board"},        // declined: the puzzle again
      {"key Escape", "yes-no"},
      {"key y", "menu-key"},  // left: the menu
      {"key Escape", "yes-no"},
      {"key y", "nothing"},      // the end screen's count, which no key shortens
      {"run 16000", "any-key"},  // its last key
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.command);
    if (std::string(step.command).rfind("key ", 0) == 0) {
      Key(std::string(step.command).substr(4));
    } else {
      Do(step.command);
    }
    EXPECT_EQ(Do("awaiting").front(), step.awaited);
  }
}

class BeforeMidnight : public Flow {
 protected:
  BeforeMidnight() : Flow("23:59:56.00") {}
};

TEST_F(BeforeMidnight, EndScreenCountEndsWhenTheClockPassesMidnight) {
  ToMenu();
  Key("Escape");
  Key("y");
  Do("run 6000");
  Do("settle");
  EXPECT_EQ(Row(20).substr(0, 27), " PRESS ANY KEY TO EXIT     ");
  // The distance to a reading after midnight is nearly a whole day.
  EXPECT_EQ(Row(20).substr(32, 5), " 8639");
  ExpectExit("key Enter", 0);
}

class ErrorScreenFlow : public EndToEnd {
 protected:
  ErrorScreenFlow() : EndToEnd(TempDataDir::Contents::Empty) {}
};

TEST_F(ErrorScreenFlow, MissingTitlePictureEndsOnTheErrorScreenAfterAKey) {
  Do("settle");
  EXPECT_EQ(Row(1), "ERROR FOUND");
  EXPECT_EQ(Row(2), "ALL FILES IN SAME DIRECTORY?");
  EXPECT_EQ(Row(3), "VGA CARD AND MONITOR?");
  EXPECT_EQ(Row(4), "");
  EXPECT_EQ(Row(5), "PRESS A KEY");
  EXPECT_TRUE(std::filesystem::exists(dir.File("SCORE.DAT")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("tit.pal")));
  EXPECT_EQ(std::filesystem::file_size(dir.File("tit.pal")), 0u);
  EXPECT_EQ(Do("awaiting").front(), "any-key");
  ExpectExit("key a", 0);
}

}  // namespace
}  // namespace picswap::testing
