// SPDX-License-Identifier: MIT
// The speaker in the page: each tone of the tone queue rendered as the window's band-limited
// square wave, to the sample, and handed to Web Audio at its place on the tone timer's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hosts/common/square_wave.h"
#include "platform/tone_timer.h"

namespace picswap {

class WebTones {
 public:
  // The timer must outlive this object.
  explicit WebTones(ToneTimer& timer);
  ~WebTones();
  WebTones(const WebTones&) = delete;
  WebTones& operator=(const WebTones&) = delete;

 private:
  void ToneStarted(std::int64_t startNs, int divisor, int periods);
  [[nodiscard]] std::int64_t SampleAt(std::int64_t ns) const;

  ToneTimer& timer_;
  int sampleRate_ = 0;  // 0 until the page's audio has started
  std::optional<SquareWave> wave_;
  std::int64_t nextSample_ = -1;  // where the last tone ended
  std::vector<float> samples_;
};

}  // namespace picswap
