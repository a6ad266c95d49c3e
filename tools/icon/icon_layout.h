// SPDX-License-Identifier: MIT
// The game's icon: a corner of the puzzle board with one square picked up, as in play.
#pragma once

#include "rgba_image.h"

namespace picswap::icon {

inline constexpr int kMasterSize = 64;

// Draws the 64 x 64 icon from the puzzle's screen (320 x 200): three by three squares of the board
// with their black grid, the top-right one lifted off and its home left black, as the game shows
// a picked square. Pixels outside the board piece are transparent.
[[nodiscard]] RgbaImage DrawMasterIcon(const RgbaImage& puzzleScreen);

}  // namespace picswap::icon
