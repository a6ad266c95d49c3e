// SPDX-License-Identifier: MIT
// The headless protocol's line parser: what each good line means, and that bad lines are refused.
#include "hosts/headless/command_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mouse.h"

namespace picswap {
namespace {

// One line the parser must accept and the Command it must yield, filled in field order. Fields a
// row leaves out stay zero or empty, and the test compares every field, so leaving one out asserts
// that the parser leaves it unset.
struct GoodLine {
  std::string line;
  CommandKind kind;
  std::int64_t milliseconds = 0;
  std::vector<KeyStroke> keys = {};
  int x = 0;
  int y = 0;
  int button = 0;
  std::string file = {};
};

// Wraps each key in a KeyStroke whose other members are default, so these strokes always differ
// from kInterrupt.
std::vector<KeyStroke> Keys(std::initializer_list<Key> keys) {
  std::vector<KeyStroke> strokes;
  for (const Key& key : keys) strokes.push_back(KeyStroke{key});
  return strokes;
}

// The stroke both Ctrl+C and Ctrl+Break must give: no key text, only its second member set.
const KeyStroke kInterrupt{"", true};

// Cases worth noting in the table. "settle" alone means 60000 ms. A trailing carriage return is
// accepted. "type  a" keeps the space after the single separator. "cell 1 80" puts its first
// number in y and its second in x. Ctrl with a letter gives the control code for either case of
// the letter, so A and z give 1 and 26.
TEST(CommandParser, GoodLinesMeanWhatTheySay) {
  const std::vector<GoodLine> table = {
      {"run 100", CommandKind::Run, 100},
      {"run 0", CommandKind::Run, 0},
      {"run 3600000", CommandKind::Run, 3600000},
      {"run 5\r", CommandKind::Run, 5},
      {"settle", CommandKind::Settle, 60000},
      {"settle 500", CommandKind::Settle, 500},
      {"key a", CommandKind::Key, 0, Keys({"a"})},
      {"key ?", CommandKind::Key, 0, Keys({"?"})},
      {"key Escape", CommandKind::Key, 0, Keys({"\x1b"})},
      {"key escape", CommandKind::Key, 0, Keys({"\x1b"})},
      {"key Enter", CommandKind::Key, 0, Keys({"\r"})},
      {"key Backspace", CommandKind::Key, 0, Keys({"\b"})},
      {"key Tab", CommandKind::Key, 0, Keys({"\t"})},
      {"key Space", CommandKind::Key, 0, Keys({" "})},
      {"key Up", CommandKind::Key, 0, Keys({ScanKey(scan::kUp)})},
      {"key PgDn", CommandKind::Key, 0, Keys({ScanKey(scan::kPgDn)})},
      {"key Delete", CommandKind::Key, 0, Keys({ScanKey(scan::kDelete)})},
      {"key F1", CommandKind::Key, 0, Keys({ScanKey(59)})},
      {"key F10", CommandKind::Key, 0, Keys({ScanKey(68)})},
      {"key Ctrl+Left", CommandKind::Key, 0, Keys({ScanKey(115)})},
      {"key Ctrl+PgDn", CommandKind::Key, 0, Keys({ScanKey(118)})},
      {"key Ctrl+A", CommandKind::Key, 0, Keys({"\x01"})},
      {"key Ctrl+z", CommandKind::Key, 0, Keys({"\x1a"})},
      {"key Ctrl+C", CommandKind::Key, 0, {kInterrupt}},
      {"key Ctrl+Break", CommandKind::Key, 0, {kInterrupt}},
      {"key Alt+X", CommandKind::Key, 0, Keys({ScanKey(scan::AltLetter('X'))})},
      {"type Hi there", CommandKind::Type, 0, Keys({"H", "i", " ", "t", "h", "e", "r", "e"})},
      {"type  a", CommandKind::Type, 0, Keys({" ", "a"})},
      {"move 639 199", CommandKind::Move, 0, {}, 639, 199},
      {"move 0 0", CommandKind::Move, 0, {}, 0, 0},
      {"press left", CommandKind::Press, 0, {}, 0, 0, kLeftButton},
      {"press right", CommandKind::Press, 0, {}, 0, 0, kRightButton},
      {"release middle", CommandKind::Release, 0, {}, 0, 0, kMiddleButton},
      {"png out.png", CommandKind::Png, 0, {}, 0, 0, 0, "out.png"},
      {"png my dir/a b.png", CommandKind::Png, 0, {}, 0, 0, 0, "my dir/a b.png"},
      {"dump frame.bin", CommandKind::Dump, 0, {}, 0, 0, 0, "frame.bin"},
      {"text 25", CommandKind::Text, 0, {}, 0, 25},
      {"cell 1 80", CommandKind::Cell, 0, {}, 80, 1},
      {"pointer", CommandKind::Pointer},
      {"tones", CommandKind::Tones},
      {"quit", CommandKind::Quit},
  };
  // Each row is parsed on its own, and SCOPED_TRACE names the line in any failure.
  for (const GoodLine& expected : table) {
    SCOPED_TRACE(expected.line);
    const ParseResult result = ParseCommand(expected.line);
    // The streamed message is evaluated only when the assertion fails, so std::get<ParseError>
    // runs only when the result really holds a ParseError.
    ASSERT_TRUE(std::holds_alternative<Command>(result))
        << std::get<ParseError>(result).message;
    const Command& command = std::get<Command>(result);
    EXPECT_EQ(command.kind, expected.kind);
    EXPECT_EQ(command.milliseconds, expected.milliseconds);
    EXPECT_EQ(command.keys, expected.keys);
    EXPECT_EQ(command.x, expected.x);
    EXPECT_EQ(command.y, expected.y);
    EXPECT_EQ(command.button, expected.button);
    EXPECT_EQ(command.file, expected.file);
  }
}

// The table probes each limit one step past it. run stops at 3600000. move needs x below 640 and y
// below 200. text allows 1 to 25 and cell columns 1 to 80. Signs, exponents, decimals and too many
// digits are refused, and so are upper-case command names, extra arguments and an embedded NUL.
// The last line is kMaxCommandLineLength plus five bytes long.
TEST(CommandParser, BadLinesAreRefusedWithAReason) {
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
    // The overlong line would flood the trace, so only its first 40 characters are shown.
    SCOPED_TRACE(line.substr(0, 40));
    const ParseResult result = ParseCommand(line);
    ASSERT_TRUE(std::holds_alternative<ParseError>(result));
    // A refusal must also say why; an empty message fails the test.
    EXPECT_FALSE(std::get<ParseError>(result).message.empty());
  }
}

// A recorded session carries notes and the time of day its clock reads gave.
TEST(CommandParser, CommentsAndClockSettings) {
  // A line is a comment only when '#' comes first; no space is needed after it, so "#run 5" does
  // not run.
  for (const char* comment : {"#", "# picswap --headless --clock 09:00:00.00", "#run 5"}) {
    const ParseResult result = ParseCommand(comment);
    ASSERT_TRUE(std::holds_alternative<Command>(result)) << comment;
    EXPECT_EQ(std::get<Command>(result).kind, CommandKind::Comment) << comment;
  }
  const ParseResult clock = ParseCommand("clock 23:59:59.99");
  ASSERT_TRUE(std::holds_alternative<Command>(clock));
  EXPECT_EQ(std::get<Command>(clock).kind, CommandKind::Clock);
  // The clock is counted in hundredths of a second since midnight: 23*360000 + 59*6000 + 59*100 +
  // 99 = 8639999.
  EXPECT_EQ(std::get<Command>(clock).timeOfDay, 8639999);
}

}  // namespace
}  // namespace picswap
