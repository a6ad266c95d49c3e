// SPDX-License-Identifier: MIT
// The mouse buttons a host holds down, as the mouse driver's button bits, and what changed
// between two such sets.
#pragma once

#include <array>

#include "platform/mouse.h"

namespace picswap {

class ButtonSet {
 public:
  // Each button's bit, left first.
  static constexpr std::array<int, 3> kButtons = {kLeftButton, kRightButton, kMiddleButton};

  constexpr ButtonSet() = default;
  // The buttons of these bits; other bits are not buttons and are dropped.
  constexpr explicit ButtonSet(int bits)
      : bits_(bits & (kLeftButton | kRightButton | kMiddleButton)) {}

  constexpr void Press(int button) { bits_ |= ButtonSet(button).bits_; }
  constexpr void Release(int button) { bits_ &= ~button; }
  [[nodiscard]] constexpr bool Holds(int button) const { return (bits_ & button) != 0; }
  [[nodiscard]] constexpr int Bits() const { return bits_; }
  // The buttons that next holds and this set does not: pressed on the way to next.
  [[nodiscard]] constexpr ButtonSet PressedIn(ButtonSet next) const {
    return ButtonSet(next.bits_ & ~bits_);
  }
  // The buttons that this set holds and next does not: let go on the way to next.
  [[nodiscard]] constexpr ButtonSet ReleasedIn(ButtonSet next) const {
    return ButtonSet(bits_ & ~next.bits_);
  }
  // The buttons of this set that other does not hold.
  [[nodiscard]] constexpr ButtonSet Without(ButtonSet other) const {
    return ButtonSet(bits_ & ~other.bits_);
  }

  friend constexpr bool operator==(ButtonSet, ButtonSet) = default;

 private:
  int bits_ = 0;
};

}  // namespace picswap
