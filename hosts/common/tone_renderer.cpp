// SPDX-License-Identifier: MIT
// The speaker's sound for an audio device, tone boundaries placed to the sample.
#include "hosts/common/tone_renderer.h"

#include <algorithm>
#include <cstdlib>

namespace picswap {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

}  // namespace

ToneRenderer::ToneRenderer(ToneTimer& timer, float level) : timer_(timer), level_(level) {
  timer_.SetObserver([this](std::int64_t startNs, int divisor, int periods) {
    Started(startNs, divisor, periods);
  });
}

ToneRenderer::~ToneRenderer() { timer_.SetObserver(nullptr); }

void ToneRenderer::Start(int sampleRate) {
  sampleRate_ = std::max(sampleRate, 1);
  wave_.emplace(sampleRate, level_);
  originNs_.reset();
  playing_.clear();
}

void ToneRenderer::Started(std::int64_t startNs, int divisor, int periods) {
  std::lock_guard lock(mutex_);
  // While no device plays, the tones long past are dropped.
  while (!tones_.empty() && tones_.front().endNs < startNs - kResyncNs - kLeadNs) {
    tones_.pop_front();
  }
  tones_.push_back(Tone{startNs, startNs + PeriodEndNs(periods), divisor});
}

std::int64_t ToneRenderer::SampleTimeNs(std::int64_t sample) const {
  return *originNs_ + sample * kNsPerSecond / sampleRate_;
}

int ToneRenderer::DivisorAt(std::int64_t timeNs) {
  while (!playing_.empty() && playing_.front().endNs <= timeNs) {
    playing_.pop_front();
  }
  if (playing_.empty() || playing_.front().startNs > timeNs) {
    return 0;
  }
  return playing_.front().divisor;
}

void ToneRenderer::Render(std::span<float> samples, std::int64_t nowNs) {
  if (!wave_) {
    std::fill(samples.begin(), samples.end(), 0.0f);
    return;
  }
  if (!originNs_ || std::abs(SampleTimeNs(samplesDone_) - (nowNs - kLeadNs)) > kResyncNs) {
    originNs_ = nowNs - kLeadNs;
    samplesDone_ = 0;
  }
  // Whole seconds move into the origin, so that the sample count stays small.
  *originNs_ += samplesDone_ / sampleRate_ * kNsPerSecond;
  samplesDone_ %= sampleRate_;
  const auto count = static_cast<std::int64_t>(samples.size());
  // Every period that ends within this buffer has ended by now unless the callback came early:
  // the timer is never moved past the present.
  timer_.AdvanceTo(std::min(nowNs, SampleTimeNs(samplesDone_ + count)));
  {
    std::lock_guard lock(mutex_);
    playing_.insert(playing_.end(), tones_.begin(), tones_.end());
    tones_.clear();
  }
  for (std::int64_t i = 0; i < count; ++i) {
    samples[static_cast<std::size_t>(i)] =
        wave_->NextSample(DivisorAt(SampleTimeNs(samplesDone_ + i)));
  }
  samplesDone_ += count;
}

}  // namespace picswap
