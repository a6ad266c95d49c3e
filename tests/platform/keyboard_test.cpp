// SPDX-License-Identifier: MIT
// Tests of the keyboard: the type-ahead buffer, the reads that poll it and the upper-casing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/keyboard.h"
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

TEST_F(KeyboardTest, PollKeyPollsFirstAndReturnsAKeyOnce) {
  EXPECT_EQ(keyboard.PollKey(), "");
  EXPECT_EQ(poll.polls, 1);
  poll.keysAtPoll[2] = "k";  // typed during the next poll: that very read sees it
  EXPECT_EQ(keyboard.PollKey(), "k");
  EXPECT_EQ(keyboard.PollKey(), "");
}

TEST_F(KeyboardTest, KeysComeInTypingOrderAndAFlushDiscardsThemAll) {
  for (const char* key : {"a", "b", "c"}) keyboard.Push(key);
  EXPECT_EQ(keyboard.PollKey(), "a");
  EXPECT_EQ(keyboard.PollKey(), "b");
  EXPECT_EQ(keyboard.PollKey(), "c");
  for (const char* key : {"x", "y", "z"}) keyboard.Push(key);
  keyboard.Flush();
  EXPECT_TRUE(keyboard.Empty());
  EXPECT_EQ(keyboard.PollKey(), "");
}

TEST_F(KeyboardTest, AFullBufferDropsFurtherKeys) {
  for (std::size_t i = 0; i < Keyboard::kTypeAheadSize; ++i) {
    EXPECT_TRUE(keyboard.Push(std::string(1, static_cast<char>('a' + i))));
  }
  EXPECT_FALSE(keyboard.Push("!"));
  for (std::size_t i = 0; i < Keyboard::kTypeAheadSize; ++i) {
    EXPECT_EQ(keyboard.PollKey(), std::string(1, static_cast<char>('a' + i)));
  }
  EXPECT_EQ(keyboard.PollKey(), "");
  EXPECT_TRUE(keyboard.Push("!"));  // room again once read
}

TEST_F(KeyboardTest, AnEmptyKeyIsNeverQueued) {
  EXPECT_FALSE(keyboard.Push(""));
  keyboard.Push("a");
  EXPECT_EQ(keyboard.PollKey(), "a");
}

TEST_F(KeyboardTest, AnArrowKeyIsTwoCharactersToPollKeyAndCode0ToWaitKey) {
  keyboard.Push(ScanKey(scan::kUp));
  const Key polled = keyboard.PollKey();
  ASSERT_EQ(polled.size(), 2u);
  EXPECT_EQ(polled[0], '\0');
  EXPECT_EQ(polled[1], 72);

  keyboard.Push(ScanKey(scan::kUp));
  EXPECT_EQ(keyboard.WaitKey(), std::string(1, '\0'));
  // The scan code was dropped: the next WaitKey waits for a new key.
  const int pollsBefore = poll.polls;
  poll.keysAtPoll[pollsBefore + 5] = "n";
  EXPECT_EQ(keyboard.WaitKey(), "n");
  EXPECT_EQ(poll.polls, pollsBefore + 5);
}

TEST_F(KeyboardTest, WaitForKeyPressTakesExactlyOneKey) {
  poll.keysAtPoll[3] = "a";
  keyboard.WaitForKeyPress();
  EXPECT_EQ(poll.polls, 3);
  keyboard.Push("b");
  keyboard.Push("c");
  keyboard.WaitForKeyPress();
  EXPECT_EQ(keyboard.PollKey(), "c");
}

TEST_F(KeyboardTest, TheInterruptKeyEndsAWaitThroughThePollPoint) {
  poll.endAtPoll = 4;
  EXPECT_THROW((void)keyboard.WaitKey(), ProgramEnd);
  EXPECT_EQ(poll.polls, 4);
}

TEST(KeyboardUpperCaseTest, ChangesOnlyTheLettersAToZ) {
  const std::pair<std::string, std::string> cases[] = {
      {"s", "S"},     {"S", "S"},         {"y", "Y"},         {"c", "C"},
      {"az", "AZ"},   {"0189", "0189"},   {"\x82", "\x82"},   {"`{@[", "`{@["},
      {"", ""},       {std::string(1, '\0'), std::string(1, '\0')}, {"\x1b", "\x1b"},
      {"\xe1\xf1", "\xe1\xf1"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Keyboard::UpperCase(text), expected) << text;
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
  EXPECT_EQ(ScanKey(scan::kDelete), std::string("\0S", 2));
  EXPECT_EQ(ScanKey(scan::kCtrlHome), std::string("\0w", 2));
}

}  // namespace
}  // namespace picswap
