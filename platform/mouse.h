// SPDX-License-Identifier: MIT
// The mouse service in place of the PC mouse driver, and the six routines the program calls.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/point.h"
#include "platform/poll_point.h"
#include "platform/rounding.h"
#include "platform/video_state.h"

namespace picswap {

// The mouse driver's coordinates: two units a pixel column across, one a pixel row down.
inline constexpr int kMouseUnitsWide = 2 * kScreenWidth;
inline constexpr int kMouseUnitsHigh = kScreenHeight;

// A position in the mouse driver's coordinates.
struct MouseUnits {
  int x = 0;
  int y = 0;
  friend bool operator==(const MouseUnits&, const MouseUnits&) = default;
};

// Button bits of the button state.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The mouse driver: position in mouse coordinates (x 0-639, two units a pixel; y 0-199), the
// buttons, the range the position is held in and the pointer's visibility counter.
class MouseDriver {
 public:
  explicit MouseDriver(PollPoint& poll) : poll_(poll) {}

  // The one entry to the driver: function number in ax, values in bx, cx, dx; results come back
  // in the same places. Functions 1 show, 2 hide, 3 position and buttons, 4 set position,
  // 7 horizontal range, 8 vertical range; others change nothing.
  void MouseCall(std::int16_t& ax, std::int16_t& bx, std::int16_t& cx, std::int16_t& dx);

  // Host side: the device moved to (x, y) in mouse coordinates; the driver clamps it to its range.
  void DeviceMoved(int x, int y);
  void SetDeviceButtons(int buttons);
  // Where the driver wants the host's pointer put after a set position (function 4), once; none
  // when nothing is to be moved. Clamping to the range never moves the host's pointer.
  [[nodiscard]] std::optional<MouseUnits> TakeWarp();

  [[nodiscard]] bool PointerShown() const { return counter_ == 0; }
  [[nodiscard]] int X() const { return x_; }
  [[nodiscard]] int Y() const { return y_; }
  // Pixel of the hot spot, as the pointer is drawn: halved like MousePosition halves it, so the
  // arrow stands where the program thinks it is.
  [[nodiscard]] int PixelX() const { return static_cast<int>(RoundHalfEven(x_ / 2.0)); }
  [[nodiscard]] int PixelY() const { return y_; }
  [[nodiscard]] int Buttons() const { return buttons_; }
  [[nodiscard]] int Counter() const { return counter_; }
  [[nodiscard]] int RangeLeft() const { return left_; }
  [[nodiscard]] int RangeRight() const { return right_; }
  [[nodiscard]] int RangeTop() const { return top_; }
  [[nodiscard]] int RangeBottom() const { return bottom_; }
  // Bumped whenever the drawn pointer changes (position or visibility).
  [[nodiscard]] std::uint64_t Generation() const { return generation_; }

 private:
  // Puts the position at the nearest point of the range; bumps the generation when it moved.
  void MoveTo(int x, int y);
  void Clamp();

  PollPoint& poll_;
  int x_ = kMouseUnitsWide / 2;
  int y_ = kMouseUnitsHigh / 2;
  int buttons_ = 0;
  int counter_ = -1;
  int left_ = 0, right_ = kMouseUnitsWide - 1, top_ = 0, bottom_ = kMouseUnitsHigh - 1;
  bool warpPending_ = false;
  std::uint64_t generation_ = 0;
};

// The six wrappers: the only mouse routines the rest of the program calls.
class Mouse {
 public:
  explicit Mouse(MouseDriver& driver) : driver_(driver) {}
  void MouseShow();
  void MouseHide();
  [[nodiscard]] std::int16_t MouseButtons();
  // Pixel position: x is the driver's x halved, a half rounded to the even neighbour.
  [[nodiscard]] Point MousePosition();
  void MouseSetPosition(std::int16_t x, std::int16_t y);
  void MouseRange(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);

 private:
  MouseDriver& driver_;
};

}  // namespace picswap
