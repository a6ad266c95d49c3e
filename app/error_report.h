// SPDX-License-Identifier: MIT
// The line on standard error that says what failed, beside the error screen: the run-time error
// number, what the program was doing and the system's reason; or that a bug stopped it.
#pragma once

#include <exception>
#include <string>

#include "platform/run_time_error.h"

namespace picswap {

// "picswap: error 61 writing SCORE.DAT: No space left on device"; without a system's reason, the
// error's own name stands in ("picswap: error 6: overflow").
[[nodiscard]] std::string RunTimeErrorLine(const RunTimeError& error);
// A failure that is not a run-time error: out of memory, or a bug with its message.
[[nodiscard]] std::string UnexpectedFailureLine(const std::exception& failure);

}  // namespace picswap
