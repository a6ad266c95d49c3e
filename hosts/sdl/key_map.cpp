// SPDX-License-Identifier: MIT
// The one table from SDL's keys to the PC's key strings.
#include "hosts/sdl/key_map.h"

#include <array>

namespace picswap {

namespace {

constexpr char kEnter = 13;
constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kCtrlC = 3;

// A key without a character code: its PC scan code, and with Ctrl held its own code where the
// PC has one (0 where Ctrl changes nothing).
struct ScanKeyEntry {
  SDL_Keycode keycode;
  int scanCode;
  int ctrlScanCode;
};

constexpr std::array kScanKeys = {
    ScanKeyEntry{SDLK_UP, scan::kUp, 0},
    ScanKeyEntry{SDLK_DOWN, scan::kDown, 0},
    ScanKeyEntry{SDLK_LEFT, scan::kLeft, scan::kCtrlLeft},
    ScanKeyEntry{SDLK_RIGHT, scan::kRight, scan::kCtrlRight},
    ScanKeyEntry{SDLK_HOME, scan::kHome, scan::kCtrlHome},
    ScanKeyEntry{SDLK_END, scan::kEnd, scan::kCtrlEnd},
    ScanKeyEntry{SDLK_PAGEUP, scan::kPgUp, 0},
    ScanKeyEntry{SDLK_PAGEDOWN, scan::kPgDn, scan::kCtrlPgDn},
    ScanKeyEntry{SDLK_INSERT, scan::kInsert, 0},
    ScanKeyEntry{SDLK_DELETE, scan::kDelete, 0},
    ScanKeyEntry{SDLK_F1, scan::kF1, 0},
    ScanKeyEntry{SDLK_F2, scan::kF1 + 1, 0},
    ScanKeyEntry{SDLK_F3, scan::kF1 + 2, 0},
    ScanKeyEntry{SDLK_F4, scan::kF1 + 3, 0},
    ScanKeyEntry{SDLK_F5, scan::kF1 + 4, 0},
    ScanKeyEntry{SDLK_F6, scan::kF1 + 5, 0},
    ScanKeyEntry{SDLK_F7, scan::kF1 + 6, 0},
    ScanKeyEntry{SDLK_F8, scan::kF1 + 7, 0},
    ScanKeyEntry{SDLK_F9, scan::kF1 + 8, 0},
    ScanKeyEntry{SDLK_F10, scan::kF10, 0},
};

// The keypad with Num Lock off works as the cursor block, as on the PC. With Num Lock on it types
// digits, which arrive as text.
constexpr std::array kKeypadScanKeys = {
    ScanKeyEntry{SDLK_KP_8, scan::kUp, 0},
    ScanKeyEntry{SDLK_KP_2, scan::kDown, 0},
    ScanKeyEntry{SDLK_KP_4, scan::kLeft, scan::kCtrlLeft},
    ScanKeyEntry{SDLK_KP_6, scan::kRight, scan::kCtrlRight},
    ScanKeyEntry{SDLK_KP_7, scan::kHome, scan::kCtrlHome},
    ScanKeyEntry{SDLK_KP_1, scan::kEnd, scan::kCtrlEnd},
    ScanKeyEntry{SDLK_KP_9, scan::kPgUp, 0},
    ScanKeyEntry{SDLK_KP_3, scan::kPgDn, scan::kCtrlPgDn},
    ScanKeyEntry{SDLK_KP_0, scan::kInsert, 0},
    ScanKeyEntry{SDLK_KP_PERIOD, scan::kDelete, 0},
};

// Keys that have a character code but type no text.
struct CharacterKeyEntry {
  SDL_Keycode keycode;
  char code;
};

constexpr std::array kCharacterKeys = {
    CharacterKeyEntry{SDLK_ESCAPE, kEscape},       CharacterKeyEntry{SDLK_RETURN, kEnter},
    CharacterKeyEntry{SDLK_KP_ENTER, kEnter},      CharacterKeyEntry{SDLK_BACKSPACE, kBackspace},
    CharacterKeyEntry{SDLK_TAB, kTab},
};

KeyStroke Command(KeyCommand command) { return KeyStroke(command); }
KeyStroke Typed(Key key) { return KeyStroke(key); }

bool IsLetter(SDL_Keycode keycode) { return keycode >= SDLK_a && keycode <= SDLK_z; }
bool IsEnter(SDL_Keycode keycode) { return keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER; }

template <std::size_t N>
const ScanKeyEntry* Find(const std::array<ScanKeyEntry, N>& table, SDL_Keycode keycode) {
  for (const ScanKeyEntry& entry : table) {
    if (entry.keycode == keycode) {
      return &entry;
    }
  }
  return nullptr;
}

// Ctrl with a letter gives the control codes 1-26; Ctrl+C is the interrupt key instead, and so
// is Ctrl with Break (the Pause key).
KeyStroke TranslateWithCtrl(SDL_Keycode keycode) {
  if (keycode == SDLK_PAUSE) {
    return Command(KeyCommand::Interrupt);
  }
  if (IsLetter(keycode)) {
    const char code = static_cast<char>(keycode - SDLK_a + 1);
    return code == kCtrlC ? Command(KeyCommand::Interrupt) : Typed(Key(code));
  }
  return Command(KeyCommand::None);
}

KeyStroke TranslateScanKey(SDL_Keycode keycode, bool ctrl, bool numLock) {
  const ScanKeyEntry* entry = Find(kScanKeys, keycode);
  if (entry == nullptr && !numLock) {
    entry = Find(kKeypadScanKeys, keycode);
  }
  if (entry == nullptr) {
    return Command(KeyCommand::None);
  }
  return Typed(ScanKey(ctrl && entry->ctrlScanCode != 0 ? entry->ctrlScanCode : entry->scanCode));
}

}  // namespace

KeyStroke TranslateKeyDown(SDL_Keycode keycode, std::uint16_t modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  // AltGr types characters on many layouts; it is reported as Mode, or as Ctrl with Alt.
  const bool alt = (modifiers & KMOD_ALT) != 0 && (modifiers & KMOD_MODE) == 0 && !ctrl;
  const bool numLock = (modifiers & KMOD_NUM) != 0;
  if (alt && IsEnter(keycode)) {
    return Command(KeyCommand::ToggleFullScreen);
  }
  if (keycode == SDLK_PRINTSCREEN || (ctrl && keycode == SDLK_F5)) {
    return Command(KeyCommand::Screenshot);
  }
  if (ctrl && (modifiers & KMOD_ALT) == 0) {
    const KeyStroke withCtrl = TranslateWithCtrl(keycode);
    if (withCtrl.command != KeyCommand::None) {
      return withCtrl;
    }
  }
  if (alt && IsLetter(keycode)) {
    return Typed(ScanKey(scan::AltLetter(static_cast<char>(keycode))));
  }
  for (const CharacterKeyEntry& entry : kCharacterKeys) {
    if (entry.keycode == keycode) {
      return Typed(Key(entry.code));
    }
  }
  return TranslateScanKey(keycode, ctrl, numLock);
}

std::vector<Key> TranslateText(std::string_view text) {
  std::vector<Key> keys;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 32 && code <= 126) {
      keys.emplace_back(byte);
    }
  }
  return keys;
}

}  // namespace picswap
