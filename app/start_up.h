// SPDX-License-Identifier: MIT
// Start-up: the board buffers, the score file, the 256-colour mode and the title picture.
#pragma once

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

// Sizes and allocates the board buffers from the board rectangle.
void AllocateBoardBuffers(GameState& state);
// Everything between the program's start and the menu.
void StartUp(Pc& pc, GameState& state);

}  // namespace picswap
