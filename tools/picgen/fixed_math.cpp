// SPDX-License-Identifier: MIT
// Integer-only helpers for the picture generator.
#include "fixed_math.h"

namespace picswap::picgen {

uint32_t Prng::Next() {
  // A xorshift step never maps a nonzero state to zero, which is why the constructor swaps a zero
  // seed for a constant.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Each call advances the state exactly once.
int Prng::Below(int bound) { return static_cast<int>(Next() % static_cast<uint32_t>(bound)); }

int DivRound(int64_t num, int64_t den) {
  // This is floor(num / den + 1/2): 5 / 2 gives (10 + 2) / 4 = 3, and the negative branch mirrors
  // it, so -5 / 2 gives -3.
  if (num >= 0) return static_cast<int>((num * 2 + den) / (den * 2));
  return -static_cast<int>((-num * 2 + den) / (den * 2));
}

int Lerp(int a, int b, int num, int den) {
  // The difference is widened to 64 bits before the multiplication; Lerp(0, 10, 1, 3) is
  // DivRound(10, 3) = 3.
  return a + DivRound(static_cast<int64_t>(b - a) * num, den);
}

int Isqrt(int64_t value) {
  if (value <= 0) return 0;
  int64_t root = 0;
  int64_t bit = int64_t{1} << 62;
  while (bit > value) bit >>= 2;
  // One bit of the root is settled per step; for 10, bit starts at 4, giving root 4, then 3, the
  // answer.
  while (bit != 0) {
    if (value >= root + bit) {
      value -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return static_cast<int>(root);
}

int Sine1024(int angle) {
  angle %= 1024;
  if (angle < 0) angle += 1024;
  const int sign = angle < 512 ? 1 : -1;
  // Bhaskara I: sin(d) ~ 4 d (180 - d) / (40500 - d (180 - d)) for d in degrees 0 .. 180; here
  // the half turn has 512 units, so the constants scale by (512 / 180).
  const int64_t d = angle % 512;
  // p peaks at 65536 when d = 256, where the value is 4 * 65536 * 1024 / (327680 - 65536) = 1024.
  const int64_t p = d * (512 - d);
  const int64_t value = (4 * p * 1024) / (5 * 512 * 512 / 4 - p);
  return sign * static_cast<int>(value);
}

int Bayer4(int x, int y) {
  static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return kMatrix[y & 3][x & 3];
}

int DitherLevel(int value16, int x, int y) {
  // Negative values are rounded through their magnitude; for positive ones, 24 (1.5) becomes 2
  // where the threshold is 8 or more, and 1 elsewhere.
  if (value16 < 0) return -((-value16 + 15 - Bayer4(x, y)) >> 4);
  return (value16 + Bayer4(x, y)) >> 4;
}

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace picswap::picgen

namespace picswap::picgen {

uint32_t PixelHash(int x, int y, uint32_t seed) {
  // x and y are each multiplied by an odd constant, and the shift-and-multiply rounds then spread
  // every input bit across the result.
  uint32_t h = seed ^ (static_cast<uint32_t>(x) * 0x9E3779B1u) ^ (static_cast<uint32_t>(y) * 0x85EBCA77u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

}  // namespace picswap::picgen
