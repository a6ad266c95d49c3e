// SPDX-License-Identifier: MIT
// One move: pick a square, preview it under the pointer, drop it.
#pragma once

#include "board/board_layout.h"
#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

// The square a move picked up: where it lay, and its block as it was before its place turned
// black.
struct PickedSquare {
  Point corner;
  SquareImage image;
};

[[nodiscard]] PickedSquare PickSquare(Pc& pc, GameState& state);
// Follows the pointer with the picked square's picture; returns once a button is down.
void PreviewDrop(Pc& pc, GameState& state, const SquareImage& picked);
void DropSquare(Pc& pc, const PickedSquare& picked);

}  // namespace picswap
