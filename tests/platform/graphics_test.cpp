// SPDX-License-Identifier: MIT
// Lines, boxes, pixel reads and block images: clipping, corner order, the block layout and its
// room checks, the failures and what they leave untouched.
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/run_time_error.h"
#include "platform/screen.h"

namespace picswap {
namespace {

// Any index other than kInk works here: a pixel counts as drawn only when it differs from this
// fill, so every case starts from a screen filled with it.
constexpr std::uint8_t kBackground = 9;
constexpr int kInk = 0;

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    video->mode = ScreenMode::Graphics;
    // Every test starts in graphics mode; only the last test switches to text mode.
    video->pixels.fill(kBackground);
  }

  // Every pixel changed from the background, as (x, y) pairs.
  [[nodiscard]] std::vector<std::pair<int, int>> InkedPixels() const {
    std::vector<std::pair<int, int>> inked;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (video->Pixel(x, y) != kBackground) inked.emplace_back(x, y);
      }
    }
    return inked;
  }

  // A picture in which every pixel differs from its neighbours, so that a misplaced copy shows.
  void PaintPattern() {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // Horizontal neighbours differ by 7 and vertical ones by 13 modulo 251, never 0, so no
        // pixel equals the one beside or below it.
        video->Pixel(x, y) = static_cast<std::uint8_t>((x * 7 + y * 13) % 251);
      }
    }
  }

  // Members are built in declaration order, so video exists before graphics binds its reference to
  // it.
  std::unique_ptr<VideoState> video = std::make_unique<VideoState>();
  Graphics graphics{*video};
};

// Passes only when the operation throws RunTimeError with IllegalFunctionCall; returning normally
// is a failure, and any other exception is not caught here.
void ExpectIllegalFunctionCall(const std::function<void()>& operation) {
  try {
    operation();
    ADD_FAILURE() << "no run-time error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), ErrorNumber::IllegalFunctionCall);
  }
}

struct Rect {
  int left, top, right, bottom;  // edges included; empty when left > right
  [[nodiscard]] long long Area() const {
    // {1, 1, 0, 0} stands for no pixels; the board, {20, 20, 300, 180}, covers 281 x 161 = 45241.
    return left > right || top > bottom ? 0 : 1LL * (right - left + 1) * (bottom - top + 1);
  }
};

// Horizontal and vertical lines, and boxes: the pixels set are exactly a rectangle cut to the
// screen.
struct AxisCase {
  std::string name;
  int x1, y1, x2, y2;
  Rect expected;
};

void ExpectExactly(const std::vector<std::pair<int, int>>& inked, const Rect& expected) {
  // InkedPixels lists each pixel once, so a count equal to the area plus no pixel outside means
  // every pixel of the rectangle is set.
  EXPECT_EQ(static_cast<long long>(inked.size()), expected.Area());
  for (const auto& [x, y] : inked) {
    EXPECT_TRUE(x >= expected.left && x <= expected.right && y >= expected.top &&
                y <= expected.bottom)
        << "stray pixel at (" << x << ", " << y << ")";
  }
}

TEST_F(GraphicsTest, HorizontalAndVerticalLinesSetTheirPixelsAsFarAsTheyLieOnTheScreen) {
  // Ends are given in drawing order; INT_MIN to INT_MAX on row 3 must still set exactly columns 0
  // to 319.
  const std::vector<AxisCase> cases = {
      {"grid line below the screen", 20, 200, 300, 200, {1, 1, 0, 0}},
      {"column 300 of the board", 300, 20, 300, 180, {300, 20, 300, 180}},
      {"the same line drawn upwards", 300, 180, 300, 20, {300, 20, 300, 180}},
      {"row drawn right to left", 300, 20, 20, 20, {20, 20, 300, 20}},
      {"one pixel", 7, 9, 7, 9, {7, 9, 7, 9}},
      {"left end off the screen", -10, 5, 10, 5, {0, 5, 10, 5}},
      {"right end off the screen", 310, 7, 400, 7, {310, 7, 319, 7}},
      {"both ends off, crossing the screen", 5, -50, 5, 250, {5, 0, 5, 199}},
      {"right of the screen", 320, 0, 320, 199, {1, 1, 0, 0}},
      {"the widest ints", INT_MIN, 3, INT_MAX, 3, {0, 3, 319, 3}},
  };
  for (const AxisCase& line : cases) {
    SCOPED_TRACE(line.name);
    // The screen is refilled for each case so that pixels from the previous line are not counted
    // again.
    video->pixels.fill(kBackground);
    graphics.DrawLine(line.x1, line.y1, line.x2, line.y2, kInk);
    ExpectExactly(InkedPixels(), line.expected);
  }
}

