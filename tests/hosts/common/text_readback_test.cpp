// SPDX-License-Identifier: MIT
// Reading text back from the display: glyphs in one colour on colour 0 read as their characters.
#include "hosts/common/text_readback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/font.h"

namespace picswap {
namespace {

class GraphicsTextReadback : public ::testing::Test {
 protected:
  void SetUp() override { video->mode = ScreenMode::Graphics; }

  // Draws a glyph the way printing does: its pixels in the colour, the rest of the cell in
  // background.
  void Draw(int row, int column, std::uint8_t code, std::uint8_t colour,
            std::uint8_t background = 0) {
    const Glyph& glyph = Font8x8()[code];
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool lit = (glyph[y] & (0x80 >> x)) != 0;
        video->Pixel((column - 1) * 8 + x, (row - 1) * 8 + y) = lit ? colour : background;
      }
    }
  }

  std::unique_ptr<VideoState> video = std::make_unique<VideoState>();
};

TEST_F(GraphicsTextReadback, ReadsPrintedCharactersAndTheirColour) {
  const std::string text = "MOVES: 12 ~{}";
  for (std::size_t i = 0; i < text.size(); ++i) {
    Draw(25, 28 + static_cast<int>(i), static_cast<std::uint8_t>(text[i]), 250);
  }
  Draw(1, 1, 'A', 14);
  Draw(1, 40, 'z', 255);

  EXPECT_EQ(ReadTextRow(*video, 25), std::string(27, ' ') + text);
  EXPECT_EQ(ReadTextRow(*video, 1), "A" + std::string(38, ' ') + "z");
  const CellReading a = ReadCell(*video, 1, 1);
  EXPECT_TRUE(a.readable);
  EXPECT_EQ(a.code, 'A');
  EXPECT_EQ(a.colour, 14);
  const CellReading blank = ReadCell(*video, 2, 1);
  EXPECT_TRUE(blank.readable);
  EXPECT_EQ(blank.code, ' ');
  EXPECT_EQ(blank.colour, 0);
}

TEST_F(GraphicsTextReadback, CellsThatAreNotOneGlyphOnColourZeroAreUnreadable) {
  Draw(3, 1, 'A', 14, 3);  // a glyph on a coloured background
  Draw(3, 2, 'B', 14);
  video->Pixel(8 + 7, 16 + 7) = 9;  // a second colour in the cell
  Draw(3, 3, 'C', 14);
  video->Pixel(16 + 7, 16 + 7) ^= 14;                     // one pixel more or less than the glyph
  for (int x = 24; x < 32; ++x) video->Pixel(x, 16) = 5;  // a line, not a glyph
  video->Pixel(24, 17) = 5;

  EXPECT_EQ(ReadTextRow(*video, 3).substr(0, 4), "????");
  for (int column = 1; column <= 4; ++column) {
    EXPECT_FALSE(ReadCell(*video, 3, column).readable) << column;
  }
}

TEST_F(GraphicsTextReadback, CodesOutsidePrintableAsciiShowAsQuestionMarksButKeepTheirCode) {
  Draw(5, 1, 1, 7);  // the smiling face
  const CellReading face = ReadCell(*video, 5, 1);
  EXPECT_TRUE(face.readable);
  EXPECT_EQ(face.code, 1);
  EXPECT_EQ(ShownCharacter(face), '?');
}

TEST_F(GraphicsTextReadback, PositionsOutsideTheScreenAreUnreadable) {
  EXPECT_FALSE(ReadCell(*video, 0, 1).readable);
  EXPECT_FALSE(ReadCell(*video, 26, 1).readable);
  EXPECT_FALSE(ReadCell(*video, 1, 41).readable);
  EXPECT_FALSE(ReadCell(*video, 1, 0).readable);
}

TEST(TextModeReadback, ReadsTheCellsAtTheScreensWidth) {
  auto video = std::make_unique<VideoState>();
  video->mode = ScreenMode::Text;
  video->textColumns = 40;
  const std::string line = "ERROR FOUND";
  for (std::size_t i = 0; i < line.size(); ++i) {
    video->Cell(1, 1 + static_cast<int>(i)) = TextCell{static_cast<std::uint8_t>(line[i]), 0x07};
  }
  video->Cell(2, 1) = TextCell{'X', 0x17};  // on a blue background
  video->Cell(2, 2) = TextCell{'Y', 0x00};  // black on black shows nothing

  EXPECT_EQ(ReadTextRow(*video, 1), line + std::string(29, ' '));
  EXPECT_EQ(ReadTextRow(*video, 2).substr(0, 2), "? ");
  const CellReading e = ReadCell(*video, 1, 1);
  EXPECT_EQ(e.code, 'E');
  EXPECT_EQ(e.colour, 7);

  video->textColumns = 80;
  EXPECT_EQ(ReadTextRow(*video, 1).size(), 80u);
  EXPECT_TRUE(ReadCell(*video, 1, 80).readable);
  EXPECT_FALSE(ReadCell(*video, 1, 81).readable);
}

}  // namespace
}  // namespace picswap
