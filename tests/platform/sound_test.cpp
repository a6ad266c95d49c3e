// SPDX-License-Identifier: MIT
// PlayTone: tone lengths, divisors, the pacing of a series, the stop, and the refused tones.
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/run_time_error.h"
#include "platform/tone_fake_clock.h"

namespace picswap::testing {
namespace {

// Plays the timer until it stops.
void PlayOut(SoundRig& rig) {
  while (rig.timer.Running()) {
    rig.clock.WaitForToneTimer();
    rig.timer.AdvanceTo(rig.clock.nowNs);
  }
}

TEST(PlayTone, LengthsInTimerPeriods) {
  struct Case {
    float duration;
    int periods;
  };
  const Case cases[] = {
      // Every duration the program plays.
      {0.5f, 16}, {1.0f, 33}, {2.0f, 66}, {4.0f, 132}, {6.0f, 198}, {8.0f, 264},
      // d x 22 rounds a half to the even neighbour: 5.5 -> 6, 16.5 -> 16.
      {0.25f, 9}, {0.75f, 24},
      // The smallest tone, and the caps on t and on the length.
      {0.03f, 1}, {1000.0f, 33000}, {65535.0f, 65535}, {65535.49f, 65535},
  };
  for (const Case& c : cases) {
    SoundRig rig;
    rig.sound.PlayTone(440, c.duration);
    PlayOut(rig);
    ASSERT_EQ(rig.clock.started.size(), 1u) << c.duration;
    EXPECT_EQ(rig.clock.started[0].periods, c.periods) << c.duration;
    EXPECT_EQ(rig.clock.started[0].divisor, 1193180 / 440) << c.duration;
  }
}

TEST(PlayTone, DivisorsFromTheFrequency) {
  struct Case {
    int frequency;
    int divisor;
  };
  const Case cases[] = {
      {37, 32248},  // sounds at 1193182 / 32248, about 37.0 Hz
      {40, 29829}, {80, 14914}, {1000, 1193}, {32767, 36},
      {0, 18},  // a pause: a tone far above hearing
  };
  for (const Case& c : cases) {
    SoundRig rig;
    rig.sound.PlayTone(c.frequency, 1.0f);
    PlayOut(rig);
    ASSERT_EQ(rig.clock.started.size(), 1u) << c.frequency;
    EXPECT_EQ(rig.clock.started[0].divisor, c.divisor) << c.frequency;
  }
  EXPECT_NEAR(1193182.0 / 32248, 37.0, 0.01);
}

TEST(PlayTone, RefusesInvalidTonesWithErrorFiveAndQueuesNothing) {
  struct Case {
    int frequency;
    float duration;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {36, 1.0f},     {1, 1.0f},         {-1, 1.0f},         {32768, 1.0f},
      {1000, -1.0f},  {1000, -0.001f},   {1000, 65535.5f},   {1000, 65536.0f},
      {1000, 1e30f},  {1000, infinity},  {1000, nan},
  };
  for (const Case& c : cases) {
    SoundRig rig;
    try {
      rig.sound.PlayTone(c.frequency, c.duration);
      ADD_FAILURE() << c.frequency << " Hz, " << c.duration << " ticks was accepted";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.Number(), ErrorNumber::IllegalFunctionCall);
    }
    EXPECT_FALSE(rig.timer.Running()) << c.frequency << ", " << c.duration;
    EXPECT_EQ(rig.timer.Backlog(), 0) << c.frequency << ", " << c.duration;
  }
}

TEST(PlayTone, DurationZeroSilencesAtOnceAndEmptiesTheQueue) {
  SoundRig rig;
  rig.sound.PlayTone(1000, 8.0f);
  rig.sound.PlayTone(500, 8.0f);
  rig.clock.RunTo(PeriodEndNs(5));
  ASSERT_EQ(rig.timer.SoundingDivisor(), 1193);

  rig.sound.PlayTone(1000, 0.0f);
  EXPECT_EQ(rig.timer.SoundingDivisor(), 0);
  EXPECT_FALSE(rig.timer.Running());
  EXPECT_EQ(rig.timer.Backlog(), 0);
  rig.clock.RunTo(PeriodEndNs(2000));
  EXPECT_EQ(rig.clock.started.size(), 1u);

  // The stop comes before the frequency is looked at.
  EXPECT_NO_THROW(rig.sound.PlayTone(36, 0.0f));
}

TEST(PlayTone, TooShortForOneTickQueuesNothing) {
  SoundRig rig;
  rig.sound.PlayTone(1000, 8.0f);
  rig.clock.RunTo(PeriodEndNs(5));
  rig.sound.PlayTone(1000, 0.02f);  // t = round(0.44) = 0
  EXPECT_EQ(rig.timer.Backlog(), 264 - 4);
  PlayOut(rig);
  EXPECT_EQ(rig.clock.started.size(), 1u);
}

// The scramble's pair of tones, (40, 0.5) then (80, 1).
class TonePair : public ::testing::Test {
 protected:
  void ExpectBackToBack() {
    PlayOut(rig);
    ASSERT_EQ(rig.clock.started.size(), 2u);
    EXPECT_EQ(rig.clock.started[0].periods, 16);
    EXPECT_EQ(rig.clock.started[1].periods, 33);
    EXPECT_EQ(rig.clock.started[1].startNs, PeriodEndNs(1 + 16));
    EXPECT_EQ(rig.clock.nowNs, PeriodEndNs(1 + 16 + 33));
  }

