// SPDX-License-Identifier: MIT
// The one table from SDL's keys to the PC's key strings, and the host's own key commands.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace picswap {

enum class KeyCommand {
  None,              // nothing for the program: the character, if any, comes as text input
  Key,               // a key for the type-ahead
  Interrupt,         // Ctrl+C or Ctrl+Break: the program's interrupt key
  ToggleFullScreen,  // Alt+Enter: the window's own, never seen by the program
  Screenshot,        // PrintScreen or Ctrl+F5: the window's own, never seen by the program
};

struct KeyDown {
  KeyCommand command = KeyCommand::None;
  Key key;
};

// A key pressed (or repeated): keycode and modifier bits (SDL_Keymod) as SDL reports them.
[[nodiscard]] KeyDown TranslateKeyDown(SDL_Keycode keycode, std::uint16_t modifiers);

// Typed text: one key for each byte of a printable character (32-126); other bytes are dropped.
[[nodiscard]] std::vector<Key> TranslateText(std::string_view text);

}  // namespace picswap
