// SPDX-License-Identifier: MIT
// The window host: the display in an SDL window, keyboard and mouse from its events, the tone
// timer on a real-time thread and the speaker on the audio device.
#include "hosts/sdl/sdl_host.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>

#include "hosts/common/frame_renderer.h"
#include "hosts/headless/headless_host.h"
#include "hosts/sdl/key_map.h"
#include "hosts/sdl/screenshot.h"
#include "hosts/sdl/trace.h"
#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

// How long an idle poll sleeps when nothing at all is happening. Input wakes it at once.
constexpr Uint32 kIdleWaitMs = 100;
// How long it sleeps while tones play or soon after the program changed the display: a program
// that watches the clock (the end screen's countdown) sees each second close to its start.
constexpr Uint32 kBusyWaitMs = 20;
constexpr Uint32 kRecentChangeMs = 1500;
// For this long after a key or a button the host does not sleep between polls: the program's
// answer to it (a pick draws after four polls) shows in the next frame, not after four sleeps.
constexpr Uint32 kInputResponseMs = 50;
// How long a tone wait sleeps at most before it looks at the events again.
constexpr auto kToneWait = std::chrono::milliseconds(2);
// A press this soon after the window got the focus is the click that gave it the focus.
constexpr Uint32 kFocusClickMs = 150;
// The program polled this many times in a row on the terminal with nothing new: it waits for a
// key.
constexpr int kTerminalWaitPolls = 1;
const Key kTerminalKey = "\r";

int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return kLeftButton;
    case SDL_BUTTON_RIGHT:
      return kRightButton;
    case SDL_BUTTON_MIDDLE:
      return kMiddleButton;
    default:
      return 0;
  }
}

std::int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SdlHost::SdlHost(const WindowOptions& options, std::unique_ptr<SessionPlayer> player,
                 std::ostream* record)
    : options_(options),
      player_(std::move(player)),
      recordStream_(record),
      settingsFile_(WindowSettingsFile()) {
  // Full screen on the desktop stays up when the player switches to another window.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // A click that brings the window to the front is not a click for the program.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
  // A 320 x 200 frame needs no GPU: SDL's software renderer shows the first frame several times
  // sooner and keeps the process far smaller than an OpenGL context does (whose libraries alone
  // map tens of megabytes). The environment's SDL_RENDER_DRIVER still wins.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlHost::~SdlHost() {
  audio_.reset();
  toneDriver_.reset();
  display_.reset();
  SDL_Quit();
}

void SdlHost::Attach(Pc& pc) {
  pc_ = &pc;
  toneDriver_ = std::make_unique<RealtimeToneDriver>(pc.toneTimer);
  if (!options_.mute) {
    audio_ = std::make_unique<SdlAudio>(pc.toneTimer);
  }
  if (player_ && player_->StartTimeOfDay()) {
    // A replay's clock runs from the time its script was recorded at.
    clockOffset_ = *player_->StartTimeOfDay() - LocalTimeOfDay();
  }
  if (recordStream_ != nullptr) {
    recorder_ = std::make_unique<SessionRecorder>(*recordStream_, WithClockOffset(LocalTimeOfDay()));
  }
}

std::int64_t SdlHost::NowNs() { return toneDriver_ ? toneDriver_->NowNs() : SteadyNs(); }

std::int32_t SdlHost::TimeOfDayHundredths() {
  const std::int32_t local = LocalTimeOfDay();
  if (pinnedTimeOfDay_) {
    clockOffset_ = *pinnedTimeOfDay_ - local;
    pinnedTimeOfDay_.reset();
  }
  const std::int32_t hundredths = WithClockOffset(local);
  if (recorder_) {
    recorder_->ClockRead(hundredths);
  }
  return hundredths;
}

std::int32_t SdlHost::WithClockOffset(std::int32_t local) const {
  return ((local + clockOffset_) % kHundredthsPerDay + kHundredthsPerDay) % kHundredthsPerDay;
}

std::int32_t SdlHost::LocalTimeOfDay() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second holds at :59
  return ((local.tm_hour * 60 + local.tm_min) * 60 + second) * 100 +
         static_cast<std::int32_t>(milliseconds / 10);
}

