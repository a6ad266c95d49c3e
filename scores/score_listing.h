// SPDX-License-Identifier: MIT
// The score listing: every line of the score file and the line with the lowest move count.
#pragma once

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

void ShowScores(Pc& pc, GameState& state);

}  // namespace picswap
