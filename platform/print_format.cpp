// SPDX-License-Identifier: MIT
// The layout rules shared by printing on the screen and into a text file.
#include "platform/print_format.h"

namespace picswap {

std::string FormatNumber(std::int64_t value) {
  // The magnitude is taken unsigned so that the most negative value has one too.
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return std::string(negative ? "-" : " ") + std::to_string(magnitude) + " ";
}

int ZoneBlanks(int p) {
  // A zone boundary reached exactly still gets a whole zone of blanks.
  const int intoZone = ((p % kPrintZoneWidth) + kPrintZoneWidth) % kPrintZoneWidth;
  return kPrintZoneWidth - intoZone;
}

}  // namespace picswap
