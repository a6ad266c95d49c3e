// SPDX-License-Identifier: MIT
// What the program waits for from the player at the moment. A host may offer controls of its own
// for it (the web page's on-screen keys, and taps on a phone's screen); the program plays the same
// whether a host looks at it or not.
#pragma once

#include <cstdint>

namespace picswap {

enum class AwaitedInput : std::uint8_t {
  Nothing,      // the program is busy; what is typed waits in the type-ahead
  AnyKey,       // any key goes on; the mouse does not count
  MenuKey,      // the menu: S lists the scores, Escape asks to leave, any other key starts a puzzle
  YesNo,        // a question: Y confirms, any other key declines
  Board,        // a puzzle: the mouse moves squares, C shows the picture, Escape asks to leave
  KeyOrButton,  // any key or a mouse button goes on
  Line,         // a line of text, ended by Enter
};

// The name a host reports it by: "nothing", "any-key", "menu-key", "yes-no", "board",
// "key-or-button", "line".
[[nodiscard]] const char* AwaitedInputName(AwaitedInput input);

}  // namespace picswap
