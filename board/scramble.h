// SPDX-License-Identifier: MIT
// Scrambling: 40 exchanges of two randomly chosen squares, paced by their tones.
#pragma once

#include "app/game_state.h"
#include "platform/pc.h"

namespace picswap {

inline constexpr int kScrambleExchanges = 40;

// A random point on the board: x = r * 275 + 21, then y = r * 155 + 21, each from a fresh number.
[[nodiscard]] Point RandomBoardPoint(Random& random);
void ScrambleBoard(Pc& pc, GameState& state);

}  // namespace picswap
