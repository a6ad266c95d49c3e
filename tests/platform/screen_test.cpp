// SPDX-License-Identifier: MIT
// Tests of the screen: the printing rules (wrap, fit, zones), the text window and its scrolling,
// the two modes, the colour registers and the invalid arguments that fail with error 5.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/default_palette.h"
#include "platform/font.h"
#include "platform/run_time_error.h"
#include "platform/screen.h"

namespace picswap {
namespace {

// ScreenTest fills every pixel with this colour, so a cell that printing never touched still reads
// as '#' in TextAt, while a drawn cell has only colour 0 and its ink.
constexpr int kPicture = 77;  // a colour that stands for a picture under the text

// True when the cell shows the glyph of `code` in `colour` on colour 0, pixel for pixel.
bool CellShows(const VideoState& video, int row, int column, char code, int colour) {
  // The cast to std::uint8_t keeps a char above 127 from becoming a negative index, so every code
  // maps to one of the 256 glyphs.
  const Glyph& glyph = Font8x8()[static_cast<std::uint8_t>(code)];
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Each glyph row is one byte with its leftmost pixel in bit 7: for a row byte of 0x18, only
      // x = 3 and x = 4 are lit.
      const bool lit = (glyph[y] & (0x80 >> x)) != 0;
      // Rows and columns are 1-based, so cell (3, 5) covers pixels x 32-39 and y 16-23; an unlit
      // pixel must be colour 0, so a cell that still holds kPicture anywhere does not match.
      if (video.Pixel((column - 1) * 8 + x, (row - 1) * 8 + y) != (lit ? colour : 0)) {
        return false;
      }
    }
  }
  return true;
}

// The colour of the first pixel of the cell that is not colour 0, or 0.
int InkOf(const VideoState& video, int row, int column) {
  // Scans top row first, left to right; a blank or all-background cell returns 0.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int colour = video.Pixel((column - 1) * 8 + x, (row - 1) * 8 + y);
      if (colour != 0) return colour;
    }
  }
  return 0;
}

// The cells from (row, column) on, read as characters: a glyph of 32-126 in one colour on
// colour 0, '#' for a cell still showing the picture, '?' for anything else.
std::string TextAt(const VideoState& video, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    char shown = '?';
    // Only the top-left pixel is checked for the picture; once '#' is set, the glyph search below
    // is skipped because its loop runs only while shown is '?'.
    if (video.Pixel((c - 1) * 8, (row - 1) * 8) == kPicture) {
      shown = '#';
    }
    // The ink is read from the cell itself, so matching does not depend on the text colour; a
    // blank cell gives ink 0, and since the space glyph lights no pixel, code 32 matches it.
    const int ink = InkOf(video, row, c);
    for (int code = 32; code <= 126 && shown == '?'; ++code) {
      if (CellShows(video, row, c, static_cast<char>(code), ink)) {
        shown = static_cast<char>(code);
      }
    }
    text += shown;
  }
  return text;
}

// Each test starts in graphics mode with every pixel set to the picture colour, so a test can tell
// which cells a call drew over.
class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    // The mode switch comes first because it blanks all pixels to 0; filling afterwards leaves
    // every pixel as kPicture.
    screen.SetScreenMode(ScreenMode::Graphics);
    video.pixels.fill(kPicture);
  }

  [[nodiscard]] std::string Text(int row, int column, int length) const {
    return TextAt(video, row, column, length);
  }

  // Members are built in declaration order, so video is declared before screen, which is built
  // from it.
  VideoState video;
  Screen screen{video};
};

// ---- Printing on the 40-column screen, one table of cases -------------------------------------

enum class Kind { String, Integer, Long };
// One print call: text is used by strings, value by integers (narrowed to 16 bits) and longs.
struct Item {
  Kind kind;
  std::string text;
  std::int32_t value;
  Separator separator;
};
Item Str(std::string text, Separator separator) { return {Kind::String, std::move(text), 0, separator}; }
Item Int(std::int16_t value, Separator separator) { return {Kind::Integer, "", value, separator}; }
Item Lng(std::int32_t value, Separator separator) { return {Kind::Long, "", value, separator}; }

struct Shown {
  int row, column;
  std::string text;  // '#' for a cell that must still show the picture
};

// A case names the start cursor, the items printed in order, the cursor expected afterwards and
// the cells to read back.
struct PrintCase {
  const char* name;
  int row, column;
  std::vector<Item> items;
  int endRow, endColumn;
  std::vector<Shown> shown;
};

// Exactly one full line of the 40-column graphics screen.
const std::string k40(40, 'X');

