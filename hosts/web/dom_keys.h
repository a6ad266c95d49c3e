// SPDX-License-Identifier: MIT
// The browser's key names, turned into the window's key codes so that the page shares the
// window's one key table.
#pragma once

#include <SDL_keycode.h>

#include <optional>
#include <string_view>

namespace picswap {

// The SDL key code of a DOM KeyboardEvent.key: a named key ("Enter", "ArrowUp", "F5", ...) or a
// letter (either case); nullopt for every other key, whose character comes as text.
[[nodiscard]] std::optional<SDL_Keycode> KeycodeOfDomKey(std::string_view key);

}  // namespace picswap
