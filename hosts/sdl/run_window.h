// SPDX-License-Identifier: MIT
// Runs picswap in a window.
#pragma once

#include <filesystem>

namespace picswap {

// Runs the program on the window host with its files in dataDir; returns its exit status.
int RunWindow(const std::filesystem::path& dataDir);

}  // namespace picswap
