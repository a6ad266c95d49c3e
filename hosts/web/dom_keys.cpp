// SPDX-License-Identifier: MIT
// The page's small key table: the browser's key names to the hosts' named keys.
#include "hosts/web/dom_keys.h"

#include <array>

namespace picswap {

namespace {

struct DomKey {
  std::string_view name;
  NamedKey key;
};

// The keypad with Num Lock off reports the cursor block's names, as the PC's keypad worked.
constexpr std::array kDomKeys = {
    DomKey{"Escape", NamedKey::Escape},
    DomKey{"Enter", NamedKey::Enter},
    DomKey{"Backspace", NamedKey::Backspace},
    DomKey{"Tab", NamedKey::Tab},
    DomKey{"ArrowUp", NamedKey::Up},
    DomKey{"ArrowDown", NamedKey::Down},
    DomKey{"ArrowLeft", NamedKey::Left},
    DomKey{"ArrowRight", NamedKey::Right},
    DomKey{"Home", NamedKey::Home},
    DomKey{"End", NamedKey::End},
    DomKey{"PageUp", NamedKey::PageUp},
    DomKey{"PageDown", NamedKey::PageDown},
    DomKey{"Insert", NamedKey::Insert},
    DomKey{"Delete", NamedKey::Delete},
    DomKey{"Pause", NamedKey::Pause},
    DomKey{"Cancel", NamedKey::Pause},
    DomKey{"F1", NamedKey::F1},
    DomKey{"F2", NamedKey::F2},
    DomKey{"F3", NamedKey::F3},
    DomKey{"F4", NamedKey::F4},
    DomKey{"F5", NamedKey::F5},
    DomKey{"F6", NamedKey::F6},
    DomKey{"F7", NamedKey::F7},
    DomKey{"F8", NamedKey::F8},
    DomKey{"F9", NamedKey::F9},
    DomKey{"F10", NamedKey::F10},
};

}  // namespace

std::optional<NamedKey> NamedKeyOfDomKey(std::string_view key) {
  for (const DomKey& named : kDomKeys) {
    if (named.name == key) {
      return named.key;
    }
  }
  if (key.size() == 1) {
    const char c = key[0];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      return LetterKey(c);
    }
  }
  return std::nullopt;
}

}  // namespace picswap
