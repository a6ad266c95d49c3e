// SPDX-License-Identifier: MIT
// The hook every waiting service calls: the place where input arrives and the screen is shown.
#pragma once

namespace picswap {

class PollPoint {
 public:
  virtual ~PollPoint() = default;
  // Called at every poll of the keyboard, the mouse or the clock. Takes in pending input, shows
  // the display when it changed, and ends the program (by throwing ProgramEnd) when the interrupt
  // key was pressed or the window was closed.
  virtual void Poll() = 0;
  // Called while a tone waits for the one before it: lets the tone timer move on, and still
  // reacts to the interrupt key.
  virtual void WaitForToneTimer() = 0;
};

}  // namespace picswap
