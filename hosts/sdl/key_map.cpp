// SPDX-License-Identifier: MIT
// The window's small key table: SDL's key codes to the hosts' named keys.
#include "hosts/sdl/key_map.h"

#include <array>

namespace picswap {

namespace {

// One row of the key tables: an SDL key code and the named key it stands for.
struct SdlKey {
  SDL_Keycode keycode;
  NamedKey key;
};

// Keypad Enter is in this table rather than the keypad one, so it gives Enter whether Num Lock is
// on or off.
constexpr std::array kSdlKeys = {
    SdlKey{SDLK_ESCAPE, NamedKey::Escape},
    SdlKey{SDLK_RETURN, NamedKey::Enter},
    SdlKey{SDLK_KP_ENTER, NamedKey::Enter},
    SdlKey{SDLK_BACKSPACE, NamedKey::Backspace},
    SdlKey{SDLK_TAB, NamedKey::Tab},
    SdlKey{SDLK_UP, NamedKey::Up},
    SdlKey{SDLK_DOWN, NamedKey::Down},
    SdlKey{SDLK_LEFT, NamedKey::Left},
    SdlKey{SDLK_RIGHT, NamedKey::Right},
    SdlKey{SDLK_HOME, NamedKey::Home},
    SdlKey{SDLK_END, NamedKey::End},
    SdlKey{SDLK_PAGEUP, NamedKey::PageUp},
    SdlKey{SDLK_PAGEDOWN, NamedKey::PageDown},
    SdlKey{SDLK_INSERT, NamedKey::Insert},
    SdlKey{SDLK_DELETE, NamedKey::Delete},
    SdlKey{SDLK_F1, NamedKey::F1},
    SdlKey{SDLK_F2, NamedKey::F2},
    SdlKey{SDLK_F3, NamedKey::F3},
    SdlKey{SDLK_F4, NamedKey::F4},
    SdlKey{SDLK_F5, NamedKey::F5},
    SdlKey{SDLK_F6, NamedKey::F6},
    SdlKey{SDLK_F7, NamedKey::F7},
    SdlKey{SDLK_F8, NamedKey::F8},
    SdlKey{SDLK_F9, NamedKey::F9},
    SdlKey{SDLK_F10, NamedKey::F10},
    SdlKey{SDLK_PAUSE, NamedKey::Pause},
    SdlKey{SDLK_PRINTSCREEN, NamedKey::PrintScreen},
};

// The keypad with Num Lock off works as the cursor block, as on the PC.
constexpr std::array kKeypadKeys = {
    SdlKey{SDLK_KP_8, NamedKey::Up},     SdlKey{SDLK_KP_2, NamedKey::Down},
    SdlKey{SDLK_KP_4, NamedKey::Left},   SdlKey{SDLK_KP_6, NamedKey::Right},
    SdlKey{SDLK_KP_7, NamedKey::Home},   SdlKey{SDLK_KP_1, NamedKey::End},
    SdlKey{SDLK_KP_9, NamedKey::PageUp}, SdlKey{SDLK_KP_3, NamedKey::PageDown},
    SdlKey{SDLK_KP_0, NamedKey::Insert}, SdlKey{SDLK_KP_PERIOD, NamedKey::Delete},
};

// Linear search of a small table; the first row with the key code wins, and a code absent from the
// table gives nullopt.
template <std::size_t N>
std::optional<NamedKey> Find(const std::array<SdlKey, N>& table, SDL_Keycode keycode) {
  for (const SdlKey& entry : table) {
    if (entry.keycode == keycode) {
      return entry.key;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<NamedKey> NamedKeyOf(SDL_Keycode keycode, bool numLock) {
  // SDL's letter key codes are the lowercase ASCII letters, so the cast gives 'a' to 'z' directly,
  // e.g. SDLK_q becomes 'q'.
  if (keycode >= SDLK_a && keycode <= SDLK_z) {
    return LetterKey(static_cast<char>(keycode));
  }
  if (const auto key = Find(kSdlKeys, keycode)) {
    return key;
  }
  // The keypad table is consulted only with Num Lock off: SDLK_KP_8 gives Up then, and nullopt
  // with Num Lock on.
  return numLock ? std::nullopt : Find(kKeypadKeys, keycode);
}

// Num Lock chooses the keypad meaning; Ctrl, Alt and the mode key (KMOD_MODE) are passed as
// KeyModifiers in that order, and KMOD_CTRL and KMOD_ALT match either the left or the right key.
KeyStroke TranslateKeyDown(SDL_Keycode keycode, std::uint16_t modifiers) {
  const std::optional<NamedKey> key = NamedKeyOf(keycode, (modifiers & KMOD_NUM) != 0);
  // A key with no name yields a stroke of KeyCommand::None rather than an empty result.
  if (!key) {
    return KeyStroke(KeyCommand::None);
  }
  return TranslateKeyDown(*key,
                          KeyModifiers{(modifiers & KMOD_CTRL) != 0, (modifiers & KMOD_ALT) != 0,
                                       (modifiers & KMOD_MODE) != 0});
}

}  // namespace picswap
