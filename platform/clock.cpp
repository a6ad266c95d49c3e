// SPDX-License-Identifier: MIT
// ClockSeconds: the time of day in seconds, read at a poll point.
#include "platform/clock.h"

namespace picswap {

float Clock::ClockSeconds() {
  // Reading the clock is a poll point: a loop that watches the clock still sees the keyboard.
  poll_.Poll();
  const std::int32_t hundredths = hundredths_();
  return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

}  // namespace picswap
