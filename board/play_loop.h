// SPDX-License-Identifier: MIT
// A puzzle: its start, and the loop that polls the keyboard and the mouse until the player leaves
// or solves the board.
#pragma once

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

// How a puzzle ended.
enum class PuzzleEnd {
  // Left at the exit prompt: the screen has been cleared and the pointer is hidden.
  LeftAtPrompt,
  // The last drop solved the board: the board shows the solved picture, the pointer is hidden and
  // the completion is still to come.
  Solved,
};

// Loads, scrambles and plays one puzzle; returns when it is over.
PuzzleEnd StartPuzzle(Pc& pc, GameState& state);
// The play loop from its re-entry point.
PuzzleEnd PlayLoop(Pc& pc, GameState& state);

}  // namespace picswap
