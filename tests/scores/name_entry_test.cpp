// SPDX-License-Identifier: MIT
// The name entry on the screen: prompt, echo, the XOR cursor, wrapping and redrawing, the bell,
// "Redo from start" and Ctrl+C.
#include "scores/name_entry.h"

#include <gtest/gtest.h>

#include "platform/run_time_error.h"
#include "scores_screen_fixture.h"

namespace picswap::testing {
namespace {

constexpr int kColour = 250;

class NameEntry : public ScoresScreen {
 protected:
  NameEntry() {
    pc.screen.SetTextColour(kColour);
    pc.screen.SetCursor(10, 4);
  }

  // How many of the cell's 64 pixels hold each colour, as rows of 8: the pixel rows that are
  // all the given colour.
  [[nodiscard]] std::vector<int> FullRows(int row, int column, int colour) const {
    std::vector<int> rows;
    for (int y = 0; y < 8; ++y) {
      bool full = true;
      for (int x = 0; x < 8; ++x) {
        full = full && pc.video.Pixel((column - 1) * 8 + x, (row - 1) * 8 + y) == colour;
      }
      if (full) {
        rows.push_back(y);
      }
    }
    return rows;
  }
};

TEST_F(NameEntry, PromptsEchoesAndTakesTheLine) {
  Type("Ann");
  Then([this] {
    // The cursor stands after the text: its XOR block reads as no glyph ('?').
    EXPECT_EQ(Text(10), "   Name: ? Ann?");
    EXPECT_EQ(Cell(10, 12).colour, kColour);
  });
  Press(Key('\r'));
  EXPECT_EQ(EnterName(pc), "Ann");
  // Enter moves to the start of the row after the text; the cursor is gone.
  EXPECT_EQ(pc.screen.Row(), 11);
  EXPECT_EQ(pc.screen.Column(), 1);
  EXPECT_EQ(Text(10), "   Name: ? Ann");
  EXPECT_TRUE(Cell(10, 15).readable);
}

TEST_F(NameEntry, TheCursorIsAnXorBlockInBothShapes) {
  Then([this] {
    // Overwrite mode: the whole cell after the prompt, XOR-ed with the text colour.
    EXPECT_EQ(FullRows(10, 12, kColour).size(), 8u);
  });
  Type("Ab");
  Press(ScanKey(scan::kInsert));
  Then([this] {
    EXPECT_EQ(FullRows(10, 12, kColour).size(), 0u) << "the old cursor cell was restored";
    EXPECT_EQ(FullRows(10, 14, kColour), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(FullRows(10, 14, 0), (std::vector<int>{0, 1, 2, 3}));
  });
  Press(ScanKey(scan::kHome));
  Then([this] {
    // Over a character the XOR inverts the glyph: the cell is no longer a readable glyph.
    EXPECT_FALSE(Cell(10, 12).readable);
    EXPECT_TRUE(FullRows(10, 14, 0).size() == 8u) << "blank again";
    EXPECT_EQ(Text(10), "   Name: ? ?b");
  });
  Press(Key('\r'));
  EXPECT_EQ(EnterName(pc), "Ab");
  EXPECT_EQ(Text(10), "   Name: ? Ab");
}

TEST_F(NameEntry, TheLineWrapsAndInsertionRedrawsTheRest) {
  const std::string typed = "abcdefghijklmnopqrstuvwxyz0123456789";  // 36 characters
  Type(typed);
  Then([this] {
    EXPECT_EQ(Text(10), "   Name: ? abcdefghijklmnopqrstuvwxyz012");
    EXPECT_EQ(Text(11).substr(0, 7), "3456789");
  });
  Press(ScanKey(scan::kHome));
  Press(ScanKey(scan::kInsert));
  Type("XY");
  Then([this] {
    EXPECT_EQ(Text(10), "   Name: ? XY?bcdefghijklmnopqrstuvwxyz0");
    EXPECT_EQ(Text(11).substr(0, 9), "123456789");
  });
  Press(ScanKey(scan::kDelete));
  Press(ScanKey(scan::kDelete));
  Press(ScanKey(scan::kDelete));
  Press(ScanKey(scan::kEnd));
  Then([this] {
    EXPECT_EQ(Text(10), "   Name: ? XYdefghijklmnopqrstuvwxyz0123");
    EXPECT_EQ(Text(11), "456789?");
  });
  Press(Key('\r'));
  EXPECT_EQ(EnterName(pc), "XYdefghijklmnopqrstuvwxyz0123456789");
  EXPECT_EQ(pc.screen.Row(), 12);
}

TEST_F(NameEntry, ALineBelowTheWindowScrollsIt) {
  pc.screen.SetCursor(24, 1);
  const std::string typed(60, 'w');
  Type(typed);
  Then([this] {
    EXPECT_EQ(Text(23), "Name: ? " + std::string(32, 'w'));
    EXPECT_EQ(Text(24).substr(0, 28), std::string(28, 'w'));
  });
  Press(Key('\r'));
  EXPECT_EQ(EnterName(pc), typed);
  EXPECT_EQ(Text(22), "Name: ? " + std::string(32, 'w'));
  EXPECT_EQ(pc.screen.Row(), 24);
  EXPECT_EQ(pc.screen.Column(), 1);
}

TEST_F(NameEntry, ACommaAsksAgainFromColumnOne) {
  Type("Ann,Lee\r");
  Then([this] {
    EXPECT_EQ(Text(10), "   Name: ? Ann,Lee");
    EXPECT_EQ(Text(11), "");
    EXPECT_EQ(Text(12), "Redo from start");
    EXPECT_EQ(Text(13), "Name: ? ?");  // the prompt, and the cursor after it
  });
  Type("  \"Ann, Lee\"  \r");
  EXPECT_EQ(EnterName(pc), "Ann, Lee");
}

TEST_F(NameEntry, RefusedKeysRingTheBell) {
  Type("Ab");
  Press(ScanKey(scan::kUp));
  Press(Key('\x1A'));  // Ctrl+Z would end the text of the score file
  Press(ScanKey(scan::AltLetter('Q')));
  Press(ScanKey(scan::kF1));  // ignored without a bell
  Press(Key('\r'));
  EXPECT_EQ(EnterName(pc), "Ab");
  PlayOutTones();
  EXPECT_EQ(tones.size(), 3u);
}

TEST_F(NameEntry, CtrlCEndsTheProgram) {
  Type("Ann\x03");
  EXPECT_THROW((void)EnterName(pc), ProgramEnd);
  // The notice stands where the cursor stood.
  EXPECT_EQ(Text(10), "   Name: ? Ann*Break*");
}

}  // namespace
}  // namespace picswap::testing
