// SPDX-License-Identifier: MIT
// Scrambling: 40 exchanges of two randomly chosen squares, paced by their tones.
#pragma once

#include "platform/pc.h"

namespace picswap {

inline constexpr int kScrambleExchanges = 40;

// The board point of two random numbers in [0, 1): x = rx * 275 + 21, y = ry * 155 + 21, rounded
// half to even. Every square can be hit; the edge columns and rows a little less often.
[[nodiscard]] Point BoardPoint(float rx, float ry);
// A random board point: x from a fresh random number first, then y.
[[nodiscard]] Point RandomBoardPoint(Random& random);
void ScrambleBoard(Pc& pc);

}  // namespace picswap
