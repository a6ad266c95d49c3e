// SPDX-License-Identifier: MIT
// The run-time error numbers of a file's failures (the score file's, the page's stored one), from
// the system's error codes.
#pragma once

#include "platform/run_time_error.h"

namespace picswap {

// A full medium is error 61, a write-protected file or medium 70, a missing directory 76, and
// every other failure of the device 57.
[[nodiscard]] ErrorNumber FileErrorNumber(int systemError);

}  // namespace picswap
