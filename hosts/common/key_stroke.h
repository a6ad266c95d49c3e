// SPDX-License-Identifier: MIT
// A key pressed, as every host hands it on: a key for the type-ahead, the interrupt key, one of
// the window's own keys, or nothing that the program or the window takes.
#pragma once

#include "platform/keyboard.h"

namespace picswap {

enum class KeyCommand {
  None,              // nothing for the program: the character, if any, comes as text input
  Key,               // a key for the type-ahead
  Interrupt,         // Ctrl+C or Ctrl+Break: the program's interrupt key, never in the type-ahead
  ToggleFullScreen,  // Alt+Enter: the window's own, never seen by the program
  Screenshot,        // PrintScreen or Ctrl+F5: the window's own, never seen by the program
};

struct KeyStroke {
  constexpr KeyStroke() = default;
  // A key for the type-ahead.
  constexpr explicit KeyStroke(Key typed) : command(KeyCommand::Key), key(typed) {}
  // Any other command; it carries no key.
  constexpr explicit KeyStroke(KeyCommand other) : command(other) {}

  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;

  KeyCommand command = KeyCommand::None;
  Key key;  // the key of KeyCommand::Key; no key with every other command
};

}  // namespace picswap
