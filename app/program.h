// SPDX-License-Identifier: MIT
// The program's entry: start-up, the menu loop, and the one trap that shows the error screen.
#pragma once

#include <filesystem>

#include "platform/host.h"

namespace picswap {

// Runs picswap on the host with its files in dataDirectory; returns the exit status (always 0).
int RunPicswap(Host& host, const std::filesystem::path& dataDirectory);

}  // namespace picswap
