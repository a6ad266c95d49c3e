// SPDX-License-Identifier: MIT
// The speaker through the SDL audio device: a square wave at the sounding tone's divisor.
#pragma once

#include <SDL.h>

#include <memory>

#include "hosts/common/square_wave.h"
#include "platform/tone_timer.h"

namespace picswap {

class SdlAudio {
 public:
  // Opens the audio device and starts playing what the timer sounds. Without a device the
  // program stays silent; its tones keep their timing, which the timer alone gives them.
  explicit SdlAudio(const ToneTimer& timer);
  // Closes the device; the callback never runs after this.
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  [[nodiscard]] bool Open() const { return device_ != 0; }

 private:
  static void Callback(void* self, Uint8* stream, int bytes);

  const ToneTimer& timer_;
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SquareWave> wave_;
  bool subsystemStarted_ = false;
};

}  // namespace picswap
