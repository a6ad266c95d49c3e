// SPDX-License-Identifier: MIT
// The PC speaker's sound: a band-limited square wave at 1193182 / divisor Hz, free of SDL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace picswap {

class SquareWave {
 public:
  // Peak level of the wave, as a share of full scale, unless asked otherwise: loud enough, never
  // harsh.
  static constexpr float kLevel = 0.3f;
  // Tones above this are not played: the pause tone of divisor 18 sounds at about 66 kHz.
  static constexpr double kHighestAudibleHz = 20000.0;
  // Fade in and out over this time, so that starts and stops do not click.
  static constexpr double kRampSeconds = 0.003;

  explicit SquareWave(int sampleRate, float level = kLevel);

  // Fills the buffer with the tone of this divisor (0 for silence), continuing the wave where the
  // last buffer left it.
  void Fill(std::span<float> samples, int divisor);
  void Fill(std::span<std::int16_t> samples, int divisor);
  // The next sample; the divisor may change from one sample to the next.
  [[nodiscard]] float NextSample(int divisor);

 private:
  void SetDivisor(int divisor);

  double sampleRate_;
  double level_;
  double phase_ = 0.0;      // position in the cycle, 0 to 1; the wave rises at 0, falls at 0.5
  double phaseStep_ = 0.0;  // cycles per sample of the tone that sounds or fades out
  double gain_ = 0.0;       // 0 to 1 along the fade
  double gainStep_;
  bool audible_ = false;
  int divisor_ = 0;
};

}  // namespace picswap
