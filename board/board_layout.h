// SPDX-License-Identifier: MIT
// The board: its squares, the grid, the record of the solved picture and the solved test. The
// screen is the board; squares move as pixel blocks and the test reads pixels back.
#pragma once

#include <array>
#include <cstdint>

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

// The corner coordinate of the square that pixel coordinate v falls in.
[[nodiscard]] constexpr std::int16_t SnapToSquare(std::int16_t v) {
  return static_cast<std::int16_t>(v - (v % kSquarePitch));
}
[[nodiscard]] constexpr Point SnapToSquare(Point p) {
  return {SnapToSquare(p.x), SnapToSquare(p.y)};
}

void DrawGrid(Pc& pc);
void BuildSampleTable(Pc& pc, GameState& state);
void SaveBoard(Pc& pc, GameState& state);
[[nodiscard]] bool BoardIsSolved(Pc& pc, const GameState& state);

// A square's whole block: its picture and its four framing lines, 21 x 21 pixels.
using SquareImage = std::array<std::uint8_t, BlockImageBytes(kSquarePitch + 1, kSquarePitch + 1)>;
[[nodiscard]] SquareImage GetSquare(Pc& pc, Point corner);
void PutSquare(Pc& pc, Point corner, const SquareImage& image);

}  // namespace picswap
