// SPDX-License-Identifier: MIT
// The error screen: the one answer to every run-time failure.
#pragma once

#include "platform/pc.h"

namespace picswap {

// Switches to the text mode, names the two likely causes, waits for a key. The caller ends the
// program afterwards with status 0.
void ErrorScreen(Pc& pc);

}  // namespace picswap
