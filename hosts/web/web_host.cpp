// SPDX-License-Identifier: MIT
// The web host: canvas, page events, the page's clock and Web Audio, under Asyncify.
#include "hosts/web/web_host.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "hosts/common/frame_renderer.h"
#include "hosts/sdl/key_map.h"
#include "hosts/web/dom_keys.h"
#include "hosts/web/web_pacing.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"
#include "scores/file_errors.h"

namespace picswap {

namespace {

constexpr std::int32_t kHundredthsPerDay = 24 * 60 * 60 * 100;
// The page's modifier bits.
constexpr int kPageShift = 1;
constexpr int kPageCtrl = 2;
constexpr int kPageAlt = 4;

std::uint16_t SdlModifiers(int pageModifiers) {
  int modifiers = 0;
  if ((pageModifiers & kPageShift) != 0) modifiers |= KMOD_LSHIFT;
  if ((pageModifiers & kPageCtrl) != 0) modifiers |= KMOD_LCTRL;
  if ((pageModifiers & kPageAlt) != 0) modifiers |= KMOD_LALT;
  return static_cast<std::uint16_t>(modifiers);
}

std::uint32_t PageMs() { return static_cast<std::uint32_t>(web::NowMs()); }

}  // namespace

WebHost::WebHost() : originMs_(web::NowMs()) {
  const std::int32_t pinned = web::PinnedClock();
  if (pinned >= 0) {
    pinnedTimeOfDay_ = pinned;
  }
}

WebHost::~WebHost() = default;

void WebHost::Attach(Pc& pc) {
  pc_ = &pc;
  tones_ = std::make_unique<WebTones>(pc.toneTimer);
}

std::int64_t WebHost::NowNs() {
  return static_cast<std::int64_t>(std::llround((web::NowMs() - originMs_) * 1e6));
}

std::int32_t WebHost::TimeOfDayHundredths() {
  const std::int32_t local = web::LocalTimeOfDay();
  if (pinnedTimeOfDay_) {
    clockOffset_ = *pinnedTimeOfDay_ - local;
    pinnedTimeOfDay_.reset();
  }
  return ((local + clockOffset_) % kHundredthsPerDay + kHundredthsPerDay) % kHundredthsPerDay;
}

void WebHost::Poll() {
  clicks_.Polled();
  pc_->toneTimer.AdvanceTo(NowNs());
  if (ProgramChangedSinceLastPoll() || RespondingToInput()) {
    TakeEvents();
    if (web::NowMs() - lastYieldMs_ >= kFrameMs) {
      YieldBriefly();
    }
    return;
  }
  const int waitMs = IdleWaitMs();
  if (waitMs == 0) {
    YieldBriefly();
  } else {
    WaitForInput(waitMs);
  }
  TakeEvents();
}

void WebHost::WaitForToneTimer() {
  pc_->toneTimer.AdvanceTo(NowNs());
  TakeEvents();
  if (pc_->toneTimer.Backlog() < 2) {
    return;
  }
  const std::int64_t untilNs = pc_->toneTimer.NextPeriodEndNs() - NowNs();
  const int waitMs = static_cast<int>(std::max<std::int64_t>(1, (untilNs + 999'999) / 1'000'000));
  PresentIfChanged();
  web::WaitForEvent(waitMs);
  lastYieldMs_ = web::NowMs();
  pc_->toneTimer.AdvanceTo(NowNs());
}

void WebHost::Finish(int status) {
  PresentIfChanged();
  tones_.reset();
  web::ProgramFinished(status);
}

void WebHost::UpdateScoreFile(const std::function<void()>& append) {
  const int loadError = web::BeginScoreUpdate();
  if (loadError != 0) {
    (void)web::EndScoreUpdate(false);
    throw RunTimeError(FileErrorNumber(loadError));
  }
  try {
    append();
  } catch (...) {
    (void)web::EndScoreUpdate(false);
    throw;
  }
  // The program goes on only once the line is stored: a line written is a line kept.
  const int storeError = web::EndScoreUpdate(true);
  if (storeError != 0) {
    throw RunTimeError(FileErrorNumber(storeError));
  }
}

void WebHost::TakeEvents() {
  releaseWaitMs_.reset();
  web::PageEvent event;
  while (web::PeekEvent(event, false)) {
    if (event.type == web::EventType::Buttons && ReleaseMustWait(event)) {
      return;  // everything behind the release waits with it, so that input keeps its order
    }
    (void)web::PeekEvent(event, true);
    HandleEvent(event);
  }
}

bool WebHost::ReleaseMustWait(const web::PageEvent& event) {
  const int released = heldButtons_ & ~event.buttons;
  const std::uint32_t now = PageMs();
  for (const int bit : {kLeftButton, kRightButton, kMiddleButton}) {
    if ((released & bit) != 0 && !clicks_.ReleaseReady(bit, event.timeMs, now)) {
      releaseWaitMs_ = clicks_.MsUntilRelease(bit, event.timeMs, now);
      return true;
    }
  }
  return false;
}

void WebHost::HandleEvent(const web::PageEvent& event) {
  switch (event.type) {
    case web::EventType::Key:
      HandleKey(event);
      lastActionMs_ = web::NowMs();
      break;
    case web::EventType::Move:
      pc_->mouseDriver.DeviceMoved(event.x, event.y);
      break;
    case web::EventType::Buttons:
      HandleButtons(event);
      lastActionMs_ = web::NowMs();
      break;
    case web::EventType::None:
      break;
  }
  // The page cannot move the player's pointer: a warp of the driver only moves the drawn one.
  int x = 0;
  int y = 0;
  (void)pc_->mouseDriver.TakeWarp(x, y);
}

void WebHost::HandleKey(const web::PageEvent& event) {
  const std::string_view name(event.key);
  const std::uint16_t modifiers = SdlModifiers(event.modifiers);
  if (const auto keycode = KeycodeOfDomKey(name)) {
    const KeyDown down = TranslateKeyDown(*keycode, modifiers);
    if (down.command == KeyCommand::Key) {
      (void)pc_->keyboard.Push(down.key);
      return;
    }
    if (down.command == KeyCommand::Interrupt) {
      pc_->RequestBreak();
      return;
    }
    if (down.command != KeyCommand::None) {
      return;  // the window's own keys (full screen, screenshot): the page has its own controls
    }
  }
  // What types a character types it, as the window's text input does; not with Ctrl or Alt.
  if ((event.modifiers & (kPageCtrl | kPageAlt)) == 0) {
    for (Key& key : TranslateText(name)) {
      (void)pc_->keyboard.Push(key);
    }
  }
}

void WebHost::HandleButtons(const web::PageEvent& event) {
  const std::uint32_t now = PageMs();
  const int pressed = event.buttons & ~heldButtons_;
  const int released = heldButtons_ & ~event.buttons;
  for (const int bit : {kLeftButton, kRightButton, kMiddleButton}) {
    if ((pressed & bit) != 0) {
      clicks_.Pressed(bit, event.timeMs, now);
    }
    if ((released & bit) != 0) {
      clicks_.Released(bit);
    }
  }
  heldButtons_ = event.buttons & (kLeftButton | kRightButton | kMiddleButton);
  pc_->mouseDriver.SetDeviceButtons(heldButtons_);
}

bool WebHost::ProgramChangedSinceLastPoll() {
  const std::uint64_t video = pc_->video.generation;
  const std::uint64_t pointer = pc_->mouseDriver.Generation();
  const bool changed = video != polledVideo_ || pointer != polledPointer_;
  polledVideo_ = video;
  polledPointer_ = pointer;
  if (changed) {
    lastChangeMs_ = web::NowMs();
  }
  return changed;
}

bool WebHost::RespondingToInput() const {
  return lastActionMs_ && web::NowMs() - *lastActionMs_ < kInputResponseMs;
}

int WebHost::IdleWaitMs() const {
  if (releaseWaitMs_) {
    // A release waits for the program's polls (no wait) or for its time.
    return clicks_.PollsMissing(kLeftButton) || clicks_.PollsMissing(kRightButton) ||
                   clicks_.PollsMissing(kMiddleButton)
               ? 0
               : static_cast<int>(*releaseWaitMs_);
  }
  return picswap::IdleWaitMs(pc_->toneTimer.Running(), web::NowMs() - lastChangeMs_);
}

void WebHost::YieldBriefly() {
  PresentIfChanged();
  web::YieldToBrowser();
  lastYieldMs_ = web::NowMs();
}

void WebHost::WaitForInput(int timeoutMs) {
  PresentIfChanged();
  // A hidden page with nothing sounding waits for the player to come back: it takes no time at
  // all while hidden.
  const bool sleepWhileHidden = web::PageHidden() && !pc_->toneTimer.Running() && !releaseWaitMs_;
  web::WaitForEvent(sleepWhileHidden ? -1 : timeoutMs);
  lastYieldMs_ = web::NowMs();
}

void WebHost::PresentIfChanged() {
  const std::uint64_t video = pc_->video.generation;
  const std::uint64_t pointer = pc_->mouseDriver.Generation();
  if (presentedAny_ && video == presentedVideo_ && pointer == presentedPointer_) {
    return;
  }
  presentedVideo_ = video;
  presentedPointer_ = pointer;
  presentedAny_ = true;
  const RgbImage frame = RenderFrame(pc_->video, pc_->mouseDriver);
  web::Present(frame.pixels, frame.width, frame.height);
}

}  // namespace picswap
