// SPDX-License-Identifier: MIT
// The web host: canvas, page events, the page's clock and Web Audio, under Asyncify.
#include "hosts/web/web_host.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "hosts/common/frame_renderer.h"
#include "hosts/common/named_keys.h"
#include "hosts/web/dom_keys.h"
#include "platform/file_errors.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;
// The page's modifier bits (1 is Shift, which changes no key here).
constexpr int kPageCtrl = 2;
constexpr int kPageAlt = 4;

// The page gives no AltGr of its own: a character typed with it comes as text.
KeyModifiers ModifiersOf(int pageModifiers) {
  return KeyModifiers{.ctrl = (pageModifiers & kPageCtrl) != 0,
                      .alt = (pageModifiers & kPageAlt) != 0};
}

std::uint32_t PageMs() { return static_cast<std::uint32_t>(web::NowMs()); }

}  // namespace

WebHost::WebHost() : originMs_(web::NowMs()) {
  const std::int32_t pinned = web::PinnedClock();
  if (pinned >= 0) {
    timeOfDay_.Pin(pinned);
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
  // A program that watches the clock sees each hundredth when it begins.
  pacing_.WakeBy(NowNs() + 10 * kNsPerMs);
  const std::int32_t hundredths = timeOfDay_.Read(web::LocalTimeOfDay());
  if (pc_->video.mode == ScreenMode::Graphics) {
    web::PuzzleClockRead(hundredths);  // the end screen's count reads it on the text screen
  }
  return hundredths;
}

void WebHost::Poll() {
  clicks_.Polled();
  pc_->toneTimer.AdvanceTo(NowNs());
  ReportAwaitedInput();
  ServePollPoint(Pacing::PollKind::Poll);
  LetBrowserRun(pacing_.PollWaitNs(NowNs()));
  TakeEvents();
}

void WebHost::WaitForToneTimer() {
  pc_->toneTimer.AdvanceTo(NowNs());
  TakeEvents();
  if (pc_->toneTimer.Backlog() < 2) {
    return;
  }
  ServePollPoint(Pacing::PollKind::ToneWait);
  LetBrowserRun(pacing_.ToneWaitNs(NowNs(), pc_->toneTimer.NextChangeNs()));
  pc_->toneTimer.AdvanceTo(NowNs());
}

void WebHost::ServePollPoint(Pacing::PollKind kind) {
  const std::int64_t now = NowNs();
  pacing_.Polled(now, ViewOf(*pc_), kind);
  if (pacing_.PresentNow(now)) {
    PresentNow(now);
  }
  if (pc_->toneTimer.Running()) {
    // The page schedules each tone when it starts.
    pacing_.WakeBy(pc_->toneTimer.NextChangeNs());
  }
  if (releaseWaitMs_) {
    pacing_.WakeBy(now + static_cast<std::int64_t>(*releaseWaitMs_) * kNsPerMs);
  }
}

void WebHost::LetBrowserRun(std::int64_t waitNs) {
  const std::int64_t now = NowNs();
  if (waitNs <= 0) {
    // A busy program: the browser paints and takes events once a display frame.
    if (now - lastYieldNs_ >= Pacing::kDefaultFrameIntervalNs) {
      web::YieldToBrowser();
      lastYieldNs_ = NowNs();
    }
    return;
  }
  // A hidden page with nothing sounding waits for the player to come back: it takes no time at
  // all while hidden.
  const bool sleepWhileHidden = web::PageHidden() && !pc_->toneTimer.Running() && !releaseWaitMs_;
  web::WaitForEvent(sleepWhileHidden ? -1 : static_cast<int>((waitNs + kNsPerMs - 1) / kNsPerMs));
  lastYieldNs_ = NowNs();
}

void WebHost::Finish(int status) {
  PresentNow(NowNs());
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
    pacing_.InputArrived();
  }
}

bool WebHost::ReleaseMustWait(const web::PageEvent& event) {
  const ButtonSet released = heldButtons_.ReleasedIn(ButtonSet(event.buttons));
  const std::uint32_t now = PageMs();
  for (const int bit : ButtonSet::kButtons) {
    if (released.Holds(bit) && !clicks_.ReleaseReady(bit, event.timeMs, now)) {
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
      break;
    case web::EventType::Move:
      pc_->mouseDriver.DeviceMoved(event.x, event.y);
      break;
    case web::EventType::Buttons:
      HandleButtons(event);
      break;
    case web::EventType::None:
      break;
  }
  // The page cannot move the player's pointer: a warp of the driver only moves the drawn one.
  (void)pc_->mouseDriver.TakeWarp();
}

void WebHost::HandleKey(const web::PageEvent& event) {
  const std::string_view name(event.key);
  if (const auto key = NamedKeyOfDomKey(name)) {
    const KeyStroke down = TranslateKeyDown(*key, ModifiersOf(event.modifiers));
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
  // A key whose name is one character types it, as the window's text input does; not with Ctrl or
  // Alt. Every other name ("Shift", "CapsLock", "Dead", ...) is a key the program has no use for.
  if (name.size() == 1 && (event.modifiers & (kPageCtrl | kPageAlt)) == 0) {
    for (Key& key : TranslateText(name)) {
      (void)pc_->keyboard.Push(key);
    }
  }
}

void WebHost::HandleButtons(const web::PageEvent& event) {
  const std::uint32_t now = PageMs();
  const ButtonSet held(event.buttons);
  for (const int bit : ButtonSet::kButtons) {
    if (heldButtons_.PressedIn(held).Holds(bit)) {
      clicks_.Pressed(bit, event.timeMs, now);
    }
    if (heldButtons_.ReleasedIn(held).Holds(bit)) {
      clicks_.Released(bit);
    }
  }
  heldButtons_ = held;
  pc_->mouseDriver.SetDeviceButtons(heldButtons_.Bits());
}

void WebHost::ReportAwaitedInput() {
  const AwaitedInput awaited = pc_->keyboard.Awaited();
  if (awaited != reportedAwaited_) {
    reportedAwaited_ = awaited;
    web::InputAwaited(AwaitedInputName(awaited));
  }
}

void WebHost::PresentNow(std::int64_t nowNs) {
  const RgbImage frame = RenderFrame(pc_->video, pc_->mouseDriver);
  web::Present(frame.pixels, frame.width, frame.height);
  pacing_.Presented(nowNs);
}

}  // namespace picswap
