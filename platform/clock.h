// SPDX-License-Identifier: MIT
// The time of day.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/poll_point.h"

namespace picswap {

class Clock {
 public:
  // hundredths reads the local time of day in hundredths of a second since midnight.
  Clock(PollPoint& poll, std::function<std::int32_t()> hundredths)
      : poll_(poll), hundredths_(std::move(hundredths)) {}

  // Seconds since midnight, with hundredths, in single precision.
  [[nodiscard]] float ClockSeconds();

 private:
  PollPoint& poll_;
  std::function<std::int32_t()> hundredths_;
};

}  // namespace picswap
