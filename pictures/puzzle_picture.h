// SPDX-License-Identifier: MIT
// Preparing a puzzle's picture: palette, picture, the loaded flag and the solved image.
#pragma once

#include "app/game_state.h"
#include "platform/pc.h"

namespace picswap {

void LoadPuzzlePicture(Pc& pc, GameState& state);

}  // namespace picswap
