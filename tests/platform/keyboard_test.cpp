// SPDX-License-Identifier: MIT
// Tests of the keyboard: the type-ahead buffer, the reads that poll it and the upper-casing.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/run_time_error.h"

namespace picswap {
namespace {

// A poll point that counts its polls and can type a key at a chosen poll, as the host would.
class FakePoll : public PollPoint {
 public:
  void Poll() override {
    ++polls;
    if (const auto typed = keysAtPoll.find(polls); typed != keysAtPoll.end()) {
      keyboard->Push(typed->second);
    }
    if (polls == endAtPoll) {
      throw ProgramEnd(0);
    }
  }
  void WaitForToneTimer() override {}

  Keyboard* keyboard = nullptr;
  int polls = 0;
  std::map<int, Key> keysAtPoll;
  int endAtPoll = -1;
};

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() { poll.keyboard = &keyboard; }
  FakePoll poll;
  Keyboard keyboard{poll};
};

// The key a character types; a key that was read, or none.
std::optional<Key> Typed(char character) { return Key(character); }
const std::optional<Key> kNoKey;

TEST_F(KeyboardTest, PollKeyPollsFirstAndReturnsAKeyOnce) {
  EXPECT_EQ(keyboard.PollKey(), kNoKey);
  EXPECT_EQ(poll.polls, 1);
  poll.keysAtPoll[2] = Key('k');  // typed during the next poll: that very read sees it
  EXPECT_EQ(keyboard.PollKey(), Typed('k'));
  EXPECT_EQ(keyboard.PollKey(), kNoKey);
}

TEST_F(KeyboardTest, KeysComeInTypingOrderAndAFlushDiscardsThemAll) {
  for (const char key : {'a', 'b', 'c'}) keyboard.Push(Key(key));
  EXPECT_EQ(keyboard.PollKey(), Typed('a'));
  EXPECT_EQ(keyboard.PollKey(), Typed('b'));
  EXPECT_EQ(keyboard.PollKey(), Typed('c'));
  for (const char key : {'x', 'y', 'z'}) keyboard.Push(Key(key));
  keyboard.Flush();
  EXPECT_TRUE(keyboard.Empty());
  EXPECT_EQ(keyboard.PollKey(), kNoKey);
}

TEST_F(KeyboardTest, AFullBufferDropsFurtherKeys) {
  for (std::size_t i = 0; i < Keyboard::kTypeAheadSize; ++i) {
    EXPECT_TRUE(keyboard.Push(Key(static_cast<char>('a' + i))));
  }
  EXPECT_FALSE(keyboard.Push(Key('!')));
  for (std::size_t i = 0; i < Keyboard::kTypeAheadSize; ++i) {
    EXPECT_EQ(keyboard.PollKey(), Typed(static_cast<char>('a' + i)));
  }
  EXPECT_EQ(keyboard.PollKey(), kNoKey);
  EXPECT_TRUE(keyboard.Push(Key('!')));  // room again once read
}

// A key whose character code is 0 is still a key: it never reads as "no key waiting", so it
// cannot cut a flush short.
TEST_F(KeyboardTest, AKeyOfCode0IsAKeyAndAFlushTakesItAndWhatFollows) {
  keyboard.Push(Key('\0'));
  keyboard.Push(Key('a'));
  EXPECT_EQ(keyboard.PollKey(), Typed('\0'));
  EXPECT_EQ(keyboard.PollKey(), Typed('a'));
  keyboard.Push(Key('\0'));
  keyboard.Push(Key('b'));
  keyboard.Flush();
  EXPECT_TRUE(keyboard.Empty());
}

TEST_F(KeyboardTest, AnArrowKeyIsAScanCodeToPollKeyAndCode0ToWaitKey) {
  keyboard.Push(ScanKey(scan::kUp));
  const std::optional<Key> polled = keyboard.PollKey();
  ASSERT_TRUE(polled.has_value());
  EXPECT_EQ(polled->character, '\0');
  EXPECT_EQ(polled->scanCode, 72);

  keyboard.Push(ScanKey(scan::kUp));
  EXPECT_EQ(keyboard.WaitKey(), '\0');
  // The scan code was dropped: the next WaitKey waits for a new key.
  const int pollsBefore = poll.polls;
  poll.keysAtPoll[pollsBefore + 5] = Key('n');
  EXPECT_EQ(keyboard.WaitKey(), 'n');
  EXPECT_EQ(poll.polls, pollsBefore + 5);
}

TEST_F(KeyboardTest, WaitForKeyPressTakesExactlyOneKey) {
  poll.keysAtPoll[3] = Key('a');
  keyboard.WaitForKeyPress();
  EXPECT_EQ(poll.polls, 3);
  keyboard.Push(Key('b'));
  keyboard.Push(Key('c'));
  keyboard.WaitForKeyPress();
  EXPECT_EQ(keyboard.PollKey(), Typed('c'));
}

TEST_F(KeyboardTest, TheInterruptKeyEndsAWaitThroughThePollPoint) {
  poll.endAtPoll = 4;
  EXPECT_THROW((void)keyboard.WaitKey(), ProgramEnd);
  EXPECT_EQ(poll.polls, 4);
}

TEST(KeyboardUpperCaseTest, ChangesOnlyTheLettersAToZ) {
  const std::pair<char, char> cases[] = {
      {'s', 'S'},       {'S', 'S'},       {'y', 'Y'},   {'c', 'C'},       {'a', 'A'},
      {'z', 'Z'},       {'0', '0'},       {'9', '9'},   {'`', '`'},       {'{', '{'},
      {'@', '@'},       {'[', '['},       {'\0', '\0'}, {'\x1b', '\x1b'}, {'\x82', '\x82'},
      {'\xe1', '\xe1'}, {'\xf1', '\xf1'},
  };
  for (const auto& [character, expected] : cases) {
    EXPECT_EQ(Keyboard::UpperCase(character), expected) << character;
  }
}

TEST(ScanCodeTest, AltLettersUseThePcScanCodes) {
  const std::pair<char, int> cases[] = {
      {'Q', 16}, {'P', 25}, {'A', 30}, {'L', 38}, {'Z', 44}, {'M', 50},
      {'x', 45}, {'s', 31}, {'1', 0},  {' ', 0},
  };
  for (const auto& [letter, code] : cases) {
    EXPECT_EQ(scan::AltLetter(letter), code) << letter;
  }
  EXPECT_EQ(ScanKey(scan::kDelete).scanCode, 'S');
  EXPECT_EQ(ScanKey(scan::kCtrlHome).scanCode, 'w');
  EXPECT_EQ(ScanKey(scan::kDelete).character, '\0');
  EXPECT_TRUE(ScanKey(scan::kDelete).HasScanCode());
  EXPECT_FALSE(Key('S').HasScanCode());
}

}  // namespace
}  // namespace picswap
