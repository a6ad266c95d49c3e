// SPDX-License-Identifier: MIT
// The tone renderer: every tone starts and ends at the sample where its timer period boundary
// falls, whatever the size of the device's buffers, and a run of tones has no gap, even with no
// timer thread moving the timer on.
#include "hosts/common/tone_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace picswap::testing {
namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kNsPerSecond = 1'000'000'000;
constexpr std::int64_t kStartNs = 5 * kNsPerSecond;

struct Tone {
  int divisor;
  int periods;
};

// Queues the tones at kStartNs and renders them in buffers of bufferSize samples, each callback
// coming a little after its buffer is due; returns the divisor of every sample from kStartNs on.
std::vector<int> Render(const std::vector<Tone>& tones, int bufferSize, std::int64_t totalSamples) {
  ToneTimer timer;
  ToneRenderer renderer(timer, 1.0f);
  renderer.Start(kRate);
  for (const Tone& tone : tones) {
    timer.Enqueue(tone.divisor, tone.periods, kStartNs);
  }
  const std::int64_t leadNs = ToneRenderer::LeadNs(bufferSize, kRate);
  std::vector<int> divisors;
  std::vector<int> buffer(static_cast<std::size_t>(bufferSize));
  for (std::int64_t k = 0; static_cast<std::int64_t>(divisors.size()) < totalSamples; ++k) {
    // The first callback sets where the sound starts; the later ones come a little late.
    const std::int64_t lateNs = k == 0 ? 0 : 3'000'000;
    renderer.RenderDivisors(buffer,
                            kStartNs + leadNs + k * bufferSize * kNsPerSecond / kRate + lateNs);
    divisors.insert(divisors.end(), buffer.begin(), buffer.end());
  }
  divisors.resize(static_cast<std::size_t>(totalSamples));
  return divisors;
}

// The runs of equal divisors: (divisor, length in samples).
std::vector<std::pair<int, int>> Runs(const std::vector<int>& divisors) {
  std::vector<std::pair<int, int>> runs;
  for (const int divisor : divisors) {
    if (runs.empty() || runs.back().first != divisor) {
      runs.emplace_back(divisor, 0);
    }
    ++runs.back().second;
  }
  return runs;
}

double PeriodSamples(int periods) {
  return static_cast<double>(PeriodEndNs(periods)) * kRate / kNsPerSecond;
}

TEST(ToneRenderer, EveryToneLastsItsPeriodsToTheSampleWhateverTheBufferSize) {
  // Like the scramble's buzz and the fanfare: tones back to back, of 16, 33 and 1 periods.
  std::vector<Tone> tones;
  for (int i = 0; i < 10; ++i) {
    tones.push_back({29829, 16});
    tones.push_back({14914, 33});
    tones.push_back({1193, 1});
  }
  const std::int64_t total = static_cast<std::int64_t>(PeriodSamples(520)) + kRate / 10;
  const std::vector<int> reference = Render(tones, 512, total);
  const std::vector<std::pair<int, int>> runs = Runs(reference);
  // Silence, every tone in order without a gap, silence.
  ASSERT_EQ(runs.size(), tones.size() + 2);
  EXPECT_EQ(runs.front().first, 0);
  EXPECT_NEAR(runs.front().second, PeriodSamples(1), 1.0) << "the first tone starts a period late";
  EXPECT_EQ(runs.back().first, 0);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(runs[i + 1].first, tones[i].divisor) << i;
    EXPECT_NEAR(runs[i + 1].second, PeriodSamples(tones[i].periods), 1.0) << i;
  }
  for (const int bufferSize : {64, 441, 1000, 4096}) {
    EXPECT_EQ(Render(tones, bufferSize, total), reference) << bufferSize;
  }
}

TEST(ToneRenderer, TheWaveFollowsTheDivisorsAndStaysSilentWithoutTones) {
  ToneTimer timer;
  ToneRenderer renderer(timer, 0.5f);
  std::vector<float> samples(512, 1.0f);
  renderer.Render(samples, kStartNs);  // before Start: no device, no sound
  EXPECT_EQ(samples, std::vector<float>(512, 0.0f));
  renderer.Start(kRate);
  timer.Enqueue(1193, 200, kStartNs);
  float peak = 0.0f;
  for (std::int64_t k = 1; k <= 20; ++k) {
    renderer.Render(samples, kStartNs + ToneRenderer::kLeadNs + k * 512 * kNsPerSecond / kRate);
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  }
  EXPECT_NEAR(peak, 0.5f, 0.05f);
}

}  // namespace
}  // namespace picswap::testing
