// SPDX-License-Identifier: MIT
// The window's key table: SDL keys and modifiers, through the hosts' named keys, to the PC's key
// strings and the host's own commands.
#include "hosts/sdl/key_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace picswap {
namespace {

// One row of the table: a test name, an SDL keycode and modifier mask, and the expected command
// and key; key is an empty Key whenever command is not Key.
struct KeyCase {
  const char* name;
  SDL_Keycode keycode;
  std::uint16_t modifiers;
  KeyCommand command;
  Key key;
};

// Builds a plain character key from its numeric code.
Key Code(int code) { return Key(static_cast<char>(code)); }

const std::vector<KeyCase>& KeyCases() {
  // A function-local static, so ValuesIn and the naming lambda share one table that lives for the
  // whole test run. Arrows keep their code under Shift and Ctrl+Up, while Ctrl with Left, Right,
  // End, PgDn and Home gives its own scan codes 115 to 119; Ctrl+letter gives 1 to 26 even with
  // Shift; Alt+letter gives that letter's scan code; Ctrl+C and Ctrl+Pause interrupt while Pause
  // alone does nothing; PrintScreen with any Shift and Ctrl+F5 take screenshots.
  static const std::vector<KeyCase> cases = {
      {"Escape", SDLK_ESCAPE, KMOD_NONE, KeyCommand::Key, Code(27)},
      {"Enter", SDLK_RETURN, KMOD_NONE, KeyCommand::Key, Code(13)},
      {"KeypadEnter", SDLK_KP_ENTER, KMOD_NONE, KeyCommand::Key, Code(13)},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, KeyCommand::Key, Code(8)},
      {"Tab", SDLK_TAB, KMOD_NONE, KeyCommand::Key, Code(9)},
      {"Up", SDLK_UP, KMOD_NONE, KeyCommand::Key, ScanKey(72)},
      {"Left", SDLK_LEFT, KMOD_NONE, KeyCommand::Key, ScanKey(75)},
      {"Right", SDLK_RIGHT, KMOD_NONE, KeyCommand::Key, ScanKey(77)},
      {"Down", SDLK_DOWN, KMOD_NONE, KeyCommand::Key, ScanKey(80)},
      {"ShiftedUpStaysUp", SDLK_UP, KMOD_LSHIFT, KeyCommand::Key, ScanKey(72)},
      {"Home", SDLK_HOME, KMOD_NONE, KeyCommand::Key, ScanKey(71)},
      {"End", SDLK_END, KMOD_NONE, KeyCommand::Key, ScanKey(79)},
      {"PageUp", SDLK_PAGEUP, KMOD_NONE, KeyCommand::Key, ScanKey(73)},
      {"PageDown", SDLK_PAGEDOWN, KMOD_NONE, KeyCommand::Key, ScanKey(81)},
      {"Insert", SDLK_INSERT, KMOD_NONE, KeyCommand::Key, ScanKey(82)},
      {"Delete", SDLK_DELETE, KMOD_NONE, KeyCommand::Key, ScanKey(83)},
      {"F1", SDLK_F1, KMOD_NONE, KeyCommand::Key, ScanKey(59)},
      {"F5", SDLK_F5, KMOD_NONE, KeyCommand::Key, ScanKey(63)},
      {"F10", SDLK_F10, KMOD_NONE, KeyCommand::Key, ScanKey(68)},
      {"CtrlLeft", SDLK_LEFT, KMOD_LCTRL, KeyCommand::Key, ScanKey(115)},
      {"CtrlRight", SDLK_RIGHT, KMOD_RCTRL, KeyCommand::Key, ScanKey(116)},
      {"CtrlEnd", SDLK_END, KMOD_LCTRL, KeyCommand::Key, ScanKey(117)},
      {"CtrlPageDown", SDLK_PAGEDOWN, KMOD_LCTRL, KeyCommand::Key, ScanKey(118)},
      {"CtrlHome", SDLK_HOME, KMOD_LCTRL, KeyCommand::Key, ScanKey(119)},
      {"CtrlUpHasNoOwnCode", SDLK_UP, KMOD_LCTRL, KeyCommand::Key, ScanKey(72)},
      {"CtrlA", SDLK_a, KMOD_LCTRL, KeyCommand::Key, Code(1)},
      {"CtrlZ", SDLK_z, KMOD_RCTRL, KeyCommand::Key, Code(26)},
      {"CtrlShiftB", SDLK_b, KMOD_LCTRL | KMOD_LSHIFT, KeyCommand::Key, Code(2)},
      {"CtrlC", SDLK_c, KMOD_LCTRL, KeyCommand::Interrupt, Key{}},
      {"CtrlBreak", SDLK_PAUSE, KMOD_RCTRL, KeyCommand::Interrupt, Key{}},
      {"PauseAlone", SDLK_PAUSE, KMOD_NONE, KeyCommand::None, Key{}},
      {"AltA", SDLK_a, KMOD_LALT, KeyCommand::Key, ScanKey(30)},
      {"AltQ", SDLK_q, KMOD_LALT, KeyCommand::Key, ScanKey(16)},
      {"AltZ", SDLK_z, KMOD_RALT, KeyCommand::Key, ScanKey(44)},
      {"AltEnter", SDLK_RETURN, KMOD_LALT, KeyCommand::ToggleFullScreen, Key{}},
      {"AltKeypadEnter", SDLK_KP_ENTER, KMOD_RALT, KeyCommand::ToggleFullScreen, Key{}},
      {"PrintScreen", SDLK_PRINTSCREEN, KMOD_NONE, KeyCommand::Screenshot, Key{}},
      {"ShiftedPrintScreen", SDLK_PRINTSCREEN, KMOD_LSHIFT, KeyCommand::Screenshot, Key{}},
      {"CtrlF5", SDLK_F5, KMOD_RCTRL, KeyCommand::Screenshot, Key{}},
      {"F5AloneIsF5", SDLK_F5, KMOD_NONE, KeyCommand::Key, ScanKey(63)},
      // AltGr types characters; they come as text.
      {"AltGrIsMode", SDLK_q, KMOD_RALT | KMOD_MODE, KeyCommand::None, Key{}},
      {"AltGrIsCtrlAlt", SDLK_q, KMOD_LCTRL | KMOD_RALT, KeyCommand::None, Key{}},
      // Printable keys type text; the key press itself gives nothing.
      {"LetterAlone", SDLK_a, KMOD_NONE, KeyCommand::None, Key{}},
      {"ShiftedDigit", SDLK_1, KMOD_LSHIFT, KeyCommand::None, Key{}},
      {"Space", SDLK_SPACE, KMOD_NONE, KeyCommand::None, Key{}},
      {"ShiftAlone", SDLK_LSHIFT, KMOD_LSHIFT, KeyCommand::None, Key{}},
      {"F11HasNoCode", SDLK_F11, KMOD_NONE, KeyCommand::None, Key{}},
      // The keypad with Num Lock off is the cursor block; with it on, its digits are text.
      {"KeypadUpWithoutNumLock", SDLK_KP_8, KMOD_NONE, KeyCommand::Key, ScanKey(72)},
      {"KeypadCtrlHomeWithoutNumLock", SDLK_KP_7, KMOD_LCTRL, KeyCommand::Key, ScanKey(119)},
      {"KeypadDeleteWithoutNumLock", SDLK_KP_PERIOD, KMOD_NONE, KeyCommand::Key, ScanKey(83)},
      {"KeypadDigitWithNumLock", SDLK_KP_8, KMOD_NUM, KeyCommand::None, Key{}},
  };
  return cases;
}

// An empty fixture; it only ties the parameterised test to the KeyCase type.
class KeyDownTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDownTable, GivesThePcKeyOrCommand) {
  const KeyCase& c = GetParam();
  // Both fields are compared, so a case expecting a host command also requires the key to stay
  // empty.
  const KeyStroke down = TranslateKeyDown(c.keycode, c.modifiers);
  EXPECT_EQ(down.command, c.command);
  EXPECT_EQ(down.key, c.key);
}

// Each case is reported under its own name, so names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, KeyDownTable, ::testing::ValuesIn(KeyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace picswap
