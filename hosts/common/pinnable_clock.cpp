// SPDX-License-Identifier: MIT
// The time of day every host gives the program, which a pin moves.
#include "hosts/common/pinnable_clock.h"

#include "platform/clock.h"

namespace picswap {

PinnableClock::PinnableClock(std::int32_t offset)
    : offset_((offset % kHundredthsPerDay + kHundredthsPerDay) % kHundredthsPerDay) {}

std::int32_t PinnableClock::Read(std::int32_t underlying) {
  if (pinned_) {
    RunFrom(*pinned_, underlying);
    pinned_.reset();
  }
  return At(underlying);
}

std::int32_t PinnableClock::At(std::int32_t underlying) const {
  return ((underlying + offset_) % kHundredthsPerDay + kHundredthsPerDay) % kHundredthsPerDay;
}

}  // namespace picswap
