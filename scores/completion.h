// SPDX-License-Identifier: MIT
// The completion of a solved puzzle: fanfare, move count, the player's name and the score line.
#pragma once

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

void CompletePuzzle(Pc& pc, const GameState& state);

}  // namespace picswap
