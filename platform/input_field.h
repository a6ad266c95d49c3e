// SPDX-License-Identifier: MIT
// The field rules of line input: what of a typed line becomes the one field asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace picswap {

// The field of a typed line: leading blanks skipped; a text in double quotes taken whole (blanks
// and commas included) up to the closing quote or the end of the line; otherwise the text up to
// the first comma with its trailing spaces removed. None when anything but blanks follows the
// field (a comma, or text after the closing quote): the line is then asked for again.
[[nodiscard]] std::optional<std::string> TakeField(std::string_view line);

}  // namespace picswap