void SdlHost::Poll() {
  ++pollPoints_;
  if (!EnsureWindow()) {
    PollTerminal();
    return;
  }
  clicks_.Polled();
  if (ProgramChangedSinceLastPoll() || RespondingToInput()) {
    TakeEvents();
  } else {
    // The program is only polling: sleep until input comes, the next frame or the script's next
    // command is due.
    WaitForInput(std::min(PresentPending() ? MsUntilPresentDue() : IdleWaitMs(),
                          MsUntilScriptDue()));
  }
  PlayScript();
  ApplyWarp();
  PresentIfDue();
  FollowToneTimer();
}

void SdlHost::WaitForToneTimer() {
  ++pollPoints_;
  if (EnsureWindow()) {
    TakeEvents();
    PlayScript();
    ApplyWarp();
    PresentIfDue();
  }
  FollowToneTimer();
  if (toneDriver_) {
    toneDriver_->WaitForChange(kToneWait);
  } else {
    std::this_thread::sleep_for(kToneWait);
  }
}

void SdlHost::Finish(int /*status*/) {
  if (recorder_) {
    recorder_->End(quitRequested_ ? SessionEnd::Closed : SessionEnd::Ended, NowNs(), pollPoints_);
  }
  // The speaker first: its callback reads the timer, which the driver then stops for good.
  audio_.reset();
  toneDriver_.reset();
  if (pc_ != nullptr) {
    pc_->toneTimer.Stop();
  }
  RememberWindow();
  display_.reset();
}

bool SdlHost::EnsureWindow() {
  if (display_) {
    return true;
  }
  if (pc_ == nullptr || pc_->video.mode != ScreenMode::Graphics) {
    return false;
  }
  std::string why;
  display_ = SdlDisplay::Open(WindowRequest(), why);
  if (!display_) {
    // No display for the 256-colour mode: the program's error screen asks about the adapter.
    std::cerr << "picswap: cannot open a window: " << why << "\n";
    IllegalFunctionCall();
  }
  Trace(TraceEvent::Window);
  SDL_StartTextInput();
  focused_ = (SDL_GetWindowFlags(display_->Window()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  windowDirty_ = true;
  return true;
}

DisplayRequest SdlHost::WindowRequest() const {
  // The command line first, then what this player had last time.
  DisplayRequest request;
  request.shape = options_.squarePixels ? kSquarePixelShape : kMonitorShape;
  const WindowSettings remembered =
      settingsFile_ ? ReadWindowSettings(*settingsFile_) : WindowSettings{};
  if (options_.scale > 0) {
    request.width = 320 * options_.scale;
    request.height = 320 * request.shape.height / request.shape.width * options_.scale;
    request.fullscreen = options_.fullscreen;  // a size asked for is a window's
  } else {
    request.width = remembered.width;
    request.height = remembered.height;
    request.fullscreen = options_.fullscreen || remembered.fullscreen;
  }
  return request;
}

void SdlHost::RememberWindow() {
  if (!display_ || !settingsFile_) {
    return;
  }
  WindowSettings settings;
  display_->WindowedSize(settings.width, settings.height);
  settings.fullscreen = display_->FullScreen();
  if (!WriteWindowSettings(*settingsFile_, settings)) {
    std::cerr << "picswap: cannot write " << settingsFile_->string() << "\n";
  }
}

void SdlHost::PollTerminal() {
  const VideoState& video = pc_->video;
  const bool quiet = pc_->keyboard.Empty() && video.generation == terminalGeneration_;
  terminalGeneration_ = video.generation;
  quietTerminalPolls_ = quiet ? quietTerminalPolls_ + 1 : 0;
  if (video.mode != ScreenMode::Text || quietTerminalPolls_ < kTerminalWaitPolls) {
    return;
  }
  // The program waits for a key on the text screen it started from: show that screen, and take
  // a key from the player, or one at once when nobody can type one.
  quietTerminalPolls_ = 0;
  terminal_.Show(video);
  if (terminal_.ReadKey() == TerminalKey::Interrupt) {
    pc_->RequestBreak();
  } else {
    (void)pc_->keyboard.Push(kTerminalKey);
  }
}

void SdlHost::TakeEvents(Pump pump) {
  if (pump == Pump::Yes) {
    SDL_PumpEvents();
  }
  releaseWaitMs_.reset();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (event.type == SDL_MOUSEBUTTONUP && ReleaseMustWait(event.button)) {
      // Everything behind the release waits with it, so that input keeps its order; only the
      // requests that end the program are looked for further on.
      ScanForEndRequests();
      return;
    }
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) {
      return;
    }
    HandleEvent(event);
  }
}

