// SPDX-License-Identifier: MIT
// The sound of the window host: the speaker's tones through the SDL audio device, rendered to
// the sample by the tone renderer, at the player's volume.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

#include "hosts/common/tone_renderer.h"
#include "platform/tone_timer.h"

namespace picswap {

// The device is open only while tones play and for a little while after: an open device keeps
// SDL's audio thread waking for every buffer, silent or not. It is opened on a thread of its own:
// opening takes milliseconds (tens on a busy machine), which would otherwise hold up the frame
// that answers the player's click. The tone renderer still plays the first tone from its start.
class SdlAudio {
 public:
  using Clock = std::function<std::int64_t()>;

  // Readies the audio subsystem; the device opens with the first tone. volume: 0-100 (0 opens no
  // device). clock: the timer's clock, read by the device's callback. Without a device the
  // program stays silent; its tones keep their timing, which the timer alone gives them.
  SdlAudio(ToneTimer& timer, int volume, Clock clock);
  // Closes the device; the callback never runs after this.
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Called by the program thread at its poll points: opens the device when the timer runs, closes
  // it after kSilenceBeforeCloseNs without a tone.
  void FollowTimer(std::int64_t nowNs);
  // When the open device is to be closed, if it is open and silent.
  [[nodiscard]] std::optional<std::int64_t> CloseDueNs() const;

  [[nodiscard]] bool Open() const { return device_.load() != 0; }

  static constexpr std::int64_t kSilenceBeforeCloseNs = 2'000'000'000;
  // The wave's peak at volume 100 is full scale; the default volume keeps it well below.
  static constexpr int kDefaultVolume = 30;

 private:
  void OpenDevice();
  // Waits for an opening under way to finish.
  void JoinOpener();
  // Closes the device once any opening has finished.
  void CloseDevice();
  static void Callback(void* self, Uint8* stream, int bytes);

  const ToneTimer& timer_;
  Clock clock_;
  ToneRenderer renderer_;
  std::atomic<SDL_AudioDeviceID> device_ = 0;
  std::thread opener_;  // opens the device; joined before the device is closed
  bool subsystemStarted_ = false;
  std::atomic<bool> openFailed_ = false;  // no device to be had: not asked again at every tone
  std::int64_t lastSoundNs_ = 0;
};

}  // namespace picswap
