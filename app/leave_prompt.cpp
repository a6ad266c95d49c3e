// SPDX-License-Identifier: MIT
// The question asked when the player presses Escape at the menu.
#include "app/leave_prompt.h"

#include "app/end_screen.h"
#include "platform/colours.h"

namespace picswap {

void LeavePrompt(Pc& pc) {
  pc.sound.PlayTone(1000, 8);
  pc.screen.SetTextColour(colour::kWhite);
  pc.screen.SetCursor(12, 1);
  pc.screen.PrintString(" DO YOU WISH TO LEAVE PROGRAM (Y/N) ", Separator::LineEnd);
  pc.keyboard.Flush();
  const char answer = Keyboard::UpperCase(pc.keyboard.WaitKey(AwaitedInput::YesNo));
  if (answer == 'Y') {
    EndScreen(pc);
  }
  // Printed text paints its cells black, so blanks over the question erase it.
  pc.screen.SetCursor(12, 1);
  pc.screen.PrintString(std::string(36, ' '), Separator::LineEnd);
}

}  // namespace picswap