void SdlHost::WaitForInput(Uint32 timeoutMs) {
  if (releaseWaitMs_) {
    // Input waits behind a release: nothing can come in before it is due.
    const Uint32 sleepMs = std::min(timeoutMs, *releaseWaitMs_);
    if (sleepMs > 0) {
      SDL_Delay(sleepMs);
    }
  } else {
    // An event that is already waiting returns at once, without being taken off the queue. The
    // wait has gathered the window system's events already.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
    TakeEvents(Pump::No);
    return;
  }
  TakeEvents();
}

bool SdlHost::ReleaseMustWait(const SDL_MouseButtonEvent& event) {
  const int bit = ButtonBit(event.button);
  if ((heldButtons_ & bit) == 0) {
    return false;
  }
  const Uint32 now = SDL_GetTicks();
  if (clicks_.ReleaseReady(bit, event.timestamp, now)) {
    return false;
  }
  releaseWaitMs_ = clicks_.MsUntilRelease(bit, event.timestamp, now);
  return true;
}

void SdlHost::ScanForEndRequests() {
  constexpr int kLookAhead = 64;
  SDL_Event events[kLookAhead];
  const int count =
      SDL_PeepEvents(events, kLookAhead, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (int i = 0; i < count; ++i) {
    const SDL_Event& event = events[i];
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
      DeliverQuit();
    } else if (event.type == SDL_KEYDOWN && focused_ &&
               TranslateKeyDown(event.key.keysym.sym, event.key.keysym.mod).command ==
                   KeyCommand::Interrupt) {
      DeliverInterrupt();
    }
  }
}

void SdlHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      DeliverQuit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == display_->WindowId()) {
        HandleWindowEvent(event.window);
      }
      break;
    case SDL_KEYDOWN:
      if (focused_) HandleKeyDown(event.key);
      NoteAction();
      Trace(TraceEvent::Input);
      break;
    // While a script plays, the player's typing and mouse do not reach the program.
    case SDL_TEXTINPUT:
      if (focused_ && !player_) HandleText(event.text);
      NoteAction();
      Trace(TraceEvent::Input);
      break;
    case SDL_MOUSEMOTION:
      if (!player_) HandleMotion(event.motion);
      Trace(TraceEvent::Input);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!player_) HandleButton(event.button);
      NoteAction();
      Trace(TraceEvent::Input);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      display_->ForgetTextures();
      windowDirty_ = true;
      break;
    default:
      break;
  }
}

void SdlHost::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      DeliverQuit();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: {
      focused_ = true;
      focusGainedMs_ = event.timestamp;
      focusClickPending_ = true;
      int x = 0;
      int y = 0;
      SDL_GetMouseState(&x, &y);
      if (!player_ && SDL_GetMouseFocus() == display_->Window()) {
        // The pointer may have moved over the window while it was in the background.
        const MouseUnits units = MouseFromWindow(display_->PictureInWindow(), x, y);
        DeliverMove(units.x, units.y);
        UpdateHostPointer(x, y);
      }
      break;
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
      LoseFocus();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      windowDirty_ = true;
      break;
    default:
      break;
  }
}

void SdlHost::HandleKeyDown(const SDL_KeyboardEvent& event) {
  swallowText_ = false;
  const KeyDown down = TranslateKeyDown(event.keysym.sym, event.keysym.mod);
  switch (down.command) {
    case KeyCommand::None:
      return;
    case KeyCommand::Key:
      if (!player_) DeliverKey(down.key);
      break;
    case KeyCommand::Interrupt:
      DeliverInterrupt();
      break;
    case KeyCommand::Screenshot:
      if (event.repeat == 0) {
        TakeScreenshot();
      }
      break;
    case KeyCommand::ToggleFullScreen:
      if (event.repeat == 0) {
        display_->ToggleFullScreen();
        windowDirty_ = true;
      }
      break;
  }
  // Alt with a letter may also type the letter as text; the key has been given already.
  swallowText_ = true;
}

void SdlHost::HandleText(const SDL_TextInputEvent& event) {
  if (swallowText_) {
    swallowText_ = false;
    return;
  }
  for (Key& key : TranslateText(event.text)) {
    DeliverKey(key);
  }
}

