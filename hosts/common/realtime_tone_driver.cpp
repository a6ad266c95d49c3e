// SPDX-License-Identifier: MIT
// The real-time tone timer: sleeps while the timer is stopped, and while it runs wakes only at the
// period ends where something can be noticed (a tone's last period, its end), computed from the
// timer's start so that the periods never drift.
#include "hosts/common/realtime_tone_driver.h"

#include <algorithm>

namespace picswap {

RealtimeToneDriver::RealtimeToneDriver(ToneTimer& timer) : timer_(timer) {
  timer_.SetChangeListener([this] { OnTimerChanged(); });
  thread_ = std::thread([this] { Run(); });
}

RealtimeToneDriver::~RealtimeToneDriver() {
  timer_.SetChangeListener(nullptr);
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wakeDriver_.notify_all();
  thread_.join();
  timer_.Stop();
}

std::int64_t RealtimeToneDriver::NowNs() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() -
                                                              origin_)
      .count();
}

RealtimeToneDriver::SteadyTime RealtimeToneDriver::TimeAt(std::int64_t ns) const {
  return origin_ + std::chrono::duration_cast<SteadyTime::duration>(std::chrono::nanoseconds(ns));
}

void RealtimeToneDriver::OnTimerChanged() {
  {
    std::lock_guard lock(mutex_);
    ++changes_;
  }
  wakeDriver_.notify_all();
}

void RealtimeToneDriver::Run() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    const std::uint64_t changesBefore = changes_;
    const auto changed = [&] { return quit_ || changes_ != changesBefore; };
    if (!timer_.Running()) {
      // Stopped: sleep until a tone is queued. The listener bumps changes_ under our lock after
      // Enqueue set the timer running, so no wake-up is lost between the check and the wait.
      wakeDriver_.wait(lock, changed);
      continue;
    }
    // A Stop or a restart moves the next period end: wake for those as well.
    if (wakeDriver_.wait_until(lock, TimeAt(timer_.NextChangeNs()), changed)) {
      continue;
    }
    lock.unlock();
    timer_.AdvanceTo(NowNs());
    lock.lock();
    ++advances_;
    wakeProgram_.notify_all();
  }
}

void RealtimeToneDriver::WaitForChange(std::chrono::nanoseconds maxWait) {
  std::unique_lock lock(mutex_);
  auto deadline = std::chrono::steady_clock::now() + maxWait;
  if (timer_.Running()) {
    // The program moves the timer on itself after this returns, should this thread be late.
    deadline = std::min(deadline, TimeAt(timer_.NextChangeNs()));
  }
  wakeProgram_.wait_until(lock, deadline, [&] { return quit_ || advances_ != seenAdvances_; });
  seenAdvances_ = advances_;
}

}  // namespace picswap
