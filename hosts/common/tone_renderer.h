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

// The device plays the timer's past, a lead behind it. The timer tells every tone as it starts
// (with its exact start and length); the renderer places it in the device's samples. A run of
// tones that follow one another on the timer follows one another in the samples, each its exact
// number of samples long, so the device's clock, which never quite matches the timer's, only
// moves the silences between runs. The callback moves the timer on to the end of its buffer
// itself, so a late timer thread cannot open a gap.
class ToneRenderer {
 public:
  // The least lead: three buffers of 10 ms, so that a callback that comes late or two that come
  // together still find the tones they play.
  static constexpr std::int64_t kLeadNs = 30'000'000;
  // A device that stalled for longer than this is brought back to the lead.
  static constexpr std::int64_t kResyncNs = 200'000'000;

  // How far behind the timer a device with buffers of this many samples plays.
  [[nodiscard]] static std::int64_t LeadNs(std::int64_t bufferSamples, int sampleRate);

  // Registers as the timer's tone observer from now on, so that no tone is missed while a device
  // opens; the timer must outlive the renderer. level: the wave's peak, a share of full scale.
  ToneRenderer(ToneTimer& timer, float level);
  ~ToneRenderer();
  ToneRenderer(const ToneRenderer&) = delete;
  ToneRenderer& operator=(const ToneRenderer&) = delete;

  // A device opens at this rate. Not while a device plays.
  void Start(int sampleRate);
  // Fills the device's next buffer; nowNs is the timer clock at the callback.
  void Render(std::span<float> samples, std::int64_t nowNs);
  // The divisor of each sample of the next buffer (0: silent), as Render plays them.
  void RenderDivisors(std::span<int> divisors, std::int64_t nowNs);

 private:
  struct Tone {
    std::int64_t startNs;
    std::int64_t endNs;
    int divisor;
  };
  struct PlacedTone {
    std::int64_t startSample;
    std::int64_t endSample;
    int divisor;
  };
  void Started(std::int64_t startNs, int divisor, int periods);
  void Divisors(std::span<int> divisors, std::int64_t nowNs, std::int64_t leadNs);
  void Anchor(std::int64_t ns, std::int64_t sample);
  [[nodiscard]] std::int64_t SampleAt(std::int64_t ns) const;
  [[nodiscard]] std::int64_t TimeOfSample(std::int64_t sample) const;
  // Places the tones the timer started since the last buffer.
  void PlaceNewTones(std::int64_t nowNs, std::int64_t leadNs);
  // The divisor sounding at the sample; forgets the tones that ended before it.
  [[nodiscard]] int DivisorAt(std::int64_t sample);

  ToneTimer& timer_;
  float level_;
  std::int64_t sampleRate_ = 1;
  std::optional<SquareWave> wave_;
  std::mutex mutex_;  // guards tones_: the timer's observer runs on whichever thread moved it on
  std::deque<Tone> tones_;
  // The callback's own: the placed tones, and where timer time and samples meet.
  std::deque<PlacedTone> placed_;
  std::optional<std::int64_t> lastEndNs_;  // the end of the last tone placed
  bool anchored_ = false;
  std::int64_t anchorNs_ = 0;
  std::int64_t anchorSample_ = 0;
  std::int64_t samplesDone_ = 0;
};

}  // namespace picswap
