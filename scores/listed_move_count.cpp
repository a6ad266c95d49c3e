// SPDX-License-Identifier: MIT
// The move count of a score line as the listing reads it: the last number on the line.
#include "scores/listed_move_count.h"

namespace picswap {

namespace {

bool IsBlank(std::uint8_t byte) { return byte == ' ' || byte == '\t' || byte == '\n'; }
bool IsDigit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

// Compares the sizes of two counts, ignoring their signs: -1, 0 or 1.
int CompareMagnitude(const ListedMoveCount& a, const ListedMoveCount& b) {
  // Leading zeros are never counted, so more significant digits means a larger number: 100 has
  // three and beats 99 with two.
  if (a.significantDigits != b.significantDigits) {
    return a.significantDigits < b.significantDigits ? -1 : 1;
  }
  // At equal length, comparing the kept digits as text matches numeric order; digits past
  // kKeptDigits are not compared.
  const int order = a.leadingDigits.compare(b.leadingDigits);
  return (order > 0) - (order < 0);
}

}  // namespace

std::optional<std::int64_t> ListedMoveCount::Value() const {
  // Up to 18 digits always fit an int64 and are all kept, since kKeptDigits is 40.
  if (significantDigits > 18) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (const char digit : leadingDigits) {
    value = value * 10 + (digit - '0');
  }
  return negative ? -value : value;
}

bool IsLower(const ListedMoveCount& a, const ListedMoveCount& b) {
  // A negative count is below any other; "-0" was made non-negative, so zeros compare equal.
  if (a.negative != b.negative) {
    return a.negative;
  }
  const int magnitude = CompareMagnitude(a, b);
  // Between two negatives the larger magnitude is lower: -5 is lower than -3.
  return a.negative ? magnitude > 0 : magnitude < 0;
}

void MoveCountScanner::Feed(std::uint8_t byte) {
  if (IsBlank(byte)) {
    EndWord();
    return;
  }
  if (byte == '-' && word_ == Word::None) {
    word_ = Word::Sign;
    current_ = ListedMoveCount{};
    current_.negative = true;
    return;
  }
  if (IsDigit(byte) && word_ != Word::Other) {
    if (word_ == Word::None) {
      current_ = ListedMoveCount{};
    }
    word_ = Word::Digits;
    AddDigit(static_cast<char>(byte));
    return;
  }
  word_ = Word::Other;
}

std::optional<ListedMoveCount> MoveCountScanner::Finish() {
  EndWord();
  return last_;
}

void MoveCountScanner::EndWord() {
  // Only a finished digit word counts: a lone "-" or "12x" leaves the previous number in place.
  if (word_ == Word::Digits) {
    if (current_.significantDigits == 0) {
      current_.negative = false;  // "-0" is 0
    }
    last_ = current_;
  }
  word_ = Word::None;
}

void MoveCountScanner::AddDigit(char digit) {
  // "007" yields one significant digit, kept as "7".
  if (current_.significantDigits == 0 && digit == '0') {
    return;  // a leading zero
  }
  ++current_.significantDigits;
  if (current_.leadingDigits.size() < ListedMoveCount::kKeptDigits) {
    current_.leadingDigits.push_back(digit);
  }
}

}  // namespace picswap
