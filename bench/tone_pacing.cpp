// SPDX-License-Identifier: MIT
// Plays the scramble's 80 tones on the real-time tone driver and prints how long they took
// against the 1960 timer periods they should last, and how much CPU the waiting program uses.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "hosts/common/realtime_tone_driver.h"
#include "platform/poll_point.h"
#include "platform/sound.h"

namespace picswap {
namespace {

using namespace std::chrono_literals;

constexpr int kSwaps = 40;
constexpr std::int64_t kExpectedPeriods = kSwaps * (16 + 33);

// The window host's wait: sleep on the driver until the timer moves on.
// Also notes how late the program wakes after the timer change it waits for: a program that misses
// the one period in which its tone may join the queue waits a whole tone more.
class DriverPoll : public PollPoint {
 public:
  DriverPoll(RealtimeToneDriver& driver, ToneTimer& timer) : driver_(driver), timer_(timer) {}
  void Poll() override {}
  void WaitForToneTimer() override {
    ++waits;
    const std::int64_t periodEnd = timer_.NextChangeNs();
    driver_.WaitForChange(5ms);
    const std::int64_t late = driver_.NowNs() - periodEnd;
    worstLateNs = std::max(worstLateNs, late);
    lateWakes += late > PeriodEndNs(1) ? 1 : 0;
  }
  long waits = 0;
  long lateWakes = 0;  // woken more than a period after the period end
  std::int64_t worstLateNs = 0;

 private:
  RealtimeToneDriver& driver_;
  ToneTimer& timer_;
};

double CpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunOnce(int run) {
  ToneTimer timer;
  std::mutex startsMutex;
  std::vector<std::int64_t> starts;
  std::vector<int> lengths;
  timer.SetObserver([&](std::int64_t startNs, int, int periods) {
    std::lock_guard lock(startsMutex);
    starts.push_back(startNs);
    lengths.push_back(periods);
  });
  RealtimeToneDriver driver(timer);
  DriverPoll poll(driver, timer);
  Sound sound(timer, poll, [&driver] { return driver.NowNs(); });

  const double threadCpuBefore = CpuSeconds(RUSAGE_THREAD);
  const double processCpuBefore = CpuSeconds(RUSAGE_SELF);
  const std::int64_t begin = driver.NowNs();
  for (int swap = 0; swap < kSwaps; ++swap) {
    sound.PlayTone(40, 0.5f);
    sound.PlayTone(80, 1.0f);
  }
  const std::int64_t queued = driver.NowNs();
  const double threadCpu = CpuSeconds(RUSAGE_THREAD) - threadCpuBefore;
  while (timer.Running()) {
    driver.WaitForChange(10ms);
  }
  const std::int64_t end = driver.NowNs();
  const double processCpu = CpuSeconds(RUSAGE_SELF) - processCpuBefore;

  std::lock_guard lock(startsMutex);
  int gaps = 0;
  for (std::size_t i = 1; i < starts.size(); ++i) {
    const std::int64_t gap = starts[i] - starts[i - 1];
    gaps += gap > PeriodEndNs(lengths[i - 1]) + 1 ? 1 : 0;
  }
  const double expected = static_cast<double>(PeriodEndNs(kExpectedPeriods)) / 1e9;
  const double wall = static_cast<double>(end - begin) / 1e9;
  const double waiting = static_cast<double>(queued - begin) / 1e9;
  std::printf(
      "run %d: %zu tones, wall %.4f s, expected %.4f s (1960 periods), ratio %.4f; gaps %d;\n"
      "       program waited %.4f s in %ld waits, its CPU %.4f s = %.2f%% of that; "
      "process CPU %.2f%% of wall\n"
      "       wake-ups later than one period: %ld, latest %.3f ms after the period end\n",
      run, starts.size(), wall, expected, wall / expected, gaps, waiting, poll.waits, threadCpu,
      100.0 * threadCpu / waiting, 100.0 * processCpu / wall, poll.lateWakes,
      static_cast<double>(poll.worstLateNs) / 1e6);
}

}  // namespace
}  // namespace picswap

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
  for (int run = 1; run <= runs; ++run) {
    picswap::RunOnce(run);
  }
  return 0;
}
