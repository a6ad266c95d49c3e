// SPDX-License-Identifier: MIT
// The keyboard: the type-ahead buffer, the reads that poll it and the upper-casing of keys.
#include "platform/keyboard.h"

#include <algorithm>
#include <array>

namespace picswap {

Key ScanKey(int scanCode) {
  return Key{'\0', static_cast<char>(static_cast<unsigned char>(scanCode))};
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

Key Keyboard::PollKey() {
  // The poll point first: it takes in what the host has typed since the last read.
  poll_.Poll();
  if (typeAhead_.empty()) {
    return Key{};
  }
  Key key = std::move(typeAhead_.front());
  typeAhead_.pop_front();
  return key;
}

std::string Keyboard::WaitKey() {
  for (;;) {
    const Key key = PollKey();
    if (!key.empty()) {
      // Only the character: a key without a character code reads as code 0, its scan code lost.
      return key.substr(0, 1);
    }
  }
}

std::string Keyboard::UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return text;
}

void Keyboard::Flush() {
  while (!PollKey().empty()) {
  }
}

void Keyboard::WaitForKeyPress() {
  while (PollKey().empty()) {
  }
}

bool Keyboard::Push(Key key) {
  // An empty key would read as "no key waiting" and cut a flush short, so it is never queued.
  if (key.empty() || typeAhead_.size() >= kTypeAheadSize) {
    return false;
  }
  typeAhead_.push_back(std::move(key));
  return true;
}

}  // namespace picswap
