// SPDX-License-Identifier: MIT
// The 24-bit linear congruential generator and its seeding from a double.
#include "platform/random.h"

#include <cstring>

namespace picswap {

namespace {
constexpr std::uint64_t kMultiplier = 0xFD43FD;
constexpr std::uint64_t kIncrement = 0xC39EC3;
constexpr std::uint32_t kStateMask = 0xFFFFFF;
constexpr float kStateRange = 16777216.0f;
}  // namespace

void Random::SeedRandom(double x) {
  // Bytes 4-5 and 6-7 of the little-endian double are bits 32-47 and 48-63 of its pattern.
  // memcpy rather than std::bit_cast: the browser edition's compiler library lacks bit_cast.
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof x);
  std::memcpy(&bits, &x, sizeof bits);
  const auto low = static_cast<std::uint32_t>((bits >> 32) & 0xFFFF);
  const auto high = static_cast<std::uint32_t>((bits >> 48) & 0xFFFF);
  state_ = (state_ & 0xFF) | ((low ^ high) << 8);
}

float Random::NextRandom() {
  state_ = static_cast<std::uint32_t>((state_ * kMultiplier + kIncrement) & kStateMask);
  // A 24-bit value fits a single's mantissa: the quotient is exact.
  return static_cast<float>(state_) / kStateRange;
}

}  // namespace picswap
