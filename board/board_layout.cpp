// SPDX-License-Identifier: MIT
// The board: its squares, the grid, the record of the solved picture and the solved test.
#include "board/board_layout.h"

namespace picswap {

void DrawGrid(Pc& pc) {
  // One loop draws both directions; the horizontal lines for i past the bottom edge lie below the
  // screen and draw nothing.
  for (int i = kBoardLeft; i <= kBoardRight; i += kSquarePitch) {
    pc.graphics.DrawLine(kBoardLeft, i, kBoardRight, i, 0);
    pc.graphics.DrawLine(i, kBoardTop, i, kBoardBottom, 0);
  }
}

void BuildSampleTable(Pc& pc, GameState& state) {
  // Entry 0 is never used: the sample of point n is entry n + 1.
  for (std::size_t n = 0; n < kSamplePoints.size(); ++n) {
    const Point point = kSamplePoints[n];
    state.sampleTable.at(n + 1) = {point.x, point.y, pc.graphics.ReadPixel(point.x, point.y)};
  }
}

void SaveBoard(Pc& pc, GameState& state) {
  pc.graphics.GetBlock(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, state.boardImage);
}

bool BoardIsSolved(Pc& pc, const GameState& state) {
  for (int n = 1; n <= kSquareCount; ++n) {
    const SquareSample& sample = state.sampleTable.at(n);
    if (pc.graphics.ReadPixel(sample.x, sample.y) != sample.colour) {
      return false;
    }
  }
  return true;
}

SquareImage GetSquare(Pc& pc, Point corner) {
  SquareImage image{};
  pc.graphics.GetBlock(corner.x, corner.y, corner.x + kSquarePitch, corner.y + kSquarePitch, image);
  return image;
}

void PutSquare(Pc& pc, Point corner, const SquareImage& image) {
  pc.graphics.PutBlock(corner.x, corner.y, image);
}

}  // namespace picswap
