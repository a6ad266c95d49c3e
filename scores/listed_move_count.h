// SPDX-License-Identifier: MIT
// The move count of a score line as the listing reads it: the last number on the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace picswap {

// A move count of any size. A hand-edited line may hold a number far beyond 16 bits; it is kept
// as its sign, its number of significant digits and its leading digits, so that comparing two
// counts never overflows and memory stays small however long the number is.
struct ListedMoveCount {
  // Numbers that agree in sign, length and these many leading digits compare as equal.
  static constexpr std::size_t kKeptDigits = 40;

  bool negative = false;
  std::uint64_t significantDigits = 0;  // 0 for the number 0
  std::string leadingDigits;            // at most kKeptDigits, no leading zeros

  // The value when it fits 64 bits; for tests and for display of ordinary counts.
  [[nodiscard]] std::optional<std::int64_t> Value() const;
};

// True when a is a strictly lower move count than b.
[[nodiscard]] bool IsLower(const ListedMoveCount& a, const ListedMoveCount& b);

// Reads the move count of a line byte by byte, keeping only the number being read and the last
// one completed. A number is a word of decimal digits, optionally after one "-"; words are parted
// by blanks (space, tab, line feed). The written line ends with the move count, so the last
// number on the line is the count even when the player's name holds digits or runs past the
// columns the listing shows.
class MoveCountScanner {
 public:
  void Feed(std::uint8_t byte);
  // The last number on the line fed so far; none when the line holds no number.
  [[nodiscard]] std::optional<ListedMoveCount> Finish();

 private:
  enum class Word { None, Sign, Digits, Other };
  void EndWord();
  void AddDigit(char digit);

  Word word_ = Word::None;
  ListedMoveCount current_;
  std::optional<ListedMoveCount> last_;
};

}  // namespace picswap