// A sloping line: one pixel per step of its longer axis, both ends set, each pixel within half a
// pixel of the true line; off the screen it is clipped.
struct SlopeCase {
  int x1, y1, x2, y2;
  int expectedPixels;
};

TEST_F(GraphicsTest, SlopingLinesIncludeBothEndsAndFollowTheTrueLine) {
  // Counts are the longer axis length plus one, cut to the screen: (10,10)-(13,40) spans 31 rows;
  // (-5,-5)-(5,5) keeps 0..5, 6 pixels; (300,180)-(340,200) keeps columns 300..319, 20 pixels;
  // (-400,0)-(-100,100) lies wholly off.
  const std::vector<SlopeCase> cases = {
      {0, 0, 9, 3, 10},    {9, 3, 0, 0, 10},     {10, 10, 13, 40, 31},
      {50, 60, 20, 70, 31}, {-5, -5, 5, 5, 6},    {300, 180, 340, 200, 20},
      {0, 199, 319, 0, 320}, {-400, 0, -100, 100, 0},
  };
  for (const SlopeCase& line : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << line.x1 << "," << line.y1 << ")-(" << line.x2
                                      << "," << line.y2 << ")");
    video->pixels.fill(kBackground);
    graphics.DrawLine(line.x1, line.y1, line.x2, line.y2, kInk);
    const auto inked = InkedPixels();
    EXPECT_EQ(static_cast<int>(inked.size()), line.expectedPixels);
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    for (const auto& [x, y] : inked) {
      // Distance along the shorter axis from the true line.
      const double miss = alongX ? std::abs(line.y1 + dy * (x - line.x1) / dx - y)
                                 : std::abs(line.x1 + dx * (y - line.y1) / dy - x);
      // For (0,0)-(9,3) at x = 5 the true y is 15/9, about 1.67, so only y = 2 is within 0.5.
      EXPECT_LE(miss, 0.5) << "at (" << x << ", " << y << ")";
    }
    // Ends off the screen are skipped, since clipping removes them.
    for (const auto& [x, y] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}}) {
      if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
        EXPECT_EQ(video->Pixel(x, y), kInk) << "end (" << x << ", " << y << ")";
      }
    }
  }
}

TEST_F(GraphicsTest, BoxesFillEdgesIncludedWithCornersInAnyOrderClippedToTheScreen) {
  // Corners may come in any order; the last two cases lie wholly off the screen and set nothing.
  const std::vector<AxisCase> cases = {
      {"the board", 20, 20, 300, 180, {20, 20, 300, 180}},
      {"a square", 20, 20, 40, 40, {20, 20, 40, 40}},
      {"the square from its far corner", 40, 40, 20, 20, {20, 20, 40, 40}},
      {"the square from its other corners", 40, 20, 20, 40, {20, 20, 40, 40}},
      {"one pixel", 3, 4, 3, 4, {3, 4, 3, 4}},
      {"over the top-left corner", -10, -10, 5, 5, {0, 0, 5, 5}},
      {"over the bottom-right corner", 400, 400, 310, 190, {310, 190, 319, 199}},
      {"the whole screen and more", -1, -1, 320, 200, {0, 0, 319, 199}},
      {"wholly above the screen", 0, -20, 319, -1, {1, 1, 0, 0}},
      {"wholly right of the screen", 320, 0, 999, 199, {1, 1, 0, 0}},
  };
  for (const AxisCase& box : cases) {
    SCOPED_TRACE(box.name);
    video->pixels.fill(kBackground);
    graphics.FillBox(box.x1, box.y1, box.x2, box.y2, kInk);
    ExpectExactly(InkedPixels(), box.expected);
  }
}

