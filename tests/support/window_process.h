// SPDX-License-Identifier: MIT
// The program in a window of its own process, on SDL's dummy video and audio drivers.
#pragma once

#include <string>
#include <vector>

namespace picswap::testing {

// Runs picswap with the arguments and waits for it; its exit status, or -1 when it did not exit.
// Its standard output is discarded and its standard input is empty.
int RunWindowProcess(const std::vector<std::string>& arguments);

}  // namespace picswap::testing
