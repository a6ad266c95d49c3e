// SPDX-License-Identifier: MIT
// The bytes that shape a text file: every line ends with CR LF, and a byte 1Ah ends the text when
// the file is read, wherever it stands.
#pragma once

#include <string_view>

namespace picswap {

inline constexpr char kCarriageReturn = '\x0D';
inline constexpr char kLineFeed = '\x0A';
inline constexpr char kEndOfText = '\x1A';
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace picswap