TEST_F(GraphicsTest, ReadPixelGivesTheIndexOnTheScreenAndMinusOneOffIt) {
  video->Pixel(0, 0) = 0;
  video->Pixel(319, 199) = 255;
  video->Pixel(100, 50) = 77;
  // Off the screen ReadPixel gives -1 instead of failing, even at INT_MAX and INT_MIN; (1, 0) was
  // never set and reads the background.
  const struct {
    int x, y, expected;
  } cases[] = {
      {0, 0, 0},     {319, 199, 255}, {100, 50, 77}, {1, 0, kBackground},
      {320, 0, -1},  {0, 200, -1},    {-1, 0, -1},   {0, -1, -1},
      {INT_MAX, INT_MIN, -1},
  };
  for (const auto& pixel : cases) {
    EXPECT_EQ(graphics.ReadPixel(pixel.x, pixel.y), pixel.expected)
        << "(" << pixel.x << ", " << pixel.y << ")";
  }
}

TEST_F(GraphicsTest, DrawingTouchesTheDisplayAndReadingDoesNot) {
  // BlockImageBytes(21, 21) is 4 + 21 x 21 = 445 bytes; the cases run in order, so "block taken"
  // fills it before "block put" draws it.
  std::vector<std::uint8_t> block(BlockImageBytes(21, 21));
  const struct {
    std::string name;
    std::function<void()> operation;
    bool changes;
  } cases[] = {
      {"line", [&] { graphics.DrawLine(1, 1, 30, 1, kInk); }, true},
      {"box", [&] { graphics.FillBox(1, 1, 30, 30, kInk); }, true},
      {"line off the screen", [&] { graphics.DrawLine(20, 200, 300, 200, kInk); }, false},
      {"box off the screen", [&] { graphics.FillBox(-9, -9, -1, -1, kInk); }, false},
      {"pixel read", [&] { (void)graphics.ReadPixel(5, 5); }, false},
      {"block taken", [&] { graphics.GetBlock(20, 20, 40, 40, block); }, false},
      {"block put", [&] { graphics.PutBlock(100, 100, block); }, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const std::uint64_t before = video->generation;
    each.operation();
    // Drawing that sets pixels must move generation; reads, GetBlock and drawing that lands wholly
    // off the screen must leave it as it was.
    EXPECT_EQ(video->generation != before, each.changes);
  }
}

TEST_F(GraphicsTest, GetBlockWritesTheHeaderAndTheRowsWithCornersInAnyOrder) {
  PaintPattern();
  // The same 21 x 21 square named from each pair of opposite corners.
  const int corners[][4] = {{20, 20, 40, 40}, {40, 40, 20, 20}, {40, 20, 20, 40}, {20, 40, 40, 20}};
  for (const auto& c : corners) {
    // Filled with 0xEE so that any byte GetBlock skipped would stand out.
    std::vector<std::uint8_t> room(445, 0xEE);
    graphics.GetBlock(c[0], c[1], c[2], c[3], room);
    // Width in bits 168 = 0x00A8, height 21, both little-endian.
    EXPECT_EQ(room[0], 0xA8);
    EXPECT_EQ(room[1], 0x00);
    EXPECT_EQ(room[2], 21);
    EXPECT_EQ(room[3], 0);
    for (int row = 0; row < 21; ++row) {
      for (int column = 0; column < 21; ++column) {
        // Rows follow the header top to bottom, 21 bytes each with no padding, starting at the
        // top-left corner whatever order the corners came in.
        ASSERT_EQ(room[4 + row * 21 + column], video->Pixel(20 + column, 20 + row))
            << "row " << row << " column " << column;
      }
    }
  }
}

TEST_F(GraphicsTest, TheWholeBoardNeedsRoomFor45245Bytes) {
  PaintPattern();
  // 281 x 161 = 45241 pixels plus the 4-byte header; one byte short must fail before anything is
  // written.
  EXPECT_EQ(BlockImageBytes(281, 161), 45245);
  std::vector<std::uint8_t> tooSmall(45244, 0xEE);
  ExpectIllegalFunctionCall([&] { graphics.GetBlock(20, 20, 300, 180, tooSmall); });
  EXPECT_EQ(tooSmall, std::vector<std::uint8_t>(45244, 0xEE)) << "nothing stored";

  std::vector<std::uint8_t> exact(45245);
  graphics.GetBlock(20, 20, 300, 180, exact);
  // 281 pixels x 8 bits = 2248.
  EXPECT_EQ(exact[0] | (exact[1] << 8), 2248);
  EXPECT_EQ(exact[2] | (exact[3] << 8), 161);
  // Row-major layout puts the bottom-right pixel, (300, 180), in the last byte.
  EXPECT_EQ(exact.back(), video->Pixel(300, 180));
}

TEST_F(GraphicsTest, GetBlockOfARectangleNotWhollyOnTheScreenFails) {
  // Each rectangle has one edge just off the screen, and the last spans every int; 70000 bytes
  // would hold even a whole-screen block of 64004, so room is not what fails.
  const int rectangles[][4] = {
      {-1, 0, 5, 5}, {0, -1, 5, 5}, {310, 0, 320, 5}, {0, 190, 5, 200}, {INT_MIN, 0, INT_MAX, 0}};
  for (const auto& r : rectangles) {
    std::vector<std::uint8_t> room(70000, 0xEE);
    ExpectIllegalFunctionCall([&] { graphics.GetBlock(r[0], r[1], r[2], r[3], room); });
    EXPECT_EQ(room[0], 0xEE) << "nothing stored";
  }
}

TEST_F(GraphicsTest, ABlockPutElsewhereReproducesItsPixelsAndPutBackChangesNothing) {
  PaintPattern();
  std::vector<std::uint8_t> block(BlockImageBytes(21, 21));
  graphics.GetBlock(20, 20, 40, 40, block);

  const auto before = video->pixels;
  graphics.PutBlock(20, 20, block);
  EXPECT_EQ(video->pixels, before);

  // The last square of the board: (280, 160)-(300, 180), and not one pixel around it.
  graphics.PutBlock(280, 160, block);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inside = x >= 280 && x <= 300 && y >= 160 && y <= 180;
      // Inside the square the pixel comes from 260 columns and 140 rows back, where the block was
      // taken: (280, 160) shows what (20, 20) held.
      const std::uint8_t expected = inside ? before[(y - 140) * kScreenWidth + (x - 260)]
                                           : before[y * kScreenWidth + x];
      ASSERT_EQ(video->Pixel(x, y), expected) << "(" << x << ", " << y << ")";
    }
  }
}

