// SPDX-License-Identifier: MIT
// The pointer's arrow: its tip at the hot spot, outline and fill only where the shape has them,
// and clipping at every edge of the image.
#include "hosts/common/pointer_sprite.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace picswap {
namespace {

constexpr std::uint32_t kPaper = 0xFF123456u;

// The colour the shape gives its cell (column, row), or the paper where it is clear.
std::uint32_t ShapeColour(int column, int row) {
  switch (kPointerShape[row][column]) {
    case 'B':
      return kPointerOutline;
    case 'W':
      return kPointerFill;
    default:
      return kPaper;
  }
}

TEST(PointerSprite, TheShapeIsAClosedArrowWithItsTipAtTheTopLeft) {
  for (const auto row : kPointerShape) {
    ASSERT_EQ(static_cast<int>(row.size()), kPointerWidth);
    for (const char cell : row) EXPECT_TRUE(cell == 'B' || cell == 'W' || cell == '.');
  }
  EXPECT_EQ(kPointerShape[0][0], 'B');
  // Every white cell has outline or white on all four sides: the fill never touches the picture.
  for (int row = 0; row < kPointerHeight; ++row) {
    for (int column = 0; column < kPointerWidth; ++column) {
      if (kPointerShape[row][column] != 'W') continue;
      for (const auto& [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        EXPECT_NE(kPointerShape[row + dr][column + dc], '.') << row << "," << column;
      }
    }
  }
}

// Hot spots inside, at the edges and far beyond them: each image pixel shows the shape's cell that
// falls on it, or the paper.
TEST(PointerSprite, DrawsTheShapeAtTheHotSpotAndClipsAtTheImageEdges) {
  constexpr int kWidth = 40;
  constexpr int kHeight = 30;
  const struct {
    int hotX, hotY;
  } cases[] = {{5, 7},   {0, 0},  {39, 29},           {35, 20},          {-4, -9},
               {-11, 3}, {40, 0}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}};
  for (const auto& each : cases) {
    std::vector<std::uint32_t> image(kWidth * kHeight, kPaper);
    DrawPointer(image.data(), kWidth, kHeight, each.hotX, each.hotY);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const long long column = static_cast<long long>(x) - each.hotX;
        const long long row = static_cast<long long>(y) - each.hotY;
        const bool covered =
            column >= 0 && column < kPointerWidth && row >= 0 && row < kPointerHeight;
        const std::uint32_t expected =
            covered ? ShapeColour(static_cast<int>(column), static_cast<int>(row)) : kPaper;
        ASSERT_EQ(image[y * kWidth + x], expected) << "hot spot (" << each.hotX << ", " << each.hotY
                                                   << ") pixel (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace picswap