// Example from the table: at column 35 only columns 35-40 remain, so ten characters move to row 8
// and end at column 11, while six fit and leave column 41; integers print a sign position and a
// trailing blank, so 42, -7, 0, -32768 and 32767 take 4 + 3 + 3 + 7 + 7 = 24 cells, ending at
// column 25.
const PrintCase kPrintCases[] = {
    {"FortyCharactersFillTheRowAndTheNextPrintStartsBelow", 3, 1,
     {Str(k40, Separator::LineEnd), Str("AB", Separator::LineEnd)},
     5, 1,
     {{3, 1, k40}, {4, 1, "AB#"}, {5, 1, "#"}}},
    {"TenCharactersAtColumn35MoveToTheNextRow", 7, 35,
     {Str("ABCDEFGHIJ", Separator::NoSeparator)},
     8, 11,
     {{7, 35, "######"}, {8, 1, "ABCDEFGHIJ#"}}},
    {"SixCharactersAtColumn35FitExactlyAndLeaveAPendingWrap", 7, 35,
     {Str("ABCDEF", Separator::NoSeparator)},
     7, 41,
     {{7, 34, "#ABCDEF"}, {8, 1, "#"}}},
    {"APendingWrapMovesTheNextItemDown", 7, 35,
     {Str("ABCDEF", Separator::NoSeparator), Str("G", Separator::NoSeparator)},
     8, 2,
     {{7, 35, "ABCDEF"}, {8, 1, "G#"}}},
    {"ALineEndAfterColumn40MovesDownOnce", 7, 1,
     {Str(k40, Separator::NoSeparator), Str("", Separator::LineEnd), Str("Z", Separator::LineEnd)},
     9, 1,
     {{7, 1, k40}, {8, 1, "Z#"}}},
    {"AStringLongerThanTheLineWrapsCharacterByCharacter", 2, 1,
     {Str(k40 + "ABCDE", Separator::NoSeparator)},
     3, 6,
     {{2, 1, k40}, {3, 1, "ABCDE#"}}},
    {"ALongStringNotInColumn1StartsOnTheNextLineThenWraps", 2, 35,
     {Str(k40 + "ABCDE", Separator::NoSeparator)},
     4, 6,
     {{2, 35, "######"}, {3, 1, k40}, {4, 1, "ABCDE#"}}},
    {"AnEmptyStringWritesNothingAndAnEmptyLineMovesDown", 5, 10,
     {Str("", Separator::NoSeparator), Str("", Separator::LineEnd)},
     6, 1,
     {{5, 9, "##"}}},
    {"NumberAfterTextOfTheMoveCountLine", 4, 4,
     {Str("Number of moves: ", Separator::NoSeparator), Int(5, Separator::LineEnd)},
     5, 1,
     {{4, 3, "#Number of moves:  5 #"}}},
    {"IntegersCarryASignPositionAndATrailingBlank", 1, 1,
     {Int(42, Separator::NoSeparator), Int(-7, Separator::NoSeparator), Int(0, Separator::NoSeparator),
      Int(-32768, Separator::NoSeparator), Int(32767, Separator::NoSeparator)},
     1, 25,
     {{1, 1, " 42 -7  0 -32768  32767 #"}}},
    {"LongsAtTheirLimits", 1, 1,
     {Lng(-2147483647 - 1, Separator::LineEnd), Lng(2147483647, Separator::LineEnd)},
     3, 1,
     {{1, 1, "-2147483648 #"}, {2, 1, " 2147483647 #"}}},
    {"TheEndScreenCountOverwritesItsCells", 20, 33,
     {Lng(15, Separator::LineEnd)},
     21, 1,
     {{20, 32, "# 15 #"}}},
    {"NextZoneFromColumn1GoesToColumn15", 6, 1,
     {Str("AB", Separator::NextZone), Str("C", Separator::NoSeparator)},
     6, 16,
     {{6, 1, "AB" + std::string(12, ' ') + "C#"}}},
    {"NextZoneFromColumn14GoesToColumn15", 6, 1,
     {Str("ABCDEFGHIJKLM", Separator::NextZone)},
     6, 15,
     {{6, 1, "ABCDEFGHIJKLM #"}}},
    {"NextZoneFromColumn15EndsTheLine", 6, 1,
     {Str("ABCDEFGHIJKLMN", Separator::NextZone)},
     7, 1,
     {{6, 1, "ABCDEFGHIJKLMN#"}}},
    {"NextZoneAtAPendingWrapEndsTheLine", 6, 1,
     {Str(k40, Separator::NextZone), Str("Q", Separator::NoSeparator)},
     7, 2,
     {{6, 1, k40}, {7, 1, "Q#"}}},
    {"NextZoneOfAnEmptyItemInColumn1FillsTheZone", 6, 1,
     {Str("", Separator::NextZone)},
     6, 15,
     {{6, 1, std::string(14, ' ') + "#"}}},
};

class PrintCaseTest : public ScreenTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintCaseTest, LaysOutItemsAndMovesTheCursor) {
  const PrintCase& c = GetParam();
  // Colour 14 only has to differ from 0 and kPicture so that TextAt can find the ink.
  screen.SetTextColour(14);
  screen.SetCursor(c.row, c.column);
  for (const Item& item : c.items) {
    switch (item.kind) {
      case Kind::String: screen.PrintString(item.text, item.separator); break;
      // The narrowing cast is lossless because every Int() item was built from a 16-bit value.
      case Kind::Integer: screen.PrintInteger(static_cast<std::int16_t>(item.value), item.separator); break;
      case Kind::Long: screen.PrintLong(item.value, item.separator); break;
    }
  }
  // The cursor is checked first, then each expected stretch of cells.
  EXPECT_EQ(screen.Row(), c.endRow);
  EXPECT_EQ(screen.Column(), c.endColumn);
  for (const Shown& s : c.shown) {
    EXPECT_EQ(Text(s.row, s.column, static_cast<int>(s.text.size())), s.text)
        << "row " << s.row << ", column " << s.column;
  }
}

