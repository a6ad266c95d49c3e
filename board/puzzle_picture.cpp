// SPDX-License-Identifier: MIT
// Preparing a puzzle's picture: palette, picture and the solved image.
#include "board/puzzle_picture.h"

#include "pictures/palette_file.h"
#include "pictures/picture_file.h"

namespace picswap {

void LoadPuzzlePicture(Pc& pc, GameState& state) {
  LoadPuzzlePalette(pc, state.paletteTable);
  LoadPicture(pc, "RIREZ.grh");
  // Taken before the grid is drawn: the cheat view and the completion show the bare picture.
  pc.graphics.GetBlock(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, state.solvedImage);
}

}  // namespace picswap
