// SPDX-License-Identifier: MIT
// Runs the tone timer in real time: a thread that ends each timer period on the steady clock.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/tone_timer.h"

namespace picswap {

class RealtimeToneDriver {
 public:
  // Starts the timer thread. The timer must outlive the driver: a host destroys the driver
  // before the machine that owns the timer.
  explicit RealtimeToneDriver(ToneTimer& timer);
  // Stops the thread and silences the speaker.
  ~RealtimeToneDriver();
  RealtimeToneDriver(const RealtimeToneDriver&) = delete;
  RealtimeToneDriver& operator=(const RealtimeToneDriver&) = delete;

  // The clock the timer runs on: steady nanoseconds since the driver started.
  [[nodiscard]] std::int64_t NowNs() const;
  // For the program thread: returns once the timer has moved on since the last return, once the
  // timer's next change is due (NextChangeNs), or after maxWait, whichever comes first.
  void WaitForChange(std::chrono::nanoseconds maxWait);

 private:
  using SteadyTime = std::chrono::steady_clock::time_point;

  void Run();
  void OnTimerChanged();
  [[nodiscard]] SteadyTime TimeAt(std::int64_t ns) const;

  ToneTimer& timer_;
  const SteadyTime origin_ = std::chrono::steady_clock::now();
  std::mutex mutex_;
  std::condition_variable wakeDriver_;
  std::condition_variable wakeProgram_;
  std::uint64_t changes_ = 0;       // Enqueue and Stop calls seen
  std::uint64_t advances_ = 0;      // timer steps the thread made
  std::uint64_t seenAdvances_ = 0;  // advances_ when WaitForChange last returned
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace picswap
