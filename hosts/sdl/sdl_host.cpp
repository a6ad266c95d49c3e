// SPDX-License-Identifier: MIT
// The window host: its parts at the program's poll points and tone waits.
#include "hosts/sdl/sdl_host.h"

#include <chrono>
#include <iostream>

#include "hosts/common/end_signals.h"
#include "hosts/common/frame_renderer.h"
#include "hosts/sdl/screenshot.h"
#include "hosts/sdl/trace.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

// The last stretch of a tone wait, waited for on the timer itself: an event wait ends only to the
// millisecond.
constexpr std::int64_t kPreciseToneWaitNs = 2'000'000;

// How often the host looks whether a dropped photo's conversion has ended.
constexpr std::int64_t kPhotoCheckNs = 50'000'000;

}  // namespace

SdlHost::SdlHost(const WindowOptions& options, std::unique_ptr<SessionPlayer> player,
                 std::ostream* record)
    : options_(options),
      volume_(
          options.volume.value_or(RememberedSettings().volume.value_or(SdlAudio::kDefaultVolume))),
      bridge_(std::move(player), record, options.firstClockRead),
      presentation_(options, pacing_),
      input_(bridge_, *this),
      photos_(options.dataDirectory, options.squarePixels) {
  // Full screen on the desktop stays up when the player switches to another window.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // A click that brings the window to the front is not a click for the program.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
  // A 320 x 200 frame needs no GPU: the window's own surface, or where it has none SDL's software
  // renderer, shows the first frame several times sooner and keeps the process far smaller than
  // an OpenGL context does (whose libraries alone map tens of megabytes). The environment's
  // SDL_RENDER_DRIVER still wins.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SIGTERM and SIGHUP end the program at its next poll point, like a closed window; caught before
  // SDL starts, SDL leaves them to us.
  CatchEndSignals();
}

SdlHost::~SdlHost() {
  audio_.reset();
  toneDriver_.reset();
  presentation_.Close(volume_);
  SDL_Quit();
}

void SdlHost::Attach(Pc& pc) {
  pc_ = &pc;
  toneDriver_ = std::make_unique<RealtimeToneDriver>(pc.toneTimer);
  if (!options_.mute) {
    audio_ = std::make_unique<SdlAudio>(pc.toneTimer, volume_, [this] { return NowNs(); });
  }
  bridge_.Attach(pc, [this] { return NowNs(); });
}

std::int64_t SdlHost::NowNs() { return toneDriver_->NowNs(); }

std::int32_t SdlHost::TimeOfDayHundredths() {
  // A program that watches the clock sees each hundredth when it begins.
  pacing_.WakeBy(NowNs() + NsUntilNextHundredth());
  return bridge_.TimeOfDayHundredths();
}

void SdlHost::Poll() {
  bridge_.PollPoint();
  EndOnSignal();
  if (!HasWindow()) {
    terminal_.Poll(*pc_);
    return;
  }
  input_.Polled();
  ServePollPoint(Pacing::PollKind::Poll);
  input_.WaitForInput(pacing_.PollWaitNs(NowNs()));
  bridge_.Play();
  input_.ApplyWarp();
  FollowToneTimer();
}

void SdlHost::WaitForToneTimer() {
  bridge_.PollPoint();
  EndOnSignal();
  FollowToneTimer();
  const std::int64_t timerChangeNs = pc_->toneTimer.NextChangeNs();
  if (!HasWindow()) {
    toneDriver_->WaitForChange(std::chrono::nanoseconds(timerChangeNs - NowNs()));
    return;
  }
  ServePollPoint(Pacing::PollKind::ToneWait);
  // The program has one timer period to queue its next tone once the backlog drops, so it must
  // wake at the change to the microsecond: up to shortly before it, events end the wait at once
  // (the interrupt key, a closed window); the rest is a precise wait on the timer.
  const std::int64_t waitNs = pacing_.ToneWaitNs(NowNs(), timerChangeNs);
  if (waitNs > kPreciseToneWaitNs) {
    input_.WaitForInput(waitNs - kPreciseToneWaitNs);
  } else {
    input_.TakeEvents();
    toneDriver_->WaitForChange(std::chrono::nanoseconds(waitNs));
  }
  bridge_.Play();
  input_.ApplyWarp();
}

void SdlHost::EndOnSignal() {
  if (EndSignalled() && !endSignalSeen_) {
    endSignalSeen_ = true;
    bridge_.Quit();
  }
}

void SdlHost::ServePollPoint(Pacing::PollKind kind) {
  CollectPhoto();
  const std::int64_t now = NowNs();
  pacing_.Polled(now, ViewOf(*pc_), kind);
  presentation_.PresentIfDue(*pc_, now);
  ScheduleWakes();
}

void SdlHost::ScheduleWakes() {
  if (photos_.Busy()) {
    pacing_.WakeBy(NowNs() + kPhotoCheckNs);
  }
  if (const std::optional<std::int64_t> due = bridge_.NextDueNs()) {
    pacing_.WakeBy(*due);
  }
  if (audio_) {
    if (const std::optional<std::int64_t> close = audio_->CloseDueNs()) {
      pacing_.WakeBy(*close);
    }
  }
}

void SdlHost::FollowToneTimer() {
  if (audio_) {
    audio_->FollowTimer(NowNs());
  }
}

void SdlHost::Finish(int /*status*/) {
  bridge_.Finish();
  // The speaker first: its callback reads the timer, which the driver then stops for good.
  audio_.reset();
  toneDriver_.reset();
  if (pc_ != nullptr) {
    pc_->toneTimer.Stop();
  }
  presentation_.Close(volume_);
}

void SdlHost::ScreenModeChanged() {
  if (pc_->video.mode != ScreenMode::Graphics) {
    return;
  }
  if (!HasWindow()) {
    std::string why;
    if (!presentation_.Open(why)) {
      // No display for the 256-colour mode: the program's error screen (on the terminal) asks
      // about the adapter, and the player learns here why.
      std::cerr << "picswap: cannot open a window: " << why << "\n";
      IllegalFunctionCall();
    }
    input_.WindowOpened(*presentation_.Display(), pc_->mouseDriver);
  }
  // The new mode's empty screen shows at once, even when the program fails before its next poll.
  presentation_.PresentAtOnce(*pc_, NowNs());
}

void SdlHost::TakeScreenshot() {
  const auto files =
      SaveScreenshot(RenderFrame(pc_->video, pc_->mouseDriver), options_.dataDirectory);
  if (!files) {
    std::cerr << "picswap: cannot save a screenshot in " << options_.dataDirectory.string() << "\n";
    return;
  }
  std::cout << "picswap: saved " << files->raw.string() << " and "
            << files->shaped.filename().string() << std::endl;
  presentation_.Notice("saved " + files->raw.filename().string(), NowNs());
}

void SdlHost::PhotoDropped(const char* file) {
  photos_.Start(file);
  presentation_.Notice("reading the photo", NowNs());
  pacing_.WakeBy(NowNs() + kPhotoCheckNs);
}

void SdlHost::CollectPhoto() {
  const std::optional<PhotoOutcome> outcome = photos_.Collect();
  if (!outcome) {
    return;
  }
  (outcome->taken ? std::cout : std::cerr) << "picswap: " << outcome->message << std::endl;
  presentation_.Notice(outcome->message, NowNs());
}

}  // namespace picswap