// Blocks the screen cannot hold, or whose header the buffer cannot back, draw nothing.
TEST_F(GraphicsTest, PutBlockFailsWithoutDrawingWhenTheBlockLeavesTheScreenOrItsBuffer) {
  PaintPattern();
  // Builds a block whose little-endian header claims widthBits by height, then sets the buffer to
  // size bytes, padding with 1.
  const auto header = [](int widthBits, int height, std::size_t size) {
    // The header is cut short with the buffer when the buffer is under four bytes.
    std::vector<std::uint8_t> block = {
        static_cast<std::uint8_t>(widthBits & 0xFF), static_cast<std::uint8_t>(widthBits >> 8),
        static_cast<std::uint8_t>(height & 0xFF), static_cast<std::uint8_t>(height >> 8)};
    block.resize(size, 1);
    return block;
  };
  // Each case is off by one unit or more: at (300, 180) a 21-pixel block would end at (320, 200);
  // 168 x 22 needs 4 + 462 = 466 bytes against 445; 168 x 21 needs 445 against 444; the whole
  // screen needs 64004 against 1000.
  const struct {
    std::string name;
    int x, y;
    std::vector<std::uint8_t> block;
  } cases[] = {
      {"far corner (320, 200)", 300, 180, header(168, 21, 445)},
      {"far corner right of the screen", 300, 0, header(168, 21, 445)},
      {"far corner below the screen", 0, 180, header(168, 21, 445)},
      {"left of the screen", -1, 0, header(168, 21, 445)},
      {"above the screen", 0, -1, header(168, 21, 445)},
      {"header claims one row more than the buffer", 0, 0, header(168, 22, 445)},
      {"header claims one byte more than the buffer", 0, 0, header(168, 21, 444)},
      {"header claims the widest block", 0, 0, header(0xFFFF, 0xFFFF, 445)},
      {"header claims the whole screen, buffer holds 1000 bytes", 0, 0, header(320 * 8, 200, 1000)},
      {"no room for the header", 0, 0, header(8, 0, 3)},
      {"empty buffer", 0, 0, {}},
  };
  // Taken once: since every case must fail without drawing, the screen stays equal to it across
  // all of them.
  const auto before = video->pixels;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const std::uint64_t generation = video->generation;
    ExpectIllegalFunctionCall([&] { graphics.PutBlock(each.x, each.y, each.block); });
    EXPECT_EQ(video->pixels, before);
    EXPECT_EQ(video->generation, generation);
  }
}

