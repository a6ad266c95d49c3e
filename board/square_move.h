// SPDX-License-Identifier: MIT
// One move: pick a square, preview it under the pointer, drop it.
#pragma once

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

void PickSquare(Pc& pc, GameState& state);
// Follows the pointer with the picked square's picture; returns once a button is down.
void PreviewDrop(Pc& pc, GameState& state);
void DropSquare(Pc& pc, GameState& state);

}  // namespace picswap