// Each case's name becomes the test name, so names must stay unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Printing, PrintCaseTest, ::testing::ValuesIn(kPrintCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, AShorterCountOverASpentOneKeepsTheCellBeyondIt) {
  // " 15 " covers columns 33-36; " 9 " then covers only 33-35, so column 36 keeps the blank of the
  // longer count, giving "# 9  #".
  screen.SetCursor(20, 33);
  screen.PrintLong(15, Separator::LineEnd);
  screen.SetCursor(20, 33);
  screen.PrintLong(9, Separator::LineEnd);
  EXPECT_EQ(Text(20, 32, 6), "# 9  #");
  EXPECT_EQ(screen.Row(), 21);
}

// ---- Drawing characters ------------------------------------------------------------------------

TEST_F(ScreenTest, ACharacterTakesTheTextColourAndPaintsItsCellBackgroundInColour0) {
  screen.SetTextColour(200);
  screen.SetCursor(3, 5);
  screen.PrintString("A", Separator::NoSeparator);
  EXPECT_TRUE(CellShows(video, 3, 5, 'A', 200));
  // Cell (3, 5) spans x 32-39 and y 16-23, so x 31, x 40, y 15 and y 24 are the nearest pixels of
  // the four neighbouring cells.
  EXPECT_EQ(video.Pixel(4 * 8 - 1, 2 * 8), kPicture);  // the cells beside keep the picture
  EXPECT_EQ(video.Pixel(5 * 8, 2 * 8), kPicture);
  EXPECT_EQ(video.Pixel(4 * 8, 2 * 8 - 1), kPicture);
  EXPECT_EQ(video.Pixel(4 * 8, 3 * 8), kPicture);
}

