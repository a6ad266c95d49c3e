// SPDX-License-Identifier: MIT
// Counting moves: the count is 16-bit signed and its overflow is a run-time failure.
#pragma once

#include <limits>

#include "board/game_state.h"
#include "platform/run_time_error.h"

namespace picswap {

inline void AddMove(GameState& state) {
  if (state.moveCount == std::numeric_limits<std::int16_t>::max()) {
    throw RunTimeError(ErrorNumber::Overflow);
  }
  ++state.moveCount;
}

}  // namespace picswap
