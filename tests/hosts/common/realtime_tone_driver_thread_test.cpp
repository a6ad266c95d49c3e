// SPDX-License-Identifier: MIT
// The real-time tone driver: a timer thread plays the queue in order, back to back, sleeps while
// the timer is stopped, and silences the speaker when it ends. Nothing here measures time: the
// start times the timer reports are computed period ends, exact whatever the threads' latency.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "hosts/common/realtime_tone_driver.h"
#include "platform/poll_point.h"
#include "platform/sound.h"

namespace picswap::testing {
namespace {

using namespace std::chrono_literals;

struct HeardTone {
  std::int64_t startNs;
  int divisor;
  int periods;
};

// What a window host does while a tone waits: sleep until the timer moves on.
class DriverPoll : public PollPoint {
 public:
  explicit DriverPoll(RealtimeToneDriver& driver) : driver_(driver) {}
  void Poll() override {}
  void WaitForToneTimer() override { driver_.WaitForChange(5ms); }

 private:
  RealtimeToneDriver& driver_;
};

class RealtimeToneDriverTest : public ::testing::Test {
 protected:
  RealtimeToneDriverTest() {
    timer.SetObserver([this](std::int64_t startNs, int divisor, int periods) {
      std::lock_guard lock(heardMutex);
      heard.push_back(HeardTone{startNs, divisor, periods});
    });
  }

  std::vector<HeardTone> Heard() {
    std::lock_guard lock(heardMutex);
    return heard;
  }

  // Waits for the timer to stop; a guard against hanging, not a measure of speed.
  void WaitUntilSilent() {
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (timer.Running() && std::chrono::steady_clock::now() < giveUp) {
      driver->WaitForChange(10ms);
    }
    ASSERT_FALSE(timer.Running());
  }

  void ExpectBackToBack(const std::vector<HeardTone>& tones) {
    for (std::size_t i = 1; i < tones.size(); ++i) {
      // Start times are period ends counted from the timer's start: exact whatever the thread's
      // latency, so the gap between two starts is exactly the first tone's periods.
      const std::int64_t gap = tones[i].startNs - tones[i - 1].startNs;
      EXPECT_GE(gap, PeriodEndNs(tones[i - 1].periods)) << i;
      EXPECT_LE(gap, PeriodEndNs(tones[i - 1].periods) + 1) << i;
    }
  }

  ToneTimer timer;
  std::unique_ptr<RealtimeToneDriver> driver = std::make_unique<RealtimeToneDriver>(timer);
  DriverPoll poll{*driver};
  Sound sound{timer, poll, [this] { return driver->NowNs(); }};
  std::mutex heardMutex;
  std::vector<HeardTone> heard;
};

TEST_F(RealtimeToneDriverTest, PlaysTheQueueInOrderBackToBackThenFallsSilent) {
  const int lengths[] = {16, 1, 33, 2, 16, 5};
  const std::int64_t start = driver->NowNs();
  for (std::size_t i = 0; i < std::size(lengths); ++i) {
    timer.Enqueue(1000 + static_cast<int>(i), lengths[i], start);
  }
  WaitUntilSilent();
  EXPECT_EQ(timer.SoundingDivisor(), 0);
  EXPECT_EQ(timer.Backlog(), 0);

  const std::vector<HeardTone> tones = Heard();
  ASSERT_EQ(tones.size(), std::size(lengths));
  EXPECT_EQ(tones[0].startNs, start + PeriodEndNs(1));
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].divisor, 1000 + static_cast<int>(i)) << i;
    EXPECT_EQ(tones[i].periods, lengths[i]) << i;
  }
  ExpectBackToBack(tones);
}

TEST_F(RealtimeToneDriverTest, PlayToneWaitsOnTheDriverAndEveryToneSounds) {
  // The program thread sleeps in WaitForChange while the timer thread moves the queue on.
  const int frequencies[] = {100, 200, 300, 400, 500, 600, 700, 800};
  for (int frequency : frequencies) {
    sound.PlayTone(frequency, 0.5f);
  }
  WaitUntilSilent();
  const std::vector<HeardTone> tones = Heard();
  ASSERT_EQ(tones.size(), std::size(frequencies));
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].divisor, 1193180 / frequencies[i]) << i;
    EXPECT_EQ(tones[i].periods, 16) << i;
  }
}

TEST_F(RealtimeToneDriverTest, WakesForATuneAfterSilenceAndAfterAStop) {
  sound.PlayTone(1000, 0.5f);
  WaitUntilSilent();
  // The thread sleeps now; a new tone must wake it.
  std::this_thread::sleep_for(20ms);
  sound.PlayTone(440, 0.5f);
  sound.PlayTone(880, 0.5f);
  sound.PlayTone(1000, 8.0f);
  sound.PlayTone(1000, 0.0f);  // stops whatever sounds or waits
  EXPECT_FALSE(timer.Running());
  sound.PlayTone(40, 0.5f);
  sound.PlayTone(80, 1.0f);
  WaitUntilSilent();

  const std::vector<HeardTone> tones = Heard();
  ASSERT_GE(tones.size(), 3u);
  EXPECT_EQ(tones.front().divisor, 1193);
  EXPECT_EQ(tones[tones.size() - 2].divisor, 29829);
  EXPECT_EQ(tones.back().divisor, 14914);
  ExpectBackToBack({tones[tones.size() - 2], tones.back()});
}

TEST_F(RealtimeToneDriverTest, EndingTheDriverSilencesASoundingTone) {
  sound.PlayTone(1000, 100.0f);
  while (timer.SoundingDivisor() == 0) {
    driver->WaitForChange(5ms);
  }
  driver.reset();
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(timer.SoundingDivisor(), 0);
  EXPECT_EQ(timer.Backlog(), 0);
}

}  // namespace
}  // namespace picswap::testing
