// SPDX-License-Identifier: MIT
// The mouse service in place of the PC mouse driver, and the six routines the program calls.
#include "platform/mouse.h"

#include <algorithm>
#include <climits>

#include "platform/rounding.h"
#include "platform/run_time_error.h"

namespace picswap {

namespace {

enum MouseFunction : std::int16_t {
  kShowPointer = 1,
  kHidePointer = 2,
  kPositionAndButtons = 3,
  kSetPosition = 4,
  kHorizontalRange = 7,
  kVerticalRange = 8,
};

}  // namespace

// Input arrives at the poll point, so every call first lets the host hand over what the device
// did; the call then sees the state of that moment.
void MouseDriver::MouseCall(std::int16_t& ax, std::int16_t& bx, std::int16_t& cx,
                            std::int16_t& dx) {
  poll_.Poll();
  switch (ax) {
    case kShowPointer:
      // The counter never rises above 0: a show while shown changes nothing.
      if (counter_ < 0) {
        ++counter_;
        if (counter_ == 0) ++generation_;
      }
      break;
    case kHidePointer:
      if (counter_ == 0) ++generation_;
      if (counter_ > INT_MIN) --counter_;
      break;
    case kPositionAndButtons:
      bx = static_cast<std::int16_t>(buttons_);
      cx = static_cast<std::int16_t>(x_);
      dx = static_cast<std::int16_t>(y_);
      break;
    case kSetPosition:
      MoveTo(cx, dx);
      warpPending_ = true;
      break;
    // The PC driver takes the two limits of a range in either order.
    case kHorizontalRange:
      left_ = std::min(cx, dx);
      right_ = std::max(cx, dx);
      Clamp();
      break;
    case kVerticalRange:
      top_ = std::min(cx, dx);
      bottom_ = std::max(cx, dx);
      Clamp();
      break;
    default:
      break;
  }
}

// A device past the range leaves the position at the range's edge; the host's pointer is not
// pulled back, so the player's pointer is never trapped in the window.
void MouseDriver::DeviceMoved(int x, int y) { MoveTo(x, y); }

void MouseDriver::SetDeviceButtons(int buttons) { buttons_ = buttons & 0xFFFF; }

std::optional<MouseUnits> MouseDriver::TakeWarp() {
  if (!warpPending_) {
    return std::nullopt;
  }
  warpPending_ = false;
  return MouseUnits{x_, y_};
}

void MouseDriver::MoveTo(int x, int y) {
  const int clampedX = std::clamp(x, left_, right_);
  const int clampedY = std::clamp(y, top_, bottom_);
  if (clampedX != x_ || clampedY != y_) {
    x_ = clampedX;
    y_ = clampedY;
    ++generation_;
  }
}

// A new range pulls the position inside it; the host's pointer stays where the player left it.
void MouseDriver::Clamp() { MoveTo(x_, y_); }

namespace {

struct Registers {
  std::int16_t ax = 0;
  std::int16_t bx = 0;
  std::int16_t cx = 0;
  std::int16_t dx = 0;
};

Registers Call(MouseDriver& driver, Registers in) {
  driver.MouseCall(in.ax, in.bx, in.cx, in.dx);
  return in;
}

}  // namespace

void Mouse::MouseShow() { (void)Call(driver_, {kShowPointer}); }

void Mouse::MouseHide() { (void)Call(driver_, {kHidePointer}); }

std::int16_t Mouse::MouseButtons() { return Call(driver_, {kPositionAndButtons}).bx; }

Point Mouse::MousePosition() {
  const Registers out = Call(driver_, {kPositionAndButtons});
  // Two mouse units a pixel column; a half goes to the even neighbour (45 -> 22, 47 -> 24).
  return {static_cast<std::int16_t>(RoundHalfEven(out.cx / 2.0)), out.dx};
}

void Mouse::MouseSetPosition(std::int16_t x, std::int16_t y) {
  const int mouseX = 2 * x;
  if (mouseX < INT16_MIN || mouseX > INT16_MAX) {
    // The doubled x must fit the 16-bit register, as any integer result of the program must.
    throw RunTimeError(ErrorNumber::Overflow);
  }
  (void)Call(driver_, {kSetPosition, 0, static_cast<std::int16_t>(mouseX), y});
}

void Mouse::MouseRange(std::int16_t left, std::int16_t top, std::int16_t right,
                       std::int16_t bottom) {
  (void)Call(driver_, {kHorizontalRange, 0, left, right});
  (void)Call(driver_, {kVerticalRange, 0, top, bottom});
}

}  // namespace picswap
