// SPDX-License-Identifier: MIT
// Rounding to the nearest integer with a half going to the even neighbour, as every conversion of
// the program rounds.
#pragma once

#include <cmath>
#include <cstdint>

namespace picswap {

[[nodiscard]] inline std::int64_t RoundHalfEven(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));  // the default rounding mode is to even
}

}  // namespace picswap
