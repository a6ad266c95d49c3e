// SPDX-License-Identifier: MIT
// The name entry: the prompt "Name: ? ", one line typed and edited on the keyboard, and the field
// taken from it, asked again with "Redo from start" until it is good.
#pragma once

#include <string>

#include "platform/pc.h"

namespace picswap {

// Asks at the screen's cursor and returns the player's name (0-255 characters).
[[nodiscard]] std::string EnterName(Pc& pc);

}  // namespace picswap