TEST_F(ScreenTest, ThirtySixBlanksEraseTheLeavePromptLine) {
  // Row 12 starts at y = (12 - 1) * 8 = 88, and 36 cells span x 0-287, so x 288 is the first pixel
  // of column 37.
  screen.SetCursor(12, 1);
  screen.PrintString(std::string(36, ' '), Separator::LineEnd);
  for (int y = 88; y <= 95; ++y) {
    for (int x = 0; x <= 287; ++x) {
      ASSERT_EQ(video.Pixel(x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(video.Pixel(288, y), kPicture);
  }
  EXPECT_EQ(video.Pixel(0, 87), kPicture);
  EXPECT_EQ(video.Pixel(0, 96), kPicture);
  EXPECT_EQ(screen.Row(), 13);
  EXPECT_EQ(screen.Column(), 1);
}

TEST_F(ScreenTest, ControlCodesAreDrawnAsGlyphsWithoutMovingTheCursorOtherwise) {
  screen.SetCursor(2, 1);
  screen.SetTextColour(9);
  // The explicit length 5 keeps all five codes; each is drawn as a glyph and advances one column,
  // so the cursor goes from column 1 to 6 without changing rows.
  screen.PrintString(std::string("\a\b\t\r\n", 5), Separator::NoSeparator);
  EXPECT_EQ(screen.Row(), 2);
  EXPECT_EQ(screen.Column(), 6);
  // The third code, the tab, is drawn in column 3.
  EXPECT_TRUE(CellShows(video, 2, 3, '\t', 9));
}

TEST_F(ScreenTest, EveryVisibleChangeBumpsTheGeneration) {
  // The changes run in order on one screen: the line feed scrolls because row 24 is the bottom of
  // the window set by the mode switch, and the last print runs in text mode after "mode 0".
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"print", [&] { screen.PrintString("A", Separator::NoSeparator); }},
      {"line feed that scrolls", [&] { screen.SetCursor(24, 1); screen.LineFeed(); }},
      {"clear", [&] { screen.ClearScreen(); }},
      {"reset palette", [&] { screen.ResetPalette(); }},
      {"palette entry", [&] { screen.SetPaletteEntry(3, 5); }},
      {"cursor", [&] { screen.XorCursor(Screen::CursorShape::Overwrite); }},
      {"mode 0", [&] { screen.SetScreenMode(ScreenMode::Text); }},
      {"text print", [&] { screen.PrintString("B", Separator::NoSeparator); }},
  };
  for (const auto& [name, change] : changes) {
    const auto before = video.generation;
    change();
    // A strict increase is required after each change, not merely a different value.
    EXPECT_GT(video.generation, before) << name;
  }
}

// ---- The text window and scrolling -------------------------------------------------------------

class ScrollTest : public ScreenTest {
 protected:
  // Writes the row's letter ('A' for row 1) in column 1 of rows 1-25.
  void LabelRows() {
    // Resets the window to rows 1-25 first, so that each row set below is a valid cursor row
    // whatever window the test chose earlier.
    screen.ResetTextWindow();
    for (int row = 1; row <= 25; ++row) {
      screen.SetCursor(row, 1);
      // Row 1 gets 'A' and row 25 gets 'Y'.
      screen.PrintString(std::string(1, static_cast<char>('A' + row - 1)), Separator::NoSeparator);
    }
  }
  [[nodiscard]] std::string Column1() const {
    std::string letters;
    // A blank row scrolled in is colour 0 and reads as ' ', so the result always has 25
    // characters.
    for (int row = 1; row <= 25; ++row) letters += Text(row, 1, 1);
    return letters;
  }
};

TEST_F(ScrollTest, AfterTheModeSwitchTheWindowIsRows1To24AndRow25StaysPut) {
  EXPECT_EQ(screen.WindowTop(), 1);
  EXPECT_EQ(screen.WindowBottom(), 24);
  LabelRows();
  // LabelRows set the window to 1-25, so the window of the mode switch is set again here.
  screen.SetTextWindow(1, 24);
  screen.SetCursor(24, 2);
  screen.PrintString("", Separator::LineEnd);
  // Rows 2-24 moved up to rows 1-23, row 24 was blanked and row 25, outside the window, kept its
  // 'Y'.
  EXPECT_EQ(Column1(), "BCDEFGHIJKLMNOPQRSTUVWX Y");
  EXPECT_EQ(screen.Row(), 24);
  // The bottom row of the window is filled with colour 0 over the full width.
  EXPECT_EQ(video.Pixel(319, 23 * 8 + 7), 0);
}

TEST_F(ScrollTest, ALineEndOnRow25BelowTheWindowScrollsTheWindow) {
  LabelRows();
  screen.SetTextWindow(1, 24);
  screen.SetCursor(25, 5);
  // The Z stays on row 25: the line end scrolls the window above it, not the row that holds the
  // cursor.
  screen.PrintString("Z", Separator::LineEnd);
  EXPECT_EQ(Column1(), "BCDEFGHIJKLMNOPQRSTUVWX Y");
  EXPECT_EQ(Text(25, 5, 1), "Z");
  EXPECT_EQ(screen.Row(), 24);
  EXPECT_EQ(screen.Column(), 1);
}

TEST_F(ScrollTest, TheListingWindowScrollsRows2To25AndKeepsRow1) {
  LabelRows();
  // Setting a window puts the cursor at its top row, column 1.
  screen.SetTextWindow(2, 25);
  EXPECT_EQ(screen.Row(), 2);
  EXPECT_EQ(screen.Column(), 1);
  screen.SetCursor(25, 1);
  screen.PrintString("", Separator::LineEnd);
  // Row 1 keeps 'A', rows 3-25 move up one row, and row 25 is blanked.
  EXPECT_EQ(Column1(), "ACDEFGHIJKLMNOPQRSTUVWXY ");
  EXPECT_EQ(screen.Row(), 25);
}

TEST_F(ScrollTest, AnInnerWindowScrollsOnlyItsRowsButTheFullWidth) {
  LabelRows();
  screen.SetCursor(10, 40);
  screen.PrintString("R", Separator::NoSeparator);
  screen.SetTextWindow(5, 10);
  EXPECT_EQ(Text(1, 1, 1), "A");  // setting the window changes nothing on the screen
  screen.SetCursor(10, 1);
  screen.PrintString("", Separator::LineEnd);
  // Rows 6-10 moved up into rows 5-9, dropping 'E', and only row 10 was blanked; the 'R' of column
  // 40 moving to row 9 shows the scroll covers the full width.
  EXPECT_EQ(Column1(), "ABCDFGHIJ KLMNOPQRSTUVWXY");
  EXPECT_EQ(Text(9, 40, 1), "R");
  EXPECT_EQ(Text(10, 40, 1), " ");
}

TEST_F(ScrollTest, ALongTextWrapsIntoAScrollAtTheWindowBottom) {
  LabelRows();
  screen.SetTextWindow(1, 25);
  screen.SetCursor(25, 1);
  // Forty X fill row 25 and leave a pending wrap; the 'O' then wraps, which scrolls the window, so
  // the X end up on row 24 and row 1 loses its 'A'.
  screen.PrintString(k40 + "OK", Separator::NoSeparator);
  EXPECT_EQ(Text(24, 1, 2), "XX");
  EXPECT_EQ(Text(25, 1, 3), "OK ");
  EXPECT_EQ(Text(1, 1, 1), "B");
}

TEST_F(ScreenTest, WindowResetsAndClearMoveTheCursor) {
  screen.SetTextWindow(7, 9);
  screen.SetCursor(8, 3);
  // Clearing puts the cursor at the window's top row, 7, not at row 1.
  screen.ClearScreen();
  EXPECT_EQ(screen.Row(), 7);
  EXPECT_EQ(screen.Column(), 1);
  screen.SetCursor(9, 3);
  screen.ResetTextWindow();
  EXPECT_EQ(screen.WindowTop(), 1);
  EXPECT_EQ(screen.WindowBottom(), 25);
  EXPECT_EQ(screen.Row(), 1);
  EXPECT_EQ(screen.Column(), 1);
}

TEST_F(ScreenTest, ClearScreenBlanksEveryPixelAndKeepsColourAndRegisters) {
  screen.SetTextColour(33);
  screen.SetPaletteEntry(1, 1);
  screen.ClearScreen();
  // Every pixel is blanked, including row 25, which lies outside the window of rows 1-24.
  for (const auto pixel : video.pixels) ASSERT_EQ(pixel, 0);
  EXPECT_EQ(screen.TextColour(), 33);
  // A palette value of 1 sets only red, since red is the low byte of the packed value.
  EXPECT_EQ(video.registers[1], (Rgb6{1, 0, 0}));
}

// ---- The line-input cursor ---------------------------------------------------------------------

TEST_F(ScreenTest, TheXorCursorCoversItsShapeAndRestoresTheCellWhenAppliedAgain) {
  screen.SetTextColour(12);
  screen.SetCursor(3, 5);
  screen.PrintString("A", Separator::NoSeparator);
  screen.SetCursor(3, 5);
  const auto before = video.pixels;
  for (const auto shape : {Screen::CursorShape::Overwrite, Screen::CursorShape::Insert}) {
    screen.XorCursor(shape);
    // Overwrite inverts all eight pixel rows of the cell, Insert only the lower four, rows 4-7.
    const int firstRow = shape == Screen::CursorShape::Insert ? 4 : 0;
    for (int y = 0; y < 8; ++y) {
      const int expectedXor = y >= firstRow ? 12 : 0;
      // The pixels are XORed with the text colour 12; the buffer is row-major, so (32, 16 + y) is
      // at index (16 + y) * kScreenWidth + 32.
      EXPECT_EQ(video.Pixel(32, 16 + y), before[(16 + y) * kScreenWidth + 32] ^ expectedXor);
    }
    EXPECT_EQ(video.Pixel(40, 16), kPicture);
    // XOR is its own inverse, so a second application must restore the buffer exactly.
    screen.XorCursor(shape);
    EXPECT_EQ(video.pixels, before);
  }
}

TEST_F(ScreenTest, TheXorCursorAtAPendingWrapTouchesNoPixel) {
  screen.SetCursor(25, 40);
  // Printing in column 40 leaves the cursor in column 41 without wrapping, and at that position
  // there is no cell for the cursor to cover.
  screen.PrintString("A", Separator::NoSeparator);
  ASSERT_EQ(screen.Column(), 41);
  const auto before = video.pixels;
  screen.XorCursor(Screen::CursorShape::Overwrite);
  EXPECT_EQ(video.pixels, before);
}

TEST_F(ScreenTest, WriteCharacterWrapsLikePrintingAndHasNoControlMeaning) {
  screen.SetCursor(4, 40);
  // Q fills column 40 and leaves a pending wrap; code 13 then wraps to row 5 and is drawn as a
  // glyph, ending in column 2.
  screen.WriteCharacter('Q');
  screen.WriteCharacter(13);
  EXPECT_EQ(Text(4, 40, 1), "Q");
  EXPECT_EQ(screen.Row(), 5);
  EXPECT_EQ(screen.Column(), 2);
  EXPECT_TRUE(CellShows(video, 5, 1, 13, screen.TextColour()));
}

// ---- Modes -------------------------------------------------------------------------------------

TEST(ScreenModeTest, TheStartUpScreenIsAn80ColumnTextScreenThatMode0Keeps) {
  VideoState video;
  Screen screen(video);
  EXPECT_EQ(video.mode, ScreenMode::Text);
  EXPECT_EQ(screen.LineWidth(), 80);
  // A cell with a code other than blank and an attribute other than 0x07, so that ClearScreen
  // visibly resets both.
  video.cells[0] = TextCell{'Z', 0x1F};
  screen.ClearScreen();
  EXPECT_EQ(video.cells[0].code, ' ');
  EXPECT_EQ(video.cells[0].attribute, 0x07);
  screen.PrintString(std::string(79, 'x'), Separator::NoSeparator);
  screen.SetScreenMode(ScreenMode::Text);  // already the text screen: kept as it is
  EXPECT_EQ(video.textColumns, 80);
  EXPECT_EQ(screen.Column(), 80);
  // After 79 characters the cursor is in column 80; two characters do not fit there, so "yz" moves
  // to row 2 and column 80 of row 1 stays blank.
  screen.PrintString("yz", Separator::NoSeparator);  // does not fit in the one column left
  EXPECT_EQ(video.Cell(2, 1).code, 'y');
  EXPECT_EQ(video.Cell(2, 1).attribute, 0x07);
  EXPECT_EQ(video.Cell(1, 79).code, 'x');
  EXPECT_EQ(video.Cell(1, 80).code, ' ');
  screen.SetCursor(3, 80);  // the start-up screen has 80 columns to set the cursor to
  EXPECT_THROW(screen.SetCursor(3, 81), RunTimeError);
}

TEST(ScreenModeTest, ZonesOnThe80ColumnScreenUseItsWidth) {
  VideoState video;
  Screen screen(video);
  // Zones are 14 columns wide, starting at columns 1, 15, 29, 43 and 57, so column 29 goes to 43;
  // from column 57 the line ends instead.
  screen.SetCursor(1, 29);
  screen.PrintString("", Separator::NextZone);
  EXPECT_EQ(screen.Column(), 43);
  screen.SetCursor(1, 57);
  screen.PrintString("", Separator::NextZone);
  EXPECT_EQ(screen.Row(), 2);
  EXPECT_EQ(screen.Column(), 1);
}

TEST(ScreenModeTest, Mode13StartsBlackWithTheDefaultColoursAndAskingAgainChangesNothing) {
  VideoState video;
  // Registers set to a non-default value, so the test shows the mode switch rewrites them all.
  video.registers.fill(Rgb6{1, 2, 3});
  Screen screen(video);
  screen.SetScreenMode(ScreenMode::Graphics);
  EXPECT_EQ(video.mode, ScreenMode::Graphics);
  EXPECT_EQ(video.registers, DefaultPalette());
  EXPECT_EQ(screen.TextColour(), 15);
  EXPECT_EQ(screen.WindowTop(), 1);
  EXPECT_EQ(screen.WindowBottom(), 24);
  EXPECT_EQ(screen.LineWidth(), 40);
  for (const auto pixel : video.pixels) ASSERT_EQ(pixel, 0);

  screen.SetCursor(5, 5);
  screen.SetTextColour(3);
  // Four characters from column 5 leave the cursor in column 9.
  screen.PrintString("keep", Separator::NoSeparator);
  screen.SetPaletteEntry(7, 0);
  // A snapshot taken after changes that a real mode switch would undo: the text, the colour, the
  // cursor and register 7.
  const VideoState before = video;
  screen.SetScreenMode(ScreenMode::Graphics);
  EXPECT_EQ(video.pixels, before.pixels);
  EXPECT_EQ(video.registers, before.registers);
  EXPECT_EQ(video.generation, before.generation);
  EXPECT_EQ(screen.Row(), 5);
  EXPECT_EQ(screen.Column(), 9);
  EXPECT_EQ(screen.TextColour(), 3);
}

TEST(ScreenModeTest, Mode0AfterMode13IsA40ColumnTextScreenInGreyOnBlack) {
  VideoState video;
  Screen screen(video);
  screen.SetScreenMode(ScreenMode::Graphics);
  screen.ResetTextWindow();
  screen.SetTextColour(250);
  screen.SetCursor(20, 20);
  screen.SetScreenMode(ScreenMode::Text);
  EXPECT_EQ(video.mode, ScreenMode::Text);
  EXPECT_EQ(video.textColumns, 40);
  EXPECT_EQ(screen.LineWidth(), 40);
  EXPECT_EQ(screen.TextColour(), 7);
  EXPECT_EQ(screen.Row(), 1);
  EXPECT_EQ(screen.Column(), 1);
  EXPECT_EQ(screen.WindowBottom(), 24);
  screen.ClearScreen();
  // The empty line only moves down, so row 4 stays blank and five lines leave the cursor on row 6.
  for (const char* line : {"ERROR FOUND", "ALL FILES IN SAME DIRECTORY?", "VGA CARD AND MONITOR?", "",
                           "PRESS A KEY"}) {
    screen.PrintString(line, Separator::LineEnd);
  }
  EXPECT_EQ(video.Cell(1, 1).code, 'E');
  EXPECT_EQ(video.Cell(1, 11).code, 'D');
  EXPECT_EQ(video.Cell(5, 1).code, 'P');
  EXPECT_EQ(video.Cell(5, 1).attribute, 0x07);
  EXPECT_EQ(video.Cell(4, 1).code, ' ');
  EXPECT_EQ(screen.Row(), 6);
  // Forty characters fill row 6 and 'W' wraps to row 7, as on the graphics screen.
  screen.PrintString(k40 + "W", Separator::NoSeparator);  // wraps at column 41 here too
  EXPECT_EQ(video.Cell(7, 1).code, 'W');
}

TEST(ScreenModeTest, Mode0ScrollsItsCellsWithinTheWindow) {
  VideoState video;
  Screen screen(video);
  screen.SetScreenMode(ScreenMode::Graphics);
  screen.SetScreenMode(ScreenMode::Text);
  screen.SetCursor(1, 1);
  screen.PrintString("top", Separator::NoSeparator);
  screen.SetCursor(25, 1);
  screen.PrintString("bottom", Separator::NoSeparator);
  screen.SetCursor(24, 1);
  screen.PrintString("last", Separator::LineEnd);
  // With the window at rows 1-24, the line end on row 24 scrolls rows 2-24 up; row 25, outside the
  // window, keeps "bottom".
  EXPECT_EQ(video.Cell(1, 1).code, ' ');  // row 1 scrolled away
  EXPECT_EQ(video.Cell(23, 1).code, 'l');
  EXPECT_EQ(video.Cell(24, 1).code, ' ');
  EXPECT_EQ(video.Cell(24, 1).attribute, 0x07);
  EXPECT_EQ(video.Cell(25, 1).code, 'b');
}

// ---- Invalid arguments -------------------------------------------------------------------------

struct CallCase {
  const char* name;
  std::function<void(Screen&)> call;
};

// Each call must fail with IllegalFunctionCall; the palette value packs red in bits 0-7, green in
// 8-15 and blue in 16-23, each 0-63, and a cursor row outside the window fails unless it is 25.
const CallCase kFailingCalls[] = {
    {"Mode1", [](Screen& s) { s.SetScreenMode(static_cast<ScreenMode>(1)); }},
    {"Mode12", [](Screen& s) { s.SetScreenMode(static_cast<ScreenMode>(12)); }},
    {"ModeNegative", [](Screen& s) { s.SetScreenMode(static_cast<ScreenMode>(-13)); }},
    {"TextColour256", [](Screen& s) { s.SetTextColour(256); }},
    {"TextColourNegative", [](Screen& s) { s.SetTextColour(-1); }},
    {"CursorRow0", [](Screen& s) { s.SetCursor(0, 1); }},
    {"CursorColumn0", [](Screen& s) { s.SetCursor(1, 0); }},
    {"CursorColumn41", [](Screen& s) { s.SetCursor(1, 41); }},
    {"CursorRow26", [](Screen& s) { s.SetCursor(26, 1); }},
    {"CursorRow25Column41", [](Screen& s) { s.SetCursor(25, 41); }},
    {"CursorAboveTheWindow", [](Screen& s) { s.SetTextWindow(2, 25); s.SetCursor(1, 1); }},
    {"CursorBelowTheWindowNot25", [](Screen& s) { s.SetTextWindow(5, 10); s.SetCursor(11, 1); }},
    {"WindowTop0", [](Screen& s) { s.SetTextWindow(0, 5); }},
    {"WindowTopAboveBottom", [](Screen& s) { s.SetTextWindow(6, 5); }},
    {"WindowBottom26", [](Screen& s) { s.SetTextWindow(1, 26); }},
    {"PaletteIndex256", [](Screen& s) { s.SetPaletteEntry(256, 0); }},
    {"PaletteIndexNegative", [](Screen& s) { s.SetPaletteEntry(-1, 0); }},
    {"PaletteRed64", [](Screen& s) { s.SetPaletteEntry(0, 64); }},
    {"PaletteGreen64", [](Screen& s) { s.SetPaletteEntry(0, 64 * 256); }},
    {"PaletteBlue64", [](Screen& s) { s.SetPaletteEntry(0, 64 * 65536); }},
    {"PaletteBitAboveBlue", [](Screen& s) { s.SetPaletteEntry(0, 0x1000000); }},
    {"PaletteNegative", [](Screen& s) { s.SetPaletteEntry(0, -1); }},
};

class FailingCallTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(FailingCallTest, FailsWithIllegalFunctionCall) {
  VideoState video;
  Screen screen(video);
  // Each case starts from graphics mode, where there are 40 columns and the window is rows 1-24,
  // so column 41 is out of range.
  screen.SetScreenMode(ScreenMode::Graphics);
  try {
    GetParam().call(screen);
    // Reached only when the call returned without throwing.
    FAIL() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), ErrorNumber::IllegalFunctionCall);
  }
}

