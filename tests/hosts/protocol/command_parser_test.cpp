// SPDX-License-Identifier: MIT
// The headless protocol's line parser: what each good line means, and that bad lines are refused.
#include "hosts/protocol/command_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mouse.h"

namespace picswap {
namespace {

// One protocol line paired with the command it must parse into.
struct GoodLine {
  std::string line;
  Command command;
};

// Wraps plain character keys as strokes, for type commands.
std::vector<KeyStroke> Keys(std::initializer_list<Key> keys) {
  std::vector<KeyStroke> strokes;
  for (const Key& key : keys) strokes.push_back(KeyStroke{key});
  return strokes;
}

const KeyStroke kInterrupt(KeyCommand::Interrupt);

TEST(CommandParser, GoodLinesMeanWhatTheySay) {
  // A bare "settle" means 60000 ms; 3600000 is accepted and 3600001 refused, so that is the upper
  // run length; a trailing "\r" is ignored; command names are case-sensitive but key names are
  // not; "type  a" keeps the second space as text; png takes the rest of the line, spaces
  // included, as the path.
  const std::vector<GoodLine> table = {
      {"run 100", cmd::Run{100}},
      {"run 0", cmd::Run{0}},
      {"run 3600000", cmd::Run{3600000}},
      {"run 5\r", cmd::Run{5}},
      {"settle", cmd::Settle{60000}},
      {"settle 500", cmd::Settle{500}},
      {"key a", cmd::Key{KeyStroke{Key('a')}}},
      {"key ?", cmd::Key{KeyStroke{Key('?')}}},
      {"key Escape", cmd::Key{KeyStroke{Key('\x1b')}}},
      {"key escape", cmd::Key{KeyStroke{Key('\x1b')}}},
      {"key Enter", cmd::Key{KeyStroke{Key('\r')}}},
      {"key Backspace", cmd::Key{KeyStroke{Key('\b')}}},
      {"key Tab", cmd::Key{KeyStroke{Key('\t')}}},
      {"key Space", cmd::Key{KeyStroke{Key(' ')}}},
      {"key Up", cmd::Key{KeyStroke{ScanKey(scan::kUp)}}},
      {"key PgDn", cmd::Key{KeyStroke{ScanKey(scan::kPgDn)}}},
      {"key Delete", cmd::Key{KeyStroke{ScanKey(scan::kDelete)}}},
      {"key F1", cmd::Key{KeyStroke{ScanKey(59)}}},
      {"key F10", cmd::Key{KeyStroke{ScanKey(68)}}},
      {"key Ctrl+Left", cmd::Key{KeyStroke{ScanKey(115)}}},
      {"key Ctrl+PgDn", cmd::Key{KeyStroke{ScanKey(118)}}},
      {"key Ctrl+A", cmd::Key{KeyStroke{Key('\x01')}}},
      {"key Ctrl+z", cmd::Key{KeyStroke{Key('\x1a')}}},
      {"key Ctrl+C", cmd::Key{kInterrupt}},
      {"key Ctrl+Break", cmd::Key{kInterrupt}},
      {"key Alt+X", cmd::Key{KeyStroke{ScanKey(scan::AltLetter('X'))}}},
      {"type Hi there", cmd::Type{Keys({Key('H'), Key('i'), Key(' '), Key('t'), Key('h'), Key('e'),
                                        Key('r'), Key('e')})}},
      {"type  a", cmd::Type{Keys({Key(' '), Key('a')})}},
      {"move 639 199", cmd::Move{639, 199}},
      {"move 0 0", cmd::Move{0, 0}},
      {"press left", cmd::Press{kLeftButton}},
      {"press right", cmd::Press{kRightButton}},
      {"release middle", cmd::Release{kMiddleButton}},
      {"png out.png", cmd::Png{"out.png"}},
      {"png my dir/a b.png", cmd::Png{"my dir/a b.png"}},
      {"dump frame.bin", cmd::Dump{"frame.bin"}},
      {"text 25", cmd::Text{25}},
      {"cell 1 80", cmd::Cell{1, 80}},
      {"pointer", cmd::Pointer{}},
      {"awaiting", cmd::Awaiting{}},
      {"tones", cmd::Tones{}},
      {"quit", cmd::Quit{}},
  };
  for (const GoodLine& expected : table) {
    SCOPED_TRACE(expected.line);
    const ParseResult result = ParseCommand(expected.line);
    ASSERT_TRUE(std::holds_alternative<Command>(result)) << std::get<ParseError>(result).message;
    EXPECT_TRUE(std::get<Command>(result) == expected.command);
  }
}

TEST(CommandParser, BadLinesAreRefusedWithAReason) {
  // Refused: wrong case in command names, missing or extra arguments, signs, exponents, decimals
  // and overflow in numbers, out-of-range moves (x to 639, y to 199), text rows outside 1 to 25,
  // cells outside their range, control characters, a comment not at the very start, an embedded
  // NUL, and a line over kMaxCommandLineLength.
  const std::vector<std::string> table = {
      "",
      "jump",
      "RUN 5",
      "run",
      "run -1",
      "run +5",
      "run 3600001",
      "run 1e3",
      "run 1.5",
      "run 99999999999999999999999",
      "settle 1 2",
      "settle x",
      "key",
      "key Foo",
      "key F0",
      "key F11",
      "key Ctrl+1",
      "key Ctrl+",
      "key Alt+",
      "key Alt+AB",
      "key a b",
      "key \x01",
      "type",
      "type ",
      "type a\tb",
      "move 640 0",
      "move 0 200",
      "move 1",
      "move 1 2 3",
      "move -1 0",
      "press",
      "press up",
      "release left right",
      "png",
      "png ",
      "dump",
      "text 0",
      "text 26",
      "text",
      "cell 1 81",
      "cell 0 1",
      "cell 1",
      "awaiting now",
      "pointer x",
      "tones 1",
      "quit now",
      "clock",
      "clock 24:00:00.00",
      "clock 12:00",
      "clock 12:00:00.00 x",
      " # not at the start",
      std::string("run\0 5", 6),
      "type " + std::string(kMaxCommandLineLength, 'a'),
  };
  for (const std::string& line : table) {
    // The trace is cut to 40 characters because the last table line is longer than
    // kMaxCommandLineLength.
    SCOPED_TRACE(line.substr(0, 40));
    const ParseResult result = ParseCommand(line);
    ASSERT_TRUE(std::holds_alternative<ParseError>(result));
    EXPECT_FALSE(std::get<ParseError>(result).message.empty());
  }
}

// A recorded session carries notes and the time of day its clock reads gave.
TEST(CommandParser, CommentsAndClockSettings) {
  // A '#' at the very start makes the whole line a comment, even when a command follows it, as in
  // "#run 5".
  for (const char* comment : {"#", "# picswap --headless --clock 09:00:00.00", "#run 5"}) {
    const ParseResult result = ParseCommand(comment);
    ASSERT_TRUE(std::holds_alternative<Command>(result)) << comment;
    EXPECT_TRUE(std::holds_alternative<cmd::Comment>(std::get<Command>(result))) << comment;
  }
  // 23:59:59.99 is 8639999 hundredths, the same count ParseClock gives.
  const ParseResult clock = ParseCommand("clock 23:59:59.99");
  ASSERT_TRUE(std::holds_alternative<Command>(clock));
  EXPECT_TRUE(std::get<Command>(clock) == Command(cmd::Clock{8639999}));
}

}  // namespace
}  // namespace picswap
