// SPDX-License-Identifier: MIT
// The cheat view: the whole solved picture until a key or a button; it counts as a move.
#pragma once

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

void CheatView(Pc& pc, GameState& state);

}  // namespace picswap