INSTANTIATE_TEST_SUITE_P(InvalidArguments, FailingCallTest, ::testing::ValuesIn(kFailingCalls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenLimitsTest, TheLimitsThemselvesAreAccepted) {
  VideoState video;
  Screen screen(video);
  screen.SetScreenMode(ScreenMode::Graphics);
  EXPECT_NO_THROW(screen.SetTextColour(255));
  EXPECT_NO_THROW(screen.SetTextColour(0));
  // These calls run in order: the window (25, 25) is set after the cursor test of row 24, and row
  // 25 is then accepted below the one-row window (1, 1).
  EXPECT_NO_THROW(screen.SetCursor(25, 40));
  EXPECT_NO_THROW(screen.SetCursor(24, 1));
  EXPECT_NO_THROW(screen.SetTextWindow(25, 25));
  EXPECT_NO_THROW(screen.SetTextWindow(1, 1));
  EXPECT_NO_THROW(screen.SetCursor(25, 1));  // row 25 is always allowed
  // The largest packed value: 63 in each of the three colour bytes.
  EXPECT_NO_THROW(screen.SetPaletteEntry(255, 63 + 63 * 256 + 63 * 65536));
  EXPECT_NO_THROW(screen.SetPaletteEntry(0, 0));
  EXPECT_NO_THROW(screen.SetScreenMode(ScreenMode::Text));
}

// ---- Colour registers --------------------------------------------------------------------------

struct PaletteValue {
  int index;
  Rgb6 colour;
};

TEST(DefaultPaletteTest, HoldsTheStandardVgaValues) {
  const PaletteValue values[] = {
      {0, {0, 0, 0}},      {1, {0, 0, 42}},     {6, {42, 21, 0}},    {7, {42, 42, 42}},
      {8, {21, 21, 21}},   {14, {63, 63, 21}},  {15, {63, 63, 63}},  {16, {0, 0, 0}},
      {23, {24, 24, 24}},  {31, {63, 63, 63}},  {32, {0, 0, 63}},    {36, {63, 0, 63}},
      {40, {63, 0, 0}},    {44, {63, 63, 0}},   {48, {0, 63, 0}},    {52, {0, 63, 63}},
      {55, {0, 16, 63}},   {56, {31, 31, 63}},  {59, {55, 31, 63}},  {80, {45, 45, 63}},
      {104, {0, 0, 28}},   {113, {28, 7, 0}},  {128, {14, 14, 28}}, {152, {20, 20, 28}},
      {176, {0, 0, 16}},   {200, {8, 8, 16}},   {224, {11, 11, 16}}, {236, {16, 16, 11}},
      {247, {11, 12, 16}}, {248, {0, 0, 0}},    {255, {0, 0, 0}},
  };
  // Spot checks spread over all 256 entries, including the black entries 248 and 255.
  for (const auto& [index, colour] : values) {
    EXPECT_EQ(DefaultPalette()[index], colour) << "entry " << index;
  }
  // The 16 text-mode colours equal the first 16 default registers.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(TextModeColour(i), DefaultPalette()[i]);
  }
}

