// SPDX-License-Identifier: MIT
// The speaker in the page: the tone queue rendered as the window's square wave for Web Audio.
#include "hosts/web/web_tones.h"

#include <cmath>

#include "hosts/web/web_bridge.h"

namespace picswap {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;
// A tone that starts this close to where the last one ended continues it: the timer's periods
// are not a whole number of samples, and rounding must not open a gap or an overlap.
constexpr std::int64_t kJoinSamples = 2;

}  // namespace

WebTones::WebTones(ToneTimer& timer) : timer_(timer) {
  timer_.SetObserver([this](std::int64_t startNs, int divisor, int periods) {
    ToneStarted(startNs, divisor, periods);
  });
}

WebTones::~WebTones() { timer_.SetObserver(nullptr); }

std::int64_t WebTones::SampleAt(std::int64_t ns) const {
  return ns / kNsPerSecond * sampleRate_ + ns % kNsPerSecond * sampleRate_ / kNsPerSecond;
}

void WebTones::ToneStarted(std::int64_t startNs, int divisor, int periods) {
  if (sampleRate_ == 0) {
    // Browsers start audio only after a gesture; until then the game is silent.
    sampleRate_ = web::AudioSampleRate();
    if (sampleRate_ == 0) {
      return;
    }
    wave_.emplace(sampleRate_);
  }
  const std::int64_t endNs = startNs + (periods * kPitTicksPerPeriod * kNsPerSecond) / kPitClockHz;
  std::int64_t first = SampleAt(startNs);
  if (nextSample_ >= 0 && std::llabs(first - nextSample_) <= kJoinSamples) {
    first = nextSample_;
  } else {
    wave_.emplace(sampleRate_);  // after a silence the wave starts afresh, fading in
  }
  const std::int64_t last = SampleAt(endNs);
  if (last <= first) {
    return;
  }
  samples_.resize(static_cast<std::size_t>(last - first));
  wave_->Fill(samples_, divisor);
  web::PlaySamples(first, samples_, false);
  nextSample_ = last;

  // The fade-out after the tone, from a copy of the wave: it sounds only when no tone follows.
  SquareWave fading = *wave_;
  samples_.resize(static_cast<std::size_t>(std::ceil(SquareWave::kRampSeconds * sampleRate_)));
  fading.Fill(samples_, 0);
  web::PlaySamples(last, samples_, true);
}

}  // namespace picswap
