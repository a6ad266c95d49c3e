// SPDX-License-Identifier: MIT
// The layout rules shared by printing on the screen and into a text file.
#pragma once

#include <cstdint>
#include <string>

namespace picswap {

// What follows a printed item.
enum class Separator {
  LineEnd,      // end the line
  NoSeparator,  // stay right after the item
  NextZone,     // move to the next print zone of 14 columns
};

inline constexpr int kPrintZoneWidth = 14;

// A number as it prints: a sign position (blank or '-'), the digits, one trailing blank.
[[nodiscard]] std::string FormatNumber(std::int64_t value);

// Blanks that NextZone writes after an item that left the line at column p (counted from 0).
[[nodiscard]] int ZoneBlanks(int p);

}  // namespace picswap
