// SPDX-License-Identifier: MIT
// A whole puzzle end to end: scrambled, solved square by square with clicks, completed with a
// name, listed among the scores.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/board_reader.h"
#include "e2e/e2e_driver.h"

namespace picswap::testing {
namespace {

class Puzzle : public EndToEnd {
 protected:
  // From the title picture to a scrambled board waiting for the first click.
  void StartPuzzle() {
    Do("settle");
    Key("Space");
    Key("Enter");
  }

  std::array<int, kSquareCount> Board() {
    const auto dump = dir.File("screen.dump");
    std::filesystem::remove(dump);  // dump makes a new file only
    Do("dump " + dump.string());
    return ReadBoard(AssetsDirectory() / "RIREZ.grh", dump);
  }

  void Click(int square) {
    Do("move " + std::to_string(2 * SquareCentreX(square)) + " " +
       std::to_string(SquareCentreY(square)));
    Do("run 20");
    Do("press left");
    Do("settle");
    Do("release left");
    Do("settle");
  }

  // Picks the square that belongs at each place and drops it there; returns the picks made.
  int SolveByClicks() {
    std::array<int, kSquareCount> board = Board();
    int picks = 0;
    for (int place = 0; place < kSquareCount; ++place) {
      if (board[place] == place) {
        continue;
      }
      const int from =
          static_cast<int>(std::find(board.begin(), board.end(), place) - board.begin());
      Click(from);
      Click(place);
      std::swap(board[from], board[place]);
      ++picks;
      if (place < kSquareCount - 1 && picks % 10 == 0) {
        EXPECT_EQ(Board(), board) << "after " << picks << " moves";
      }
    }
    return picks;
  }
};

TEST_F(Puzzle, ScrambledBoardHoldsEverySquareOnceAndIsNotSolved) {
  StartPuzzle();
  std::array<int, kSquareCount> board = Board();
  std::array<int, kSquareCount> sorted = board;
  std::sort(sorted.begin(), sorted.end());
  for (int n = 0; n < kSquareCount; ++n) {
    ASSERT_EQ(sorted[n], n);
  }
  int misplaced = 0;
  for (int n = 0; n < kSquareCount; ++n) {
    misplaced += board[n] != n;
  }
  EXPECT_GT(misplaced, 10);
  EXPECT_EQ(Do("pointer").front().substr(0, 13), "22 25 shown 4");
}

TEST_F(Puzzle, SolvedByClicksCompletesWithTheFanfareAndStoresTheScoreLine) {
  StartPuzzle();
  const int picks = SolveByClicks();
  ASSERT_GT(picks, 0);
  // The last drop completed the board: the fanfare is 40 tones of 16 periods, rising.
  const std::vector<std::string> tones = Do("tones");
  ASSERT_GE(tones.size(), 40u);
  for (std::size_t i = tones.size() - 40; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].substr(tones[i].rfind(' ') + 1), "16") << tones[i];
  }
  EXPECT_EQ(Do("awaiting").front(), "key-or-button");
  // A click starts the name entry.
  ClickPixel(150, 100);
  Do("settle");
  EXPECT_EQ(Do("awaiting").front(), "line");
  // Columns 1-3 and 38-40 lie over the picture's frame; the texts start at column 4.
  const std::string moves = "Number of moves:  " + std::to_string(picks) + " ";
  EXPECT_EQ(Row(4).substr(3, moves.size()), moves);
  EXPECT_EQ(Row(6).substr(3, 14), "Puzzle: RIREZ ");
  EXPECT_EQ(Row(8).substr(3, 29), "Using CHEAT counts as a move.");
  EXPECT_EQ(Row(14).substr(3, 30), "ENTER NAME, THEN PRESS ANY KEY");
  EXPECT_EQ(Row(10).substr(3, 7), "Name: ?");
  EXPECT_EQ(Cell(10, 4), "78 250");
  // Typed with a slip mended by Backspace, and a move to the start and back.
  Do("type Annx");
  Key("Backspace");
  Key("Home");
  Key("End");
  Key("Enter");
  EXPECT_EQ(Do("awaiting").front(), "key-or-button");
  Key("Enter");
  const std::string line =
      "RIREZ" + std::string(9, ' ') + "Ann" + std::string(12, ' ') + std::to_string(picks);
  EXPECT_EQ(dir.Read("SCORE.DAT"), line + " \r\n");
  // Back at the title screen; the scores list the line.
  EXPECT_EQ(Row(4), "   USE LEFT BUTTON TO SWAP SQUARES");
  Key("S");
  EXPECT_EQ(Row(2), line);
  EXPECT_EQ(Cell(2, 1), "82 11");
}

TEST_F(Puzzle, SameSquareTwiceChangesNothingAndCountsAMove) {
  StartPuzzle();
  const std::array<int, kSquareCount> before = Board();
  Click(50);
  Click(50);
  EXPECT_EQ(Board(), before);
  // The cheat view shows the picture without its grid; a button closes it and picks nothing.
  Key("c");
  Do("dump " + dir.File("cheat.dump").string());
  const std::vector<std::uint8_t> shown = ReadBytes(dir.File("cheat.dump"));
  const std::vector<std::uint8_t> picture = ReadBytes(AssetsDirectory() / "RIREZ.grh");
  for (int y = kBoardTop; y <= kBoardBottom; ++y) {
    for (int x = kBoardLeft; x <= kBoardRight; ++x) {
      ASSERT_EQ(shown.at(y * kScreenWidth + x), picture.at(7 + y * kScreenWidth + x))
          << x << "," << y;
    }
  }
  ClickPixel(100, 100);
  Do("settle");
  EXPECT_EQ(Board(), before);
  // Escape asks; N returns with the board unchanged.
  Key("Escape");
  EXPECT_EQ(Row(12).substr(3, 23), "             EXIT (Y/N)");
  Key("n");
  EXPECT_EQ(Board(), before);
  Key("Escape");
  Key("y");
  EXPECT_EQ(Row(4), "   USE LEFT BUTTON TO SWAP SQUARES");
  EXPECT_EQ(Do("pointer").front().find("hidden") != std::string::npos, true);
}

TEST_F(Puzzle, RightClickWhileASquareIsPickedDropsIt) {
  StartPuzzle();
  std::array<int, kSquareCount> expected = Board();
  Click(3);
  Do("move " + std::to_string(2 * SquareCentreX(90)) + " " + std::to_string(SquareCentreY(90)));
  Do("run 20");
  Do("press right");
  Do("settle");
  Do("release right");
  Do("settle");
  std::swap(expected[3], expected[90]);
  EXPECT_EQ(Board(), expected);
  // No exit prompt came up: the board is on the screen, not the black prompt.
  EXPECT_EQ(Row(12).find("EXIT"), std::string::npos);
}

TEST_F(Puzzle, EveryKeyButYAtTheExitPromptReturnsToTheSameBoard) {
  StartPuzzle();
  const std::array<int, kSquareCount> before = Board();
  for (const char* key : {"n", "Escape", "Enter", "Space", "Up", "F1", "x"}) {
    ClickPixel(150, 100, "right");
    Do("settle");
    ASSERT_EQ(Row(12).substr(3, 23), "             EXIT (Y/N)") << key;
    // Buttons do not answer the prompt.
    ClickPixel(150, 100);
    Do("settle");
    Key(key);
    EXPECT_EQ(Board(), before) << key;
  }
}

}  // namespace
}  // namespace picswap::testing
