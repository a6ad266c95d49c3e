// SPDX-License-Identifier: MIT
// Line input: one line typed and edited on the keyboard from the screen's cursor until Enter.
#pragma once

#include <string>

#include "platform/pc.h"

namespace picswap {

// Edits one line from the screen's cursor until Enter, and leaves the cursor at the start of the
// row after it; a refused key sounds the bell, and Ctrl+C ends the program as the interrupt key
// does. Keys typed before the window closed (or the input ended) are still taken: a line whose
// Enter came first is returned, and the program ends at its next poll point.
[[nodiscard]] std::string InputLine(Pc& pc);

}  // namespace picswap
