// SPDX-License-Identifier: MIT
// One move: pick a square, preview it under the pointer, drop it.
#include "board/square_move.h"

#include "board/board_layout.h"
#include "board/move_count.h"

namespace picswap {

namespace {

Point SquareUnderPointer(Pc& pc) { return SnapToSquare(pc.mouse.MousePosition()); }

}  // namespace

PickedSquare PickSquare(Pc& pc, GameState& state) {
  pc.sound.PlayTone(40, 6);
  AddMove(state);
  const Point position = pc.mouse.MousePosition();
  pc.mouse.MouseHide();
  const Point corner = SnapToSquare(position);
  const PickedSquare picked{corner, GetSquare(pc, corner)};
  pc.graphics.FillBox(corner.x, corner.y, corner.x + kSquarePitch, corner.y + kSquarePitch, 0);
  pc.mouse.MouseShow();
  return picked;
}

// The preview skips the square it showed last, on purpose: a move that starts on the square just
// dropped on leaves it black under the pointer until the pointer has been elsewhere.
void PreviewDrop(Pc& pc, GameState& state, const SquareImage& picked) {
  for (;;) {
    const Point target = SquareUnderPointer(pc);
    if (target != state.lastPreview) {
      pc.mouse.MouseHide();
      const SquareImage covered = GetSquare(pc, target);
      PutSquare(pc, target, picked);
      state.lastPreview = target;
      // The pointer stays hidden while the preview is up, so its pixels never enter a block.
      for (;;) {
        const Point snapped = SquareUnderPointer(pc);
        const std::int16_t buttons = pc.mouse.MouseButtons();
        if (snapped != state.lastPreview || buttons != 0) {
          break;
        }
      }
      PutSquare(pc, target, covered);
      pc.mouse.MouseShow();
    }
    if (pc.mouse.MouseButtons() != 0) {
      return;
    }
  }
}

void DropSquare(Pc& pc, const PickedSquare& picked) {
  pc.mouse.MouseHide();
  const Point target = SquareUnderPointer(pc);
  const SquareImage dropOn = GetSquare(pc, target);
  PutSquare(pc, picked.corner, dropOn);
  PutSquare(pc, target, picked.image);
}

}  // namespace picswap
