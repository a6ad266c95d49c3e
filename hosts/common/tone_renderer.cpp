// SPDX-License-Identifier: MIT
// The speaker's sound for an audio device, tone boundaries placed to the sample.
#include "hosts/common/tone_renderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace picswap {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;
// Tones closer than this on the timer follow one another (their ends are rounded to the ns).
constexpr std::int64_t kJoinNs = 1000;

}  // namespace

std::int64_t ToneRenderer::LeadNs(std::int64_t bufferSamples, int sampleRate) {
  return std::max(kLeadNs, 3 * bufferSamples * kNsPerSecond / std::max(sampleRate, 1));
}

ToneRenderer::ToneRenderer(ToneTimer& timer, float level) : timer_(timer), level_(level) {
  timer_.SetObserver([this](std::int64_t startNs, int divisor, int periods) {
    Started(startNs, divisor, periods);
  });
}

ToneRenderer::~ToneRenderer() { timer_.SetObserver(nullptr); }

void ToneRenderer::Start(int sampleRate) {
  sampleRate_ = std::max(sampleRate, 1);
  wave_.emplace(sampleRate, level_);
  placed_.clear();
  lastEndNs_.reset();
  anchored_ = false;
  samplesDone_ = 0;
}

void ToneRenderer::Started(std::int64_t startNs, int divisor, int periods) {
  std::lock_guard lock(mutex_);
  // While no device plays, the tones long past are dropped.
  while (!tones_.empty() && tones_.front().endNs < startNs - kResyncNs) {
    tones_.pop_front();
  }
  tones_.push_back(Tone{startNs, startNs + PeriodEndNs(periods), divisor});
}

void ToneRenderer::Anchor(std::int64_t ns, std::int64_t sample) {
  anchored_ = true;
  anchorNs_ = ns;
  anchorSample_ = sample;
}

std::int64_t ToneRenderer::SampleAt(std::int64_t ns) const {
  // Rounded to the nearest sample, the same way for every boundary of a run.
  const std::int64_t scaled = (ns - anchorNs_) * sampleRate_;
  const std::int64_t rounded = scaled >= 0 ? (scaled + kNsPerSecond / 2) / kNsPerSecond
                                           : -((-scaled + kNsPerSecond / 2) / kNsPerSecond);
  return anchorSample_ + rounded;
}

std::int64_t ToneRenderer::TimeOfSample(std::int64_t sample) const {
  return anchorNs_ + (sample - anchorSample_) * kNsPerSecond / sampleRate_;
}

void ToneRenderer::PlaceNewTones(std::int64_t nowNs, std::int64_t leadNs) {
  std::deque<Tone> fresh;
  {
    std::lock_guard lock(mutex_);
    fresh.swap(tones_);
  }
  for (const Tone& tone : fresh) {
    const bool follows = lastEndNs_ && std::abs(tone.startNs - *lastEndNs_) <= kJoinNs;
    if (!follows) {
      // A run starts. Where the device's clock has drifted from the timer's, the run goes a lead
      // behind the timer again; a run that would start in a buffer already played starts at once.
      if (std::abs(TimeOfSample(samplesDone_) - (nowNs - leadNs)) > leadNs / 2) {
        Anchor(nowNs - leadNs, samplesDone_);
      }
      // Never over the sound already placed, nor in a buffer already played.
      const std::int64_t earliest =
          placed_.empty() ? samplesDone_ : std::max(samplesDone_, placed_.back().endSample);
      if (SampleAt(tone.startNs) < earliest) {
        Anchor(tone.startNs, earliest);
      }
    }
    placed_.push_back(PlacedTone{SampleAt(tone.startNs), SampleAt(tone.endNs), tone.divisor});
    lastEndNs_ = tone.endNs;
  }
}

int ToneRenderer::DivisorAt(std::int64_t sample) {
  while (!placed_.empty() && placed_.front().endSample <= sample) {
    placed_.pop_front();
  }
  if (placed_.empty() || placed_.front().startSample > sample) {
    return 0;
  }
  return placed_.front().divisor;
}

void ToneRenderer::RenderDivisors(std::span<int> divisors, std::int64_t nowNs) {
  Divisors(divisors, nowNs,
           LeadNs(static_cast<std::int64_t>(divisors.size()), static_cast<int>(sampleRate_)));
}

void ToneRenderer::Divisors(std::span<int> divisors, std::int64_t nowNs, std::int64_t leadNs) {
  const auto count = static_cast<std::int64_t>(divisors.size());
  if (!anchored_ || std::abs(TimeOfSample(samplesDone_) - (nowNs - leadNs)) > kResyncNs) {
    Anchor(nowNs - leadNs, samplesDone_);
    lastEndNs_.reset();
  }
  // Every tone that starts within this buffer has started by now unless the callback came early:
  // the timer is never moved past the present.
  timer_.AdvanceTo(std::min(nowNs, TimeOfSample(samplesDone_ + count)));
  PlaceNewTones(nowNs, leadNs);
  for (std::int64_t i = 0; i < count; ++i) {
    divisors[static_cast<std::size_t>(i)] = DivisorAt(samplesDone_ + i);
  }
  samplesDone_ += count;
}

void ToneRenderer::Render(std::span<float> samples, std::int64_t nowNs) {
  if (!wave_) {
    std::fill(samples.begin(), samples.end(), 0.0f);
    return;
  }
  const std::int64_t leadNs =
      LeadNs(static_cast<std::int64_t>(samples.size()), static_cast<int>(sampleRate_));
  // In steps, so that the divisors need no memory of their own in the device's callback.
  std::array<int, 256> divisors{};
  for (std::size_t done = 0; done < samples.size();) {
    const std::size_t step = std::min(divisors.size(), samples.size() - done);
    Divisors(std::span<int>(divisors.data(), step), nowNs, leadNs);
    for (std::size_t i = 0; i < step; ++i) {
      samples[done + i] = wave_->NextSample(divisors[i]);
    }
    done += step;
  }
}

}  // namespace picswap
