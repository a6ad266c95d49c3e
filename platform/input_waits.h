// SPDX-License-Identifier: MIT
// The waits for the mouse buttons and the keyboard that the puzzle's screens share.
#pragma once

#include "platform/pc.h"

namespace picswap {

// Polls the buttons until none is down.
inline void WaitForButtonsUp(Pc& pc) {
  while (pc.mouse.MouseButtons() != 0) {
  }
}

// Polls the buttons, then the keyboard, until a button is down or a key came; a key is used up.
inline void WaitForKeyOrButton(Pc& pc) {
  const AwaitingInput awaiting(pc.keyboard, AwaitedInput::KeyOrButton);
  for (;;) {
    const std::int16_t buttons = pc.mouse.MouseButtons();
    const bool keyCame = pc.keyboard.PollKey().has_value();
    if (keyCame || buttons != 0) {
      return;
    }
  }
}

}  // namespace picswap