void SdlHost::HandleMotion(const SDL_MouseMotionEvent& event) {
  UpdateHostPointer(event.x, event.y);
  if (!focused_) {
    return;
  }
  if (warpEcho_) {
    const bool echo = warpEcho_->x == event.x && warpEcho_->y == event.y;
    warpEcho_.reset();
    if (echo) {
      // The pointer arrived where the driver put it; on a small window that point may map to a
      // neighbouring unit, which must not move the driver again.
      return;
    }
  }
  const MouseUnits units = MouseFromWindow(display_->PictureInWindow(), event.x, event.y);
  DeliverMove(units.x, units.y);
  ApplyWarp();
}

void SdlHost::HandleButton(const SDL_MouseButtonEvent& event) {
  const int bit = ButtonBit(event.button);
  if (bit == 0) {
    return;
  }
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (!focused_) {
      return;
    }
    heldButtons_ |= bit;
    clicks_.Pressed(bit, event.timestamp, SDL_GetTicks());
    if (focusClickPending_ && event.timestamp - focusGainedMs_ <= kFocusClickMs) {
      swallowedButtons_ |= bit;
    }
    focusClickPending_ = false;
  } else {
    if ((heldButtons_ & bit) == 0) {
      return;  // pressed while the window was in the background
    }
    heldButtons_ &= ~bit;
    swallowedButtons_ &= ~bit;
    clicks_.Released(bit);
  }
  SendButtons();
}

void SdlHost::LoseFocus() {
  focused_ = false;
  focusClickPending_ = false;
  swallowText_ = false;
  heldButtons_ = 0;
  swallowedButtons_ = 0;
  clicks_.Clear();
  SendButtons();
  warpEcho_.reset();
  if (hostPointerHidden_) {
    SDL_ShowCursor(SDL_ENABLE);
    hostPointerHidden_ = false;
  }
}

void SdlHost::TakeScreenshot() {
  const auto files = SaveScreenshot(RenderFrame(pc_->video, pc_->mouseDriver),
                                    options_.dataDirectory);
  if (files) {
    std::cout << "picswap: saved " << files->raw.string() << " and "
              << files->shaped.filename().string() << std::endl;
  } else {
    std::cerr << "picswap: cannot save a screenshot in " << options_.dataDirectory.string()
              << "\n";
  }
}

void SdlHost::SendButtons() {
  if (!player_) {
    DeliverButtons(heldButtons_ & ~swallowedButtons_);
  }
}

void SdlHost::DeliverKey(const Key& key) {
  (void)pc_->keyboard.Push(key);
  if (recorder_) {
    recorder_->KeyTyped(key, NowNs(), pollPoints_);
  }
}

void SdlHost::DeliverInterrupt() {
  pc_->RequestBreak();
  if (recorder_) {
    recorder_->Interrupt(NowNs(), pollPoints_);
  }
}

void SdlHost::DeliverMove(int x, int y) {
  pc_->mouseDriver.DeviceMoved(x, y);
  if (recorder_) {
    recorder_->Moved(x, y, NowNs(), pollPoints_);
  }
}

void SdlHost::DeliverButtons(int buttons) {
  pc_->mouseDriver.SetDeviceButtons(buttons);
  if (recorder_) {
    recorder_->ButtonsHeld(buttons, NowNs(), pollPoints_);
  }
}

void SdlHost::DeliverQuit() {
  pc_->RequestQuit();
  quitRequested_ = true;
}

void SdlHost::ScriptKey(const KeyStroke& stroke) {
  if (stroke.interrupt) {
    DeliverInterrupt();
  } else {
    DeliverKey(stroke.key);
  }
}

void SdlHost::ScriptMove(int x, int y) { DeliverMove(x, y); }

void SdlHost::ScriptButtons(int buttons) { DeliverButtons(buttons); }

void SdlHost::ScriptClock(std::int32_t hundredths) { pinnedTimeOfDay_ = hundredths; }

void SdlHost::ScriptQuit() { DeliverQuit(); }

void SdlHost::PlayScript() {
  if (!player_) {
    return;
  }
  const std::int64_t now = NowNs();
  if (!pc_->keyboard.Empty() || pc_->toneTimer.Running() ||
      pc_->video.generation != quietVideo_ || pc_->mouseDriver.Generation() != quietPointer_) {
    quietSinceNs_ = now;
    quietVideo_ = pc_->video.generation;
    quietPointer_ = pc_->mouseDriver.Generation();
  }
  player_->Play(*this, now, now - quietSinceNs_, pollPoints_);
}