  SoundRig rig;
};

TEST_F(TonePair, TheSecondWaitsTillTheSoundingFirstHasOnePeriodLeft) {
  rig.sound.PlayTone(40, 0.5f);
  rig.clock.RunTo(PeriodEndNs(1));
  ASSERT_EQ(rig.timer.SoundingDivisor(), 29829);
  rig.sound.PlayTone(80, 1.0f);
  // The first tone started at the end of period 1 and ends with period 17.
  EXPECT_EQ(rig.clock.nowNs, PeriodEndNs(16));
  EXPECT_EQ(rig.timer.SoundingDivisor(), 29829);
  EXPECT_EQ(rig.timer.Backlog(), 1 | 1);
  ExpectBackToBack();
}

TEST_F(TonePair, ASecondAskedAtOnceJoinsTheQueueWithoutWaiting) {
  // Q OR R is 1 | 0 while the first tone waits for the timer's first period.
  rig.sound.PlayTone(40, 0.5f);
  rig.sound.PlayTone(80, 1.0f);
  EXPECT_EQ(rig.clock.waits, 0);
  EXPECT_EQ(rig.clock.nowNs, 0);
  EXPECT_EQ(rig.timer.Backlog(), 2);
  ExpectBackToBack();
}

TEST(PlayTone, ASeriesKeepsTwoTonesAheadAndPlaysWithoutGaps) {
  SoundRig rig;
  std::vector<std::int64_t> returned;
  for (int swap = 0; swap < 40; ++swap) {
    rig.sound.PlayTone(40, 0.5f);
    returned.push_back(rig.clock.nowNs);
    rig.sound.PlayTone(80, 1.0f);
    returned.push_back(rig.clock.nowNs);
  }
  PlayOut(rig);
  ASSERT_EQ(rig.clock.started.size(), 80u);
  std::vector<std::int64_t> firstPeriod;  // the period at whose end each tone starts
  std::int64_t period = 1;
  for (std::size_t i = 0; i < 80; ++i) {
    const int periods = i % 2 == 0 ? 16 : 33;
    EXPECT_EQ(rig.clock.started[i].periods, periods) << i;
    EXPECT_EQ(rig.clock.started[i].startNs, PeriodEndNs(period)) << i;
    firstPeriod.push_back(period);
    period += periods;
  }
  // The first two calls fill the queue; every later one returns when the tone two before it has
  // one period left.
  EXPECT_EQ(returned[0], 0);
  EXPECT_EQ(returned[1], 0);
  for (std::size_t i = 2; i < 80; ++i) {
    const std::int64_t toneEnd = firstPeriod[i - 2] + rig.clock.started[i - 2].periods;
    EXPECT_EQ(returned[i], PeriodEndNs(toneEnd - 1)) << i;
  }
  EXPECT_EQ(period - 1, 1960);
}

}  // namespace
}  // namespace picswap::testing
