// SPDX-License-Identifier: MIT
// One move: pick a square, preview it under the pointer, drop it.
#include "board/square_move.h"

#include "board/board_layout.h"
#include "board/move_count.h"

namespace picswap {

namespace {

Point SquareUnderPointer(Pc& pc) { return SnapToSquare(pc.mouse.MousePosition()); }

}  // namespace

void PickSquare(Pc& pc, GameState& state) {
  pc.sound.PlayTone(40, 6);
  AddMove(state);
  const Point position = pc.mouse.MousePosition();
  pc.mouse.MouseHide();
  state.pickedSquare = SnapToSquare(position);
  GetSquare(pc, state.pickedSquare, state.pickedImage);
  pc.graphics.FillBox(state.pickedSquare.x, state.pickedSquare.y,
                      state.pickedSquare.x + kSquarePitch, state.pickedSquare.y + kSquarePitch, 0);
  pc.mouse.MouseShow();
}

// The preview skips the square it showed last, on purpose: a move that starts on the square just
// dropped on leaves it black under the pointer until the pointer has been elsewhere.
void PreviewDrop(Pc& pc, GameState& state) {
  for (;;) {
    state.targetSquare = SquareUnderPointer(pc);
    if (state.targetSquare != state.lastPreview) {
      pc.mouse.MouseHide();
      GetSquare(pc, state.targetSquare, state.targetImage);
      PutSquare(pc, state.targetSquare, state.pickedImage);
      state.lastPreview = state.targetSquare;
      // The pointer stays hidden while the preview is up, so its pixels never enter a block.
      for (;;) {
        const Point snapped = SquareUnderPointer(pc);
        const std::int16_t buttons = pc.mouse.MouseButtons();
        if (snapped != state.lastPreview || buttons != 0) {
          break;
        }
      }
      PutSquare(pc, state.targetSquare, state.targetImage);
      pc.mouse.MouseShow();
    }
    if (pc.mouse.MouseButtons() != 0) {
      return;
    }
  }
}

void DropSquare(Pc& pc, GameState& state) {
  pc.mouse.MouseHide();
  state.targetSquare = SquareUnderPointer(pc);
  GetSquare(pc, state.targetSquare, state.targetImage);
  PutSquare(pc, state.pickedSquare, state.targetImage);
  PutSquare(pc, state.targetSquare, state.pickedImage);
}

}  // namespace picswap
