// SPDX-License-Identifier: MIT
// The keyboard: the type-ahead buffer, the reads that poll it and the upper-casing of keys.
#include "platform/keyboard.h"

#include <array>

namespace picswap {

Key ScanKey(int scanCode) {
  Key key;
  key.scanCode = static_cast<std::uint8_t>(scanCode);
  return key;
}

namespace scan {

int AltLetter(char letter) {
  // The PC's scan codes of the letter keys, A to Z, by their places on the keyboard's rows.
  static constexpr std::array<int, 26> kLetterScanCodes = {
      30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A-M
      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N-Z
  };
  if (letter >= 'a' && letter <= 'z') {
    letter = static_cast<char>(letter - 'a' + 'A');
  }
  if (letter < 'A' || letter > 'Z') {
    return 0;  // not a letter: no such key
  }
  return kLetterScanCodes[letter - 'A'];
}

}  // namespace scan

std::optional<Key> Keyboard::PollKey() {
  // The poll point first: it takes in what the host has typed since the last read.
  poll_.Poll();
  return TakeTypedAhead();
}

std::optional<Key> Keyboard::TakeTypedAhead() {
  if (typeAhead_.empty()) {
    return std::nullopt;
  }
  const Key key = typeAhead_.front();
  typeAhead_.pop_front();
  return key;
}

char Keyboard::WaitKey(AwaitedInput awaited) {
  const AwaitingInput awaiting(*this, awaited);
  for (;;) {
    if (const std::optional<Key> key = PollKey()) {
      // Only the character: a key without a character code reads as code 0, its scan code lost.
      return key->character;
    }
  }
}

char Keyboard::UpperCase(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

void Keyboard::Flush() {
  while (PollKey()) {
  }
}

void Keyboard::WaitForKeyPress() {
  const AwaitingInput awaiting(*this, AwaitedInput::AnyKey);
  while (!PollKey()) {
  }
}

bool Keyboard::Push(const Key& key) {
  if (typeAhead_.size() >= kTypeAheadSize) {
    return false;
  }
  typeAhead_.push_back(key);
  return true;
}

}  // namespace picswap
