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
  int n = 0;
  for (int x = kBoardLeft; x <= kBoardRight - kSquarePitch; x += kSquarePitch) {
    for (int y = kBoardTop; y <= kBoardBottom - kSquarePitch; y += kSquarePitch) {
      ++n;
      SquareSample& sample = state.sampleTable.at(n);
      sample.x = static_cast<std::int16_t>(x + 2);
      sample.y = static_cast<std::int16_t>(y + 2);
      sample.colour = pc.graphics.ReadPixel(sample.x, sample.y);
    }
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

void GetSquare(Pc& pc, Point corner, std::vector<std::uint8_t>& image) {
  pc.graphics.GetBlock(corner.x, corner.y, corner.x + kSquarePitch, corner.y + kSquarePitch, image);
}

void PutSquare(Pc& pc, Point corner, const std::vector<std::uint8_t>& image) {
  pc.graphics.PutBlock(corner.x, corner.y, image);
}

}  // namespace picswap
