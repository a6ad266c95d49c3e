// SPDX-License-Identifier: MIT
// The headless command protocol: one input line parsed into a command, with no side effects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/keyboard.h"

namespace picswap {

// The longest command line taken; a longer one is refused as a whole.
inline constexpr std::size_t kMaxCommandLineLength = 4096;
// The longest stretch of virtual time one run or settle may ask for: one hour.
inline constexpr std::int64_t kMaxRunMilliseconds = 3'600'000;
inline constexpr std::int64_t kDefaultSettleMilliseconds = 60'000;

enum class CommandKind {
  Run,      // run MS
  Settle,   // settle [MS]
  Key,      // key NAME
  Type,     // type TEXT
  Move,     // move X Y
  Press,    // press BUTTON
  Release,  // release BUTTON
  Png,      // png FILE
  Dump,     // dump FILE
  Text,     // text ROW
  Cell,     // cell ROW COL
  Pointer,  // pointer
  Tones,    // tones
  Quit,     // quit
  Comment,  // # TEXT: changes nothing (a recorded session's notes)
  Clock,    // clock HH:MM:SS.cc: the time of day at the program's next clock read
};

// One keystroke as the host delivers it: a key for the type-ahead, or the interrupt key
// (Ctrl+Break, Ctrl+C), which never reaches the type-ahead.
struct KeyStroke {
  Key key;
  bool interrupt = false;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

struct Command {
  CommandKind kind = CommandKind::Quit;
  std::int64_t milliseconds = 0;   // run, settle
  std::vector<KeyStroke> keys;     // key (one), type (one per character)
  int x = 0;                       // move: mouse units; cell: column
  int y = 0;                       // move: mouse units; text, cell: row
  int button = 0;                  // press, release: kLeftButton, kRightButton or kMiddleButton
  std::string file;                // png, dump
  std::int32_t timeOfDay = 0;      // clock: hundredths of a second since midnight
};

// Why a line was refused; the host answers "error: <message>".
struct ParseError {
  std::string message;
};

using ParseResult = std::variant<Command, ParseError>;

// Parses one line (without its line end). A trailing carriage return is ignored.
[[nodiscard]] ParseResult ParseCommand(std::string_view line);

// The keystroke of a key name (a printable character, or a name such as Escape, F1, Ctrl+A,
// Alt+X, Ctrl+Break); false for an unknown name.
[[nodiscard]] bool ParseKeyName(std::string_view name, KeyStroke& stroke);

}  // namespace picswap
