// SPDX-License-Identifier: MIT
// The speaker through the SDL audio device: a square wave at the sounding tone's divisor.
#include "hosts/sdl/sdl_audio.h"

#include <span>

namespace picswap {

namespace {

constexpr int kSampleRate = 48000;
// About 11 ms a buffer at 48 kHz: short enough that a tone starts and ends close to its time.
constexpr Uint16 kBufferSamples = 512;

}  // namespace

SdlAudio::SdlAudio(const ToneTimer& timer) : timer_(timer) {
  subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SdlAudio::~SdlAudio() {
  CloseDevice();
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudio::FollowTimer(Uint32 nowMs) {
  if (!subsystemStarted_) {
    return;
  }
  if (timer_.Running()) {
    lastSoundMs_ = nowMs;
    if (device_ == 0 && !openFailed_) {
      OpenDevice();
    }
  } else if (device_ != 0 && nowMs - lastSoundMs_ >= kSilenceBeforeCloseMs) {
    CloseDevice();
  }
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
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    openFailed_ = true;
    return;
  }
  wave_ = std::make_unique<SquareWave>(obtained.freq);
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::CloseDevice() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for the callback to return
    device_ = 0;
  }
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::span<float> samples(reinterpret_cast<float*>(stream),
                                 static_cast<std::size_t>(bytes) / sizeof(float));
  audio.wave_->Fill(samples, audio.timer_.SoundingDivisor());
}

}  // namespace picswap
