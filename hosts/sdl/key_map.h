// SPDX-License-Identifier: MIT
// The window's small key table: SDL's key codes and modifiers to the hosts' named keys, which
// the hosts' one table turns into the PC's keys and the host's own commands.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

#include "hosts/common/key_stroke.h"
#include "hosts/common/named_keys.h"

namespace picswap {

// The named key of an SDL key code; the keypad's cursor keys only with Num Lock off (with it on,
// its digits come as text). Nullopt for a key that types text or means nothing.
[[nodiscard]] std::optional<NamedKey> NamedKeyOf(SDL_Keycode keycode, bool numLock);

// A key pressed (or repeated): keycode and modifier bits (SDL_Keymod) as SDL reports them.
[[nodiscard]] KeyStroke TranslateKeyDown(SDL_Keycode keycode, std::uint16_t modifiers);

}  // namespace picswap
