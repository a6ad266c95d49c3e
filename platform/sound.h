// SPDX-License-Identifier: MIT
// Tones on the PC speaker: PlayTone queues a tone and waits while the queue is full.
#pragma once

#include <functional>

#include "platform/poll_point.h"
#include "platform/tone_timer.h"

namespace picswap {

class Sound {
 public:
  // nowNs reads the clock the tone timer runs on.
  Sound(ToneTimer& timer, PollPoint& poll, std::function<std::int64_t()> nowNs)
      : timer_(timer), poll_(poll), nowNs_(std::move(nowNs)) {}

  // frequency in hertz (37-32767, or 0 for a silent pause), duration in clock ticks of the PC.
  // Duration 0 silences at once. Invalid values fail with error 5 and queue nothing.
  void PlayTone(int frequency, float duration);

 private:
  ToneTimer& timer_;
  PollPoint& poll_;
  std::function<std::int64_t()> nowNs_;
};

}  // namespace picswap
