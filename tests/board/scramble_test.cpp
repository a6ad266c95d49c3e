// SPDX-License-Identifier: MIT
// Scrambling: where random numbers land, repeatability, and what a scramble keeps intact.
#include "board/scramble.h"

#include <gtest/gtest.h>

#include <set>

#include "board/board_fixture.h"
#include "board/board_layout.h"

namespace picswap::testing {
namespace {

TEST(BoardPoint, RandomNumbersReachEveryEdgeSquare) {
  struct Case {
    float rx, ry;
    Point point, square;
  };
  const float justBelowOne = 16777215.0f / 16777216.0f;
  const Case cases[] = {
      {0.0f, 0.0f, {21, 21}, {20, 20}},
      {justBelowOne, justBelowOne, {296, 176}, {280, 160}},
      {0.5f, 0.5f, {158, 98}, {140, 80}},  // 158.5 and 98.5 go to the even neighbour
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardPoint(c.rx, c.ry), c.point) << c.rx;
    EXPECT_EQ(SnapToSquare(BoardPoint(c.rx, c.ry)), c.square) << c.rx;
  }
}

class Scramble : public BoardFixture {
 protected:
  void ScrambleFromSeed(double seed) {
    PaintNumberedSquares();
    DrawGrid(pc);
    BuildSampleTable(pc, state);
    pc.random.SeedRandom(seed);
    ScrambleBoard(pc);
  }
};

TEST_F(Scramble, KeepsTheGridAndEverySquareExactlyOnce) {
  ScrambleFromSeed(43200.25);
  std::multiset<int> squares;
  for (int x = kBoardLeft; x < kBoardRight; x += kSquarePitch) {
    for (int y = kBoardTop; y < kBoardBottom; y += kSquarePitch) {
      squares.insert(SquareAt(x, y));
    }
  }
  for (int n = 1; n <= kSquareCount; ++n) {
    EXPECT_EQ(squares.count(n), 1u) << "square " << n;
  }
  for (int i = kBoardLeft; i <= kBoardRight; ++i) {
    for (int line = kBoardTop; line <= kBoardBottom; line += kSquarePitch) {
      ASSERT_EQ(pc.video.Pixel(i, line), 0) << "row " << line;
    }
  }
  for (int i = kBoardTop; i <= kBoardBottom; ++i) {
    for (int line = kBoardLeft; line <= kBoardRight; line += kSquarePitch) {
      ASSERT_EQ(pc.video.Pixel(line, i), 0) << "column " << line;
    }
  }
  EXPECT_FALSE(BoardIsSolved(pc, state));
}

TEST_F(Scramble, SameSeedGivesTheSameBoardAndPlaysEightyPacedTones) {
  std::vector<std::int64_t> starts;
  pc.toneTimer.SetObserver([&](std::int64_t start, int, int) { starts.push_back(start); });
  ScrambleFromSeed(1234.5);

  // The seed sets only the upper bits of the state; start both runs from the same state.
  pc.random.SetState(327680);
  ScrambleFromSeed(1234.5);
  const auto again = pc.video.pixels;
  pc.random.SetState(327680);
  ScrambleFromSeed(1234.5);
  EXPECT_EQ(pc.video.pixels, again);
  pc.random.SetState(327680);
  ScrambleFromSeed(999.0);
  EXPECT_NE(pc.video.pixels, again);

  ASSERT_GE(starts.size(), 80u);
  // 40 exchanges of a 16-period and a 33-period tone, back to back: the 80th tone starts one
  // 33-period tone short of 1960 periods after the first.
  const double seconds = static_cast<double>(starts[79] - starts[0]) / 1e9;
  EXPECT_NEAR(seconds, (1960 - 33) * 2048.0 / 1193182.0, 0.002);
}

}  // namespace
}  // namespace picswap::testing
