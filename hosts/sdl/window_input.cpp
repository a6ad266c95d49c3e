// SPDX-License-Identifier: MIT
// The input of the window host: the event queue in order, keys, text and window events.
#include "hosts/sdl/window_input.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "hosts/common/named_keys.h"
#include "hosts/sdl/key_map.h"
#include "hosts/sdl/script_bridge.h"
#include "hosts/sdl/sdl_display.h"
#include "hosts/sdl/trace.h"

namespace picswap {

namespace {

constexpr std::int64_t kNsPerMs = 1'000'000;

std::int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void WindowInput::WindowOpened(SdlDisplay& display, MouseDriver& driver) {
  display_ = &display;
  mouse_.WindowOpened(display, driver);
  SDL_StartTextInput();
}

void WindowInput::TakeEvents() {
  SDL_PumpEvents();
  TakeQueued();
}

void WindowInput::WaitForInput(std::int64_t timeoutNs) {
  if (releaseDueNs_) {
    // Input waits behind a release, so the queue is not empty and an event wait would return at
    // once: sleep until the release is due instead.
    timeoutNs = std::min(timeoutNs, *releaseDueNs_ - SteadyNs());
    if (timeoutNs > 0) {
      std::this_thread::sleep_for(std::chrono::nanoseconds(timeoutNs));
    }
    TakeEvents();
    return;
  }
  if (timeoutNs <= 0) {
    TakeEvents();
    return;
  }
  // Whole milliseconds, rounded up: a wait ends at its deadline, never just before it. The first
  // event ends it at once and stays on the queue; the wait has gathered the window system's
  // events.
  SDL_WaitEventTimeout(nullptr, static_cast<int>((timeoutNs + kNsPerMs - 1) / kNsPerMs));
  TakeQueued();
}

void WindowInput::TakeQueued() {
  releaseDueNs_.reset();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (event.type == SDL_MOUSEBUTTONUP && !bridge_.Replaying()) {
      if (const std::optional<Uint32> waitMs = mouse_.ReleaseWait(event.button)) {
        // Everything behind the release waits with it, so that input keeps its order.
        releaseDueNs_ = SteadyNs() + static_cast<std::int64_t>(*waitMs) * kNsPerMs;
        ScanForEndRequests();
        return;
      }
    }
    if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) {
      return;
    }
    HandleEvent(event);
  }
}

void WindowInput::ScanForEndRequests() {
  constexpr int kLookAhead = 64;
  SDL_Event events[kLookAhead];
  const int count =
      SDL_PeepEvents(events, kLookAhead, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (int i = 0; i < count; ++i) {
    const SDL_Event& event = events[i];
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
      bridge_.Quit();
    } else if (event.type == SDL_KEYDOWN && mouse_.Focused() &&
               TranslateKeyDown(event.key.keysym.sym, event.key.keysym.mod).command ==
                   KeyCommand::Interrupt) {
      bridge_.Interrupt();
    }
  }
}

void WindowInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      bridge_.Quit();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == display_->WindowId()) {
        HandleWindowEvent(event.window);
      }
      return;
    case SDL_KEYDOWN:
      if (mouse_.Focused()) HandleKeyDown(event.key);
      break;
    // While a script plays, the player's typing and mouse do not reach the program.
    case SDL_TEXTINPUT:
      if (mouse_.Focused() && !bridge_.Replaying()) HandleText(event.text);
      break;
    case SDL_MOUSEMOTION:
      if (!bridge_.Replaying()) mouse_.Motion(event.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!bridge_.Replaying()) mouse_.Button(event.button);
      break;
    case SDL_DROPFILE:
      // A file dragged onto the window: a photo for the next puzzle. SDL hands over its copy.
      actions_.PhotoDropped(event.drop.file);
      SDL_free(event.drop.file);
      return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      actions_.RedrawWindow();
      return;
    default:
      return;
  }
  actions_.InputArrived();
  Trace(TraceEvent::Input);
}

void WindowInput::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      bridge_.Quit();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      mouse_.FocusGained(event.timestamp);
      actions_.InputArrived();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      swallowText_ = false;
      mouse_.FocusLost();
      actions_.InputArrived();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      actions_.RedrawWindow();
      break;
    default:
      break;
  }
}

void WindowInput::HandleKeyDown(const SDL_KeyboardEvent& event) {
  swallowText_ = false;
  const KeyStroke down = TranslateKeyDown(event.keysym.sym, event.keysym.mod);
  switch (down.command) {
    case KeyCommand::None:
      return;
    case KeyCommand::Key:
      if (!bridge_.Replaying()) bridge_.Key(down.key);
      break;
    case KeyCommand::Interrupt:
      bridge_.Interrupt();
      break;
    case KeyCommand::Screenshot:
      if (event.repeat == 0) actions_.TakeScreenshot();
      break;
    case KeyCommand::ToggleFullScreen:
      if (event.repeat == 0) actions_.ToggleFullScreen();
      break;
  }
  // Alt with a letter may also type the letter as text; the key has been given already.
  swallowText_ = true;
}

void WindowInput::HandleText(const SDL_TextInputEvent& event) {
  if (swallowText_) {
    swallowText_ = false;
    return;
  }
  for (Key& key : TranslateText(event.text)) {
    bridge_.Key(key);
  }
}

}  // namespace picswap
