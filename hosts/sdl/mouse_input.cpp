// SPDX-License-Identifier: MIT
// The mouse of the window host: motion, buttons, focus clicks, warps and the host pointer.
#include "hosts/sdl/mouse_input.h"

#include "hosts/sdl/script_bridge.h"
#include "hosts/sdl/sdl_display.h"
#include "platform/mouse.h"

namespace picswap {

namespace {

// A press this soon after the window got the focus is the click that gave it the focus.
constexpr Uint32 kFocusClickMs = 150;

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

}  // namespace

void MouseInput::WindowOpened(const SdlDisplay& display, MouseDriver& driver) {
  display_ = &display;
  driver_ = &driver;
  focused_ = (SDL_GetWindowFlags(display.Window()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void MouseInput::FocusGained(Uint32 timestamp) {
  focused_ = true;
  focusGainedMs_ = timestamp;
  focusClickPending_ = true;
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  if (!bridge_.Replaying() && SDL_GetMouseFocus() == display_->Window()) {
    // The pointer may have moved over the window while it was in the background.
    const MouseUnits units = MouseFromWindow(display_->PictureInWindow(), x, y);
    bridge_.Move(units.x, units.y);
    UpdateHostPointer(x, y);
  }
}

void MouseInput::FocusLost() {
  focused_ = false;
  focusClickPending_ = false;
  heldButtons_ = {};
  swallowedButtons_ = {};
  clicks_.Clear();
  SendButtons();
  warpEcho_.reset();
  if (hostPointerHidden_) {
    SDL_ShowCursor(SDL_ENABLE);
    hostPointerHidden_ = false;
  }
}

void MouseInput::Motion(const SDL_MouseMotionEvent& event) {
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
  bridge_.Move(units.x, units.y);
  ApplyWarp();
}

void MouseInput::Button(const SDL_MouseButtonEvent& event) {
  const int bit = ButtonBit(event.button);
  if (bit == 0) {
    return;
  }
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (!focused_) {
      return;
    }
    heldButtons_.Press(bit);
    clicks_.Pressed(bit, event.timestamp, SDL_GetTicks());
    if (focusClickPending_ && event.timestamp - focusGainedMs_ <= kFocusClickMs) {
      swallowedButtons_.Press(bit);
    }
    focusClickPending_ = false;
  } else {
    if (!heldButtons_.Holds(bit)) {
      return;  // pressed while the window was in the background
    }
    heldButtons_.Release(bit);
    swallowedButtons_.Release(bit);
    clicks_.Released(bit);
  }
  SendButtons();
}

std::optional<Uint32> MouseInput::ReleaseWait(const SDL_MouseButtonEvent& event) const {
  const int bit = ButtonBit(event.button);
  if (!heldButtons_.Holds(bit)) {
    return std::nullopt;
  }
  const Uint32 now = SDL_GetTicks();
  if (clicks_.ReleaseReady(bit, event.timestamp, now)) {
    return std::nullopt;
  }
  return clicks_.MsUntilRelease(bit, event.timestamp, now);
}

void MouseInput::SendButtons() {
  if (!bridge_.Replaying()) {
    bridge_.Buttons(heldButtons_.Without(swallowedButtons_).Bits());
  }
}

void MouseInput::ApplyWarp() {
  const std::optional<MouseUnits> warp = driver_ != nullptr ? driver_->TakeWarp() : std::nullopt;
  if (!warp) {
    return;
  }
  // The host pointer is moved only while it is over the focused window: never pulled in from
  // elsewhere on the desktop. A replay leaves the player's pointer alone.
  if (bridge_.Replaying() || !focused_ || SDL_GetMouseFocus() != display_->Window()) {
    return;
  }
  const WindowPoint point = WindowFromMouse(display_->PictureInWindow(), *warp);
  int hostX = 0;
  int hostY = 0;
  SDL_GetMouseState(&hostX, &hostY);
  if (hostX == point.x && hostY == point.y) {
    return;
  }
  warpEcho_ = point;
  SDL_WarpMouseInWindow(display_->Window(), point.x, point.y);
}

void MouseInput::UpdateHostPointer(int windowX, int windowY) {
  // Where the program's pointer follows the host's, the program draws it; over the bars, and past
  // the range where the program's pointer stays at the edge, the player sees the host's.
  const PictureRect picture = display_->PictureInWindow();
  const MouseUnits units = MouseFromWindow(picture, windowX, windowY);
  const bool followed = units.x >= driver_->RangeLeft() && units.x <= driver_->RangeRight() &&
                        units.y >= driver_->RangeTop() && units.y <= driver_->RangeBottom();
  const bool hide = focused_ && Contains(picture, windowX, windowY) && followed;
  if (hide != hostPointerHidden_) {
    SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
    hostPointerHidden_ = hide;
  }
}

}  // namespace picswap