TEST_F(ScreenTest, SetPaletteEntryWritesOneRegisterAndLeavesThePixels) {
  video.pixels.fill(250);
  // 3685169 = 56 * 65536 + 59 * 256 + 49, so red 49, green 59 and blue 56.
  screen.SetPaletteEntry(250, 3685169);
  EXPECT_EQ(video.registers[250], (Rgb6{49, 59, 56}));
  EXPECT_EQ(video.registers[249], DefaultPalette()[249]);
  // The pixels keep their index 250; only the register behind it changes.
  EXPECT_EQ(video.Pixel(100, 100), 250);
}

TEST_F(ScreenTest, ResetPaletteRestoresTheDefaultColoursAndNothingElse) {
  video.registers.fill(Rgb6{9, 9, 9});
  screen.SetCursor(6, 7);
  screen.SetTextColour(99);
  screen.ResetPalette();
  EXPECT_EQ(video.registers, DefaultPalette());
  // Pixels, cursor and text colour are untouched; only the registers go back to the defaults.
  EXPECT_EQ(video.Pixel(0, 0), kPicture);
  EXPECT_EQ(screen.Row(), 6);
  EXPECT_EQ(screen.Column(), 7);
  EXPECT_EQ(screen.TextColour(), 99);
}

// ---- Printing into a file ----------------------------------------------------------------------

