// SPDX-License-Identifier: MIT
// The command language: one input line parsed into a command, with no side effects.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "hosts/protocol/command.h"

namespace picswap {

// Why a line was refused; the host answers "error: <message>".
struct ParseError {
  std::string message;
};

using ParseResult = std::variant<Command, ParseError>;

// Parses one line (without its line end). A trailing carriage return is ignored.
[[nodiscard]] ParseResult ParseCommand(std::string_view line);

}  // namespace picswap
