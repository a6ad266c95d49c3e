// SPDX-License-Identifier: MIT
// A puzzle: its start, and the loop that polls the keyboard and the mouse until the player leaves
// or solves the board.
#pragma once

#include "app/game_state.h"
#include "platform/pc.h"

namespace picswap {

// How a puzzle ended. Either way the screen has been cleared and the flag of that ending reset
// (PictureLoaded after leaving, PuzzleSolved after a completion), and the pointer is hidden: the
// menu then draws its title screen afresh.
enum class PuzzleEnd {
  LeftAtPrompt,
  Solved,
};

// Loads, scrambles and plays one puzzle; returns when it is over.
PuzzleEnd StartPuzzle(Pc& pc, GameState& state);
// The play loop from its re-entry point.
PuzzleEnd PlayLoop(Pc& pc, GameState& state);

}  // namespace picswap
