// SPDX-License-Identifier: MIT
// The board's geometry, grid, sample table and solved test.
#include "board/board_layout.h"

#include <gtest/gtest.h>

#include "board/board_fixture.h"

namespace picswap::testing {
namespace {

TEST(SnapToSquare, MapsCoordinatesToTheirSquaresCorner) {
  const std::pair<int, int> cases[] = {{22, 20},   {39, 20},   {40, 40},
                                       {175, 160}, {290, 280}, {20, 20}};
  for (const auto& [v, corner] : cases) {
    EXPECT_EQ(SnapToSquare(static_cast<std::int16_t>(v)), corner) << "v = " << v;
  }
}

using BoardLayout = BoardFixture;

TEST_F(BoardLayout, GridLinesAreBlackAndUnbrokenInsideTheBoardOnly) {
  pc.graphics.FillBox(0, 0, 319, 199, 77);
  DrawGrid(pc);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool inBoard =
          x >= kBoardLeft && x <= kBoardRight && y >= kBoardTop && y <= kBoardBottom;
      const bool onLine = inBoard && (x % kSquarePitch == 0 || y % kSquarePitch == 0);
      ASSERT_EQ(pc.video.Pixel(x, y), onLine ? 0 : 77) << x << "," << y;
      // The tools draw the grid over their previews and the icon by this one test.
      ASSERT_EQ(OnBoardGrid(x, y), onLine) << x << "," << y;
    }
  }
}

TEST_F(BoardLayout, SampleTableRunsDownEachColumnAtCornerPlusTwo) {
  PaintNumberedSquares();
  DrawGrid(pc);
  BuildSampleTable(pc, state);
  struct Case {
    int entry, x, y;
  };
  for (const Case& c : {Case{1, 22, 22}, Case{8, 22, 162}, Case{9, 42, 22}, Case{112, 282, 162}}) {
    EXPECT_EQ(state.sampleTable[c.entry].x, c.x) << c.entry;
    EXPECT_EQ(state.sampleTable[c.entry].y, c.y) << c.entry;
    EXPECT_EQ(state.sampleTable[c.entry].colour, c.entry) << c.entry;
  }
}

TEST_F(BoardLayout, SolvedTestSeesAnExchangeUnlessTheSamplesShareAColour) {
  PaintNumberedSquares();
  DrawGrid(pc);
  BuildSampleTable(pc, state);
  ASSERT_TRUE(BoardIsSolved(pc, state));

  const Point a{20, 20};
  const Point b{280, 160};
  const SquareImage aImage = GetSquare(pc, a);
  const SquareImage bImage = GetSquare(pc, b);
  PutSquare(pc, a, bImage);
  PutSquare(pc, b, aImage);
  EXPECT_FALSE(BoardIsSolved(pc, state));
  PutSquare(pc, a, aImage);
  PutSquare(pc, b, bImage);
  EXPECT_TRUE(BoardIsSolved(pc, state));

  // Two squares whose sample pixels have one colour are interchangeable for the test.
  pc.video.Pixel(42, 22) = 5;
  BuildSampleTable(pc, state);
  const SquareImage fifth = GetSquare(pc, {20, 100});  // square 5, sample colour 5
  const SquareImage ninth = GetSquare(pc, {40, 20});   // square 9, sample now colour 5 too
  PutSquare(pc, {20, 100}, ninth);
  PutSquare(pc, {40, 20}, fifth);
  EXPECT_TRUE(BoardIsSolved(pc, state));
}

TEST_F(BoardLayout, SquareBlockOfTheLastSquareTakesTheFrameLines) {
  PaintNumberedSquares();
  DrawGrid(pc);
  const SquareImage image = GetSquare(pc, {280, 160});
  EXPECT_EQ(image.size(), 4u + 21 * 21);
  EXPECT_EQ(image[0] | image[1] << 8, 168);
  EXPECT_EQ(image[2] | image[3] << 8, 21);
  // The block's last pixel is (300, 180), on the frame.
  EXPECT_EQ(image[4 + 21 * 21 - 1], 0);
}

}  // namespace
}  // namespace picswap::testing
