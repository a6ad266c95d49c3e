// SPDX-License-Identifier: MIT
// The exit prompt inside a puzzle: the board turns black and asks "     EXIT (Y/N)".
#include "board/exit_prompt.h"

#include "board/board_layout.h"
#include "board/puzzle_colours.h"

namespace picswap {

ExitAnswer ExitPrompt(Pc& pc, GameState& state) {
  pc.mouse.MouseHide();
  SaveBoard(pc, state);
  pc.graphics.FillBox(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, 0);
  pc.screen.SetCursor(12, 12);
  pc.screen.SetTextColour(kPromptColour);
  pc.screen.PrintString("     EXIT (Y/N)", Separator::LineEnd);
  pc.keyboard.Flush();
  const char answer = Keyboard::UpperCase(pc.keyboard.WaitKey(AwaitedInput::YesNo));
  if (answer == 'Y') {
    // The pointer stays hidden: the title screen shows none, and the next puzzle shows it again.
    pc.screen.ClearScreen();
    return ExitAnswer::Leave;
  }
  pc.graphics.PutBlock(kBoardLeft, kBoardTop, state.boardImage);
  pc.mouse.MouseShow();
  return ExitAnswer::Stay;
}

}  // namespace picswap
