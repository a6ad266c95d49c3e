// SPDX-License-Identifier: MIT
// The input vocabulary of the hosts: the keys each host knows by a name of its own (an SDL key
// code, a browser's key name), turned by one table into the PC's keys and the hosts' own
// commands. A host keeps only the small table from its codes to these names.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "hosts/common/key_stroke.h"
#include "platform/keyboard.h"

namespace picswap {

// A key pressed that means something to the program or the host. Keys that type a character
// (digits, punctuation, a letter alone) give it as text instead; the keypad's cursor keys (Num
// Lock off) are the cursor block's, and its Enter is Enter.
enum class NamedKey : std::uint8_t {
  // clang-format off
  Escape, Enter, Backspace, Tab,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Pause, PrintScreen,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // clang-format on
};

// The letter key of 'a'-'z' or 'A'-'Z'.
[[nodiscard]] constexpr NamedKey LetterKey(char letter) {
  const char upper =
      letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  return static_cast<NamedKey>(static_cast<int>(NamedKey::A) + (upper - 'A'));
}

// The modifiers held with a key.
struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool altGr = false;  // typing with AltGr: a character comes as text
};

// What a key pressed (or repeated) gives: a key for the type-ahead, the interrupt key (Ctrl+C,
// Ctrl+Break), one of the window's own keys (Alt+Enter, PrintScreen, Ctrl+F5), or nothing.
[[nodiscard]] KeyStroke TranslateKeyDown(NamedKey key, KeyModifiers modifiers);

// Typed text: one key for each byte of a printable character (32-126); other bytes are dropped.
[[nodiscard]] std::vector<Key> TranslateText(std::string_view text);

}  // namespace picswap
