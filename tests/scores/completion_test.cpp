// SPDX-License-Identifier: MIT
// The completion of a solved puzzle: fanfare, texts, name entry, score line, solved picture.
#include "scores/completion.h"

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "platform/run_time_error.h"
#include "scores/score_file.h"
#include "scores/score_listing.h"
#include "scores_screen_fixture.h"

namespace picswap::testing {
namespace {

class Completion : public ScoresScreen {
 protected:
  Completion() {
    AllocateBoardBuffers(state);
    state.moveCount = 57;
    state.puzzleName = "RIREZ";
    // The solved picture: a pattern of its own, taken as the puzzle start takes it.
    for (int y = kBoardTop; y <= kBoardBottom; ++y) {
      for (int x = kBoardLeft; x <= kBoardRight; ++x) {
        pc.video.Pixel(x, y) = static_cast<std::uint8_t>(1 + (x * 7 + y * 3) % 200);
      }
    }
    pc.graphics.GetBlock(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, state.solvedImage);
    solved = pc.video.pixels;
    // The board as the last drop left it: with its grid and the pointer hidden.
    pc.graphics.DrawLine(kBoardLeft, 40, kBoardRight, 40, 0);
    pc.mouse.MouseHide();
    CreateScoreFile(pc.files);
  }

  bool BoardShowsSolvedPicture() const {
    for (int y = kBoardTop; y <= kBoardBottom; ++y) {
      for (int x = kBoardLeft; x <= kBoardRight; ++x) {
        if (pc.video.Pixel(x, y) != solved[y * kScreenWidth + x]) {
          return false;
        }
      }
    }
    return true;
  }

  decltype(VideoState::pixels) solved{};
};

TEST_F(Completion, PlaysTheFanfareAsksTheNameAndStoresTheLine) {
  Press(Key('k'));  // the key after the fanfare
  Then([this] {
    EXPECT_EQ(Text(4), "   Number of moves:  57");
    EXPECT_EQ(Text(6), "   Puzzle: RIREZ");
    EXPECT_EQ(Text(8), "   Using CHEAT counts as a move.");
    EXPECT_EQ(Text(10), "   Name: ? ?");
    EXPECT_EQ(Text(14), "   ENTER NAME, THEN PRESS ANY KEY");
    for (int row : {4, 6, 8, 10, 14}) {
      EXPECT_EQ(Cell(row, 4).colour, 250) << row;
    }
    // The board was filled black: the grid line and the picture are gone.
    EXPECT_EQ(pc.video.Pixel(kBoardRight, kBoardBottom), 0);
    EXPECT_EQ(pc.video.Pixel(kBoardLeft, 40), 0);
    EXPECT_EQ(pc.video.Pixel(kBoardLeft + 1, kBoardTop + 1), 0);
  });
  Type("  Ann  \r");
  Then([this] {
    // The line is in the file before the last key.
    EXPECT_EQ(dir.Read("SCORE.DAT"), ScoreLineBytes("RIREZ", "Ann", 57));
    EXPECT_FALSE(BoardShowsSolvedPicture());
  });
  Press(Key('k'));
  const int hidden = pc.mouseDriver.Counter();
  CompletePuzzle(pc, state);
  EXPECT_EQ(state.moveCount, 57);
  EXPECT_TRUE(BoardShowsSolvedPicture());
  EXPECT_EQ(pc.mouseDriver.Counter(), hidden - 1) << "hidden once more";
  // Four rising runs of ten tones, 100 to 1000 Hz, half a tick each.
  PlayOutTones();
  ASSERT_EQ(tones.size(), 40u);
  for (std::size_t n = 0; n < tones.size(); ++n) {
    const int frequency = 100 * static_cast<int>(n % 10 + 1);
    EXPECT_NEAR(tones[n].divisor, kPitClockHz / frequency, 1) << n;
    EXPECT_EQ(tones[n].periods, tones[0].periods);
  }
}

TEST_F(Completion, MouseButtonsStandInForTheKeys) {
  // A button held from the drop is waited out first; a click then starts the entry.
  pc.mouseDriver.SetDeviceButtons(kLeftButton);
  Then([this] { pc.mouseDriver.SetDeviceButtons(0); });
  Then([this] { pc.mouseDriver.SetDeviceButtons(kLeftButton); });
  Then([this] { pc.mouseDriver.SetDeviceButtons(0); });
  Press(Key('\r'));  // an empty name is stored too
  Then([this] { pc.mouseDriver.SetDeviceButtons(kRightButton); });
  Then([this] { pc.mouseDriver.SetDeviceButtons(0); });
  CompletePuzzle(pc, state);
  EXPECT_EQ(dir.Read("SCORE.DAT"), ScoreLineBytes("RIREZ", "", 57));
  EXPECT_TRUE(BoardShowsSolvedPicture());
}

TEST_F(Completion, CtrlCAtTheNameStoresNoLine) {
  Press(Key('k'));
  Type("Ann\x03");
  EXPECT_THROW(CompletePuzzle(pc, state), ProgramEnd);
  EXPECT_EQ(dir.Read("SCORE.DAT"), "");
}

TEST_F(Completion, WithTwoSpellingsOfTheScoreFileTheNewLineIsListed) {
  // Start-up found SCORE.DAT; a second spelling of it lies beside it with a line of its own.
  const std::string otherLine = ScoreLineBytes("RIREZ", "Other", 3);
  dir.Write("score.dat", otherLine);
  Press(Key('k'));
  Type("Ann\r");
  Press(Key('k'));
  CompletePuzzle(pc, state);
  Press(Key('k'));  // the key that closes the listing
  ShowScores(pc);
  std::string annLine = ScoreLineBytes("RIREZ", "Ann", 57);
  annLine.erase(annLine.find_last_not_of(" \r\n") + 1);
  EXPECT_EQ(Text(2), annLine);
  EXPECT_EQ(Text(3), "     END OF LIST OF SCORES");
  EXPECT_EQ(dir.Read("score.dat"), otherLine) << "the other spelling is left alone";
}

TEST_F(Completion, AFailedWriteIsARunTimeError) {
  std::filesystem::remove(dir.File("SCORE.DAT"));
  std::filesystem::create_directory(dir.File("SCORE.DAT"));
  Press(Key('k'));
  Type("Ann\r");
  EXPECT_THROW(CompletePuzzle(pc, state), RunTimeError);
}

}  // namespace
}  // namespace picswap::testing
