// SPDX-License-Identifier: MIT
// Preparing a puzzle's picture: palette, picture and the solved image.
#pragma once

#include "board/game_state.h"
#include "platform/pc.h"

namespace picswap {

void LoadPuzzlePicture(Pc& pc, GameState& state);

}  // namespace picswap
