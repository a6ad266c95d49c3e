// SPDX-License-Identifier: MIT
// The system's words for the reason of a failure.
#include "platform/run_time_error.h"

#include <system_error>

namespace picswap {

std::string SystemReason(int systemError) { return std::generic_category().message(systemError); }

}  // namespace picswap
