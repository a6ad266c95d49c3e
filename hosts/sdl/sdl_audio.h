// SPDX-License-Identifier: MIT
// The speaker through the SDL audio device: a square wave at the sounding tone's divisor.
#pragma once

#include <SDL.h>

#include <memory>

#include "hosts/common/square_wave.h"
#include "platform/tone_timer.h"

namespace picswap {

// The device is open only while tones play and for a little while after: an open device keeps
// SDL's audio thread waking for every buffer, silent or not.
class SdlAudio {
 public:
  // Readies the audio subsystem; the device opens with the first tone. Without a device the
  // program stays silent; its tones keep their timing, which the timer alone gives them.
  explicit SdlAudio(const ToneTimer& timer);
  // Closes the device; the callback never runs after this.
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Called by the program thread at its poll points: opens the device when the timer runs, closes
  // it after kSilenceBeforeCloseMs without a tone. nowMs is SDL's millisecond clock.
  void FollowTimer(Uint32 nowMs);

  [[nodiscard]] bool Open() const { return device_ != 0; }

  static constexpr Uint32 kSilenceBeforeCloseMs = 2000;

 private:
  void OpenDevice();
  void CloseDevice();
  static void Callback(void* self, Uint8* stream, int bytes);

  const ToneTimer& timer_;
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SquareWave> wave_;
  bool subsystemStarted_ = false;
  bool openFailed_ = false;  // no device to be had: not asked again at every tone
  Uint32 lastSoundMs_ = 0;
};

}  // namespace picswap
