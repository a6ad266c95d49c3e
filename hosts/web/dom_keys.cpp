// SPDX-License-Identifier: MIT
// The browser's key names, turned into the window's key codes.
#include "hosts/web/dom_keys.h"

#include <array>

namespace picswap {

namespace {

struct NamedKey {
  std::string_view name;
  SDL_Keycode keycode;
};

// The keypad with Num Lock off reports the cursor block's names, as the PC's keypad worked.
constexpr std::array kNamedKeys = {
    NamedKey{"Escape", SDLK_ESCAPE},
    NamedKey{"Enter", SDLK_RETURN},
    NamedKey{"Backspace", SDLK_BACKSPACE},
    NamedKey{"Tab", SDLK_TAB},
    NamedKey{"ArrowUp", SDLK_UP},
    NamedKey{"ArrowDown", SDLK_DOWN},
    NamedKey{"ArrowLeft", SDLK_LEFT},
    NamedKey{"ArrowRight", SDLK_RIGHT},
    NamedKey{"Home", SDLK_HOME},
    NamedKey{"End", SDLK_END},
    NamedKey{"PageUp", SDLK_PAGEUP},
    NamedKey{"PageDown", SDLK_PAGEDOWN},
    NamedKey{"Insert", SDLK_INSERT},
    NamedKey{"Delete", SDLK_DELETE},
    NamedKey{"Pause", SDLK_PAUSE},
    NamedKey{"Cancel", SDLK_PAUSE},
    NamedKey{"F1", SDLK_F1},
    NamedKey{"F2", SDLK_F2},
    NamedKey{"F3", SDLK_F3},
    NamedKey{"F4", SDLK_F4},
    NamedKey{"F5", SDLK_F5},
    NamedKey{"F6", SDLK_F6},
    NamedKey{"F7", SDLK_F7},
    NamedKey{"F8", SDLK_F8},
    NamedKey{"F9", SDLK_F9},
    NamedKey{"F10", SDLK_F10},
};

}  // namespace

std::optional<SDL_Keycode> KeycodeOfDomKey(std::string_view key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == key) {
      return named.keycode;
    }
  }
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') {
      return static_cast<SDL_Keycode>(SDLK_a + (c - 'a'));
    }
    if (c >= 'A' && c <= 'Z') {
      return static_cast<SDL_Keycode>(SDLK_a + (c - 'A'));
    }
  }
  return std::nullopt;
}

}  // namespace picswap
