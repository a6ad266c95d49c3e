// SPDX-License-Identifier: MIT
// Runs picswap in a window.
#pragma once

#include "hosts/sdl/window_options.h"

namespace picswap {

// Runs the program on the window host as the options say; returns its exit status (2 when a
// script to replay or the record file cannot be used).
int RunWindow(const WindowOptions& options);

}  // namespace picswap