TEST_F(GraphicsTest, AWidthInBitsIsTakenInWholePixels) {
  // 175 bits are 21 whole pixels: the block fits at (299, 0) and covers columns 299-319.
  std::vector<std::uint8_t> block(BlockImageBytes(21, 1), 42);
  // Little-endian header: width 175 bits, height 1; counting the 7 leftover bits as a 22nd pixel
  // would end the block at column 320, off the screen.
  block[0] = 175;
  block[1] = 0;
  block[2] = 1;
  block[3] = 0;
  graphics.PutBlock(299, 0, block);
  // All 21 pixels hold 42, not the background, so exactly columns 299-319 of row 0 count as inked.
  ExpectExactly(InkedPixels(), {299, 0, 319, 0});
}

TEST(GraphicsWithText, ABlockTakenOverPrintedTextCarriesTheTextAlong) {
  auto video = std::make_unique<VideoState>();
  Screen screen{*video};
  Graphics graphics{*video};
  screen.SetScreenMode(ScreenMode::Graphics);
  screen.SetTextColour(14);
  // With the cursor at (1, 1) the character lands in the 8 x 8 cell at pixels (0, 0)-(7, 7), the
  // area checked below.
  screen.SetCursor(1, 1);
  screen.PrintString("A", Separator::NoSeparator);

  int lit = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const std::int16_t colour = graphics.ReadPixel(x, y);
      EXPECT_TRUE(colour == 14 || colour == 0) << colour;
      lit += colour == 14;
    }
  }
  // Text printed in graphics mode is read back by ReadPixel as ink 14 or 0, so GetBlock sees it
  // like any other pixels.
  EXPECT_GT(lit, 8);

  std::vector<std::uint8_t> block(BlockImageBytes(8, 8));
  graphics.GetBlock(0, 0, 7, 7, block);
  graphics.PutBlock(160, 100, block);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(graphics.ReadPixel(160 + x, 100 + y), graphics.ReadPixel(x, y));
    }
  }
}

TEST_F(GraphicsTest, EveryOperationFailsInTheTextModeAndChangesNothing) {
  std::vector<std::uint8_t> block(BlockImageBytes(21, 21));
  // The block is taken while still in graphics mode, so the PutBlock below fails because of the
  // mode and not its buffer.
  graphics.GetBlock(20, 20, 40, 40, block);
  video->mode = ScreenMode::Text;
  std::vector<std::uint8_t> room(445, 0xEE);
  // Calls that would do nothing or return -1 in graphics mode, such as the line on row 200 and
  // ReadPixel(320, 0), must still raise the error in text mode.
  const std::function<void()> operations[] = {
      [&] { graphics.DrawLine(0, 0, 10, 0, kInk); },
      [&] { graphics.DrawLine(20, 200, 300, 200, kInk); },
      [&] { graphics.FillBox(0, 0, 10, 10, kInk); },
      [&] { (void)graphics.ReadPixel(0, 0); },
      [&] { (void)graphics.ReadPixel(320, 0); },
      [&] { graphics.GetBlock(20, 20, 40, 40, room); },
      [&] { graphics.PutBlock(0, 0, block); },
  };
  const auto before = video->pixels;
  const std::uint64_t generation = video->generation;
  for (const auto& operation : operations) {
    ExpectIllegalFunctionCall(operation);
  }
  EXPECT_EQ(video->pixels, before);
  EXPECT_EQ(video->generation, generation);
  // room keeps its 0xEE fill: GetBlock wrote nothing before failing.
  EXPECT_EQ(room, std::vector<std::uint8_t>(445, 0xEE));
}

}  // namespace
}  // namespace picswap
