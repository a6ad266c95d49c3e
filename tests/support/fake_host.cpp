// SPDX-License-Identifier: MIT
// A host for unit tests: a virtual clock and a hook at the poll points.
#include "support/fake_host.h"

#include <algorithm>

namespace picswap::testing {

namespace {
constexpr std::int64_t kPollStepNs = 100'000;
constexpr std::int64_t kHundredthNs = 10'000'000;
constexpr std::int32_t kDayHundredths = 8'640'000;
}  // namespace

void FakeHost::Advance(std::int64_t toNs) {
  nowNs_ = toNs;
  if (pc_ != nullptr) {
    pc_->toneTimer.AdvanceTo(nowNs_);
  }
}

void FakeHost::Poll() {
  ++polls;
  Advance(nowNs_ + kPollStepNs);
  if (onPoll && pc_ != nullptr) {
    onPoll(*pc_);
  }
}

void FakeHost::WaitForToneTimer() {
  if (pc_ != nullptr && pc_->toneTimer.Running()) {
    Advance(std::max(nowNs_, pc_->toneTimer.NextPeriodEndNs()));
  } else {
    Advance(nowNs_ + kPollStepNs);
  }
}

std::int32_t FakeHost::TimeOfDayHundredths() {
  return static_cast<std::int32_t>((startHundredths + nowNs_ / kHundredthNs) % kDayHundredths);
}

}  // namespace picswap::testing