struct FileCase {
  const char* name;
  std::function<void(TextFilePrinter&)> print;
  std::string bytes;
};

// Zones in a file are 14 columns counted from column 0: "ab" reaches column 2 and gets 12 blanks,
// and "abc" then reaches 17, which is 3 past a zone start, so it gets 11 blanks.
const FileCase kFileCases[] = {
    {"ScoreLineZones",
     [](TextFilePrinter& f) {
       f.PrintString("ab", Separator::NextZone);
       f.PrintString("abc", Separator::NextZone);
       f.PrintInteger(42, Separator::LineEnd);
     },
     "ab" + std::string(12, ' ') + "abc" + std::string(11, ' ') + " 42 \r\n"},
    {"ZoneBoundaryReachedExactlyGetsAWholeZone",
     [](TextFilePrinter& f) { f.PrintString("ABCDEFGHIJKLMN", Separator::NextZone); },
     "ABCDEFGHIJKLMN" + std::string(14, ' ')},
    {"ZonesAreAlwaysWrittenBeyondAnyLineWidth",
     [](TextFilePrinter& f) { f.PrintString(std::string(200, 'x'), Separator::NextZone); },
     std::string(200, 'x') + std::string(10, ' ')},
    {"TheColumnCountsModulo256",
     [](TextFilePrinter& f) {
       // After 256 characters the column, counted modulo 256, is back at 0, so "y" reaches column
       // 1 and gets 13 blanks.
       f.PrintString(std::string(256, 'x'), Separator::NoSeparator);
       f.PrintString("y", Separator::NextZone);
     },
     std::string(256, 'x') + "y" + std::string(13, ' ')},
    {"LineEndIsCrLfAndRestartsTheColumn",
     [](TextFilePrinter& f) {
       f.PrintString("abc", Separator::LineEnd);
       f.PrintString("d", Separator::NextZone);
     },
     "abc\r\nd" + std::string(13, ' ')},
    {"ControlCodesDoNotCountButACarriageReturnRestarts",
     [](TextFilePrinter& f) {
       // The literal is split so the hex escape ends at \x02; otherwise the hex digits a and b
       // would be taken into it. The codes \x01 and \x02 do not advance the column, and the \r
       // resets it, so "c" reaches column 1.
       f.PrintString("\x01\x02" "ab\rc", Separator::NextZone);
     },
     "\x01\x02" "ab\rc" + std::string(13, ' ')},
    {"NegativeIntegerAndNoSeparator",
     [](TextFilePrinter& f) {
       // A negative number takes no leading blank but keeps the trailing one.
       f.PrintInteger(-5, Separator::NoSeparator);
       f.PrintString("", Separator::LineEnd);
     },
     "-5 \r\n"},
    {"AnEmptyItemWithNextZoneAtColumn0",
     [](TextFilePrinter& f) { f.PrintString("", Separator::NextZone); },
     std::string(14, ' ')},
};

class FileCaseTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileCaseTest, WritesTheBytes) {
  // A new printer starts at column 0 with no bytes written.
  TextFilePrinter file;
  GetParam().print(file);
  EXPECT_EQ(file.Bytes(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(FilePrinting, FileCaseTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintFormatTest, NumbersAndZones) {
  EXPECT_EQ(FormatNumber(0), " 0 ");
  EXPECT_EQ(FormatNumber(-1), "-1 ");
  // FormatNumber takes a 64-bit value, and even the most negative one prints in full.
  EXPECT_EQ(FormatNumber(INT64_MIN), "-9223372036854775808 ");
  // The blanks are 14 minus the column modulo 14: 255 is 3 past 252, so 11 blanks.
  EXPECT_EQ(ZoneBlanks(0), 14);
  EXPECT_EQ(ZoneBlanks(13), 1);
  EXPECT_EQ(ZoneBlanks(14), 14);
  EXPECT_EQ(ZoneBlanks(255), 11);
}

}  // namespace
}  // namespace picswap
