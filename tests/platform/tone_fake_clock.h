// SPDX-License-Identifier: MIT
// A poll point on a virtual clock for the tone tests: a wait for the tone timer jumps to the
// timer's next period end, and every tone start is recorded.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/poll_point.h"
#include "platform/sound.h"
#include "platform/tone_timer.h"

namespace picswap::testing {

struct StartedTone {
  std::int64_t startNs;
  int divisor;
  int periods;
};

class ToneFakeClock : public PollPoint {
 public:
  explicit ToneFakeClock(ToneTimer& timer) : timer_(timer) {
    timer_.SetObserver([this](std::int64_t startNs, int divisor, int periods) {
      started.push_back(StartedTone{startNs, divisor, periods});
    });
  }

  void Poll() override { nowNs += kPollStepNs; }
  void WaitForToneTimer() override {
    ++waits;
    nowNs = timer_.Running() ? std::max(nowNs, timer_.NextPeriodEndNs()) : nowNs + kPollStepNs;
  }
  // Lets the timer play on to the given time.
  void RunTo(std::int64_t ns) {
    nowNs = ns;
    timer_.AdvanceTo(nowNs);
  }

  static constexpr std::int64_t kPollStepNs = 100'000;
  std::int64_t nowNs = 0;
  int waits = 0;
  std::vector<StartedTone> started;

 private:
  ToneTimer& timer_;
};

// A Sound on a fresh timer and virtual clock.
struct SoundRig {
  ToneTimer timer;
  ToneFakeClock clock{timer};
  Sound sound{timer, clock, [this] { return clock.nowNs; }};
};

}  // namespace picswap::testing
