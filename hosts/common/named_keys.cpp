// SPDX-License-Identifier: MIT
// The one table from the keys the hosts name to the PC's keys and the hosts' own commands.
#include "hosts/common/named_keys.h"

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
  NamedKey key;
  int scanCode;
  int ctrlScanCode;
};

constexpr std::array kScanKeys = {
    ScanKeyEntry{NamedKey::Up, scan::kUp, 0},
    ScanKeyEntry{NamedKey::Down, scan::kDown, 0},
    ScanKeyEntry{NamedKey::Left, scan::kLeft, scan::kCtrlLeft},
    ScanKeyEntry{NamedKey::Right, scan::kRight, scan::kCtrlRight},
    ScanKeyEntry{NamedKey::Home, scan::kHome, scan::kCtrlHome},
    ScanKeyEntry{NamedKey::End, scan::kEnd, scan::kCtrlEnd},
    ScanKeyEntry{NamedKey::PageUp, scan::kPgUp, 0},
    ScanKeyEntry{NamedKey::PageDown, scan::kPgDn, scan::kCtrlPgDn},
    ScanKeyEntry{NamedKey::Insert, scan::kInsert, 0},
    ScanKeyEntry{NamedKey::Delete, scan::kDelete, 0},
    ScanKeyEntry{NamedKey::F1, scan::kF1, 0},
    ScanKeyEntry{NamedKey::F2, scan::kF1 + 1, 0},
    ScanKeyEntry{NamedKey::F3, scan::kF1 + 2, 0},
    ScanKeyEntry{NamedKey::F4, scan::kF1 + 3, 0},
    ScanKeyEntry{NamedKey::F5, scan::kF1 + 4, 0},
    ScanKeyEntry{NamedKey::F6, scan::kF1 + 5, 0},
    ScanKeyEntry{NamedKey::F7, scan::kF1 + 6, 0},
    ScanKeyEntry{NamedKey::F8, scan::kF1 + 7, 0},
    ScanKeyEntry{NamedKey::F9, scan::kF1 + 8, 0},
    ScanKeyEntry{NamedKey::F10, scan::kF10, 0},
};

// Keys that have a character code but type no text.
struct CharacterKeyEntry {
  NamedKey key;
  char code;
};

constexpr std::array kCharacterKeys = {
    CharacterKeyEntry{NamedKey::Escape, kEscape},
    CharacterKeyEntry{NamedKey::Enter, kEnter},
    CharacterKeyEntry{NamedKey::Backspace, kBackspace},
    CharacterKeyEntry{NamedKey::Tab, kTab},
};

KeyStroke Command(KeyCommand command) { return KeyStroke(command); }
KeyStroke Typed(Key key) { return KeyStroke(key); }

bool IsLetter(NamedKey key) { return key >= NamedKey::A && key <= NamedKey::Z; }
char LetterOf(NamedKey key) {
  return static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(NamedKey::A)));
}

// Ctrl with a letter gives the control codes 1-26; Ctrl+C is the interrupt key instead, and so
// is Ctrl with Break (the Pause key).
KeyStroke TranslateWithCtrl(NamedKey key) {
  if (key == NamedKey::Pause) {
    return Command(KeyCommand::Interrupt);
  }
  if (IsLetter(key)) {
    const char code = static_cast<char>(LetterOf(key) - 'A' + 1);
    return code == kCtrlC ? Command(KeyCommand::Interrupt) : Typed(Key(code));
  }
  return Command(KeyCommand::None);
}

KeyStroke TranslateScanKey(NamedKey key, bool ctrl) {
  for (const ScanKeyEntry& entry : kScanKeys) {
    if (entry.key == key) {
      return Typed(ScanKey(ctrl && entry.ctrlScanCode != 0 ? entry.ctrlScanCode : entry.scanCode));
    }
  }
  return Command(KeyCommand::None);
}

}  // namespace

KeyStroke TranslateKeyDown(NamedKey key, KeyModifiers modifiers) {
  const bool ctrl = modifiers.ctrl;
  // AltGr types characters on many layouts; it is reported as such, or as Ctrl with Alt.
  const bool alt = modifiers.alt && !modifiers.altGr && !ctrl;
  if (alt && key == NamedKey::Enter) {
    return Command(KeyCommand::ToggleFullScreen);
  }
  if (key == NamedKey::PrintScreen || (ctrl && key == NamedKey::F5)) {
    return Command(KeyCommand::Screenshot);
  }
  if (ctrl && !modifiers.alt) {
    const KeyStroke withCtrl = TranslateWithCtrl(key);
    if (withCtrl.command != KeyCommand::None) {
      return withCtrl;
    }
  }
  if (alt && IsLetter(key)) {
    return Typed(ScanKey(scan::AltLetter(LetterOf(key))));
  }
  for (const CharacterKeyEntry& entry : kCharacterKeys) {
    if (entry.key == key) {
      return Typed(Key(entry.code));
    }
  }
  return TranslateScanKey(key, ctrl);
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
