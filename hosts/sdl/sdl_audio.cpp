// SPDX-License-Identifier: MIT
// The sound of the window host: the SDL audio device, opened while tones play.
#include "hosts/sdl/sdl_audio.h"

#include <span>

namespace picswap {

namespace {

constexpr int kSampleRate = 48000;
// 10 ms a buffer at 48 kHz, a whole number of milliseconds: SDL's drivers that pace themselves
// with a millisecond sleep (the disk writer) then keep the real rate. The tone renderer runs far
// enough behind the timer for it.
constexpr Uint16 kBufferSamples = 480;

}  // namespace

SdlAudio::SdlAudio(ToneTimer& timer, int volume, Clock clock)
    : timer_(timer),
      clock_(std::move(clock)),
      renderer_(timer, static_cast<float>(volume) / 100.0f) {
  subsystemStarted_ = volume > 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SdlAudio::~SdlAudio() {
  CloseDevice();
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudio::FollowTimer(std::int64_t nowNs) {
  if (!subsystemStarted_) {
    return;
  }
  if (timer_.Running()) {
    lastSoundNs_ = nowNs;
    if (device_ == 0 && !openFailed_ && !opener_.joinable()) {
      opener_ = std::thread([this] { OpenDevice(); });
    }
  } else if (nowNs - lastSoundNs_ >= kSilenceBeforeCloseNs &&
             (device_ != 0 || opener_.joinable())) {
    CloseDevice();
  }
}

std::optional<std::int64_t> SdlAudio::CloseDueNs() const {
  if ((device_ == 0 && !opener_.joinable()) || timer_.Running()) {
    return std::nullopt;
  }
  return lastSoundNs_ + kSilenceBeforeCloseNs;
}

void SdlAudio::OpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &SdlAudio::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // The device may pick its own rate; the wave is made for whatever it picked. The format and the
  // channel count stay as asked, and SDL converts.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    openFailed_ = true;
    return;
  }
  // The device starts paused: the renderer is ready before the first callback.
  renderer_.Start(obtained.freq);
  device_ = device;
  SDL_PauseAudioDevice(device, 0);
}

void SdlAudio::JoinOpener() {
  if (opener_.joinable()) {
    opener_.join();
  }
}

void SdlAudio::CloseDevice() {
  JoinOpener();
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for the callback to return
    device_ = 0;
  }
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::span<float> samples(reinterpret_cast<float*>(stream),
                                 static_cast<std::size_t>(bytes) / sizeof(float));
  audio.renderer_.Render(samples, audio.clock_());
}

}  // namespace picswap
