// SPDX-License-Identifier: MIT
// The question asked when the player presses Escape at the menu.
#pragma once

#include "platform/pc.h"

namespace picswap {

// Asks whether to leave; Y runs the end screen (which ends the program), any other key erases the
// question and returns to the menu's key read.
void LeavePrompt(Pc& pc);

}  // namespace picswap
