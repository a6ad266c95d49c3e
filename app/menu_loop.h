// SPDX-License-Identifier: MIT
// The menu: the title screen and one key, leading to the scores, the leave prompt or a puzzle.
#pragma once

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

// Runs for good; the program ends inside the end screen, the error trap or on the interrupt key.
[[noreturn]] void MenuLoop(Pc& pc, GameState& state);

}  // namespace picswap
