// SPDX-License-Identifier: MIT
// The keyboard: the type-ahead buffer, the reads that poll it and the upper-casing of keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/awaited_input.h"
#include "platform/poll_point.h"

namespace picswap {

// A key as the keyboard hands it over: its character code, or for a key without one (a cursor or
// function key, Alt with a letter) the character code 0 and the PC's scan code.
struct Key {
  constexpr Key() = default;
  // A key with a character code.
  constexpr explicit Key(char code) : character(code) {}

  [[nodiscard]] bool HasScanCode() const { return scanCode != 0; }
  friend bool operator==(const Key&, const Key&) = default;

  char character = 0;
  std::uint8_t scanCode = 0;  // 0 for a key with a character code
};

// The character code of the Escape key.
inline constexpr char kEscape = 27;

// The key of a key without a character code.
[[nodiscard]] Key ScanKey(int scanCode);

// PC scan codes of the keys without a character code that the program meets.
namespace scan {
inline constexpr int kF1 = 59, kF10 = 68, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77,
                     kEnd = 79, kDown = 80, kPgDn = 81, kInsert = 82, kDelete = 83, kCtrlLeft = 115,
                     kCtrlRight = 116, kCtrlEnd = 117, kCtrlPgDn = 118, kCtrlHome = 119;
// Alt with a letter: the scan code of the letter's key.
[[nodiscard]] int AltLetter(char letter);
}  // namespace scan

class Keyboard {
 public:
  // The type-ahead holds 16 keys; a key typed into a full buffer is dropped, as on the PC.
  static constexpr std::size_t kTypeAheadSize = 16;

  explicit Keyboard(PollPoint& poll) : poll_(poll) {}

  // The next key, removed from the buffer, or none at once when none is waiting.
  [[nodiscard]] std::optional<Key> PollKey();
  // The next key already typed ahead, without a poll point: for the keys that were typed before
  // the program was told to end.
  [[nodiscard]] std::optional<Key> TakeTypedAhead();
  // Waits for a key and returns its character code; a key without one gives 0. awaited says what
  // the key answers, for the host (a menu key, a yes or no).
  [[nodiscard]] char WaitKey(AwaitedInput awaited = AwaitedInput::AnyKey);
  // Only a-z become A-Z.
  [[nodiscard]] static char UpperCase(char character);
  // The two idioms of the program: read keys until none is left; poll until a key comes.
  void Flush();
  // What the program waits for now; Nothing between its waits.
  [[nodiscard]] AwaitedInput Awaited() const { return awaited_; }
  void WaitForKeyPress();

  // Host side: a key typed. Returns false when the buffer was full and the key was dropped.
  bool Push(const Key& key);
  [[nodiscard]] bool Empty() const { return typeAhead_.empty(); }
  void Clear() { typeAhead_.clear(); }

 private:
  friend class AwaitingInput;

  PollPoint& poll_;
  std::deque<Key> typeAhead_;
  AwaitedInput awaited_ = AwaitedInput::Nothing;
};

// Says what the program waits for while it lives, and gives back what it waited for before.
class AwaitingInput {
 public:
  AwaitingInput(Keyboard& keyboard, AwaitedInput awaited)
      : keyboard_(keyboard), before_(keyboard.awaited_) {
    keyboard_.awaited_ = awaited;
  }
  ~AwaitingInput() { keyboard_.awaited_ = before_; }
  AwaitingInput(const AwaitingInput&) = delete;
  AwaitingInput& operator=(const AwaitingInput&) = delete;

 private:
  Keyboard& keyboard_;
  AwaitedInput before_;
};

}  // namespace picswap
