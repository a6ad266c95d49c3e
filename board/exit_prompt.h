// SPDX-License-Identifier: MIT
// The exit prompt inside a puzzle: the board turns black and asks "     EXIT (Y/N)".
#pragma once

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

enum class ExitAnswer {
  Leave,  // Y: the puzzle is over; the screen is cleared
  Stay,   // anything else: the board is back as it was
};

ExitAnswer ExitPrompt(Pc& pc, GameState& state);

}  // namespace picswap