Uint32 SdlHost::MsUntilScriptDue() {
  if (!player_ || player_->Finished()) {
    return kIdleWaitMs;
  }
  const std::optional<std::int64_t> ns = player_->NsUntilDue(NowNs());
  if (!ns) {
    return kBusyWaitMs;  // settling: look again soon
  }
  // Rounded up: waking a little late is better than waking early and sleeping again.
  return static_cast<Uint32>(std::min<std::int64_t>((*ns + 999'999) / 1'000'000, kIdleWaitMs));
}

void SdlHost::ApplyWarp() {
  int x = 0;
  int y = 0;
  if (!pc_->mouseDriver.TakeWarp(x, y)) {
    return;
  }
  // The host pointer is moved only while it is over the focused window: never pulled in from
  // elsewhere on the desktop. A replay leaves the player's pointer alone.
  if (player_ || !focused_ || SDL_GetMouseFocus() != display_->Window()) {
    return;
  }
  const WindowPoint point = WindowFromMouse(display_->PictureInWindow(), MouseUnits{x, y});
  int hostX = 0;
  int hostY = 0;
  SDL_GetMouseState(&hostX, &hostY);
  if (hostX == point.x && hostY == point.y) {
    return;
  }
  warpEcho_ = point;
  SDL_WarpMouseInWindow(display_->Window(), point.x, point.y);
}

void SdlHost::UpdateHostPointer(int windowX, int windowY) {
  // Where the program's pointer follows the host's, the program draws it; over the bars, and past
  // the range where the program's pointer stays at the edge, the player sees the host's.
  const PictureRect picture = display_->PictureInWindow();
  const MouseDriver& driver = pc_->mouseDriver;
  const MouseUnits units = MouseFromWindow(picture, windowX, windowY);
  const bool followed = units.x >= driver.RangeLeft() && units.x <= driver.RangeRight() &&
                        units.y >= driver.RangeTop() && units.y <= driver.RangeBottom();
  const bool hide = focused_ && Contains(picture, windowX, windowY) && followed;
  if (hide != hostPointerHidden_) {
    SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
    hostPointerHidden_ = hide;
  }
}

bool SdlHost::ProgramChangedSinceLastPoll() {
  const std::uint64_t video = pc_->video.generation;
  const std::uint64_t pointer = pc_->mouseDriver.Generation();
  const bool changed = video != polledVideo_ || pointer != polledPointer_;
  polledVideo_ = video;
  polledPointer_ = pointer;
  if (changed) {
    lastChangeMs_ = SDL_GetTicks();
  }
  return changed;
}

void SdlHost::NoteAction() { lastActionMs_ = SDL_GetTicks(); }

bool SdlHost::RespondingToInput() const {
  return lastActionMs_ && SDL_GetTicks() - *lastActionMs_ < kInputResponseMs;
}

Uint32 SdlHost::IdleWaitMs() const {
  const bool busy = pc_->toneTimer.Running() || SDL_GetTicks() - lastChangeMs_ < kRecentChangeMs;
  return busy ? kBusyWaitMs : kIdleWaitMs;
}

void SdlHost::FollowToneTimer() {
  if (audio_) {
    audio_->FollowTimer(SDL_GetTicks());
  }
}

bool SdlHost::PresentPending() const {
  if (!display_->Visible()) {
    return false;
  }
  return !presentedAny_ || windowDirty_ || pc_->video.generation != presentedVideo_ ||
         pc_->mouseDriver.Generation() != presentedPointer_;
}

Uint32 SdlHost::MsUntilPresentDue() const {
  const Uint32 elapsed = SDL_GetTicks() - lastPresentMs_;
  const Uint32 interval = display_->FrameIntervalMs();
  return elapsed >= interval ? 0 : interval - elapsed;
}

void SdlHost::PresentIfDue() {
  if (!PresentPending() || MsUntilPresentDue() > 0) {
    return;
  }
  presentedVideo_ = pc_->video.generation;
  presentedPointer_ = pc_->mouseDriver.Generation();
  presentedAny_ = true;
  windowDirty_ = false;
  lastPresentMs_ = SDL_GetTicks();
  display_->Show(RenderFrame(pc_->video, pc_->mouseDriver));
  Trace(TraceEvent::Present);
}

}  // namespace picswap
