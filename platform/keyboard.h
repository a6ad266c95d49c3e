// SPDX-License-Identifier: MIT
// The keyboard: the type-ahead buffer, the reads that poll it and the upper-casing of keys.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "platform/poll_point.h"

namespace picswap {

// A key: one character, or the character 0 followed by the PC scan code for a key without one.
using Key = std::string;

// Builds the key of a key without a character code.
[[nodiscard]] Key ScanKey(int scanCode);

// PC scan codes of the keys without a character code that the program meets.
namespace scan {
inline constexpr int kF1 = 59, kF10 = 68, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75,
                     kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81, kInsert = 82, kDelete = 83,
                     kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117, kCtrlPgDn = 118,
                     kCtrlHome = 119;
// Alt with a letter: the scan code of the letter's key.
[[nodiscard]] int AltLetter(char letter);
}  // namespace scan

class Keyboard {
 public:
  // The type-ahead holds 16 keys; a key typed into a full buffer is dropped, as on the PC.
  static constexpr std::size_t kTypeAheadSize = 16;

  explicit Keyboard(PollPoint& poll) : poll_(poll) {}

  // The next key, removed from the buffer, or "" at once when none is waiting.
  [[nodiscard]] Key PollKey();
  // Waits for a key and returns its character; a key without a character code gives "\0".
  [[nodiscard]] std::string WaitKey();
  // Only a-z become A-Z.
  [[nodiscard]] static std::string UpperCase(std::string text);
  // The two idioms of the program: read keys until none is left; poll until a key comes.
  void Flush();
  void WaitForKeyPress();

  // Host side: a key typed. Returns false when the buffer was full and the key was dropped.
  bool Push(Key key);
  [[nodiscard]] bool Empty() const { return typeAhead_.empty(); }
  void Clear() { typeAhead_.clear(); }

 private:
  PollPoint& poll_;
  std::deque<Key> typeAhead_;
};

}  // namespace picswap
