// SPDX-License-Identifier: MIT
// The tone queue and the timer that plays it, in periods of 2048 / 1193182 s. The program queues
// tones; a timer beside it (a thread in the window, the virtual clock headless) moves it on.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace picswap {

inline constexpr std::int64_t kPitClockHz = 1193182;
inline constexpr std::int64_t kPitTicksPerPeriod = 2048;

// Nanoseconds from the timer's start to the end of its k-th period (k from 1).
[[nodiscard]] std::int64_t PeriodEndNs(std::int64_t k);

class ToneTimer {
 public:
  // Told about every tone as it starts: the time it starts, its divisor and its length in periods.
  // It runs under the timer's lock, on whichever thread moved the timer on, so it must not call
  // back into the timer.
  using ToneObserver = std::function<void(std::int64_t startNs, int divisor, int periods)>;
  // Told after every Enqueue and Stop (outside the lock): lets a timer thread wake up.
  using ChangeListener = std::function<void()>;

  // Adds a tone; starts the timer at nowNs when it was stopped (its first period ends one period
  // later).
  void Enqueue(int divisor, int periods, std::int64_t nowNs);
  // Empties the queue and silences the speaker at once.
  void Stop();
  // Runs every period that has ended by nowNs.
  void AdvanceTo(std::int64_t nowNs);
  // Q OR R: the program waits while this is 2 or more.
  [[nodiscard]] int Backlog() const;
  [[nodiscard]] bool Running() const;
  // When the next period ends (meaningful only while running).
  [[nodiscard]] std::int64_t NextPeriodEndNs() const;
  // When the next period ends after which the program or the speaker can notice a change: the
  // start of the sounding tone's last period (the backlog drops below 2 there), or the end of
  // that period (the next tone starts). The periods in between change nothing but R.
  [[nodiscard]] std::int64_t NextChangeNs() const;
  // The divisor of the sounding tone, 0 when silent. Safe to read from an audio callback.
  [[nodiscard]] int SoundingDivisor() const { return soundingDivisor_.load(); }

  void SetObserver(ToneObserver observer);
  void SetChangeListener(ChangeListener listener);

 private:
  void AdvanceLocked(std::int64_t nowNs);
  void EndPeriod(std::int64_t periodEndNs);
  void NotifyChange();

  struct Tone {
    int divisor;
    int periods;
  };
  mutable std::mutex mutex_;
  std::deque<Tone> queue_;
  int remaining_ = 0;  // R
  bool running_ = false;
  std::int64_t startNs_ = 0;
  std::int64_t periodsDone_ = 0;
  std::atomic<int> soundingDivisor_{0};
  ToneObserver observer_;
  std::mutex listenerMutex_;
  ChangeListener listener_;
};

}  // namespace picswap
