// SPDX-License-Identifier: MIT
// Commands written as lines, and key names read both ways: what the recorder writes is what the
// parser reads back, to the byte.
#include "hosts/protocol/command_formatter.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "hosts/protocol/command_parser.h"
#include "hosts/protocol/input_names.h"
#include "platform/mouse.h"

namespace picswap::testing {
namespace {

// On a refused line this records a failure and returns Quit, so the caller's comparison still runs
// and fails visibly instead of throwing.
Command Parsed(const std::string& line) {
  const ParseResult result = ParseCommand(line);
  EXPECT_TRUE(std::holds_alternative<Command>(result)) << line;
  return std::holds_alternative<Command>(result) ? std::get<Command>(result) : Command(cmd::Quit{});
}

TEST(CommandFormatter, EveryCommandIsWrittenAsTheLineThatParsesBackIntoIt) {
  struct Case {
    Command command;
    const char* line;
  };
  // Clock 5312181 hundredths: 14*360000 = 5040000, leaving 272181; 45*6000 = 270000, leaving 2181;
  // 21*100 = 2100, leaving 81, so 14:45:21.81.
  const std::vector<Case> cases = {
      {cmd::Run{1250}, "run 1250"},
      {cmd::Settle{}, "settle"},
      {cmd::Settle{900}, "settle 900"},
      {cmd::Key{KeyStroke(Key('a'))}, "key a"},
      {cmd::Key{KeyStroke(Key(' '))}, "key Space"},
      {cmd::Key{KeyStroke(Key(8))}, "key Backspace"},
      {cmd::Key{KeyStroke(Key(1))}, "key Ctrl+A"},
      {cmd::Key{KeyStroke(ScanKey(scan::kCtrlPgDn))}, "key Ctrl+PgDn"},
      {cmd::Key{KeyStroke(ScanKey(scan::AltLetter('Q')))}, "key Alt+Q"},
      {cmd::Key{KeyStroke(ScanKey(scan::kF1 + 9))}, "key F10"},
      {cmd::Key{KeyStroke(KeyCommand::Interrupt)}, "key Ctrl+Break"},
      {cmd::Type{{KeyStroke(Key('H')), KeyStroke(Key(' ')), KeyStroke(Key('i'))}}, "type H i"},
      {cmd::Move{639, 0}, "move 639 0"},
      {cmd::Press{kLeftButton}, "press left"},
      {cmd::Release{kMiddleButton}, "release middle"},
      {cmd::Press{kRightButton}, "press right"},
      {cmd::Png{"a b.png"}, "png a b.png"},
      {cmd::Dump{"x.dump"}, "dump x.dump"},
      {cmd::Text{25}, "text 25"},
      {cmd::Cell{3, 80}, "cell 3 80"},
      {cmd::Pointer{}, "pointer"},
      {cmd::Tones{}, "tones"},
      {cmd::Quit{}, "quit"},
      {cmd::Comment{}, "#"},
      {cmd::Clock{5'312'181}, "clock 14:45:21.81"},
      {cmd::Clock{0}, "clock 00:00:00.00"},
  };
  // Both directions are checked: formatting gives exactly the line, and parsing the line gives
  // back an equal command.
  for (const Case& c : cases) {
    EXPECT_EQ(FormatCommand(c.command), c.line);
    EXPECT_EQ(Parsed(c.line), c.command) << c.line;
  }
}

TEST(KeyNames, EveryNamedKeyAndEveryCharacterReadsBothWays) {
  std::vector<std::string> names = {"Escape",     "Enter",    "Tab",       "Space",     "Up",
                                    "Down",       "Left",     "Right",     "Home",      "End",
                                    "Insert",     "Delete",   "PgUp",      "PgDn",      "Ctrl+Left",
                                    "Ctrl+Right", "Ctrl+End", "Ctrl+Home", "Ctrl+Break"};
  for (int n = 1; n <= 10; ++n) names.push_back("F" + std::to_string(n));
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    names.push_back(std::string("Alt+") + letter);
    if (letter != 'C' && letter != 'H' && letter != 'I' && letter != 'M') {
      names.push_back(std::string("Ctrl+") + letter);
    }
  }
  // Each printable ASCII character from '!' to '~' is its own name; space is written "Space"
  // instead.
  for (char c = '!'; c <= '~'; ++c) names.emplace_back(1, c);
  for (const std::string& name : names) {
    const auto stroke = ParseKeyName(name);
    ASSERT_TRUE(stroke) << name;
    EXPECT_EQ(KeyName(*stroke), name);
  }
  // Where two names give one key, the key is written with the first: Ctrl+H is Backspace's code,
  // Ctrl+C the interrupt key.
  EXPECT_EQ(KeyName(*ParseKeyName("ctrl+h")), "Backspace");
  EXPECT_EQ(KeyName(*ParseKeyName("Ctrl+C")), "Ctrl+Break");
  // Names are read without regard to case but always written in their canonical spelling.
  EXPECT_EQ(KeyName(*ParseKeyName("f5")), "F5");
  // Keys the protocol has no name for.
  EXPECT_FALSE(KeyName(KeyStroke(Key(0))));
  EXPECT_FALSE(KeyName(KeyStroke(Key(127))));
  EXPECT_FALSE(KeyName(KeyStroke(ScanKey(scan::kF1 + 10))));
  EXPECT_FALSE(KeyName(KeyStroke(KeyCommand::Screenshot)));
  // A bare space is not a key name; only "Space" spells it.
  EXPECT_FALSE(ParseKeyName(" "));
  EXPECT_FALSE(ParseKeyName("F11"));
  EXPECT_FALSE(ParseKeyName("Ctrl+AB"));
}

TEST(ButtonNames, ReadBothWaysAndNothingElseHasOne) {
  for (const int bit : {kLeftButton, kRightButton, kMiddleButton}) {
    EXPECT_EQ(ParseButtonName(ButtonName(bit)), bit);
  }
  // Button names are read without regard to case.
  EXPECT_EQ(ParseButtonName("LEFT"), kLeftButton);
  // A mask of two buttons has no name, so ButtonName gives the empty string.
  EXPECT_EQ(ButtonName(kLeftButton | kRightButton), "");
  EXPECT_FALSE(ParseButtonName("both"));
}

}  // namespace
}  // namespace picswap::testing
