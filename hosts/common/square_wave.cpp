// SPDX-License-Identifier: MIT
// The square wave with PolyBLEP corrections at its edges (so that high tones do not alias into
// whistles) and short fades where a tone starts or stops.
#include "hosts/common/square_wave.h"

#include <algorithm>
#include <cmath>

#include "platform/tone_timer.h"

namespace picswap {

namespace {

// The polynomial band-limited step: a correction of a naive edge at phase 0, for a phase within
// one sample (step) of the edge.
double PolyBlep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

SquareWave::SquareWave(int sampleRate, float level)
    : sampleRate_(static_cast<double>(std::max(sampleRate, 1))),
      level_(std::clamp(static_cast<double>(level), 0.0, 1.0)),
      gainStep_(1.0 / std::max(1.0, kRampSeconds * sampleRate_)) {}

void SquareWave::SetDivisor(int divisor) {
  if (divisor == divisor_) {
    return;
  }
  divisor_ = divisor;
  const double hz = divisor > 0 ? static_cast<double>(kPitClockHz) / divisor : 0.0;
  audible_ = hz > 0.0 && hz <= kHighestAudibleHz && hz < sampleRate_ / 2.0;
  if (audible_) {
    if (gain_ == 0.0) {
      phase_ = 0.0;  // a tone out of silence starts on its rising edge, under the fade-in
    }
    // The phase carries on: a change of pitch is seamless.
    phaseStep_ = hz / sampleRate_;
  }
  // Going silent keeps the last pitch for the fade-out.
}

float SquareWave::NextSample(int divisor) {
  SetDivisor(divisor);
  gain_ = audible_ ? std::min(1.0, gain_ + gainStep_) : std::max(0.0, gain_ - gainStep_);
  if (gain_ == 0.0) {
    return 0.0f;
  }
  double value = phase_ < 0.5 ? 1.0 : -1.0;
  value += PolyBlep(phase_, phaseStep_);
  value -= PolyBlep(Wrap(phase_ + 0.5), phaseStep_);
  phase_ = Wrap(phase_ + phaseStep_);
  return static_cast<float>(value * gain_ * level_);
}

void SquareWave::Fill(std::span<float> samples, int divisor) {
  for (float& sample : samples) {
    sample = NextSample(divisor);
  }
}

void SquareWave::Fill(std::span<std::int16_t> samples, int divisor) {
  for (std::int16_t& sample : samples) {
    sample = static_cast<std::int16_t>(std::lround(NextSample(divisor) * 32767.0f));
  }
}

}  // namespace picswap
