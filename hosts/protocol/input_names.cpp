// SPDX-License-Identifier: MIT
// The protocol's names of keys and mouse buttons, each one table read both ways.
#include "hosts/protocol/input_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace picswap {

namespace {

struct NamedStroke {
  std::string name;
  KeyStroke stroke;
};

// Every named key. Where two names give one key, the first is the one a key is written with: a
// code 8 is Backspace rather than Ctrl+H, the interrupt key Ctrl+Break rather than Ctrl+C.
std::vector<NamedStroke> BuildTable() {
  const auto typed = [](Key key) { return KeyStroke(key); };
  std::vector<NamedStroke> table = {
      {"Escape", typed(Key(kEscape))},
      {"Enter", typed(Key(13))},
      {"Backspace", typed(Key(8))},
      {"Tab", typed(Key(9))},
      {"Space", typed(Key(' '))},
      {"Up", typed(ScanKey(scan::kUp))},
      {"Down", typed(ScanKey(scan::kDown))},
      {"Left", typed(ScanKey(scan::kLeft))},
      {"Right", typed(ScanKey(scan::kRight))},
      {"Home", typed(ScanKey(scan::kHome))},
      {"End", typed(ScanKey(scan::kEnd))},
      {"Insert", typed(ScanKey(scan::kInsert))},
      {"Delete", typed(ScanKey(scan::kDelete))},
      {"PgUp", typed(ScanKey(scan::kPgUp))},
      {"PgDn", typed(ScanKey(scan::kPgDn))},
      {"Ctrl+Left", typed(ScanKey(scan::kCtrlLeft))},
      {"Ctrl+Right", typed(ScanKey(scan::kCtrlRight))},
      {"Ctrl+End", typed(ScanKey(scan::kCtrlEnd))},
      {"Ctrl+Home", typed(ScanKey(scan::kCtrlHome))},
      {"Ctrl+PgDn", typed(ScanKey(scan::kCtrlPgDn))},
      {"Ctrl+Break", KeyStroke(KeyCommand::Interrupt)},
  };
  for (int n = 1; n <= 10; ++n) {
    table.push_back({"F" + std::to_string(n), typed(ScanKey(scan::kF1 + n - 1))});
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    table.push_back({std::string("Alt+") + letter, typed(ScanKey(scan::AltLetter(letter)))});
    // Ctrl+C is the interrupt key, like Ctrl+Break, never a key of the type-ahead.
    table.push_back({std::string("Ctrl+") + letter,
                     letter == 'C' ? KeyStroke(KeyCommand::Interrupt)
                                   : typed(Key(static_cast<char>(letter - 'A' + 1)))});
  }
  return table;
}

const std::vector<NamedStroke>& Table() {
  static const std::vector<NamedStroke> table = BuildTable();
  return table;
}

constexpr std::array<std::pair<int, std::string_view>, 3> kButtonNames{
    {{kLeftButton, "left"}, {kRightButton, "right"}, {kMiddleButton, "middle"}}};

// A character that names itself: not a control code, not the blank (which is Space).
bool NamesItself(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code > ' ' && code != 127;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<KeyStroke> ParseKeyName(std::string_view name) {
  if (name.size() == 1) {
    if (!NamesItself(name[0])) {
      return std::nullopt;
    }
    return KeyStroke(Key(name[0]));
  }
  for (const NamedStroke& named : Table()) {
    if (EqualsIgnoringCase(name, named.name)) {
      return named.stroke;
    }
  }
  return std::nullopt;
}

std::optional<std::string> KeyName(const KeyStroke& stroke) {
  if (stroke.command == KeyCommand::Key && !stroke.key.HasScanCode() &&
      NamesItself(stroke.key.character)) {
    return std::string(1, stroke.key.character);
  }
  for (const NamedStroke& named : Table()) {
    if (named.stroke == stroke) {
      return named.name;
    }
  }
  return std::nullopt;
}

std::optional<int> ParseButtonName(std::string_view name) {
  for (const auto& [bit, buttonName] : kButtonNames) {
    if (EqualsIgnoringCase(name, buttonName)) {
      return bit;
    }
  }
  return std::nullopt;
}

std::string_view ButtonName(int button) {
  for (const auto& [bit, buttonName] : kButtonNames) {
    if (bit == button) {
      return buttonName;
    }
  }
  return {};
}

}  // namespace picswap
