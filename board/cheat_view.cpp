// SPDX-License-Identifier: MIT
// The cheat view: the whole solved picture until a key or a button; it counts as a move.
#include "board/cheat_view.h"

#include "board/board_layout.h"
#include "board/move_count.h"
#include "platform/input_waits.h"

namespace picswap {

void CheatView(Pc& pc, GameState& state) {
  AddMove(state);
  pc.mouse.MouseHide();
  SaveBoard(pc, state);
  pc.graphics.PutBlock(kBoardLeft, kBoardTop, state.solvedImage);
  pc.keyboard.Flush();
  WaitForKeyOrButton(pc);
  // A button that closed the view must be let go first, or the play loop would take it for a pick.
  WaitForButtonsUp(pc);
  pc.graphics.PutBlock(kBoardLeft, kBoardTop, state.boardImage);
  pc.mouse.MouseShow();
}

}  // namespace picswap
