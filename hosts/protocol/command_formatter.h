// SPDX-License-Identifier: MIT
// A command written as the line that the parser reads back into it.
#pragma once

#include <string>

#include "hosts/protocol/command.h"

namespace picswap {

// The line of a command, without its line end; ParseCommand gives the command back. A settle
// that waits the default time is written without its milliseconds; a comment is a bare "#". A
// key without a name (see KeyName) gives "key ", which the parser refuses.
[[nodiscard]] std::string FormatCommand(const Command& command);

}  // namespace picswap
