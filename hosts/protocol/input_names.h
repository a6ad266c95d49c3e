// SPDX-License-Identifier: MIT
// The protocol's names of keys and mouse buttons, each one table read both ways: the parser turns
// a name into its key or button, the recorder a key or button into its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hosts/common/key_stroke.h"

namespace picswap {

// The keystroke of a key name: a printable character other than the blank names itself; Escape,
// Enter, Backspace, Tab, Space, the cursor block, F1-F10, Ctrl and Alt with a letter and
// Ctrl+Break have names, whose case does not matter. A key for the type-ahead or the interrupt
// key (Ctrl+C and Ctrl+Break); nullopt for an unknown name.
[[nodiscard]] std::optional<KeyStroke> ParseKeyName(std::string_view name);

// The name of a key for the type-ahead or of the interrupt key, which ParseKeyName turns back
// into it; nullopt for a key that has no name.
[[nodiscard]] std::optional<std::string> KeyName(const KeyStroke& stroke);

// The button bit (kLeftButton, kRightButton, kMiddleButton) of "left", "right" or "middle", case
// ignored; nullopt for any other name.
[[nodiscard]] std::optional<int> ParseButtonName(std::string_view name);

// The name of a button bit; empty for anything but one button's bit.
[[nodiscard]] std::string_view ButtonName(int button);

// Whether two names are the same but for the case of their letters.
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace picswap
