// SPDX-License-Identifier: MIT
// The program's random numbers: a 24-bit linear congruential generator.
#pragma once

#include <cstdint>

namespace picswap {

class Random {
 public:
  // Sets bits 8-23 of the state from the upper four bytes of the double.
  void SeedRandom(double x);
  // Advances the state and returns it scaled into [0, 1).
  [[nodiscard]] float NextRandom();
  [[nodiscard]] std::uint32_t State() const { return state_; }
  void SetState(std::uint32_t state) { state_ = state & 0xFFFFFF; }

 private:
  std::uint32_t state_ = 327680;
};

}  // namespace picswap
