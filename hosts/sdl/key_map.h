// SPDX-License-Identifier: MIT
// The one table from SDL's keys to the PC's key strings, and the host's own key commands.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "hosts/common/key_stroke.h"
#include "platform/keyboard.h"

namespace picswap {

// A key pressed (or repeated): keycode and modifier bits (SDL_Keymod) as SDL reports them.
[[nodiscard]] KeyStroke TranslateKeyDown(SDL_Keycode keycode, std::uint16_t modifiers);

// Typed text: one key for each byte of a printable character (32-126); other bytes are dropped.
[[nodiscard]] std::vector<Key> TranslateText(std::string_view text);

}  // namespace picswap
