// SPDX-License-Identifier: MIT
// The command language of the headless host, of the window's recordings and of their replays:
// one type per command, holding what its line gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "hosts/common/key_stroke.h"

namespace picswap {

// The longest command line taken; a longer one is refused as a whole.
inline constexpr std::size_t kMaxCommandLineLength = 4096;
// The longest stretch of virtual time one run or settle may ask for: one hour.
inline constexpr std::int64_t kMaxRunMilliseconds = 3'600'000;
inline constexpr std::int64_t kDefaultSettleMilliseconds = 60'000;

// One type per command, holding what its line gave.
namespace cmd {
struct Run {  // run MS
  std::int64_t milliseconds = 0;
  friend bool operator==(const Run&, const Run&) = default;
};
struct Settle {  // settle [MS]
  std::int64_t milliseconds = kDefaultSettleMilliseconds;
  friend bool operator==(const Settle&, const Settle&) = default;
};
struct Key {  // key NAME
  KeyStroke stroke;
  friend bool operator==(const Key&, const Key&) = default;
};
struct Type {  // type TEXT: one keystroke a character
  std::vector<KeyStroke> keys;
  friend bool operator==(const Type&, const Type&) = default;
};
struct Move {  // move X Y, in mouse units
  int x = 0;
  int y = 0;
  friend bool operator==(const Move&, const Move&) = default;
};
struct Press {  // press BUTTON: kLeftButton, kRightButton or kMiddleButton
  int button = 0;
  friend bool operator==(const Press&, const Press&) = default;
};
struct Release {  // release BUTTON
  int button = 0;
  friend bool operator==(const Release&, const Release&) = default;
};
struct Png {  // png FILE
  std::string file;
  friend bool operator==(const Png&, const Png&) = default;
};
struct Dump {  // dump FILE
  std::string file;
  friend bool operator==(const Dump&, const Dump&) = default;
};
struct Text {  // text ROW
  int row = 0;
  friend bool operator==(const Text&, const Text&) = default;
};
struct Cell {  // cell ROW COL
  int row = 0;
  int column = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};
struct Pointer {  // pointer
  friend bool operator==(const Pointer&, const Pointer&) = default;
};
struct Awaiting {  // awaiting
  friend bool operator==(const Awaiting&, const Awaiting&) = default;
};
struct Tones {  // tones
  friend bool operator==(const Tones&, const Tones&) = default;
};
struct Quit {  // quit
  friend bool operator==(const Quit&, const Quit&) = default;
};
struct Comment {  // # TEXT: changes nothing (a recorded session's notes)
  friend bool operator==(const Comment&, const Comment&) = default;
};
struct Clock {  // clock HH:MM:SS.cc: the time of day at the program's next clock read
  std::int32_t timeOfDay = 0;  // hundredths of a second since midnight
  friend bool operator==(const Clock&, const Clock&) = default;
};
}  // namespace cmd

using Command = std::variant<cmd::Run, cmd::Settle, cmd::Key, cmd::Type, cmd::Move, cmd::Press,
                             cmd::Release, cmd::Png, cmd::Dump, cmd::Text, cmd::Cell, cmd::Pointer,
                             cmd::Awaiting, cmd::Tones, cmd::Quit, cmd::Comment, cmd::Clock>;

// The visitor of a command: one callable for each command type, as in
// std::visit(CommandVisitor{[](const cmd::Run&) {...}, ...}, command).
template <class... Handlers>
struct CommandVisitor : Handlers... {
  using Handlers::operator()...;
};
// Spelled out for compilers without deduction from an aggregate's initialisers (clang 14).
template <class... Handlers>
CommandVisitor(Handlers...) -> CommandVisitor<Handlers...>;

}  // namespace picswap
