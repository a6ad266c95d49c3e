// SPDX-License-Identifier: MIT
// The tone timer: exact period ends, tones back to back for exactly their lengths, the stop.
#include "platform/tone_timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/tone_fake_clock.h"

namespace picswap::testing {
namespace {

// Period k ends at k × 2048 / 1193182 s rounded down to whole nanoseconds, so one period is about
// 1,716,418.x ns.
TEST(PeriodEndNs, IsExactAndDoesNotDrift) {
  EXPECT_EQ(PeriodEndNs(0), 0);
  EXPECT_EQ(PeriodEndNs(1), 1'716'418);  // 2048 / 1193182 s, rounded down
  EXPECT_EQ(PeriodEndNs(33), 56'641'819);
  // 1193182 periods are exactly 2048 s, and a day's worth of them still lands exactly.
  EXPECT_EQ(PeriodEndNs(1193182), 2048'000'000'000);
  EXPECT_EQ(PeriodEndNs(1193182LL * 42), 42LL * 2048'000'000'000);
  // Each consecutive step is the floored period or one more, which holds only if every end is
  // computed from k itself rather than by adding up rounded steps.
  for (std::int64_t k = 1; k < 5000; ++k) {
    const std::int64_t step = PeriodEndNs(k) - PeriodEndNs(k - 1);
    ASSERT_TRUE(step == 1'716'418 || step == 1'716'419) << k;
  }
}

TEST(ToneTimer, PlaysQueuedTonesBackToBackThenStops) {
  ToneTimer timer;
  ToneFakeClock clock(timer);
  const std::int64_t t0 = 5'000'000;
  timer.Enqueue(1193, 16, t0);
  timer.Enqueue(2386, 33, t0);
  EXPECT_TRUE(timer.Running());
  EXPECT_EQ(timer.Backlog(), 2);
  // Enqueueing starts the timer, but nothing sounds before the first period ends, so the divisor
  // still reads 0.
  EXPECT_EQ(timer.SoundingDivisor(), 0);

  // Nothing sounds until the first period ends.
  clock.RunTo(t0 + PeriodEndNs(1) - 1);
  EXPECT_TRUE(clock.started.empty());
  clock.RunTo(t0 + PeriodEndNs(1));
  ASSERT_EQ(clock.started.size(), 1u);
  EXPECT_EQ(timer.SoundingDivisor(), 1193);
  // The backlog reads as the number of queued tones OR-ed with the periods left in the sounding
  // one: one tone waiting, 16 periods left.
  EXPECT_EQ(timer.Backlog(), 1 | 16);

  // One nanosecond before the end of period 17 the first tone has exactly one period left.
  clock.RunTo(t0 + PeriodEndNs(1 + 16) - 1);
  EXPECT_EQ(timer.Backlog(), 1 | 1);
  clock.RunTo(t0 + PeriodEndNs(1 + 16));
  EXPECT_EQ(timer.SoundingDivisor(), 2386);
  clock.RunTo(t0 + PeriodEndNs(1 + 16 + 33) - 1);
  EXPECT_TRUE(timer.Running());
  // The second tone's 33 periods end with period 50 (1 + 16 + 33), and with the queue empty the
  // timer stops.
  clock.RunTo(t0 + PeriodEndNs(1 + 16 + 33));
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(timer.SoundingDivisor(), 0);
  EXPECT_EQ(timer.Backlog(), 0);

  ASSERT_EQ(clock.started.size(), 2u);
  EXPECT_EQ(clock.started[0].startNs, t0 + PeriodEndNs(1));
  EXPECT_EQ(clock.started[1].startNs, t0 + PeriodEndNs(17));
  EXPECT_EQ(clock.started[1].divisor, 2386);
  EXPECT_EQ(clock.started[1].periods, 33);
}

TEST(ToneTimer, OneLongJumpPlaysLikeStepByStep) {
  // The lengths add up to about 113 s of periods, so the 400 s step below covers the whole queue
  // in a single RunTo.
  const int lengths[] = {5, 1, 300, 2, 65535, 7};
  auto play = [&](std::int64_t stepNs) {
    ToneTimer timer;
    ToneFakeClock clock(timer);
    for (int periods : lengths) {
      // A divisor of 100 plus the length gives each tone its own divisor.
      timer.Enqueue(100 + periods, periods, 0);
    }
    for (std::int64_t ns = 0; timer.Running(); ns += stepNs) {
      clock.RunTo(ns);
    }
    return clock.started;
  };
  // 250 µs is shorter than one period, so this run reaches every period end on its own.
  const std::vector<StartedTone> stepped = play(250'000);
  const std::vector<StartedTone> jumped = play(400'000'000'000);
  ASSERT_EQ(stepped.size(), std::size(lengths));
  ASSERT_EQ(jumped.size(), std::size(lengths));
  std::int64_t period = 1;
  for (std::size_t i = 0; i < stepped.size(); ++i) {
    EXPECT_EQ(stepped[i].startNs, PeriodEndNs(period)) << i;
    EXPECT_EQ(jumped[i].startNs, stepped[i].startNs) << i;
    EXPECT_EQ(jumped[i].periods, lengths[i]) << i;
    period += lengths[i];
  }
}

TEST(ToneTimer, StopSilencesAndARestartCountsFromTheNewStart) {
  ToneTimer timer;
  ToneFakeClock clock(timer);
  timer.Enqueue(1193, 100, 0);
  timer.Enqueue(2386, 100, 0);
  clock.RunTo(PeriodEndNs(10));
  EXPECT_EQ(timer.SoundingDivisor(), 1193);
  timer.Stop();
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(timer.SoundingDivisor(), 0);
  EXPECT_EQ(timer.Backlog(), 0);
  // After Stop no further tone starts, even 1000 periods on.
  clock.RunTo(PeriodEndNs(1000));
  EXPECT_EQ(clock.started.size(), 1u);

  // The 123 ns offset puts the restart off the old period grid, so its first period end must count
  // from the new start.
  const std::int64_t restart = PeriodEndNs(1000) + 123;
  timer.Enqueue(500, 3, restart);
  EXPECT_EQ(timer.NextPeriodEndNs(), restart + PeriodEndNs(1));
  clock.RunTo(restart + PeriodEndNs(1));
  ASSERT_EQ(clock.started.size(), 2u);
  EXPECT_EQ(clock.started[1].startNs, restart + PeriodEndNs(1));
}

TEST(ToneTimer, AToneQueuedAfterTheQueueRanOutStartsFromItsOwnTime) {
  // The timer was not moved on since the first tone ended (a late timer thread): the new tone
  // must not start back in the past.
  ToneTimer timer;
  ToneFakeClock clock(timer);
  timer.Enqueue(1193, 16, 0);
  const std::int64_t later = PeriodEndNs(100);
  // The first tone ended with period 17, long before this tone is queued at period 100.
  timer.Enqueue(2386, 33, later);
  clock.RunTo(later + PeriodEndNs(1));
  ASSERT_EQ(clock.started.size(), 2u);
  EXPECT_EQ(clock.started[0].startNs, PeriodEndNs(1));
  EXPECT_EQ(clock.started[1].startNs, later + PeriodEndNs(1));
}

}  // namespace
}  // namespace picswap::testing
