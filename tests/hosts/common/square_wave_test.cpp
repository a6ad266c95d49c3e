// SPDX-License-Identifier: MIT
// The speaker's square wave: its pitch, its level, silence, and fades without clicks.
#include "hosts/common/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace picswap::testing {
namespace {

constexpr int kRate = 48000;

std::vector<float> Render(SquareWave& wave, int divisor, int count) {
  std::vector<float> samples(static_cast<std::size_t>(count));
  wave.Fill(samples, divisor);
  return samples;
}

int SignChanges(const std::vector<float>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    changes += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f) ? 1 : 0;
  }
  return changes;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) {
    peak = std::max(peak, std::abs(s));
  }
  return peak;
}

TEST(SquareWave, SoundsAtTheTimerClockOverTheDivisorWithinItsLevel) {
  const int divisors[] = {32248, 29829, 14914, 1193, 298, 60};  // 37 Hz to 19.9 kHz
  for (int divisor : divisors) {
    SquareWave wave(kRate);
    (void)Render(wave, divisor, kRate / 10);  // past the fade-in
    const std::vector<float> second = Render(wave, divisor, kRate);
    const double hz = 1193182.0 / divisor;
    // Two sign changes a cycle.
    EXPECT_NEAR(SignChanges(second), 2.0 * hz, 3.0) << divisor;
    EXPECT_LE(Peak(second), SquareWave::kLevel + 1e-6f) << divisor;
    if (hz < 5000.0) {
      EXPECT_GE(Peak(second), SquareWave::kLevel * 0.99f) << divisor;
    }
  }
}

TEST(SquareWave, SilentForNoToneAndForTonesAboveHearing) {
  const int divisors[] = {0, 18, 36, 1};
  for (int divisor : divisors) {
    SquareWave wave(kRate);
    EXPECT_EQ(Peak(Render(wave, divisor, 4800)), 0.0f) << divisor;
  }
}

TEST(SquareWave, FadesInAndOutWithoutAJump) {
  SquareWave wave(kRate);
  const std::vector<float> start = Render(wave, 1193, 48);
  EXPECT_LT(std::abs(start[0]), 0.02f);
  const std::vector<float> steady = Render(wave, 1193, 4800);
  const std::vector<float> stop = Render(wave, 0, 4800);
  EXPECT_GE(Peak(steady), 0.99f * SquareWave::kLevel);
  // The wave carries on at nearly its level just after the stop, and fades to nothing.
  EXPECT_GT(Peak(std::vector<float>(stop.begin(), stop.begin() + 3)), 0.9f * SquareWave::kLevel);
  const auto rampSamples = static_cast<std::size_t>(SquareWave::kRampSeconds * kRate) + 1;
  for (std::size_t i = 1; i < rampSamples; ++i) {
    EXPECT_LE(std::abs(stop[i]), SquareWave::kLevel * (1.0f - static_cast<float>(i - 1) /
                                                                  static_cast<float>(rampSamples)) +
                                     0.01f)
        << i;
  }
  EXPECT_EQ(Peak(std::vector<float>(stop.begin() + static_cast<long>(rampSamples), stop.end())),
            0.0f);
}

TEST(SquareWave, KeepsItsPhaseAcrossAPitchChange) {
  // Stop the 500 Hz wave in the middle of its low half, then change to 1000 Hz: the wave stays
  // low (a restarted cycle would begin on a rising edge) and goes on at the new pitch.
  SquareWave wave(kRate);
  (void)Render(wave, 2386, 4800);
  float previous = wave.NextSample(2386);
  float current = wave.NextSample(2386);
  while (!(previous < -0.99f * SquareWave::kLevel && current < -0.99f * SquareWave::kLevel)) {
    previous = current;
    current = wave.NextSample(2386);
  }
  EXPECT_LT(wave.NextSample(1193), -0.99f * SquareWave::kLevel);
  EXPECT_NEAR(SignChanges(Render(wave, 1193, kRate / 20)), 2 * 1000.0 / 20, 3.0);
}

TEST(SquareWave, SixteenBitSamplesScaleTheSameWave) {
  SquareWave floats(kRate);
  SquareWave integers(kRate);
  std::vector<float> a(2000);
  std::vector<std::int16_t> b(2000);
  floats.Fill(std::span<float>(a), 1193);
  integers.Fill(std::span<std::int16_t>(b), 1193);
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_NEAR(b[i], a[i] * 32767.0f, 1.0f) << i;
  }
  EXPECT_LE(*std::max_element(b.begin(), b.end()),
            static_cast<int>(32767 * SquareWave::kLevel) + 1);
}

}  // namespace
}  // namespace picswap::testing
