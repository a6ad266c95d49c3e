// SPDX-License-Identifier: MIT
// The speaker's sound for an audio device: each tone starts and ends at the sample where its
// timer period boundary falls, whatever the device's buffer size. Free of any audio system.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>

#include "hosts/common/square_wave.h"
#include "platform/tone_timer.h"

namespace picswap {

// The device plays the timer's past: its samples cover the timer clock from kLeadNs behind the
// moment of each callback, counted sample by sample. Every tone that starts there has been started
// by the timer already (the callback moves the timer on to the end of its buffer itself, so a
// late timer thread cannot open a gap), and its exact start and length are known from the timer.
class ToneRenderer {
 public:
  // How far behind the timer the sound runs: three buffers of 512 samples at 48 kHz, so that a
  // callback that comes late or two that come together still find the tones they play.
  static constexpr std::int64_t kLeadNs = 32'000'000;
  // A device that stalled for longer than this is brought back to kLeadNs behind the timer.
  static constexpr std::int64_t kResyncNs = 200'000'000;

  // Registers as the timer's tone observer from now on, so that no tone is missed while a device
  // opens; the timer must outlive the renderer. level: the wave's peak, a share of full scale.
  ToneRenderer(ToneTimer& timer, float level);
  ~ToneRenderer();
  ToneRenderer(const ToneRenderer&) = delete;
  ToneRenderer& operator=(const ToneRenderer&) = delete;

  // A device opens at this rate: its first buffer starts kLeadNs behind the timer. Not while a
  // device plays.
  void Start(int sampleRate);
  // Fills the next buffer; nowNs is the timer clock at the callback.
  void Render(std::span<float> samples, std::int64_t nowNs);

 private:
  struct Tone {
    std::int64_t startNs;
    std::int64_t endNs;
    int divisor;
  };
  void Started(std::int64_t startNs, int divisor, int periods);
  // The sample's time on the timer clock.
  [[nodiscard]] std::int64_t SampleTimeNs(std::int64_t sample) const;
  // The divisor sounding at timeNs; forgets the tones that ended before it.
  [[nodiscard]] int DivisorAt(std::int64_t timeNs);

  ToneTimer& timer_;
  float level_;
  std::int64_t sampleRate_ = 1;
  std::optional<SquareWave> wave_;
  std::mutex mutex_;  // guards tones_: the timer's observer runs on whichever thread moved it on
  std::deque<Tone> tones_;
  std::deque<Tone> playing_;              // the tones the callback took over, read by it alone
  std::optional<std::int64_t> originNs_;  // the timer time of sample 0
  std::int64_t samplesDone_ = 0;
};

}  // namespace picswap
