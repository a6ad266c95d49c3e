// SPDX-License-Identifier: MIT
// The tone queue and its timer: Q tones waiting, R periods left of the sounding one.
#include "platform/tone_timer.h"

#include <algorithm>
#include <utility>

namespace picswap {

namespace {

constexpr __int128 kNsPerSecond = 1'000'000'000;
constexpr __int128 kPeriodNsNumerator = kPitTicksPerPeriod * kNsPerSecond;  // over kPitClockHz

// How many periods have ended by elapsedNs after the start: the largest k with
// PeriodEndNs(k) <= elapsedNs. PeriodEndNs(k) = floor(k * N / H) <= e  <=>  k * N < (e + 1) * H.
std::int64_t PeriodsEndedBy(std::int64_t elapsedNs) {
  if (elapsedNs < 0) {
    return 0;
  }
  const __int128 bound = (static_cast<__int128>(elapsedNs) + 1) * kPitClockHz - 1;
  return static_cast<std::int64_t>(bound / kPeriodNsNumerator);
}

}  // namespace

std::int64_t PeriodEndNs(std::int64_t k) {
  // Exact integer arithmetic: every period end is computed from the start, so nothing drifts.
  return static_cast<std::int64_t>(static_cast<__int128>(k) * kPeriodNsNumerator / kPitClockHz);
}

void ToneTimer::Enqueue(int divisor, int periods, std::int64_t nowNs) {
  {
    std::lock_guard lock(mutex_);
    // Periods that ended before now come first: a late timer thread must not let a new tone start
    // in the past, or join a queue that ran out.
    AdvanceLocked(nowNs);
    queue_.push_back(Tone{divisor, periods});
    if (!running_) {
      // A stopped timer starts now; the queued tone starts when its first period ends.
      running_ = true;
      startNs_ = nowNs;
      periodsDone_ = 0;
    }
  }
  NotifyChange();
}

void ToneTimer::Stop() {
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
    remaining_ = 0;
    running_ = false;
    soundingDivisor_.store(0);
  }
  NotifyChange();
}

void ToneTimer::AdvanceTo(std::int64_t nowNs) {
  std::lock_guard lock(mutex_);
  AdvanceLocked(nowNs);
}

void ToneTimer::AdvanceLocked(std::int64_t nowNs) {
  if (!running_) {
    return;
  }
  const std::int64_t ended = PeriodsEndedBy(nowNs - startNs_);
  while (running_ && periodsDone_ < ended) {
    if (remaining_ > 1) {
      // Periods in the middle of a tone change nothing but R: pass them in one step.
      const std::int64_t quiet = std::min<std::int64_t>(remaining_ - 1, ended - periodsDone_);
      remaining_ -= static_cast<int>(quiet);
      periodsDone_ += quiet;
      continue;
    }
    ++periodsDone_;
    EndPeriod(startNs_ + PeriodEndNs(periodsDone_));
  }
}

void ToneTimer::EndPeriod(std::int64_t periodEndNs) {
  if (remaining_ > 0) {
    --remaining_;
    if (remaining_ > 0) {
      return;
    }
  }
  if (queue_.empty()) {
    soundingDivisor_.store(0);
    running_ = false;
    return;
  }
  const Tone tone = queue_.front();
  queue_.pop_front();
  remaining_ = tone.periods;
  soundingDivisor_.store(tone.divisor);
  if (observer_) {
    observer_(periodEndNs, tone.divisor, tone.periods);
  }
}

int ToneTimer::Backlog() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size()) | remaining_;
}

bool ToneTimer::Running() const {
  std::lock_guard lock(mutex_);
  return running_;
}

std::int64_t ToneTimer::NextPeriodEndNs() const {
  std::lock_guard lock(mutex_);
  return startNs_ + PeriodEndNs(periodsDone_ + 1);
}

std::int64_t ToneTimer::NextChangeNs() const {
  std::lock_guard lock(mutex_);
  const std::int64_t periods = remaining_ > 2 ? remaining_ - 1 : 1;
  return startNs_ + PeriodEndNs(periodsDone_ + periods);
}

void ToneTimer::SetObserver(ToneObserver observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

void ToneTimer::SetChangeListener(ChangeListener listener) {
  std::lock_guard lock(listenerMutex_);
  listener_ = std::move(listener);
}

void ToneTimer::NotifyChange() {
  // Called outside the queue's lock, so that the listener may read the timer.
  std::lock_guard lock(listenerMutex_);
  if (listener_) {
    listener_();
  }
}

}  // namespace picswap
