// SPDX-License-Identifier: MIT
// PlayTone: checks a tone, waits while two tones are ahead of it, and queues it on the timer.
#include "platform/sound.h"

#include <algorithm>
#include <cstdint>

#include "platform/rounding.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

constexpr int kMaxCount = 65535;
constexpr int kTimerPeriodsPerTick = 22;  // before the extra half below
constexpr int kDivisorClock = 1193180;    // the divisor is computed from this, not 1193182
constexpr int kPauseDivisor = 18;         // frequency 0: a tone far above hearing
constexpr int kLowestFrequency = 37;
constexpr int kHighestFrequency = 32767;

// A duration is valid from 0 to what rounds to 65535. NaN is refused here too, since it has no
// rounding at all.
bool DurationIsValid(float duration) {
  return duration >= 0.0f && static_cast<double>(duration) < 65535.5;
}

int DivisorFor(int frequency) {
  if (frequency == 0) {
    return kPauseDivisor;
  }
  if (frequency < kLowestFrequency || frequency > kHighestFrequency) {
    IllegalFunctionCall();
  }
  return kDivisorClock / frequency;
}

}  // namespace

void Sound::PlayTone(int frequency, float duration) {
  if (!DurationIsValid(duration)) {
    IllegalFunctionCall();
  }
  if (duration == 0.0f) {
    timer_.Stop();
    return;
  }
  // The product of a single and 22 is exact in double precision; only the rounding remains.
  const std::int64_t ticks = std::min<std::int64_t>(
      RoundHalfEven(static_cast<double>(duration) * kTimerPeriodsPerTick), kMaxCount);
  if (ticks == 0) {
    return;
  }
  // Q OR R, not their sum: the program keeps at most about two tones ahead of the speaker.
  timer_.AdvanceTo(nowNs_());
  while (timer_.Backlog() >= 2) {
    poll_.WaitForToneTimer();
    timer_.AdvanceTo(nowNs_());
  }
  const int divisor = DivisorFor(frequency);
  const auto periods = static_cast<int>(std::min<std::int64_t>(ticks + ticks / 2, kMaxCount));
  timer_.Enqueue(divisor, periods, nowNs_());
}

}  // namespace picswap
